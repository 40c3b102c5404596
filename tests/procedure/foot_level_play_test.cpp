// A FOOT level played from a scripted input file the way a person plays it, slower than the
// autoplayer: it completes, with fewer stars than a quick player earns.
#include <gtest/gtest.h>

#include "../state/temp_data_dir.h"
#include "app/app_gameplay.h"
#include "gameplay/game_manager.h"
#include "gameplay/gp_ui_manager.h"
#include "platform/core/engine.h"
#include "platform/headless/script.h"

namespace sw::test {
namespace {

TEST(FootLevelPlayTest, UnhurriedPlayerCompletesTheSplinterLevelWithTwoStars) {
    TempDataDir dir;
    Engine engine;
    engine.renderEnabled = false;
    InputScript script;
    std::string error;
    ASSERT_TRUE(script.load(std::string(SW_TEST_FIXTURES) + "/foot_00_slow_player.txt", error))
        << error;
    ASSERT_TRUE(StartGameplay(engine, 0, 0));
    GameManager* gm = GameManager::Instance;
    ASSERT_TRUE(gm);
    while (!script.finished() && !gm->isComplete && !gm->isFail) {
        script.feed(engine, engine.clock().unscaledTime + engine.config().fixedStep);
        engine.step();
    }
    ASSERT_TRUE(gm->isComplete);
    EXPECT_LT(gm->TotalTime, 25);
    EXPECT_GE(gm->TotalTime, 10);
    ASSERT_TRUE(gm->ui_manager);
    EXPECT_EQ(gm->ui_manager->CalculatedTime, 2);
}

}  // namespace
}  // namespace sw::test
