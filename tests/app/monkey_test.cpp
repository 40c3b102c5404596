// The monkey's invariants catch what they are for, and a calm scene passes them.
#include <gtest/gtest.h>

#include "../state/temp_data_dir.h"
#include "app/app_gameplay.h"
#include "app/app_monkey.h"
#include "gameplay/game_manager.h"
#include "platform/core/scene.h"
#include "procedure/level_manager.h"
#include "state/general_manager.h"

namespace sw::test {
namespace {

class MonkeyTest : public ::testing::Test {
  protected:
    // Every test starts with a General_Manager in the world. The step runs one frame after it is
    // added, before the test body reads or changes its SaveData through gm_.
    void SetUp() override {
        gm_ = Object::Create("General_Manager")->addComponent<General_Manager>();
        engine_.step();
    }
    // Members are destroyed in reverse order, so the engine and its objects go before dir_ does.
    // gm_ only points at a component living in engine_ and owns nothing.
    TempDataDir dir_;
    Engine engine_;
    General_Manager* gm_ = nullptr;
};

TEST_F(MonkeyTest, DemoSceneSurvivesRandomInput) {
    ASSERT_TRUE(engine_.scenes().loadNow(0));
    Monkey m(7);
    for (int i = 0; i < 2000; ++i) {
        m.feed(engine_);
        engine_.step();
        m.check(engine_);
    }
    EXPECT_EQ(m.violations(), 0) << (m.violations() ? m.violationTexts().front() : "");
    EXPECT_NE(m.summary(2000).find("\"frames\":2000"), std::string::npos);
}

TEST_F(MonkeyTest, CatchesBrokenState) {
    struct Case {
        const char* what;
        std::function<void()> breakIt;
        const char* expect;
    };
    const Case cases[] = {
        {"coins", [&] { gm_->SaveData.totalCoins = -5; }, "coins negative"},
        {"stars", [&] { gm_->SaveData.gameMode_Data[1].stars[2] = 4; }, "4 stars"},
        {"levels",
         [&] {
             Object::Create("L1")->addComponent<Level_Manager>();
             Object::Create("L2")->addComponent<Level_Manager>();
         },
         "2 levels running"},
    };
    for (const auto& c : cases) {
        // A new Monkey for each case keeps its violation list to this case, so front() below is
        // the text this broken state caused.
        Monkey m(1);
        c.breakIt();
        engine_.step();
        m.check(engine_);
        ASSERT_GE(m.violations(), 1) << c.what;
        EXPECT_NE(m.violationTexts().front().find(c.expect), std::string::npos)
            << m.violationTexts().front();
        // Undoes what any of the cases may have set, whichever one just ran. Left at -5, the coins
        // would be reported again in the stars case and could take the first place in its list.
        gm_->SaveData.totalCoins = 0;
        gm_->SaveData.gameMode_Data[1].stars[2] = 0;
        for (Object* r : engine_.roots())
            if (r->name == "L1" || r->name == "L2") Object::Destroy(r);
        engine_.step();
    }
}

// Random input alone never finishes a level; with the autoplayer's stretches mixed in, levels
// complete, their screens meet random taps, and every reward reaches the record.
TEST_F(MonkeyTest, WithAutoplayStretchesLevelsCompleteAndEveryRewardIsCredited) {
    ASSERT_TRUE(StartGameplay(engine_, 0, 0));
    Monkey m(1);
    const int frames = 20000;
    for (int i = 0; i < frames; ++i) {
        m.feed(engine_);
        engine_.step();
        m.check(engine_);
    }
    EXPECT_EQ(m.violations(), 0) << (m.violations() ? m.violationTexts().front() : "");
    const std::string line = m.summary(frames);
    // Rules out a run with no level completed, in which the equality below would hold as 0 == 0
    // and prove nothing.
    EXPECT_EQ(line.find("\"levelsCompleted\":0"), std::string::npos) << line;
    const Json j = Json::parse(line);
    EXPECT_EQ(j["rewardsCredited"], j["levelsCompleted"]) << line;
    EXPECT_GT(j["autoplayFrames"].get<int>(), 0);
    EXPECT_LT(j["autoplayFrames"].get<int>(), frames) << "random stretches take turns";
    EXPECT_GT(gm_->SaveData.TotalEarningInGame, 0);
}

TEST_F(MonkeyTest, NothingTakingInputForAMinuteIsCaught) {
    // An empty world with no UI: nothing can be touched.
    Monkey m(3);
    // 61 * 60 is 3660 steps, which at 60 steps a second is one second past the minute. The monkey
    // is never fed here; check() alone has to notice.
    for (int i = 0; i < 61 * 60; ++i) {
        engine_.step();
        m.check(engine_);
    }
    // Exactly one: the frames after the limit is passed must not each add another report.
    ASSERT_EQ(m.violations(), 1);
    EXPECT_NE(m.violationTexts().front().find("nothing on screen took input"), std::string::npos);
}

}  // namespace
}  // namespace sw::test
