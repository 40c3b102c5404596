// Authored animations play by themselves: a player watches them to their end.
// Listed so the autoplayer knows the kind: it needs no finger.
#include "app/autoplay/autoplay_moves.h"
#include "procedure/animation_step.h"

namespace sw {

namespace {

AutoplayWant AnimationStepMove(SubStep&, const AutoplayView&) {
    return AutoplayWant::Wait();
}

[[maybe_unused]] const bool registered = AutoplayMoves::Add("AnimationStep", &AnimationStepMove);

}  // namespace

}  // namespace sw
