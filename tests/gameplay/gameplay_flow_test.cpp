// The gameplay scene (assets/Scenes/Gameplay.json) on the FOOT levels, started the way the
// command line starts it: description countdown, the level timer, completion, rewards, Next,
// and what happens when a level or the menu is missing.
#include <cmath>
#include <string>
#include <vector>

#include "assets_without.h"
#include "gameplay_fixture.h"
#include "platform/data/files.h"

namespace sw {
namespace {

using test::GameplayFlowTest;
using test::kFrame;

// This test taps the button itself instead of calling StartPlay, because it has to read the
// description page before play begins.
TEST_F(GameplayFlowTest, StartButtonStartsTheLevelTimer) {
    Open(0, 0);
    ASSERT_TRUE(gm_->current_Level);
    EXPECT_EQ(gm_->current_Level->object()->name, "Level_00");
    engine_.step();
    EXPECT_TRUE(ui_->description_Canvas->activeSelf());
    // One frame after opening the countdown reads 9, not 10: it shows the whole seconds left, so
    // it reads 0 during the tenth second, just before play starts by itself.
    EXPECT_EQ(ui_->dt->text, "Starting in 9");
    EXPECT_EQ(ui_->description_txt->text, gm_->current_Level->tasksDescription);
    EXPECT_EQ(gm_->descriptiontexts[0]->text, Level().CompleteTaskList[0]);
    EXPECT_EQ(ui_->DepartmentNameInstructionText->text, "FOOT");
    // The flag must start out false, or finding it true after the tap would not show that starting
    // play set it.
    ASSERT_FALSE(g_->SaveData.M_Tutorials);
    Tap(Find("DescriptionCanvas/Panel/StartButton"));
    EXPECT_FALSE(ui_->description_Canvas->activeSelf());
    EXPECT_TRUE(ui_->gamePlay_Canvas->activeSelf());
    // Tap steps two frames, one for the press and one for the release, so the clock may already
    // have lost up to two frames of time.
    EXPECT_NEAR(gm_->TotalTime, Level().timeToComplete, 2 * kFrame);
    EXPECT_FALSE(gm_->IsGamePlayHalted);
    EXPECT_TRUE(g_->SaveData.M_Tutorials);
    EXPECT_EQ(Events("On_GamePlay").size(), 1u);
    // Started within the first 2 s: the tutorial flag was set, so no "tutorial_end".
    Run(3);
    EXPECT_TRUE(Events("tutorial_end").empty());
    EXPECT_EQ(Events("level_start").size(), 1u);
    EXPECT_EQ(Events("checkpoint_01").size(), 1u);
    EXPECT_TRUE(ui_->PauseButton->activeSelf());
    // No second start at the ten-second mark.
    Run(8);
    // The two runs add up to 11 s of play, past the automatic start at 10 s, so a start still
    // pending after the tap would have logged a second event here.
    EXPECT_EQ(Events("On_GamePlay").size(), 1u);
}

// Nothing is tapped here, so the countdown alone has to start play. Times are measured from
// opened_, which Open sets once the scene is loaded.
TEST_F(GameplayFlowTest, UntouchedDescriptionStartsPlayAfterTenSeconds) {
    Open(0, 0);
    Run(2.5);
    EXPECT_EQ(Events("tutorial_end").size(), 1u);
    // The label first reads 0 at 9 s and the page closes at 10 s, so the description must stay up
    // for one more second with the 0 showing.
    EXPECT_TRUE(Until([&] { return ui_->dt->text == "Starting in 0"; }, 10));
    EXPECT_NEAR(Time::timeD() - opened_, 9, 2 * kFrame);
    EXPECT_TRUE(ui_->description_Canvas->activeSelf());
    EXPECT_TRUE(Until([&] { return !ui_->description_Canvas->activeSelf(); }, 2));
    EXPECT_NEAR(Time::timeD() - opened_, 10, 2 * kFrame);
    EXPECT_NEAR(gm_->TotalTime, Level().timeToComplete, 2 * kFrame);
    Run(3);
    // Three seconds into play the label still reads 0: the countdown stops there instead of
    // running into negative numbers, and it starts play once.
    EXPECT_EQ(ui_->dt->text, "Starting in 0");
    EXPECT_EQ(Events("On_GamePlay").size(), 1u);
}

TEST_F(GameplayFlowTest, TimerShowsWholeSecondsOncePerSecond) {
    Open(0, 0);
    StartPlay();
    int changes = 0;
    std::string last = ui_->sec_txt->text;
    // At 60 frames a second, 180 frames are 3 s, which hold three ticks wherever in a second the
    // loop begins.
    for (int f = 0; f < 180; ++f) {
        engine_.step();
        // The comma puts both actions under the if, so each new text is counted once and then
        // becomes the one to compare with.
        if (ui_->sec_txt->text != last) ++changes, last = ui_->sec_txt->text;
    }
    EXPECT_EQ(changes, 3);
    const float t = gm_->TotalTime;
    EXPECT_EQ(ui_->mins_txt->text, "01");
    // The label shows the time left at the last tick, within the second since.
    const int sec = std::stoi(ui_->sec_txt->text);
    // The time runs on between ticks while the label stands still. A label of 27 written at 87.3
    // s, for example, is still right at 86.6 s, whose whole seconds are 26, hence the allowance of
    // one.
    EXPECT_GE(sec, static_cast<int>(std::fmod(t, 60.0f)));
    EXPECT_LE(sec, static_cast<int>(std::fmod(t, 60.0f)) + 1);
}

TEST_F(GameplayFlowTest, FailsAtTheFirstTickBelowZero) {
    Open(0, 0);
    StartPlay();
    // Land on a tick, then leave 0.5 s: the next tick (at -0.5 s) fails, not the moment
    // the time reaches zero.
    const std::string at = ui_->sec_txt->text;
    ASSERT_TRUE(Until([&] { return ui_->sec_txt->text != at; }, 2));
    gm_->TotalTime = 0.5f;
    // Minus one means that the time has not been seen below zero yet; the loop then records only
    // the first such frame.
    double zero = -1;
    // The limit of 30 s after opening ends the loop if the level never fails, and the assertion
    // after it reports that.
    while (!gm_->isFail && Time::timeD() - opened_ < 30) {
        engine_.step();
        if (zero < 0 && gm_->TotalTime < 0) zero = Time::timeD();
    }
    ASSERT_TRUE(gm_->isFail);
    // The time crosses zero 0.5 s after the tick and the failure comes with the next tick, 1 s
    // after it. The gap is therefore about 0.5 s, and 0.4 leaves room for frame rounding.
    EXPECT_GT(Time::timeD() - zero, 0.4);
    EXPECT_TRUE(gm_->IsGamePlayHalted);
    // The failure is flagged and the clock halted at once, but the fail page only appears later,
    // so the test has to wait for it.
    EXPECT_FALSE(ui_->fail_Canvas->activeSelf());
    // TotalTime is about -0.5 by now, yet the labels show zeros and not a negative time.
    EXPECT_EQ(ui_->mins_txt->text, "00");
    EXPECT_EQ(ui_->sec_txt->text, "00");
    ASSERT_TRUE(Until([&] { return ui_->fail_Canvas->activeSelf(); }, 5));
    EXPECT_FALSE(ui_->gamePlay_Canvas->activeSelf());
    EXPECT_EQ(Events("FOOT_F_0").size(), 1u);
    const std::vector<std::string> fails = Events("level_fail");
    ASSERT_EQ(fails.size(), 1u);
    // The event carries the number of this failure, sent as a string, while the counter already
    // stands one higher: "1" in the event and 2 in FailCout.
    EXPECT_NE(fails[0].find("\"failcount\":\"1\""), std::string::npos) << fails[0];
    EXPECT_EQ(g_->FailCout, 2);
    // A failed level cannot complete afterwards.
    const int coins = g_->SaveData.totalCoins;
    ui_->GameComplete();
    EXPECT_FALSE(gm_->isComplete);
    EXPECT_EQ(g_->SaveData.totalCoins, coins);
    EXPECT_EQ(Foot().levelsUnlocked, 1);
}

TEST_F(GameplayFlowTest, HaltKeepsTheTimeAndCatchesUpOneTickPerFrame) {
    Open(0, 0);
    StartPlay();
    Run(1.5);
    gm_->IsGamePlayHalted = true;
    // Read between frames, after the halt is set, so the value can be compared exactly: no halted
    // frame may take anything off it.
    const float before = gm_->TotalTime;
    const std::string shown = ui_->sec_txt->text;
    Run(5);
    EXPECT_EQ(gm_->TotalTime, before);
    EXPECT_EQ(ui_->sec_txt->text, shown);
    gm_->IsGamePlayHalted = false;
    int updates = 0;
    for (int f = 0; f < 5; ++f) {
        // nextTime falls behind during the 5 s halt, so ticks are overdue when play resumes. One
        // is made up in each frame, so nextTime must rise in all five frames instead of jumping
        // forward once.
        const float was = gm_->nextTime;
        engine_.step();
        if (gm_->nextTime > was) ++updates;
    }
    EXPECT_EQ(updates, 5);
    // Making up ticks costs the player nothing: the time drops by the five frames stepped, about
    // 0.083 s, and not by the 5 s spent halted.
    EXPECT_NEAR(gm_->TotalTime, before - 5 * kFrame, 1e-3);
}

// The time left at completion, in seconds, and the stars it must earn on the first FOOT level.
struct StarCase {
    float timeLeft;
    int stars;
};

class StarsTest : public GameplayFlowTest, public ::testing::WithParamInterface<StarCase> {};

TEST_P(StarsTest, StarsAndCoinsFromTheTimeLeft) {
    const StarCase& c = GetParam();
    Open(0, 0);
    // A three-star bonus of 100 here, whatever the game data gives FOOT.
    Foot().bonusReward = 100;
    StartPlay();
    // Read just before completing, because GameComplete credits the coins straight away and the
    // test checks the difference.
    const int coins = g_->SaveData.totalCoins;
    Complete(c.timeLeft);
    EXPECT_EQ(ui_->CalculatedTime, c.stars);
    EXPECT_EQ(Foot().stars[0], c.stars);
    // The department bonus is paid for three stars only; one or two stars earn the level's coins
    // and the performance share.
    EXPECT_EQ(g_->SaveData.totalCoins - coins, LevelCoins(c.stars) + (c.stars == 3 ? 100 : 0));
    EXPECT_EQ(ui_->_2XBonusBtn->object()->activeSelf(), c.stars == 3);
    if (c.stars == 3) {
        // The button offers twice the department's bonus, here 2 × 100.
        EXPECT_EQ(ui_->_2XBonusTxt->text, "X200");
    }
    // A new record has one FOOT level unlocked, so completing the first level opens the second.
    EXPECT_EQ(Foot().levelsUnlocked, 2);
    EXPECT_EQ(g_->FailCout, 1);
    EXPECT_TRUE(gm_->IsGamePlayHalted);
    // A completed level cannot fail afterwards, even if something lets the clock run again.
    gm_->IsGamePlayHalted = false;
    gm_->TotalTime = -1;
    // Two seconds cover at least one tick with the time below zero, so only the completed state
    // can be holding back the failure.
    Run(2);
    EXPECT_FALSE(gm_->isFail);
    EXPECT_FALSE(ui_->fail_Canvas->activeSelf());
}

// The first two cases sit on either side of the three-star limit: 25.0 s still earns three stars,
// 24.9 s only two.
INSTANTIATE_TEST_SUITE_P(Gameplay, StarsTest,
                         ::testing::Values(StarCase{25.0f, 3}, StarCase{24.9f, 2},
                                           StarCase{9.99f, 1}, StarCase{0.5f, 1},
                                           StarCase{60.0f, 3}));

TEST_F(GameplayFlowTest, ReplayKeepsTheBestStarsAndUnlocksNothing) {
    Open(0, 0);
    // Set up as if the player had already come further with full stars. The count must then stay
    // at 3, neither rising to 4 nor falling back to the 2 that a first completion gives.
    Foot().levelsUnlocked = 3;
    Foot().stars[0] = 3;
    StartPlay();
    // Five seconds left earn one star, fewer than the three on record. The page shows this run's
    // result, while the record keeps the better one.
    Complete(5);
    EXPECT_EQ(ui_->CalculatedTime, 1);
    EXPECT_EQ(Foot().stars[0], 3);
    EXPECT_EQ(Foot().levelsUnlocked, 3);
}

// The bonus credited is the department's own, doubled when deep pockets is in use, then capped at
// 100: 40 doubled pays 80, 60 doubled makes 120 and pays 100, and a plain 150 also pays 100.
struct BonusCase {
    int departmentBonus;
    bool deepPockets;
    int bonusCredited;
};

class BonusTest : public GameplayFlowTest, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(BonusTest, BonusIsCappedAtAHundred) {
    const BonusCase& c = GetParam();
    Open(0, 0);
    Foot().bonusReward = c.departmentBonus;
    StartPlay();
    // Set before completing, because the completion reads the flag for the bonus and also clears
    // it, so it counts for one level only.
    ui_->Is_DeepPocket_Used = c.deepPockets;
    const int coins = g_->SaveData.totalCoins;
    Complete(40);
    EXPECT_EQ(g_->SaveData.totalCoins - coins, LevelCoins(3) + c.bonusCredited);
    EXPECT_EQ(g_->SaveData.TotalEarningInGame, g_->SaveData.totalCoins);
    EXPECT_FALSE(ui_->Is_DeepPocket_Used);
    // The counters reach their values 4 s (total: 7 s) after the completion.
    Run(7.5);
    EXPECT_EQ(ui_->LevelRewardTxt->text, std::to_string(Level().coinsReward));
    // Subtracting the zero-star amount cancels coinsReward and leaves the performance share alone.
    EXPECT_EQ(ui_->PerformanceRewardTxt->text, std::to_string(LevelCoins(3) - LevelCoins(0)));
    EXPECT_EQ(ui_->BonusRewardTxt->text, std::to_string(c.bonusCredited));
    EXPECT_EQ(ui_->rewardCoin_txt->text, std::to_string(LevelCoins(3) + c.bonusCredited));
}

INSTANTIATE_TEST_SUITE_P(Gameplay, BonusTest,
                         ::testing::Values(BonusCase{150, false, 100}, BonusCase{40, true, 80},
                                           BonusCase{60, true, 100}, BonusCase{100, false, 100}));

TEST_F(GameplayFlowTest, DoubleBonusAfterTheVideoAddsTheUncappedBonus) {
    Open(0, 0);
    Foot().bonusReward = 150;
    StartPlay();
    Complete(40);
    // Taken after the completion has paid its capped bonus, so the later differences show only
    // what the video adds.
    const int coins = g_->SaveData.totalCoins;
    // The complete page turns to the reward page by itself in this time, which Tap needs, as it
    // insists on an element active in the hierarchy.
    Run(7.5);
    // No video can be shown here: the button just stops taking presses.
    Tap(ui_->_2XBonusBtn->object());
    EXPECT_FALSE(ui_->_2XBonusBtn->interactable);
    EXPECT_EQ(g_->SaveData.totalCoins, coins);
    // The video's reward.
    ui_->DoubleRewardGiven();
    EXPECT_EQ(g_->SaveData.totalCoins, coins + 150);
    Run(4);
    // The label counts up to twice the department's bonus, 2 × 150.
    EXPECT_EQ(ui_->BonusRewardTxt->text, "300");
}

// Five- and six-task levels: the description page lists every task, and a row past the
// level's list is hidden with its bullet; the complete page has a row and a tick for each.
TEST_F(GameplayFlowTest, TheDescriptionListsEveryTaskAndHidesTheRowsLeftOver) {
    for (int level : {0, 1}) {
        SCOPED_TRACE("level " + std::to_string(level));
        Open(0, level);
        engine_.step();
        // This refers to the list inside the open level, so it must be fetched again after each
        // Open.
        const std::vector<std::string>& want = Level().CompleteTaskList;
        ASSERT_EQ(gm_->descriptiontexts.size(), 6u);
        for (size_t k = 0; k < 6; ++k) {
            const Text* row = gm_->descriptiontexts[k].get();
            ASSERT_TRUE(row);
            // Asking the hierarchy also counts a row as hidden when its parent is switched off,
            // which a check of the row alone would miss.
            EXPECT_EQ(row->object()->activeInHierarchy(), k < want.size()) << k;
            EXPECT_EQ(row->text, k < want.size() ? want[k] : "");
        }
        // Four of the complete page's six task rows are held outside extraTask_txts, so the list
        // itself has two.
        EXPECT_EQ(ui_->extraTask_txts.size() + 4, 6u);
        EXPECT_EQ(ui_->taskTicks.size(), 6u);
    }
}

TEST_F(GameplayFlowTest, RewardPageRevealsTheStarsOneByOne) {
    Open(0, 0);
    StartPlay();
    Complete(30);
    EXPECT_FALSE(ui_->complete_Canvas->activeSelf());
    // The page does not come up with the completion itself but shortly after it, by which time the
    // level's object has been switched off.
    ASSERT_TRUE(Until([&] { return ui_->complete_Canvas->activeSelf(); }, 2.5));
    EXPECT_TRUE(ui_->taskListPanel->activeSelf());
    EXPECT_FALSE(gm_->current_Level->object()->activeSelf());
    EXPECT_EQ(ui_->task1_txt->text, Level().CompleteTaskList[0]);
    EXPECT_EQ(ui_->deptName_txt->text, "FOOT");
    EXPECT_FALSE(ui_->completeMsg_txt->text.empty());
    Capture("complete_page");
    // The okay button turns the page; the stars follow at 1.5, 2.0 and 2.5 s.
    Tap(Find("CompleteCanvas/TaskListPanel/OkayButton"));
    EXPECT_TRUE(ui_->completePanel->activeSelf());
    EXPECT_FALSE(ui_->taskListPanel->activeSelf());
    const double turned = Time::timeD();
    std::vector<double> at;
    int shown = 0;
    while (Time::timeD() - turned < 4) {
        engine_.step();
        // Notes the time of each rise in countStart. Two stars revealed in one frame would leave a
        // single entry, and the size check below would fail.
        if (ui_->countStart > shown) shown = ui_->countStart, at.push_back(Time::timeD() - turned);
    }
    ASSERT_EQ(at.size(), 3u);
    EXPECT_NEAR(at[0], 1.5, 3 * kFrame);
    EXPECT_NEAR(at[1], 2.0, 3 * kFrame);
    EXPECT_NEAR(at[2], 2.5, 3 * kFrame);
    EXPECT_EQ(ui_->CompletePanelIMAge->sprite.path, "Sprites/UI/stars_3.svg");
    EXPECT_TRUE(ui_->CONFETTISwINNING->object()->activeSelf());
    for (const auto& s : ui_->stars) EXPECT_TRUE(s->activeSelf());
    Capture("reward_page");
}

TEST_F(GameplayFlowTest, NextSavesTheRecordAndOpensTheNextLevel) {
    Open(0, 0);
    StartPlay();
    Complete(30);
    // No okay button is tapped here: the task list gives way to the reward page by itself within
    // the limit.
    ASSERT_TRUE(Until([&] { return ui_->completePanel->activeSelf(); }, 7));
    Run(3);
    Tap(Find("CompleteCanvas/CompletePanel/Next"));
    EXPECT_TRUE(ui_->loading_Canvas->activeSelf());
    EXPECT_FALSE(ui_->complete_Canvas->activeSelf());
    Run(1.1);
    EXPECT_EQ(g_->currentLevelNo, 1);
    std::string saved;
    // The record is read back from disk into a fresh SaveData, so values that had changed only in
    // memory would not pass.
    ASSERT_TRUE(files::ReadWhole(dir_.file("SaveData.json"), saved));
    SaveData onDisk;
    ASSERT_TRUE(json::FromJsonOverwrite(saved, onDisk));
    EXPECT_EQ(onDisk.gameMode_Data[0].levelsUnlocked, 2);
    EXPECT_EQ(onDisk.gameMode_Data[0].stars[0], 3);
    EXPECT_EQ(onDisk.totalCoins, g_->SaveData.totalCoins);
    // Without this, the comparison above would also hold if both totals were zero.
    EXPECT_GT(onDisk.totalCoins, 0);
    ASSERT_TRUE(Until([&] { return engine_.scenes().history().size() == 2; }, 3));
    engine_.step();
    const int gameplay = SceneManager::IndexOf("Gameplay");
    EXPECT_EQ(engine_.scenes().history(), (std::vector<int>{gameplay, gameplay}));
    // The scene has been loaded a second time, so the test asks for the current instance; gm_ and
    // ui_ still hold the pointers Open took from the first load.
    ASSERT_TRUE(GameManager::Instance->current_Level);
    EXPECT_EQ(GameManager::Instance->current_Level->object()->name, "Level_01");
}

TEST_F(GameplayFlowTest, NextOnADepartmentsLastLevelUnlocksTheNextDepartment) {
    Open(0, 2);
    // Levels count from zero, so with three levels the one opened, number 2, is the last.
    g_->totalLevels = 3;  // as if FOOT ended at its third level
    Foot().levelsUnlocked = 3;
    StartPlay();
    Complete(30);
    // Completing the last level does not open the next department yet; pressing Next does, which
    // the checks after the tap rely on.
    ASSERT_FALSE(g_->SaveData.gameMode_Data[1].isUnlocked);
    ASSERT_TRUE(Until([&] { return ui_->completePanel->activeSelf(); }, 7));
    Tap(Find("CompleteCanvas/CompletePanel/Next"));
    EXPECT_TRUE(g_->SaveData.gameMode_Data[1].isUnlocked);
    EXPECT_EQ(g_->selectedMode, GameModes::DERMOTOLOGY);
    EXPECT_EQ(g_->isNextPressed, 2);
    EXPECT_TRUE(ui_->ModeCompleted->activeSelf());
    SaveData onDisk;
    std::string saved;
    ASSERT_TRUE(files::ReadWhole(dir_.file("SaveData.json"), saved));
    ASSERT_TRUE(json::FromJsonOverwrite(saved, onDisk));
    EXPECT_TRUE(onDisk.gameMode_Data[1].isUnlocked);
    // The panel's button leads to the menu, behind the loading overlay.
    Tap(Find("CompleteCanvas/ModeCompleted/Panel/Menu"));
    EXPECT_FALSE(Find("MessageCanvas")->activeSelf());
    EXPECT_TRUE(ui_->loading_Canvas->activeSelf());
    EXPECT_TRUE(ui_->leaving());
}

TEST_F(GameplayFlowTest, MissingLevelTellsThePlayerAndSendsThemBackToChoose) {
    // Made before Open, which loads the level, and kept until the test ends, since its destructor
    // puts the real assets root back.
    test::AssetsWithout assets("Department/5/50.json");
    // This is false if the copy failed or the file was not in it, so a renamed asset stops the
    // test here instead of leaving it to test nothing.
    ASSERT_TRUE(assets.ok());
    Open(5, 0);
    EXPECT_FALSE(gm_->current_Level);
    EXPECT_EQ(gm_->missingLevelPath, "Department/5/50");
    engine_.step();
    EXPECT_TRUE(Find("MessageCanvas")->activeSelf());
    EXPECT_TRUE(ui_->fail_Canvas->activeSelf());
    EXPECT_FALSE(ui_->description_Canvas->activeSelf());
    Run(12);  // no automatic start, no timer failure
    EXPECT_FALSE(ui_->gamePlay_Canvas->activeSelf());
    EXPECT_FALSE(gm_->isFail);
    // Okay takes the player back to the department's level selection.
    Tap(Find("MessageCanvas/Panel/OkayButton"));
    // 1 stands for the return to level selection here, where finishing a department leaves 2.
    EXPECT_EQ(g_->isNextPressed, 1);
    ASSERT_TRUE(Until([&] { return engine_.scenes().history().size() == 2; }, 1));
    EXPECT_EQ(engine_.scenes().history().back(), SceneManager::IndexOf("Menu"));
}

TEST_F(GameplayFlowTest, LeftoverBonusFlagStillPlaysTheChosenLevel) {
    // StartGameplay is called directly because the flag and level number must be set before the
    // scene loads again; loadNow then picks the level from them.
    ASSERT_TRUE(StartGameplay(engine_, 0, 0));
    General_Manager::Instance->IsPlayedBonusLevel = true;
    General_Manager::Instance->currentLevelNo = 1;
    ASSERT_TRUE(engine_.scenes().loadNow(SceneManager::IndexOf("Gameplay")));
    ASSERT_TRUE(GameManager::Instance->current_Level);
    EXPECT_EQ(GameManager::Instance->current_Level->object()->name, "Level_01");
    EXPECT_FALSE(General_Manager::Instance->IsPlayedBonusLevel);
}

TEST_F(GameplayFlowTest, ProgressBarWithAnEmptyRangeShowsFull) {
    Open(0, 0);
    // Zero divided by zero gives NaN, which compares false with everything and can slip through an
    // ordinary clamp, so the bar needs a case of its own for it.
    ui_->FillProgressBar(0.0f / 0.0f);
    EXPECT_EQ(ui_->filler->fillAmount, 1.0f);
    ui_->FillProgressBar(0.4f);
    EXPECT_FLOAT_EQ(ui_->filler->fillAmount, 0.4f);
    ui_->FillProgressBar(3.0f);
    EXPECT_EQ(ui_->filler->fillAmount, 1.0f);
}

TEST_F(GameplayFlowTest, PauseHaltsAndResumeRestartsTheTimer) {
    Open(0, 0);
    StartPlay();
    Run(2.5);
    Tap(ui_->PauseButton.get());
    EXPECT_TRUE(ui_->pasue_Canvas->activeSelf());
    EXPECT_TRUE(gm_->IsGamePlayHalted);
    EXPECT_EQ(Events("ON_PAUSED").size(), 1u);
    const float t = gm_->TotalTime;
    // Run steps until the game's clock has moved on by 3 s, so this wait needs that clock to keep
    // running while the pause page is up.
    Run(3);
    EXPECT_EQ(gm_->TotalTime, t);
    Tap(Find("PauseCanvas/Panel/Resume"));
    EXPECT_FALSE(ui_->pasue_Canvas->activeSelf());
    EXPECT_TRUE(ui_->gamePlay_Canvas->activeSelf());
    EXPECT_FALSE(gm_->IsGamePlayHalted);
    Run(1);
    EXPECT_LT(gm_->TotalTime, t);
}

// Departments run from 0 to 5 and FOOT's levels from 0 to 8, so 6 and 9 are the first values past
// the end, and -1 is the first below the start.
TEST_F(GameplayFlowTest, BadDepartmentOrLevelDoesNotStart) {
    EXPECT_FALSE(StartGameplay(engine_, 6, 0));
    EXPECT_FALSE(StartGameplay(engine_, 0, 9));
    EXPECT_FALSE(StartGameplay(engine_, -1, 0));
}

}  // namespace
}  // namespace sw
