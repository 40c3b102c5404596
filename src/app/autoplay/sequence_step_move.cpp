// Picture sequences play by themselves: a player watches them through.
// Listed so the autoplayer knows the kind: it needs no finger.
#include "app/autoplay/autoplay_moves.h"
#include "procedure/sequence_step.h"

namespace sw {

namespace {

AutoplayWant SequenceStepMove(SubStep&, const AutoplayView&) {
    return AutoplayWant::Wait();
}

[[maybe_unused]] const bool registered = AutoplayMoves::Add("SequenceStep", &SequenceStepMove);

}  // namespace

}  // namespace sw
