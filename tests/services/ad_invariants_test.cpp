// The monkey's ad invariants catch a reward paid for no watched video and a screen left
// waiting for an ad's answer, and pass a break that answers.
#include <gtest/gtest.h>

#include "../state/temp_data_dir.h"
#include "app/app_monkey.h"
#include "platform/core/engine.h"
#include "platform/os/os.h"
#include "platform/services/steering.h"
#include "services/ads_manager.h"

namespace sw::test {
namespace {

class AdInvariantsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Application::setHeadless(true);
        services::SetSteering(Json{{"os", {{"offline", false}}}});
        ads_ = Object::Create("Services")->addComponent<Ads_Manager>();
        engine_.step();
        ASSERT_EQ(Ads_Manager::instance, ads_);
    }
    void TearDown() override { services::SetSteering(Json::object()); }
    // Frames of game time with the monkey checking after each.
    void Check(Monkey& m, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            engine_.step();
            m.check(engine_);
        }
    }

    TempDataDir dir_;
    Engine engine_;
    Ads_Manager* ads_ = nullptr;
};

TEST_F(AdInvariantsTest, ABreakThatAnswersPasses) {
    Monkey m(1);
    int answered = 0;
    ads_->ShowAdBreak(
        5, [&] { ++answered; }, nullptr);
    Check(m, 12);
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(m.violations(), 0) << (m.violations() ? m.violationTexts().front() : "");
}

TEST_F(AdInvariantsTest, AScreenLeftWaitingIsCaughtAfterTenSeconds) {
    Monkey m(1);
    ads_->ShowAdBreak(
        0, [] {}, nullptr);
    ads_->CancelInvoke("HideAdBreak");  // the countdown never ends
    Check(m, 9.5);
    EXPECT_EQ(m.violations(), 0);
    Check(m, 1);
    ASSERT_EQ(m.violations(), 1);
    EXPECT_NE(m.violationTexts().front().find("waited 10 s"), std::string::npos)
        << m.violationTexts().front();
}

TEST_F(AdInvariantsTest, ARewardWithoutAWatchedVideoIsCaught) {
    Monkey m(1);
    ads_->ShowAdBreak(3, nullptr, nullptr);
    Check(m, 1.5);  // no ad service: no video, and the break has answered
    EXPECT_EQ(m.violations(), 0);
    // A reward handed back in and paid by some later close, with no video ever shown.
    ads_->onAdSuccess = [] {};
    ads_->GiveReward();
    Check(m, 0.1);
    ASSERT_EQ(m.violations(), 1) << "told once";
    EXPECT_NE(m.violationTexts().front().find("1 rewards paid for 0 videos"), std::string::npos)
        << m.violationTexts().front();
}

}  // namespace
}  // namespace sw::test
