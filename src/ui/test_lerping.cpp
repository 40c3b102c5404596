/*
 * Each frame moves t up or down between 0 and 1 and places the target where the curve's value at t
 * falls between the points. One r lasts from turn to turn.
 */
#include "ui/test_lerping.h"

#include <algorithm>

#include "platform/core/fields.h"
#include "platform/core/random.h"
#include "platform/time/time.h"

namespace sw {

void Test_Lerping::Describe(ClassBuilder<Test_Lerping>& c) {
    c.base<Behaviour>();
    c.field<&Test_Lerping::Curve>("Curve");
    c.field<&Test_Lerping::StartPoint>("StartPoint");
    c.field<&Test_Lerping::EndPoint>("EndPoint");
    c.field<&Test_Lerping::targetObj>("targetObj");
    c.field<&Test_Lerping::LerpSpeed>("LerpSpeed");
}
SW_REGISTER(Test_Lerping)

void Test_Lerping::Start() {
    if (targetObj) targetObj->localEulerAngles = {};
    r = Random::Value();
}

void Test_Lerping::Update() {
    const float step = Time::deltaTime() * LerpSpeed;
    t += forward ? step : -step;
    if (t >= 1 || t <= 0) {
        t = std::clamp(t, 0.0f, 1.0f);
        // The clamp has left t at exactly 0 or 1, so this turns forward at 0 and back at 1.
        forward = t <= 0;
        r = Random::Value();
    }
    if (!targetObj || !StartPoint || !EndPoint) return;
    // Keeps the target between the points even where the curve leaves 0..1.
    const float k = std::clamp(Curve.Evaluate(t, r), 0.0f, 1.0f);
    const Vec3 a = StartPoint->position(), b = EndPoint->position();
    targetObj->setPosition(a + (b - a) * k);
}

}  // namespace sw
