// FOOT level 0 played from scripted input files the way people play it: an unhurried player
// completes it with fewer stars than a quick one earns, and a newcomer who rubs up and down,
// pulls the splinter out in one stroke and taps where the notices say finishes it on the
// first try.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "../state/temp_data_dir.h"
#include "app/app_gameplay.h"
#include "gameplay/game_manager.h"
#include "gameplay/gp_ui_manager.h"
#include "platform/core/engine.h"
#include "platform/headless/script.h"
#include "procedure/level_manager.h"
#include "procedure/step.h"
#include "procedure/sub_step.h"

namespace sw::test {
namespace {

class FootLevelPlayTest : public ::testing::Test {
  protected:
    void SetUp() override { engine_.renderEnabled = false; }

    // Plays the script on level 0 until the level ends or the script has run out.
    void Play(const std::string& fixture) {
        InputScript script;
        std::string error;
        ASSERT_TRUE(script.load(std::string(SW_TEST_FIXTURES) + "/" + fixture, error)) << error;
        ASSERT_TRUE(StartGameplay(engine_, 0, 0));
        gm_ = GameManager::Instance;
        ASSERT_TRUE(gm_);
        const double end = script.lastTime() + 8;
        while (!gm_->isComplete && !gm_->isFail && engine_.clock().unscaledTime < end) {
            script.feed(engine_, engine_.clock().unscaledTime + engine_.config().fixedStep);
            engine_.step();
        }
        // A named tap that found nothing (the ad's X not up yet, or gone) is a script out of
        // step with the level.
        for (const std::string& f : script.failures()) ADD_FAILURE() << f;
    }
    // Where the level got to, for a failure message.
    std::string Progress() const {
        std::ostringstream out;
        const Level_Manager* level = gm_ ? gm_->current_Level.get() : nullptr;
        if (!level) return "no level";
        out << "steps done " << level->TaskCompleted << " of " << level->totalTask;
        if (const Step* s = gm_->currentStep.get()) {
            out << "; " << s->object()->name << " reports " << s->substepcompleted << ":";
            for (const auto& sub : s->_subSteps)
                if (sub) out << " " << sub->object()->name << "=" << sub->Progress();
        }
        return out.str();
    }

    TempDataDir dir_;
    Engine engine_;
    GameManager* gm_ = nullptr;
};

TEST_F(FootLevelPlayTest, UnhurriedPlayerCompletesTheSplinterLevelWithTwoStars) {
    Play("foot_00_slow_player.txt");
    ASSERT_TRUE(gm_->isComplete) << Progress();
    EXPECT_LT(gm_->TotalTime, 25);
    EXPECT_GE(gm_->TotalTime, 10);
    ASSERT_TRUE(gm_->ui_manager);
    EXPECT_EQ(gm_->ui_manager->CalculatedTime, 2);
}

TEST_F(FootLevelPlayTest, NewcomerFinishesTheSplinterLevelOnTheFirstTry) {
    Play("foot_00_newcomer.txt");
    ASSERT_TRUE(gm_->isComplete) << Progress();
    EXPECT_FALSE(gm_->isFail);
    ASSERT_TRUE(gm_->ui_manager);
    EXPECT_GE(gm_->ui_manager->CalculatedTime, 2);
}

}  // namespace
}  // namespace sw::test
