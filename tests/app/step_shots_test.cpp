// Contact-sheet shots: a level played by the autoplayer is pictured once on its description
// screen, at every step reached and done (in that order, none left out), on the task list,
// and at the end on the reward page, saved under names that say which is which.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "../state/temp_data_dir.h"
#include "app/app_runner.h"
#include "app/autoplay/autoplay_session.h"
#include "app/autoplay/step_shots.h"
#include "gameplay/game_manager.h"
#include "headless_autoplay.h"
#include "procedure/level_manager.h"
#include "procedure/step.h"

namespace sw::test {
namespace {

struct Shot {
    std::string name;
    int stepIndex;  // the level's step on screen when it was taken
    bool completing;
};

class StepShotsTest : public ::testing::TestWithParam<AutoplayLevel> {};

TEST_P(StepShotsTest, EveryStepIsPicturedReachedThenDone) {
    TempDataDir dir;
    Engine engine;
    engine.renderEnabled = false;
    StepShots shots(engine);
    std::vector<Shot> taken;
    size_t steps = 0;
    auto afterFrame = [&] {
        const std::string name = shots.Watch();
        if (name.empty()) return;
        GameManager* gm = GameManager::Instance;
        Level_Manager* level = gm ? gm->current_Level.get() : nullptr;
        if (level) steps = level->steps_info.size();
        Step* step = gm ? gm->currentStep.get() : nullptr;
        taken.push_back({name, level ? level->TaskCompleted : -1, step && step->completing()});
    };
    AutoplayResult r;
    std::string error;
    ASSERT_TRUE(PlayLevel(engine, GetParam(), r, error, afterFrame, 14.0)) << error;
    ASSERT_TRUE(r.completed);
    ASSERT_GT(steps, 0u);
    ASSERT_GE(taken.size(), 2 * steps + 1);
    EXPECT_EQ(taken.front().name, "description");
    // The task list last, unless the completion interstitial covered it until the page moved on.
    const bool list = taken.back().name == "tasks";
    const size_t end = taken.size() - (list ? 1 : 0);
    EXPECT_EQ(end % 2, 1u);
    // Between: step1, step1-done, step2, ... each once, in order.
    std::set<int> reachedIndices;
    int number = 0;
    for (size_t k = 1; k < end; ++k) {
        const Shot& s = taken[k];
        const bool done = (k % 2) == 0;
        if (!done) ++number;
        EXPECT_EQ(s.name, "step" + std::to_string(number) + (done ? "-done" : "")) << k;
        if (done) {
            // A done shot shows the step finished (or the level gone on past it).
            EXPECT_TRUE(s.completing || s.stepIndex >= number) << s.name;
        } else {
            reachedIndices.insert(s.stepIndex);
        }
    }
    // Every step of the level was on screen in one of its shots.
    for (int i = 0; i < static_cast<int>(steps); ++i)
        EXPECT_TRUE(reachedIndices.count(i)) << "no shot of step " << i;
}

std::string LevelName(const ::testing::TestParamInfo<AutoplayLevel>& info) {
    if (info.param.bonus) return info.param.bonus;
    return "Mode" + std::to_string(info.param.mode) + "Level" + std::to_string(info.param.level);
}

// A first level, levels with quick steps (taps, choices, fills), and a bonus level.
INSTANTIATE_TEST_SUITE_P(Levels, StepShotsTest,
                         ::testing::Values(AutoplayLevel{0, 0}, AutoplayLevel{1, 4},
                                           AutoplayLevel{2, 3}, AutoplayLevel{5, 5},
                                           AutoplayLevel{1, 8, "PlayGermsLevel"}),
                         LevelName);

TEST(StepShotsRunTest, AutoplayRunSavesNamedShotsAtFrameSize) {
    TempDataDir dir;
    AppOptions o = HeadlessAutoplay(0, 0, dir.path());
    o.captureDir = dir.file("frames");
    o.captureOnStep = true;
    ASSERT_EQ(RunGame(o), 0);
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(o.captureDir))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    ASSERT_FALSE(names.empty());
    const std::regex pattern(
        "autoplay_00_[0-9]{6}_(description|step[0-9]+(-done)?|tasks|reward)\\.png");
    for (const std::string& n : names) {
        EXPECT_TRUE(std::regex_match(n, pattern)) << n;
        SDL_Surface* png = IMG_Load((o.captureDir + "/" + n).c_str());
        ASSERT_TRUE(png) << n;
        EXPECT_EQ(png->w, 540) << n;
        EXPECT_EQ(png->h, 960) << n;
        SDL_FreeSurface(png);
    }
    // Frame numbers order them as they were seen: the reward page comes last.
    EXPECT_NE(names.front().find("_description"), std::string::npos) << names.front();
    EXPECT_NE(names.back().find("_reward"), std::string::npos) << names.back();
}

TEST(StepShotsRunTest, StepShotsNeedAnAutoplayRunWithCaptures) {
    TempDataDir dir;
    for (bool autoplay : {false, true}) {
        AppOptions o;
        o.headless = true;
        o.autoplay = autoplay;
        o.mode = 0;
        o.level = 0;
        o.frames = 10;
        o.dataDir = dir.path();
        o.captureOnStep = true;
        if (!autoplay) o.captureDir = dir.file("frames");
        EXPECT_EQ(RunGame(o), 2) << autoplay;
    }
}

}  // namespace
}  // namespace sw::test
