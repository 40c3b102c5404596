// The autoplayer: every department level played through the pointer alone reaches the
// complete screen with the stars a quick player earns, with at least 10 s to spare over
// the third star, and each sub-step kind finds its move.
#include <gtest/gtest.h>

#include <string>

#include "../procedure/timed_sub_step.h"
#include "../state/temp_data_dir.h"
#include "app/autoplay/autoplay_session.h"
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

INSTANTIATE_TEST_SUITE_P(Foot, AutoplayLevelTest,
                         ::testing::Values(AutoplayLevel{0, 0}, AutoplayLevel{0, 1},
                                           AutoplayLevel{0, 2}, AutoplayLevel{0, 3},
                                           AutoplayLevel{0, 4}, AutoplayLevel{0, 5},
                                           AutoplayLevel{0, 6}, AutoplayLevel{0, 7},
                                           AutoplayLevel{0, 8}),
                         LevelName);
INSTANTIATE_TEST_SUITE_P(Dermotology, AutoplayLevelTest,
                         ::testing::Values(AutoplayLevel{1, 0}, AutoplayLevel{1, 1},
                                           AutoplayLevel{1, 2}, AutoplayLevel{1, 3},
                                           AutoplayLevel{1, 4}, AutoplayLevel{1, 5},
                                           AutoplayLevel{1, 6}, AutoplayLevel{1, 7},
                                           AutoplayLevel{1, 8}),
                         LevelName);
INSTANTIATE_TEST_SUITE_P(Brain, AutoplayLevelTest,
                         ::testing::Values(AutoplayLevel{2, 0}, AutoplayLevel{2, 1},
                                           AutoplayLevel{2, 2}, AutoplayLevel{2, 3},
                                           AutoplayLevel{2, 4}, AutoplayLevel{2, 5},
                                           AutoplayLevel{2, 6}, AutoplayLevel{2, 7},
                                           AutoplayLevel{2, 8}),
                         LevelName);
INSTANTIATE_TEST_SUITE_P(Knee, AutoplayLevelTest,
                         ::testing::Values(AutoplayLevel{3, 0}, AutoplayLevel{3, 1},
                                           AutoplayLevel{3, 2}, AutoplayLevel{3, 3},
                                           AutoplayLevel{3, 4}, AutoplayLevel{3, 5},
                                           AutoplayLevel{3, 6}, AutoplayLevel{3, 7},
                                           AutoplayLevel{3, 8}),
                         LevelName);
INSTANTIATE_TEST_SUITE_P(Cancer, AutoplayLevelTest,
                         ::testing::Values(AutoplayLevel{4, 0}, AutoplayLevel{4, 1},
                                           AutoplayLevel{4, 2}, AutoplayLevel{4, 3},
                                           AutoplayLevel{4, 4}, AutoplayLevel{4, 5},
                                           AutoplayLevel{4, 6}, AutoplayLevel{4, 7},
                                           AutoplayLevel{4, 8}),
                         LevelName);
INSTANTIATE_TEST_SUITE_P(Emergency, AutoplayLevelTest,
                         ::testing::Values(AutoplayLevel{5, 0}, AutoplayLevel{5, 1},
                                           AutoplayLevel{5, 2}, AutoplayLevel{5, 3},
                                           AutoplayLevel{5, 4}, AutoplayLevel{5, 5},
                                           AutoplayLevel{5, 6}, AutoplayLevel{5, 7},
                                           AutoplayLevel{5, 8}),
                         LevelName);

struct PaceCase {
    AutoplayLevel level;
    int stars;  // the most an unhurried player earns there
};

class UnhurriedPlayerTest : public ::testing::TestWithParam<PaceCase> {};

// As the unhurried scripted player of level 0 (foot_level_play_test), who earns two stars
// there: reading each notice, finding each target, carrying slowly. The later levels are
// harder: no more than two stars at that pace.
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

INSTANTIATE_TEST_SUITE_P(Foot, UnhurriedPlayerTest,
                         ::testing::Values(PaceCase{{0, 0}, 2}, PaceCase{{0, 3}, 2},
                                           PaceCase{{0, 4}, 2}, PaceCase{{0, 5}, 2},
                                           PaceCase{{0, 6}, 2}, PaceCase{{0, 7}, 2},
                                           PaceCase{{0, 8}, 2}),
                         [](const ::testing::TestParamInfo<PaceCase>& i) {
                             return "Mode" + std::to_string(i.param.level.mode) + "Level" +
                                    std::to_string(i.param.level.level);
                         });

// KNEE from its keyhole surgery (level 4) on.
INSTANTIATE_TEST_SUITE_P(Knee, UnhurriedPlayerTest,
                         ::testing::Values(PaceCase{{3, 4}, 2}, PaceCase{{3, 5}, 2},
                                           PaceCase{{3, 6}, 2}, PaceCase{{3, 7}, 2},
                                           PaceCase{{3, 8}, 2}),
                         [](const ::testing::TestParamInfo<PaceCase>& i) {
                             return "Mode" + std::to_string(i.param.level.mode) + "Level" +
                                    std::to_string(i.param.level.level);
                         });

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
