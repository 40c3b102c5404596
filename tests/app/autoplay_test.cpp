// The autoplayer: every FOOT level played through the pointer alone reaches the complete
// screen with the stars a quick player earns, with at least 10 s to spare over the third
// star, and each sub-step kind finds its move.
#include <gtest/gtest.h>

#include "../procedure/timed_sub_step.h"
#include "../state/temp_data_dir.h"
#include "app/autoplay/autoplay_session.h"
#include "procedure/check_eye_sight.h"
#include "procedure/image_fill.h"
#include "procedure/item_selection_sub_step.h"
#include "procedure/kill_the_germs.h"
#include "procedure/multiple_objects_action.h"
#include "procedure/press_correct_item.h"
#include "procedure/selection_panel.h"
#include "procedure/sprite_fade.h"
#include "procedure/transform_change.h"

namespace sw::test {
namespace {

class AutoplayLevelTest : public ::testing::TestWithParam<int> {};

TEST_P(AutoplayLevelTest, QuickPlayerCompletesWithThreeStars) {
    TempDataDir dir;
    Engine engine;
    engine.renderEnabled = false;
    AutoplayResult r;
    std::string error;
    ASSERT_TRUE(PlayLevel(engine, {0, GetParam()}, r, error)) << error;
    EXPECT_TRUE(r.completed);
    EXPECT_FALSE(r.failed);
    EXPECT_EQ(r.stars, 3);
    EXPECT_GE(r.timeLeft, 25 + 10);
    EXPECT_EQ(r.frames, engine.clock().frameCount);
    const std::string line = ResultLine({0, GetParam()}, r);
    EXPECT_NE(line.find("\"completed\": true"), std::string::npos) << line;
    EXPECT_NE(line.find("\"stars\": 3"), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(Foot, AutoplayLevelTest, ::testing::Range(0, 9));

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
                            o->addComponent<KillTheGerms>()};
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
}

}  // namespace
}  // namespace sw::test
