// The scanner count-up: a reading on a label counts from `startValue` to `endValue` over
// `lerpDuration` seconds (a scan, a temperature), then the sub-step completes and reports to
// its step a second later.
#pragma once

#include <string>

#include "platform/ui/ui_text.h"
#include "procedure/sub_step.h"

namespace sw {

class ImageFill : public SubStep {
    SW_COMPONENT(ImageFill)

  public:
    static void Describe(ClassBuilder<ImageFill>& c);

    float timeElapsed = 0;
    float lerpDuration = 3;
    float startValue = 0;
    float endValue = 0;
    float valueToLerp = 0;
    Ref<Text> scanner_Txt;

    // The reading as the label shows it: the nearest whole number, at least two digits.
    static std::string Format(float value);

    void PerformCoreOperation() override;
    float Progress() const override;
    // Its own completion: the base lists without cancelling haptics.
    void SubStepCompleted() override;
    void AddDelayOnNextStep();

    void Start() override;
    void Update() override;

  private:
    void DelayComplete();
    void Show(float value);
};

}  // namespace sw
