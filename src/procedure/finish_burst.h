// The mark of a piece of work the player has just finished (a patch wiped clean, a splinter
// out): a sparkle that pops up and fades, a shower of glints and a pop. When it is over it
// waits, hidden, to be played again.
#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace sw {

class ParticleSystem;
class SpriteRenderer;

class FinishBurst : public Behaviour {
    SW_COMPONENT(FinishBurst)

  public:
    static void Describe(ClassBuilder<FinishBurst>& c);

    // Plays at world point `at`; `size` is the sparkle's width in world units.
    static FinishBurst* Play(Vec3 at, float size = 1.4f);
    // A few made ahead and kept hidden, so a level's first finishes, even two at once, make
    // nothing.
    static void Prepare();
    static constexpr int kPrepared = 3;

    void End();

  private:
    static FinishBurst* Make();
    void Restart(Vec3 at, float size);
    Ref<SpriteRenderer> picture_;
    Ref<ParticleSystem> glints_;
};

}  // namespace sw
