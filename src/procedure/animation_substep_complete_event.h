// On an animated object: the clip's end event completes the AnimationStep it belongs to.
#pragma once

#include "platform/core/behaviour.h"

namespace sw {

class AnimationStep;

class AnimationSubstepCompleteEvent : public Behaviour {
    SW_COMPONENT(AnimationSubstepCompleteEvent)

  public:
    static void Describe(ClassBuilder<AnimationSubstepCompleteEvent>& c);

    Ref<AnimationStep> subStep;

    void AnimationCompleted();
};

}  // namespace sw
