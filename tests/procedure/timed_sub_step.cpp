/*
 * Enabling gives the start feedback once and may schedule Finish by name; Finish completes the
 * sub-step and, when it is counted, tells the parent step.
 */
#include "timed_sub_step.h"

#include "platform/core/fields.h"
#include "procedure/step.h"

namespace sw::test {

void TimedSubStep::Describe(ClassBuilder<TimedSubStep>& c) {
    c.base<SubStep>();
    c.field<&TimedSubStep::autoComplete>("autoComplete");
    c.op<&TimedSubStep::Finish>("Finish");
}

void TimedSubStep::OnEnable() {
    // Enabling again must not queue a second Finish.
    if (stepStarted) return;
    stepStarted = true;
    ThingsDoneStart();
    if (autoComplete) Invoke("Finish", Delay + TimeToComplete);
}

void TimedSubStep::Finish() {
    if (substepCompleted) return;
    SubStepCompleted();
    if (isCount && _parent) _parent->SubStepsCompleted();
}

SW_REGISTER(TimedSubStep)

}  // namespace sw::test
