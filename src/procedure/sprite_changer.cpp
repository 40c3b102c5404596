/*
 * Adds up frame time and, when the sum reaches `timeDelay`, shows the sprite at `index` and moves
 * the index round the sheet.
 */
#include "procedure/sprite_changer.h"

#include "platform/time/time.h"

namespace sw {

void SpriteChanger::Describe(ClassBuilder<SpriteChanger>& c) {
    c.base<Behaviour>();
    c.field<&SpriteChanger::spriteRenderer>("spriteRenderer");
    c.field<&SpriteChanger::spriteSheet>("spriteSheet");
    c.field<&SpriteChanger::timeDelay>("timeDelay");
}
SW_REGISTER(SpriteChanger)

void SpriteChanger::Start() {
    time = 0;
    totalSprites = static_cast<int>(spriteSheet.size());
}

void SpriteChanger::Update() {
    if (totalSprites <= 0 || !spriteRenderer) return;
    time += Time::deltaTime();
    if (time < timeDelay) return;
    // The excess is dropped, not carried over: with 0.04 s frames and a 0.1 s delay, pictures
    // change every 0.12 s.
    time = 0;
    if (index < 0 || index >= totalSprites) index = 0;
    spriteRenderer->sprite = spriteSheet[static_cast<size_t>(index)];
    index = (index + 1) % totalSprites;
}

}  // namespace sw
