// The daily ladder through its screen: claims, the cooldown over day boundaries, missed
// days, the last reward, the double reward by video, and what the record holds.
#include "menu/daily_reward_new.h"

#include "menu/achivement_stats.h"
#include "rewards_fixture.h"

namespace sw::test {
namespace {

class DailyRewardTest : public RewardsTest {
  protected:
    // The callback edits the save record before the screen opens, so a test can start at any point
    // of the ladder.
    void OpenDaily(const std::function<void(General_Manager&)>& before = nullptr) {
        Open(before);
        TapOp("Goto_DailyReward");
        Run(0.5);
        daily_ = menu_->dailyReward_Canvas
                     ? menu_->dailyReward_Canvas->getComponent<DailyReward_New>()
                     : nullptr;
        ASSERT_TRUE(daily_);
    }
    // Leaves the screen and opens it again, as a player coming back later does.
    void Reopen() {
        // Tests call Reopen after moving the clock or editing the record, because they check what
        // the screen works out on opening.
        daily_->HideRewardPanels();
        TapOp("ClosePanel");
        Run(0.5);
        TapOp("Goto_DailyReward");
        Run(0.5);
    }
    bool Claimable(int day) { return CanTapClaim(day); }
    bool CanTapClaim(int day) {
        TapTarget t;
        // Days count from 1 and the button list from 0, so day 7 is button 6. Both conditions are
        // needed: the button can be hit, and it accepts the press.
        return FindTapTarget(engine_, "Day" + std::to_string(day), t) &&
               daily_->ClaimBtn[static_cast<size_t>(day - 1)]->interactable;
    }
    // Claim only needs the button to be found, not to be interactable, so it can also press one
    // that should no longer pay.
    void Claim(int day) {
        TapTarget t;
        ASSERT_TRUE(FindTapTarget(engine_, "Day" + std::to_string(day), t));
        engine_.input().push(InputSystem::EventKind::Press, t.screen);
        engine_.step();
        // Press and release go in separate frames, so the screen sees a whole tap.
        engine_.input().push(InputSystem::EventKind::Release, t.screen);
        engine_.step();
    }
    DailyReward_New* daily_ = nullptr;
};

TEST_F(DailyRewardTest, TheFirstRewardIsOpenAtOnceAndPaysOnceHoweverFastItIsPressed) {
    OpenDaily();
    EXPECT_TRUE(Claimable(1));
    EXPECT_EQ(Words(daily_->dayText), "01");
    EXPECT_EQ(Words(daily_->rewardTxt[0]), "50");
    // Two presses in one frame, then a call on the stale button.
    daily_->ClaimReward();
    daily_->ClaimReward();
    Claim(1);
    EXPECT_EQ(g_->SaveData.totalCoins, 50);
    EXPECT_EQ(g_->SaveData.DR_RewardCollected, 1);
    EXPECT_EQ(daily_->Claim_Count, 1);
    EXPECT_EQ(Words(daily_->dayText), "02");
    EXPECT_TRUE(Shows(daily_->DoubleRewardPanel));
    EXPECT_EQ(Words(daily_->timer_Txt), "24:00");
    // Coins, index and next-claim time reached the file together.
    const Json disk = OnDisk();
    EXPECT_EQ(disk["totalCoins"], 50);
    EXPECT_EQ(disk["DR_RewardCollected"], 1);
    // Despite its name, the field holds the time at which the next claim opens: the claim time
    // plus 86400 seconds.
    EXPECT_EQ(disk["DR_LastClaimTime"], kStart.AddSeconds(24 * 3600).ToRoundTrip());
    EXPECT_EQ(Analytics("DR_50").size(), 1u);
    ASSERT_TRUE(Achivement_Stats::Instance);
    for (const Achive_Data& a : Achivement_Stats::Instance->Data)
        if (a.Category == Achievement_Type::Daily_Reward) {
            EXPECT_EQ(a.Current, 1);
        }
}

TEST_F(DailyRewardTest, TheNextRewardOpensAfterTheCooldownNotAtMidnightAndWaitsThroughMissedDays) {
    OpenDaily();
    Claim(1);
    // The hours add up from the claim. After 14.6 h, 9.4 h are left, shown as 09:24. At 23.99 h,
    // 36 seconds are left, which shows 00:00 while the day is still closed. At 24.01 h it opens,
    // and a further week changes nothing.
    struct Step {
        double hours;  // since the last step
        bool open;
        const char* timer;
    };
    // 09:30 claim; midnight passes at +14.5 h; the cooldown ends at +24 h.
    for (const Step& s : {Step{14.6, false, "09:24"}, Step{9.39, false, "00:00"},
                          Step{0.02, true, "00:00"}, Step{24 * 7, true, "00:00"}}) {
        Later(s.hours);
        Reopen();
        EXPECT_EQ(Claimable(2), s.open) << "after " << s.hours << " h more";
        // The timer is compared only while the reward is closed, so the table's text for the open
        // steps is not read.
        if (!s.open) {
            EXPECT_EQ(Words(daily_->timer_Txt), s.timer);
        }
        EXPECT_EQ(daily_->Claim_Count, 1) << "a missed day neither resets nor skips";
    }
    Claim(2);
    EXPECT_EQ(g_->SaveData.totalCoins, 50 + 75);
    EXPECT_EQ(g_->SaveData.DR_RewardCollected, 2);
    EXPECT_FALSE(Claimable(3));
}

TEST_F(DailyRewardTest, TheTimerCountsWholeDaysIntoItsHours) {
    OpenDaily([](General_Manager& g) {
        // The next claim is 30 h, 5 min and 30 s away. The hours are not wrapped at 24 and the
        // seconds are dropped, which gives 30:05.
        g.SaveData.DR_LastClaimTime = kStart.AddSeconds(30 * 3600 + 5 * 60 + 30).ToRoundTrip();
    });
    EXPECT_FALSE(Claimable(1));
    EXPECT_EQ(Words(daily_->timer_Txt), "30:05");
}

TEST_F(DailyRewardTest, TheLastRewardPaysThenTheLadderStartsAgainAfterTheCooldown) {
    // The saved index counts from 0, so 6 is the seventh and last day.
    OpenDaily([](General_Manager& g) { g.SaveData.DR_RewardCollected = 6; });
    EXPECT_EQ(Words(daily_->dayText), "07");
    daily_->ClaimReward();
    EXPECT_EQ(g_->SaveData.totalCoins, 500);
    // Already the first reward in the file: a kill in the next second does not pay day 7 again.
    EXPECT_EQ(OnDisk()["DR_RewardCollected"], 0);
    EXPECT_TRUE(Shows(daily_->tickImgs[6]));
    Run(1.1);
    // The record goes back to 0 at once, but the screen keeps the last tick for about a second
    // before it clears the ladder.
    EXPECT_EQ(daily_->Claim_Count, 0);
    for (const auto& t : daily_->tickImgs) EXPECT_FALSE(Shows(t));
    Later(23);
    Reopen();
    EXPECT_FALSE(Claimable(1));
    // 23 h were not enough, and this brings the total to 24.01 h, just past the cooldown.
    Later(1.01);
    Reopen();
    EXPECT_TRUE(Claimable(1));
}

TEST_F(DailyRewardTest, ASavedIndexOutsideTheLadderIsBroughtIntoIt) {
    OpenDaily();
    for (const auto& [saved, shown] : {std::pair{99, 6}, std::pair{-3, 0}, std::pair{4, 4}}) {
        SCOPED_TRACE(saved);
        g_->SaveData.DR_RewardCollected = saved;
        // The balance is cleared each round, so the total afterwards is exactly one reward.
        g_->SaveData.totalCoins = 0;
        // A next-claim time one minute in the past keeps the cooldown open, so that only the index
        // is under test.
        g_->SaveData.DR_LastClaimTime = kStart.AddSeconds(-60).ToRoundTrip();
        Reopen();
        EXPECT_EQ(daily_->Claim_Count, shown);
        // The corrected index is written back to the record as well, not just used by the screen:
        // 99 becomes 6, -3 becomes 0 and 4 stays.
        EXPECT_EQ(g_->SaveData.DR_RewardCollected, shown);
        daily_->ClaimReward();
        EXPECT_EQ(g_->SaveData.totalCoins, daily_->rewardList[static_cast<size_t>(shown)]);
    }
}

TEST_F(DailyRewardTest, TheDoubleRewardByVideoPaysTwiceTheDayOnce) {
    Online();
    OpenDaily([](General_Manager& g) { g.SaveData.DR_RewardCollected = 2; });
    // This gives the rewarded video time to load before the screen is opened again.
    RunUnscaled(3);
    Reopen();
    Claim(3);
    ASSERT_EQ(g_->SaveData.totalCoins, 100);
    Run(0.6);
    TapOp("OnDoubleReward");
    RunUnscaled(4);
    // Day 3 paid 100 on the claim, and the video adds twice that: 100 + 200 = 300.
    EXPECT_EQ(g_->SaveData.totalCoins, 300);
    EXPECT_TRUE(Shows(daily_->CongratulationsReward));
    EXPECT_EQ(OnDisk()["totalCoins"], 300);
    // A late second answer pays nothing.
    daily_->UnlockedModeReward();
    EXPECT_EQ(g_->SaveData.totalCoins, 300);
    const auto earned = Analytics("earn_virtual_currency");
    // The first event is the claim itself and the second the double reward.
    ASSERT_EQ(earned.size(), 2u);
    EXPECT_EQ(earned[1]["params"]["source"], "DR_Duble");
}

TEST_F(DailyRewardTest, WithoutNetworkTheDoubleRewardSaysSoAndPaysNothing) {
    // Online() is not called here, so the button finds no network.
    OpenDaily();
    Claim(1);
    Run(0.6);
    TapOp("OnDoubleReward");
    EXPECT_EQ(Popup(), "Oops! / No Internet / Please Connect your device");
    EXPECT_EQ(g_->SaveData.totalCoins, 50);
}

}  // namespace
}  // namespace sw::test
