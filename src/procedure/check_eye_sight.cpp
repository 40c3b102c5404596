/*
 * Runs the lens test. Each valid try in PerformAction shows the chosen lens, flashes the
 * indicator, updates the chart and turns the lens. The right lens sets `found`, completes the
 * sub-step and reports to the parent step a second later; until then `found` makes further tries
 * do nothing. An empty lens list goes through the same completion in Start, but reports without
 * the wait.
 */
#include "procedure/check_eye_sight.h"

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/time/tween.h"
#include "procedure/answer_flash.h"
#include "procedure/step.h"

namespace sw {

void CheckEyeSight::Describe(ClassBuilder<CheckEyeSight>& c) {
    c.base<SubStep>();
    c.field<&CheckEyeSight::LenseSprite>("LenseSprite");
    c.field<&CheckEyeSight::E_Chart>("E_Chart");
    c.field<&CheckEyeSight::answer_indicator>("answer_indicator");
    c.field<&CheckEyeSight::lenseList>("lenseList");
    c.field<&CheckEyeSight::eChart_clear>("eChart_clear");
    c.field<&CheckEyeSight::Eye_value>("Eye_value");
    c.field<&CheckEyeSight::rotationValue_target>("rotationValue_target");
    c.field<&CheckEyeSight::rotationValue_start>("rotationValue_start");
    c.op<&CheckEyeSight::PerformAction>("PerformAction");
    c.op<&CheckEyeSight::ReportToStep>("ReportToStep");
}
SW_REGISTER(CheckEyeSight)

void CheckEyeSight::Start() {
    ThingsDoneStart();
    if (lenseList.empty()) {
        // No lens to try: the test could never be passed.
        log::Warn(object()->name + ": eye test with no lenses; it completes at once");
        found = true;
        SubStep::SubStepCompleted();
        ReportToStep();
    }
}

void CheckEyeSight::PerformAction(int id) {
    if (found) return;
    // Numbers start at 1: with three lenses 1 to 3 pass, while 0 and 4 are logged and ignored.
    // Testing for less than 1 first keeps a negative number from becoming a huge index in the
    // cast.
    if (id < 1 || static_cast<size_t>(id) > lenseList.size()) {
        log::Warn(object()->name + ": no lens " + std::to_string(id));
        return;
    }
    if (LenseSprite) LenseSprite->sprite = lenseList[static_cast<size_t>(id - 1)];
    // The comparison is exact, so Eye_value has to be a whole number within the list for the test
    // to be passed.
    const bool right = static_cast<float>(id) == Eye_value;
    FlashAnswer(answer_indicator.get(), right);
    if (right) {
        found = true;
        if (E_Chart && !eChart_clear.empty()) E_Chart->sprite = eChart_clear[0];
        SubStep::SubStepCompleted();
        // The wait gives the indicator's four fades of 0.25 s and the one-second turn of the lens
        // time to play out before the step moves on.
        Invoke("ReportToStep", 1);
    } else if (E_Chart && eChart_clear.size() > 2) {
        // Picks one of the blurred pictures, entries 1 and 2, which is why the list needs more
        // than two entries.
        E_Chart->sprite = eChart_clear[static_cast<size_t>(Random::Range(1, 3))];
    }
    if (LenseSprite) {
        Object* lens = LenseSprite->object();
        // A quick second try would otherwise start in the middle of the last swing; each turn
        // begins at rotationValue_start.
        Tweens::Kill(lens);
        lens->localEulerAngles = rotationValue_start;
        Tweens::RotateLocal(lens, rotationValue_target, 1).setEase(Ease::OutElastic);
    }
}

void CheckEyeSight::ReportToStep() {
    if (Step* step = _parent.get()) step->SubStepsCompleted();
}

}  // namespace sw
