/*
 * Paints an answer indicator in its colour and fades it out, first killing the sprite's running
 * tweens so that two fades never compete.
 */
#include "procedure/answer_flash.h"

#include "platform/time/tween.h"

namespace sw {

void FlashAnswer(SpriteRenderer* indicator, bool right) {
    if (!indicator) return;
    Tweens::Kill(indicator);
    indicator->color = right ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1};
    Tweens::Fade(indicator, 0, 0.25f).setEase(Ease::InOutElastic).setLoops(4, LoopType::Restart);
}

}  // namespace sw
