/*
 * Plays pictures from a routine that sets one sprite, waits and repeats until totalItems turns are
 * done, then reports to the parent step. isSingleSpriteChange alone picks the mode: every sprite
 * in turn on the first display, or the first sprite on each display in turn. A non-zero `shown_`
 * keeps PerformOperation from starting the sequence again.
 */
#include "procedure/sequence_step.h"

#include "procedure/step.h"

namespace sw {

void SequenceStep::Describe(ClassBuilder<SequenceStep>& c) {
    c.base<SubStep>();
    c.field<&SequenceStep::isSingleSpriteChange>("isSingleSpriteChange");
    c.field<&SequenceStep::isMultipleSpritesChange>("isMultipleSpritesChange");
    c.field<&SequenceStep::OperationObject>("OperationObject");
    c.field<&SequenceStep::spriteList>("spriteList");
    c.field<&SequenceStep::speed>("speed");
    c.op<&SequenceStep::PerformOperation>("PerformOperation");
}
SW_REGISTER(SequenceStep)

void SequenceStep::Start() {
    totalItems =
        static_cast<int>(isSingleSpriteChange ? spriteList.size() : OperationObject.size());
    ThingsDoneStart();
    Invoke("PerformOperation", Delay);
}

void SequenceStep::PerformOperation() {
    if (substepCompleted || shown_ > 0) return;
    StartRoutine(ShowPictures());
}

Routine SequenceStep::ShowPictures() {
    pace_.seconds = speed;
    for (int i = 0;; ++i) {
        // Tested after the wait, so the last picture gets its full time: three at 0.5 s complete
        // 1.5 s after the first appears. With no items it completes at once.
        if (i >= totalItems) {
            SubStepCompleted();
            co_return;
        }
        const size_t k = static_cast<size_t>(i);
        // An unset display skips the assignment but still uses up its wait, so the pace stays
        // even.
        if (isSingleSpriteChange) {
            if (!OperationObject.empty() && OperationObject[0])
                OperationObject[0]->sprite = spriteList[k];
        } else if (OperationObject[k] && !spriteList.empty()) {
            OperationObject[k]->sprite = spriteList[0];
        }
        shown_ = i + 1;
        co_await pace_;
    }
}

void SequenceStep::SubStepCompleted() {
    if (substepCompleted) return;
    SubStep::SubStepCompleted();
    if (Step* step = _parent.get()) step->SubStepsCompleted();
}

}  // namespace sw
