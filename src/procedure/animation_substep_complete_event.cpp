/*
 * Relays an animation clip's end event to the AnimationStep in subStep, and does nothing when that
 * reference is empty.
 */
#include "procedure/animation_substep_complete_event.h"

#include "procedure/animation_step.h"

namespace sw {

void AnimationSubstepCompleteEvent::Describe(ClassBuilder<AnimationSubstepCompleteEvent>& c) {
    c.base<Behaviour>();
    c.field<&AnimationSubstepCompleteEvent::subStep>("subStep");
    c.op<&AnimationSubstepCompleteEvent::AnimationCompleted>("AnimationCompleted");
}
SW_REGISTER(AnimationSubstepCompleteEvent)

void AnimationSubstepCompleteEvent::AnimationCompleted() {
    if (AnimationStep* s = subStep.get()) s->SubStepCompleted();
}

}  // namespace sw
