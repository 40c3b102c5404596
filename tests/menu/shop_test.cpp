// The coin shop through its screen: buys by coins, the direct buys, videos, and the record.
#include "menu/shop_manager.h"

#include "rewards_fixture.h"

namespace sw::test {
namespace {

// Drives the coin shop by taps on its own screen and compares what a purchase leaves behind: coins
// and stock in the record, the count labels, the popup text and, after some grants, the file on
// disk. OpenShop has to come first in a test because it fills shop_, through which the panels and
// labels are read. Choose then taps a tile to open the buy panel, where coins or a video pay for
// the item; the direct buys and the free coins need no tile.
class ShopTest : public RewardsTest {
  protected:
    // The callback is handed to Open, so a test can set the record, such as its coins, before the
    // shop screen is tapped open. A fatal check here ends this helper but not the test that called
    // it.
    void OpenShop(const std::function<void(General_Manager&)>& before = nullptr) {
        Open(before);
        TapOp("ShopCanvas");
        Run(1);
        shop_ = menu_->Shop_Canvas ? menu_->Shop_Canvas->getComponent<Shop_Manager>() : nullptr;
        ASSERT_TRUE(shop_);
    }
    void Choose(int i) {
        TapTarget t;
        ASSERT_TRUE(FindTapTarget(engine_, "Tile" + std::to_string(i), t));
        engine_.input().push(InputSystem::EventKind::Press, t.screen);
        engine_.step();
        engine_.input().push(InputSystem::EventKind::Release, t.screen);
        engine_.step();
    }
    Shop_Manager* shop_ = nullptr;
};

TEST_F(ShopTest, BuyingWithCoinsTable) {
    // The amounts sit on the edges of the prices: 99 and 299 are one coin short, while 100 and 300
    // match exactly and must still buy, leaving 0 coins.
    struct Case {
        int coins, powerup, stockBefore;
        bool bought;
    };
    OpenShop();
    // Prices 100, 200, 300.
    for (const Case& c : {Case{100, 0, 2, true}, Case{99, 0, 0, false}, Case{1000, 1, 5, true},
                          Case{299, 2, 1, false}, Case{300, 2, 0, true}}) {
        SCOPED_TRACE(c.coins);
        SaveData& s = g_->SaveData;
        // The cases share one open shop, so coins and stock are overwritten here; otherwise the
        // previous purchase would carry over.
        s.totalCoins = c.coins;
        s.Deep_Pockets = s.Ample_Ticks = s.C_Speed = c.stockBefore;
        ClosePopup();
        Capture("shop_" + std::to_string(c.coins));
        Choose(c.powerup);
        EXPECT_TRUE(Shows(shop_->BuyPanel));
        const int price = shop_->Shop_UI[static_cast<size_t>(c.powerup)].PowerupsAmount;
        EXPECT_EQ(Words(shop_->PowerupamountRequired), std::to_string(price));
        TapOp("BuyItem");
        const int want = c.stockBefore + (c.bought ? 1 : 0);
        // These arrays and the disk keys below follow the index order of Shop_UI, so index 1 has
        // to mean Ample_Ticks in each of them.
        const int* stock[] = {&g_->SaveData.Deep_Pockets, &g_->SaveData.Ample_Ticks,
                              &g_->SaveData.C_Speed};
        const Ref<Text> label[] = {shop_->DeepCount, shop_->AmpleCount, shop_->C_SpeedCount};
        EXPECT_EQ(*stock[c.powerup], want);
        EXPECT_EQ(Words(label[c.powerup]), std::to_string(want));
        EXPECT_EQ(g_->SaveData.totalCoins, c.bought ? c.coins - price : c.coins);
        const std::string name = shop_->Shop_UI[static_cast<size_t>(c.powerup)].PowerupName;
        EXPECT_EQ(Popup(), c.bought ? "Sucessful :) / Purchase Sucessful / You sucessfully "
                                      "purchased this item" +
                                          name
                                    : "Failed:( / Oops! / Your purchase failed \n Not Enough Cash");
        // A successful buy leaves the panel open, while a refused one has already closed it, which
        // is why BackToPanel is tapped below just for the bought cases.
        EXPECT_EQ(Shows(shop_->BuyPanel), c.bought);
        if (c.bought) {
            const Json disk = OnDisk();
            const char* key[] = {"Deep_Pockets", "Ample_Ticks", "C_Speed"};
            EXPECT_EQ(disk[key[c.powerup]], want);
            EXPECT_EQ(disk["totalCoins"], c.coins - price);
        }
        ClosePopup();
        Run(1);
        if (c.bought) TapOp("BackToPanel");
        EXPECT_FALSE(Shows(shop_->BuyPanel)) << Popup();
    }
}

TEST_F(ShopTest, DirectBuysTakeTheirFixedPriceOrChangeNothing) {
    // 599 pays for the first two items, 599 - 100 - 200 = 299, and leaves the third one coin short
    // of its 300.
    OpenShop([](General_Manager& g) { g.SaveData.totalCoins = 599; });
    TapOp("Buy_Deep_Pockets");
    TapOp("Buy_Ample_Ticks");
    EXPECT_EQ(g_->SaveData.totalCoins, 299);
    TapOp("Buy_C_Speed");
    EXPECT_EQ(Popup(), "Failed:( / Oops! / Your purchase failed \n Not Enough Cash");
    EXPECT_EQ(g_->SaveData.totalCoins, 299);
    EXPECT_EQ(g_->SaveData.Deep_Pockets, 1);
    EXPECT_EQ(g_->SaveData.Ample_Ticks, 1);
    EXPECT_EQ(g_->SaveData.C_Speed, 0);
    EXPECT_EQ(Words(shop_->AmpleCount), "1");
}

TEST_F(ShopTest, VideosGiveAPowerUpOrAHundredCoins) {
    Online();
    OpenShop();
    RunUnscaled(3);
    // The chosen tile decides what the video grants: tile 1 is Ample_Ticks.
    Choose(1);
    TapOp("onVideoBtnClick");
    RunUnscaled(4);
    EXPECT_EQ(g_->SaveData.Ample_Ticks, 1);
    EXPECT_EQ(Words(shop_->AmpleCount), "1");
    EXPECT_EQ(
        Popup(),
        "Sucessful :) / Purchase Sucessful / Congrats You Purchase Successfully :Ample Ticks");
    ClosePopup();
    TapOp("BackToPanel");
    TapOp("WatchVideoFreeCoins");
    RunUnscaled(4);
    // The power-up video added no coins, so the total is exactly the 100 of this second video.
    EXPECT_EQ(g_->SaveData.totalCoins, 100);
    EXPECT_EQ(Popup(), "Congratulations / You Have Earned Coins: 100 / ");
    EXPECT_EQ(OnDisk()["totalCoins"], 100);
}

TEST_F(ShopTest, WithoutNetworkAVideoGrantsNothing) {
    OpenShop();
    TapOp("WatchVideoFreeCoins");
    EXPECT_EQ(Popup(), "Oops / No Internet / Try Again Later");
    EXPECT_EQ(g_->SaveData.totalCoins, 0);
}

}  // namespace
}  // namespace sw::test
