// DERMOTOLOGY level 8 (eczema) played from a scripted input file the way an unhurried player
// plays it: reading each notice, browsing the choices, rubbing longer than needed. They
// finish it, but without the three stars a quick player earns (the autoplayer's table).
#include <gtest/gtest.h>

#include <string>

#include "../state/temp_data_dir.h"
#include "app/app_gameplay.h"
#include "gameplay/game_manager.h"
#include "gameplay/gp_ui_manager.h"
#include "platform/core/engine.h"
#include "platform/headless/script.h"
#include "procedure/level_manager.h"

namespace sw::test {
namespace {

TEST(DermatologyLevelPlayTest, UnhurriedPlayerFinishesTheEczemaLevelWithTwoStarsAtMost) {
    TempDataDir dir;
    Engine engine;
    engine.renderEnabled = false;
    InputScript script;
    std::string error;
    ASSERT_TRUE(script.load(std::string(SW_TEST_FIXTURES) + "/derm_18_slow_player.txt", error))
        << error;
    ASSERT_TRUE(StartGameplay(engine, 1, 8));
    GameManager* gm = GameManager::Instance;
    ASSERT_TRUE(gm);
    const double end = script.lastTime() + 8;
    while (!gm->isComplete && !gm->isFail && engine.clock().unscaledTime < end) {
        script.feed(engine, engine.clock().unscaledTime + engine.config().fixedStep);
        engine.step();
    }
    EXPECT_TRUE(script.failures().empty()) << script.failures().front();
    const Level_Manager* level = gm->current_Level.get();
    ASSERT_TRUE(gm->isComplete) << "steps done " << (level ? level->TaskCompleted : -1);
    ASSERT_TRUE(gm->ui_manager);
    EXPECT_GE(gm->ui_manager->CalculatedTime, 1);
    EXPECT_LE(gm->ui_manager->CalculatedTime, 2);
}

}  // namespace
}  // namespace sw::test
