/*
 * Counts a label from one value to another, then finishes the sub-step. `Start` waits out `Delay`,
 * after which `Update` calls `PerformCoreOperation` each frame until `substepCompleted` is set.
 * The last call shows the end value, completes the sub-step and schedules `AddDelayOnNextStep`,
 * which tells the parent step.
 */
#include "procedure/image_fill.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/time/time.h"
#include "procedure/step.h"

namespace sw {

void ImageFill::Describe(ClassBuilder<ImageFill>& c) {
    c.base<SubStep>();
    c.field<&ImageFill::timeElapsed>("timeElapsed");
    c.field<&ImageFill::lerpDuration>("lerpDuration");
    c.field<&ImageFill::startValue>("startValue");
    c.field<&ImageFill::endValue>("endValue");
    c.field<&ImageFill::scanner_Txt>("scanner_Txt");
    c.op<&ImageFill::AddDelayOnNextStep>("AddDelayOnNextStep");
    c.op<&ImageFill::DelayComplete>("DelayComplete");
}
SW_REGISTER(ImageFill)

std::string ImageFill::Format(float value) {
    // Rounds halves away from zero and pads before adding the sign: 7.4 gives "07", 36.6 gives
    // "37", -3 gives "-03". A value such as -0.4 rounds to 0 and shows "00" without a sign.
    const long n = std::lround(value);
    std::string digits = std::to_string(std::labs(n));
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return n < 0 ? "-" + digits : digits;
}

void ImageFill::Start() {
    isDelayComplete = false;
    // This kind applies only the start list of objects to switch off.
    if (CanDisableObjectOnStart)
        for (const Ref<Object>& o : ObjectToDisable)
            if (o) o->setActive(false);
    Invoke("DelayComplete", Delay);
}

void ImageFill::DelayComplete() {
    isDelayComplete = true;
}

void ImageFill::Update() {
    if (isDelayComplete && !substepCompleted) PerformCoreOperation();
}

void ImageFill::Show(float value) {
    valueToLerp = value;
    if (Text* label = scanner_Txt.get()) label->text = Format(value);
}

void ImageFill::PerformCoreOperation() {
    if (timeElapsed < lerpDuration) {
        // Shown before the time is added, so the first frame reads `startValue`. Counting 0 to 37
        // over 3 s, 1.5 s elapsed gives t = 0.5 and 18.5, shown as "19".
        const float t = lerpDuration > 0 ? std::clamp(timeElapsed / lerpDuration, 0.0f, 1.0f) : 1;
        Show(startValue + t * (endValue - startValue));
        timeElapsed += Time::deltaTime();
        return;
    }
    // The count ends on its end value: the last frame's reading can fall short of it.
    Show(endValue);
    // Sets the flag that stops `Update` from coming back here; otherwise the completion would be
    // scheduled again every frame.
    SubStepCompleted();
    Invoke("AddDelayOnNextStep", 1);
}

float ImageFill::Progress() const {
    // Tested first so that a count with zero duration, which reads 0 until it runs, still reports
    // 1 when done.
    if (substepCompleted) return 1;
    return lerpDuration > 0 ? std::clamp(timeElapsed / lerpDuration, 0.0f, 1.0f) : 0;
}

void ImageFill::SubStepCompleted() {
    substepCompleted = true;
    if (CanActivateObjectOnComplete)
        for (const Ref<Object>& o : ObjectToActivate)
            if (o) o->setActive(true);
    if (CanDisableObjectOnComplete)
        for (const Ref<Object>& o : ObjectToDisable_onComplete)
            if (o) o->setActive(false);
}

void ImageFill::AddDelayOnNextStep() {
    if (Step* step = _parent.get()) step->SubStepsCompleted();
}

}  // namespace sw
