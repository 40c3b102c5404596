// The patient's blinking: its rhythm, and that it stops for good however the patient is
// switched off.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/engine.h"
#include "platform/draw/render.h"
#include "procedure/character_manager.h"

namespace sw {
namespace {

// Steps the engine frame by frame and counts how often the eye picture is switched on or off. The
// fixture builds the patient while its object is inactive, so that the eye picture and the two
// times are set before activation starts the blinking. The rhythm test counts changes over a known
// span; the parameterised test runs the same fixture once per way of switching off and expects the
// count to stay at zero.
class CharacterManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Object* o = Object::Create("Patient");
        o->setActive(false);
        Object* eyes = Object::Create("Eyes", o);
        eyes_ = eyes->addComponent<SpriteRenderer>();
        patient_ = o->addComponent<Character_Manager>();
        patient_->Eye_Img = eyes_;
        patient_->eyeStatus = EyeStatus::blink;
        patient_->OpenEyeTime = 3;
        patient_->blinkTime = 0.2f;
        o->setActive(true);
    }
    bool Closed() const { return eyes_->enabled(); }
    // Number of times the eyes open or close over `seconds`.
    int Changes(double seconds) {
        int n = 0;
        bool was = Closed();
        // A frame is 1/60 s, so 6.5 seconds are 390 steps. A change is seen by comparing with the
        // frame before.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            engine_.step();
            if (Closed() != was) ++n;
            was = Closed();
        }
        return n;
    }

    Engine engine_;
    SpriteRenderer* eyes_ = nullptr;
    Character_Manager* patient_ = nullptr;
};

TEST_F(CharacterManagerTest, BlinksOnceEveryThreePointTwoSeconds) {
    EXPECT_FALSE(Closed());
    EXPECT_TRUE(patient_->blinking());
    // 0 to 3.2 s: closes at 3, opens at 3.2; then closes at 6.2, opens at 6.4.
    EXPECT_EQ(Changes(6.5), 4);
}

struct SwitchOff {
    const char* name;
    std::function<void(Character_Manager*)> off;
};

class CharacterSwitchOffTest : public CharacterManagerTest,
                               public ::testing::WithParamInterface<SwitchOff> {};

TEST_P(CharacterSwitchOffTest, BlinkingStops) {
    // Half a second in, the eyes are still in their first 3 s open, so the switch-off has to end a
    // wait already under way.
    engine_.stepFrames(30);
    GetParam().off(patient_);
    EXPECT_FALSE(patient_->blinking());
    EXPECT_EQ(patient_->runningRoutineCount(), 0);
    // Ten seconds would hold three full blinks if the routine still ran.
    EXPECT_EQ(Changes(10), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Patient, CharacterSwitchOffTest,
    ::testing::Values(SwitchOff{"BehaviourDisabled",
                                [](Character_Manager* p) { p->setEnabled(false); }},
                      SwitchOff{"ObjectDeactivated",
                                [](Character_Manager* p) { p->object()->setActive(false); }}),
    [](const ::testing::TestParamInfo<SwitchOff>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace sw
