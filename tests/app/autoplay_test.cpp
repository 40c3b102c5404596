// The autoplayer: every department level played through the pointer alone reaches the
// complete screen with the stars a quick player earns, with at least 10 s to spare over
// the third star, and each sub-step kind finds its move.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../procedure/timed_sub_step.h"
#include "../state/temp_data_dir.h"
#include "app/autoplay/autoplay_session.h"
#include "platform/data/eventlog.h"
#include "procedure/animation_step.h"
#include "procedure/camera_zooming.h"
#include "procedure/check_eye_sight.h"
#include "procedure/image_fill.h"
#include "procedure/item_selection_sub_step.h"
#include "procedure/kill_the_germs.h"
#include "procedure/multiple_objects_action.h"
#include "procedure/press_correct_item.h"
#include "procedure/selection_panel.h"
#include "procedure/sequence_step.h"
#include "procedure/sprite_fade.h"
#include "procedure/stitches_controller.h"
#include "procedure/transform_change.h"
#include "state/game_data.h"
#include "state/game_modes.h"

namespace sw::test {
namespace {

class AutoplayLevelTest : public ::testing::TestWithParam<AutoplayLevel> {};

TEST_P(AutoplayLevelTest, QuickPlayerCompletesWithThreeStars) {
    TempDataDir dir;
    Engine engine;
    engine.renderEnabled = false;
    AutoplayResult r;
    std::string error;
    ASSERT_TRUE(PlayLevel(engine, GetParam(), r, error)) << error;
    EXPECT_TRUE(r.completed);
    EXPECT_FALSE(r.failed);
    EXPECT_EQ(r.stars, 3);
    EXPECT_GE(r.timeLeft, 25 + 10);
    EXPECT_EQ(r.frames, engine.clock().frameCount);
    const std::string line = ResultLine(GetParam(), r);
    EXPECT_NE(line.find("\"completed\": true"), std::string::npos) << line;
    EXPECT_NE(line.find("\"stars\": 3"), std::string::npos) << line;
}

std::string LevelName(const ::testing::TestParamInfo<AutoplayLevel>& info) {
    return "Mode" + std::to_string(info.param.mode) + "Level" + std::to_string(info.param.level);
}

// Every department's levels as the game is meant to hold them, whatever the assets hold:
// a level whose asset goes missing fails here rather than dropping out of the table.
std::vector<AutoplayLevel> EveryLevel() {
    std::vector<AutoplayLevel> out;
    for (int m = 0; m < kGameModesCount; ++m)
        for (int n = 0; n < GameData::kMaxLevelsPerDepartment; ++n) out.push_back({m, n});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Departments, AutoplayLevelTest, ::testing::ValuesIn(EveryLevel()),
                         LevelName);

struct PaceCase {
    AutoplayLevel level;
    int stars;  // the most an unhurried player earns there
};

class UnhurriedPlayerTest : public ::testing::TestWithParam<PaceCase> {};

// As the unhurried scripted player of level 0 (foot_level_play_test), who earns two stars
// there: reading each notice, finding each target, carrying slowly. The level times leave
// that pace short of the third star everywhere but BRAIN 2, whose clips and camera moves take
// both players as long (README: Coins and prices).
TEST_P(UnhurriedPlayerTest, CompletesWithoutTheThirdStar) {
    TempDataDir dir;
    Engine engine;
    engine.renderEnabled = false;
    AutoplayResult r;
    std::string error;
    ASSERT_TRUE(PlayLevel(engine, GetParam().level, r, error, {}, 0, true)) << error;
    EXPECT_TRUE(r.completed);
    EXPECT_GE(r.stars, 1);
    EXPECT_LE(r.stars, GetParam().stars);
}

std::vector<PaceCase> UnhurriedCases() {
    std::vector<PaceCase> out;
    for (AutoplayLevel l : EveryLevel()) {
        const bool brain2 = l.mode == static_cast<int>(GameModes::BRAIN) && l.level == 2;
        out.push_back({l, brain2 ? 3 : 2});
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Departments, UnhurriedPlayerTest, ::testing::ValuesIn(UnhurriedCases()),
                         [](const ::testing::TestParamInfo<PaceCase>& i) {
                             return "Mode" + std::to_string(i.param.level.mode) + "Level" +
                                    std::to_string(i.param.level.level);
                         });

struct AdCase {
    const char* name;
    AutoplayLevel level;
    bool unhurried;
};

// The interstitial after FOOT 1's fourth step, and those on the way to a bonus level's button, are
// closed at their X as a player closes them (before the 3 s end where a headless run closes
// them itself); no tap of the autoplayer lands on an ad.
TEST(AutoplayAdTest, AdsAreClosedAtTheirXAndNeverTapped) {
    const AdCase cases[] = {
        {"quick", {0, 1}, false},
        {"unhurried", {0, 1}, true},
        {"bonus", BonusLevels().at(0), false},
    };
    for (const AdCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDataDir dir;
        Engine engine;
        engine.renderEnabled = false;
        AutoplayResult r;
        std::string error;
        ASSERT_TRUE(PlayLevel(engine, c.level, r, error, {}, 0, c.unhurried)) << error;
        EXPECT_TRUE(r.completed);
        const std::vector<Json> hidden = eventlog::ReadCalls("ads", "hidden");
        ASSERT_FALSE(hidden.empty()) << "an ad came during the run";
        for (const Json& h : hidden) EXPECT_FALSE(h.value("watched", true)) << "closed early";
        EXPECT_TRUE(eventlog::ReadCalls("ads", "clicked").empty());
    }
}

TEST(AutoplayMovesTest, EachKindFindsItsOwnMove) {
    Engine engine;
    Object* o = Object::Create("Kinds");
    SubStep* withMoves[] = {o->addComponent<SpriteFade>(),
                            o->addComponent<TransformChange>(),
                            o->addComponent<MultipleObjectsAction>(),
                            o->addComponent<PressCorrectItem>(),
                            o->addComponent<SelectionPanel>(),
                            o->addComponent<ItemSelectionSubStep>(),
                            o->addComponent<CheckEyeSight>(),
                            o->addComponent<ImageFill>(),
                            o->addComponent<KillTheGerms>(),
                            o->addComponent<SequenceStep>(),
                            o->addComponent<AnimationStep>(),
                            o->addComponent<CameraZooming>(),
                            o->addComponent<StitchesController>()};
    for (SubStep* s : withMoves) EXPECT_TRUE(AutoplayMoves::Find(*s)) << s->classInfo().name;
    EXPECT_NE(AutoplayMoves::Find(*withMoves[0]), AutoplayMoves::Find(*withMoves[1]));
    // A kind nobody taught the autoplayer has no move, and is waited for.
    EXPECT_FALSE(AutoplayMoves::Find(*o->addComponent<TimedSubStep>()));
}

TEST(AutoplayLevelsTest, ListsTheDepartmentLevelsThatExist) {
    std::vector<AutoplayLevel> levels = DepartmentLevels();
    // The assets hold every level the table above plays.
    const std::vector<AutoplayLevel> every = EveryLevel();
    ASSERT_EQ(levels.size(), every.size());
    for (size_t i = 0; i < every.size(); ++i) {
        EXPECT_EQ(levels[i].mode, every[i].mode);
        EXPECT_EQ(levels[i].level, every[i].level);
    }
    ASSERT_GE(levels.size(), 3u);
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(levels[static_cast<size_t>(n)].mode, 0);
        EXPECT_EQ(levels[static_cast<size_t>(n)].level, n);
    }
    // One department's levels, for runs that need not play them all.
    std::vector<AutoplayLevel> brain = DepartmentLevels(2);
    ASSERT_FALSE(brain.empty());
    EXPECT_LT(brain.size(), levels.size());
    for (size_t i = 0; i < brain.size(); ++i) {
        EXPECT_EQ(brain[i].mode, 2);
        EXPECT_EQ(brain[i].level, static_cast<int>(i));
    }
}

}  // namespace
}  // namespace sw::test
