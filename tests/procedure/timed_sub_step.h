// A sub-step kind for sequencer tests: it gives its start feedback when activated and then
// completes by itself `TimeToComplete` seconds after `Delay` (when `autoComplete`), or when a
// test calls Finish. It reports to its step if `isCount`, like the kinds that honour it.
#pragma once

#include "procedure/sub_step.h"

namespace sw::test {

class TimedSubStep : public SubStep {
    SW_COMPONENT(TimedSubStep)

  public:
    static void Describe(ClassBuilder<TimedSubStep>& c);

    bool autoComplete = true;

    void OnEnable() override;
    void Finish();
};

}  // namespace sw::test
