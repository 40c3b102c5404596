// The authored animation: after its delay it activates its animated objects, whose clips
// report their end through an AnimationSubstepCompleteEvent. A looping clip reports at the
// end of every pass; only the first counts. An animated object whose clip carries no such
// event would hold the level for ever, so the sub-step then completes when the longest of
// its clips has played once.
#pragma once

#include <vector>

#include "procedure/sub_step.h"

namespace sw {

class AnimationStep : public SubStep {
    SW_COMPONENT(AnimationStep)

  public:
    static void Describe(ClassBuilder<AnimationStep>& c);

    std::vector<Ref<Object>> animator;

    void PlayAnimations();
    void SubStepCompleted() override;
    void Start() override;
    void Update() override;

  private:
    // Whether an animated object's clip ends this sub-step by its own event.
    bool EndsByEvent(Object* animated) const;
    bool timed_ = false;  // no clip reports the end: complete after `playFor_`
    float playFor_ = 0;
    float played_ = 0;
};

}  // namespace sw
