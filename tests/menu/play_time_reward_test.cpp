// The main menu's play-time bar: its reading, the claim once it is full, once per run.
#include "menu/menu_screen_handler.h"
#include "rewards_fixture.h"

namespace sw::test {
namespace {

class PlayTimeRewardTest : public RewardsTest {
  protected:
    MenuScreen_Handler* Handler() {
        for (MenuScreen_Handler* h :
             menu_->menu_Canvas->getComponentsInChildren<MenuScreen_Handler>())
            return h;
        return nullptr;
    }
};

TEST_F(PlayTimeRewardTest, TheBarReadsItsShareThenPaysOnceWhenFull) {
    Open();
    g_->isTimerStart = false;  // the test sets the share itself
    g_->playTime_fillerVal = 0.457f;
    MenuScreen_Handler* h = Handler();
    ASSERT_TRUE(h);
    Run(0.1);
    h->ShowTime();
    EXPECT_EQ(Words(h->claim_txt), "45%");
    EXPECT_FALSE(CanTapOp("ClaimReward"));
    g_->playTime_fillerVal = 1.01f;
    // Read again on the bar's next refresh, 10.5 s after the first.
    Run(10.6);
    EXPECT_EQ(Words(h->claim_txt), "CLAIM");
    TapOp("ClaimReward");
    EXPECT_EQ(g_->SaveData.totalCoins, 500);
    EXPECT_EQ(OnDisk()["totalCoins"], 500);
    EXPECT_EQ(Popup(),
              "Congratulations / YOU HAVE EARND 500 COINS. / You can claim to next session "
              "again same reward.");
    EXPECT_EQ(Words(h->claim_txt), "CLAIMED");
    EXPECT_TRUE(g_->playTimeRewardCollected[3]);
    h->ClaimReward();
    EXPECT_EQ(g_->SaveData.totalCoins, 500);
}

TEST_F(PlayTimeRewardTest, ThePopupNamesTheAmountTheListHolds) {
    Open();
    g_->isTimerStart = false;
    MenuScreen_Handler* h = Handler();
    ASSERT_TRUE(h);
    ASSERT_GT(h->rewardList.size(), 3u);
    h->rewardList[3] = 250;
    g_->playTime_fillerVal = 1.01f;
    h->ShowTime();
    TapOp("ClaimReward");
    EXPECT_EQ(g_->SaveData.totalCoins, 250);
    EXPECT_EQ(Popup(),
              "Congratulations / YOU HAVE EARND 250 COINS. / You can claim to next session "
              "again same reward.");
}

}  // namespace
}  // namespace sw::test
