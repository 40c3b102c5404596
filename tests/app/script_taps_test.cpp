// Input scripts tap the gameplay scene by object name and by the operation a button calls,
// through the pointer queue; a tap on nothing fails the run by its line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../gameplay/gameplay_fixture.h"
#include "app/app_runner.h"
#include "platform/headless/script.h"

namespace sw::test {
namespace {

class ScriptTapsTest : public GameplayFlowTest {
  protected:
    // Plays the script as the headless runner does, noting the frames the pointer went down
    // and up in.
    void Play(const std::string& text, double seconds) {
        std::string err;
        ASSERT_TRUE(script_.parse(text, err)) << err;
        const double start = engine_.clock().unscaledTime;
        while (engine_.clock().unscaledTime - start < seconds) {
            script_.feed(engine_, engine_.clock().unscaledTime - start + kFrame);
            engine_.step();
            if (Input::GetMouseButtonDown()) downs_.push_back(engine_.clock().frameCount);
            if (Input::GetMouseButtonUp()) ups_.push_back(engine_.clock().frameCount);
        }
    }
    InputScript script_;
    std::vector<int64_t> downs_, ups_;
};

TEST_F(ScriptTapsTest, TapOpStartsTheLevelAndTapByNameOpensPause) {
    Open(0, 0);
    Play("0.5 tap-op StartButton_Pressed\n", 1);
    EXPECT_FALSE(ui_->description_Canvas->activeSelf());
    EXPECT_TRUE(ui_->gamePlay_Canvas->activeSelf());
    EXPECT_EQ(Events("On_GamePlay").size(), 1u);
    Run(2);
    ASSERT_TRUE(ui_->PauseButton->activeInHierarchy());
    Play("0.1 tap PauseButton\n", 1);
    EXPECT_TRUE(ui_->pasue_Canvas->activeSelf());
    EXPECT_TRUE(gm_->IsGamePlayHalted);
    EXPECT_EQ(Events("ON_PAUSED").size(), 1u);
    // Each tap a real one: down in one frame, up in the next.
    ASSERT_EQ(downs_.size(), 2u);
    ASSERT_EQ(ups_.size(), 2u);
    for (size_t i = 0; i < 2; ++i) EXPECT_EQ(ups_[i], downs_[i] + 1);
    EXPECT_TRUE(script_.failures().empty());
    EXPECT_TRUE(script_.finished());
}

TEST_F(ScriptTapsTest, TapOnNothingThereIsReportedWithItsLine) {
    Open(0, 0);
    // The pause button is hidden while the description shows; the other two do not exist.
    Play("0.2 tap PauseButton\n0.3 tap No Such Thing\n0.4 tap-op Next\n0.5 back\n", 1);
    ASSERT_EQ(script_.failures().size(), 3u);
    EXPECT_EQ(script_.failures()[0],
              "input script line 1: tap 'PauseButton': no active, visible object of that name");
    EXPECT_EQ(script_.failures()[1],
              "input script line 2: tap 'No Such Thing': no active, visible object of that name");
    EXPECT_EQ(script_.failures()[2],
              "input script line 3: tap-op 'Next': no active, interactable button bound to it");
    EXPECT_TRUE(downs_.empty());
    EXPECT_TRUE(ui_->description_Canvas->activeSelf());
}

TEST(ScriptTapsRunTest, RunWithAMissedTapEndsNonZero) {
    struct Case {
        const char* script;
        int exit;
    };
    const Case cases[] = {
        {"0.5 tap-op StartButton_Pressed\n3 tap PauseButton\n", 0},
        {"0.5 tap-op StartButton_Pressed\n3 tap Pause Button\n", 1},
    };
    for (const auto& c : cases) {
        TempDataDir dir;
        ASSERT_TRUE(files::WriteAtomic(dir.file("taps.txt"), c.script));
        AppOptions o;
        o.headless = true;
        o.dataDir = dir.path();
        o.inputFile = dir.file("taps.txt");
        o.mode = 0;
        o.level = 0;
        EXPECT_EQ(RunGame(o), c.exit) << c.script;
    }
}

}  // namespace
}  // namespace sw::test
