// A completed level moves its own department's level goal to the levels now open there; the
// Emergency department has no goal and moves none.
#include <string>
#include <vector>

#include "gameplay_fixture.h"
#include "menu/achivement_stats.h"
#include "platform/data/files.h"
#include "state/json_helper.h"

namespace sw {
namespace {

using test::GameplayFlowTest;

// One row per department. The name becomes the test's suffix, so it must be unique and a plain
// identifier. With goal at -1 no loop index matches, and all five goals are expected to stay at 0.
struct GoalCase {
    const char* name;
    int department;
    int goal;  // index in the goals below; -1: none moves
};

class LevelGoalsTest : public GameplayFlowTest, public ::testing::WithParamInterface<GoalCase> {};

TEST_P(LevelGoalsTest, ACompletionFeedsItsDepartmentsGoalOnly) {
    const GoalCase& c = GetParam();
    Open(c.department, 0);
    ASSERT_TRUE(Achivement_Stats::Instance);
    const std::vector<Achievement_Type> kinds = {
        Achievement_Type::Foot_Levels, Achievement_Type::Dermatology_Levels,
        Achievement_Type::Brain_Levels, Achievement_Type::Knee_Levels,
        Achievement_Type::Cancer_Levels};
    // A reference to the live list, not a copy, so clearing and refilling it here replaces the
    // goals that the completion then moves. The order of kinds fixes what GoalCase::goal points
    // to.
    std::vector<Achive_Data>& goals = Achivement_Stats::Instance->Data;
    goals.clear();
    for (Achievement_Type k : kinds) {
        Achive_Data d;
        // A target of 3 lies above the 2 levels expected open, so the goal can move without being
        // reached.
        d.Val_Complete = 3;
        d.Coins = 100;
        d.Category = k;
        goals.push_back(d);
    }
    StartPlay();
    Complete(40);
    const int open = g_->SaveData.gameMode_Data[static_cast<size_t>(c.department)].levelsUnlocked;
    ASSERT_EQ(open, 2);
    std::string text;
    // Nothing here asks for a save, so the file must have been written by the completion itself.
    ASSERT_TRUE(files::ReadWhole(files::DataPath(Achivement_Stats::kFileName), text));
    std::vector<Achive_Data> saved = goals;
    ASSERT_TRUE(JsonHelper::FromJson(text, saved));
    for (size_t i = 0; i < goals.size(); ++i) {
        SCOPED_TRACE(Achievement_TypeName(goals[i].Category));
        // For Knee, index 3 expects 2 and the other four expect 0.
        const float want = static_cast<int>(i) == c.goal ? open : 0;
        EXPECT_EQ(goals[i].Current, want);
        EXPECT_EQ(saved[i].Current, want) << "written with the completion";
    }
}

INSTANTIATE_TEST_SUITE_P(Departments, LevelGoalsTest,
                         ::testing::Values(GoalCase{"Foot", 0, 0}, GoalCase{"Dermatology", 1, 1},
                                           GoalCase{"Brain", 2, 2}, GoalCase{"Knee", 3, 3},
                                           GoalCase{"Cancer", 4, 4}, GoalCase{"Emergency", 5, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sw
