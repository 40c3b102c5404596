// The free-gift ladder through its screen: one gift per watched video, wrapping after the
// last, with the saved index brought into the ladder.
#include "menu/free_gift.h"

#include "rewards_fixture.h"

namespace sw::test {
namespace {

struct GiftCase {
    int saved, paidIndex, next;
};

class FreeGiftTest : public RewardsTest, public ::testing::WithParamInterface<GiftCase> {
  protected:
    void OpenGift(int saved) {
        Online();
        Open([saved](General_Manager& g) { g.SaveData.freeGiftCount = saved; });
        RunUnscaled(3);
        TapOp("Goto_FreeGift");
        Run(0.6);
        gift_ = menu_->freeGift_Canvas ? menu_->freeGift_Canvas->getComponent<FreeGift>() : nullptr;
        ASSERT_TRUE(gift_);
    }
    FreeGift* gift_ = nullptr;
};

TEST_P(FreeGiftTest, EachVideoPaysTheNextGiftAndTheLastWrapsToTheFirst) {
    const GiftCase c = GetParam();
    {
        OpenGift(c.saved);
        ASSERT_EQ(gift_->totalItems, 4);
        const int amount = gift_->GiftList[static_cast<size_t>(c.paidIndex)].rewardAmount;
        EXPECT_EQ(Words(gift_->reward_text), std::to_string(amount));
        EXPECT_FALSE(Shows(gift_->GiftList[static_cast<size_t>(c.paidIndex)].coins_parent));
        const int before = g_->SaveData.totalCoins;
        TapOp("WatchAdForReward");
        // A second press while the video plays asks for nothing more.
        gift_->WatchAdForReward();
        RunUnscaled(4);
        EXPECT_EQ(g_->SaveData.totalCoins, before + amount);
        EXPECT_EQ(g_->SaveData.freeGiftCount, c.next);
        EXPECT_EQ(OnDisk()["freeGiftCount"], c.next);
        EXPECT_EQ(Popup(), "Congratulations / You Have Rewarded " + std::to_string(amount) +
                               " Coins / Play Next Video for Rerward");
        EXPECT_EQ(Words(gift_->coinsAmount), std::to_string(before + amount));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Shows(gift_->GiftList[static_cast<size_t>(i)].rewardClaimedImg), i < c.next);
    }
}

// Four gifts; saved indices past either end are wrapped into the ladder.
INSTANTIATE_TEST_SUITE_P(Ladder, FreeGiftTest,
                         ::testing::Values(GiftCase{3, 3, 0}, GiftCase{0, 0, 1}, GiftCase{17, 1, 2},
                                           GiftCase{-1, 3, 0}));

}  // namespace
}  // namespace sw::test
