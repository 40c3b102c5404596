// The two bonus levels start from the reward page of a department's last level, through its
// buttons: the finished level steps aside, the bonus level starts at its own description
// screen with a fresh clock, completes through the normal flow without opening a level, offers
// the other bonus level, and Next clears the bonus flag on the way to the menu.
#include <gtest/gtest.h>

#include <string>

#include "gameplay_fixture.h"

namespace sw::test {
namespace {

class BonusEntryTest : public GameplayFlowTest {
  protected:
    // Plays the opened level to its reward page.
    void FinishToRewardPage(float timeLeft) {
        Complete(timeLeft);
        ASSERT_TRUE(Until([&] { return ui_->completePanel->activeInHierarchy(); }, 8));
        Run(0.5);
    }
    bool Offered() const {
        return ui_->BonusLevelButtons && ui_->BonusLevelButtons->activeInHierarchy();
    }
};

TEST_F(BonusEntryTest, OfferedOnTheRewardPageOfADepartmentsLastLevelOnly) {
    struct Case {
        int mode, level;
        bool offered;
    };
    for (const Case& c :
         {Case{1, 8, true}, Case{0, 8, true}, Case{1, 3, false}, Case{0, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.mode) + "/" + std::to_string(c.level));
        Open(c.mode, c.level);
        StartPlay();
        EXPECT_FALSE(Offered());
        FinishToRewardPage(40);
        EXPECT_EQ(Offered(), c.offered);
    }
}

TEST_F(BonusEntryTest, TheButtonsPlayEachBonusLevelAndNextClearsTheFlag) {
    Open(1, 8);
    g_->SaveData.gameMode_Data[2].isUnlocked = false;
    StartPlay();
    FinishToRewardPage(40);
    Level_Manager* finished = gm_->current_Level.get();
    const int opened = g_->SaveData.gameMode_Data[1].levelsUnlocked;
    Capture("bonus_offer");

    struct Step {
        const char* button;
        const char* event;
    };
    for (const Step& s :
         {Step{"GermsBonus", "BonusLevel_Start_Germs"}, Step{"PuzzleBonus", "Bon_S_1"}}) {
        SCOPED_TRACE(s.button);
        const Level_Manager* before = gm_->current_Level.get();
        Tap(Find("CompleteCanvas/CompletePanel/BonusLevels/" + std::string(s.button)));
        ASSERT_TRUE(gm_->current_Level);
        EXPECT_NE(gm_->current_Level.get(), before);
        EXPECT_TRUE(gm_->current_Level->object()->activeInHierarchy());
        EXPECT_FALSE(finished->object()->activeInHierarchy());
        EXPECT_TRUE(g_->IsPlayedBonusLevel);
        EXPECT_EQ(Events(s.event).size(), 1u);
        // The bonus level's own start: its description screen, the clock not yet running down.
        EXPECT_FALSE(ui_->complete_Canvas->activeSelf());
        EXPECT_TRUE(ui_->description_Canvas->activeSelf());
        EXPECT_FALSE(gm_->isComplete);
        EXPECT_FALSE(gm_->IsGamePlayHalted);
        EXPECT_EQ(ui_->description_txt->text, gm_->current_Level->tasksDescription);
        StartPlay();
        EXPECT_TRUE(ui_->gamePlay_Canvas->activeSelf());
        EXPECT_NEAR(gm_->TotalTime, gm_->current_Level->timeToComplete, 2 * kFrame);
        Run(1);
        EXPECT_LT(gm_->TotalTime, gm_->current_Level->timeToComplete);

        // It completes as a level does, with its stars revealed afresh, and opens no level.
        FinishToRewardPage(40);
        EXPECT_TRUE(gm_->isComplete);
        EXPECT_EQ(ui_->CalculatedTime, 3);
        Run(2);
        EXPECT_TRUE(ui_->stars[2]->activeSelf());
        EXPECT_EQ(g_->SaveData.gameMode_Data[1].levelsUnlocked, opened);
        EXPECT_TRUE(Offered());
    }
    Capture("bonus_done");
    Tap(Find("CompleteCanvas/CompletePanel/Next"));
    EXPECT_FALSE(g_->IsPlayedBonusLevel);
    EXPECT_EQ(g_->isNextPressed, 2);
    EXPECT_TRUE(g_->SaveData.gameMode_Data[2].isUnlocked);
    EXPECT_TRUE(ui_->ModeCompleted->activeSelf());
}

}  // namespace
}  // namespace sw::test
