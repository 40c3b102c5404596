/*
 * Answers a tap on an enabled component with a short scale tween; with onclickable set, the object
 * is also deactivated in the same call, not destroyed.
 */
#include "procedure/mini_game_destroy.h"

#include "platform/core/fields.h"
#include "platform/time/tween.h"

namespace sw {

void MiniGameDestroy::Describe(ClassBuilder<MiniGameDestroy>& c) {
    c.base<Behaviour>();
    c.field<&MiniGameDestroy::onclickable>("onclickable");
}
SW_REGISTER(MiniGameDestroy)

void MiniGameDestroy::OnMouseDown() {
    if (!enabled()) return;
    Tweens::Scale(object(), object()->localScale, 0.1f).setEase(Ease::InBounce);
    if (onclickable) object()->setActive(false);
}

}  // namespace sw
