// The doctor screen through its own buttons: dressing, buying and video items, unlocking a
// doctor (its department) with coins or videos, and what reaches the two files.
#include "menu/doctor_selection.h"

#include <gtest/gtest.h>

#include <string>

#include "menu/doctor_customization_save_data.h"
#include "platform/data/files.h"
#include "platform/data/json.h"
#include "selection_fixture.h"
#include "services/ads_manager.h"
#include "state/game_data.h"
#include "state/json_helper.h"
#include "state/purchase_journal.h"

namespace sw::test {
namespace {

// Each test opens the doctor screen on the real menu scene, presses its buttons by the operation
// they carry, and compares up to three views of the result: the wardrobe and coins in memory, what
// the screen shows, and what the files hold. Items are addressed by doctor, category and slot, the
// same indices in the live wardrobe, the pictures and the parsed file. OpenDoctors (or OpenOnline,
// which calls it) has to run first, since the other helpers read the pointers it sets. A derived
// fixture adds working rewarded ads, and another runs the coin unlock once per balance.
constexpr int kFoot = 0, kDerm = 1;
constexpr int kHair = 0, kGlasses = 1, kCoat = 3;

class DoctorScreenTest : public SelectionTest {
  protected:
    // `before` is handed to Open to set up the save data, such as the coin balance, that the test
    // starts from. The fatal ASSERT macros return from the function they stand in, so they need a
    // void helper; the file readers below return values and use EXPECT instead.
    void OpenDoctors(const std::function<void(General_Manager&)>& before = nullptr) {
        Open(before);
        TapOp("DoctorCanvas");
        Run(0.6);
        ASSERT_TRUE(Shows(menu_->Doctor_Canvas));
        doc_ = menu_->Doctor_Canvas->getComponent<DoctorSelection>();
        wardrobe_ = DoctorCustomization_SaveData::instance;
        ASSERT_TRUE(doc_ && wardrobe_);
    }
    // Several buttons share one operation and differ only in its argument, so the target is looked
    // up by both. The press then lands on the button's screen position rather than calling the
    // method directly.
    void TapOpWith(const std::string& op, int arg) {
        TapTarget t;
        ASSERT_TRUE(FindTapOpTarget(engine_, op, arg, t)) << "no button for " << op << " " << arg;
        Press(t.screen);
    }
    void PressDoctor(int d) { TapOpWith("IsDoctorsUseable", d); }
    // `c` is a category index, so the order of `ops` has to match it: OpenTab(kCoat) takes entry
    // 3, SelectLabCoat.
    void OpenTab(int c) {
        static const char* ops[] = {"SelectHair", "SelectGlasses", "SelectStethoScope",
                                    "SelectLabCoat"};
        TapOp(ops[c]);
    }
    // Returns the live item in memory, which can differ from the file; OnDisk gives the saved one.
    // The indices are not checked here: doctors run 0 to 5, categories and items 0 to 3.
    const Item& ItemOf(int d, int c, int k) const {
        return wardrobe_->Inv_SS[size_t(d)].itemData[size_t(c)].item[size_t(k)];
    }
    // The picture the figure of doctor d wears in category c.
    std::string Worn(int d, int c) const {
        const Ref<Image> img = doc_->characterdata[size_t(d)].Category(c);
        return img ? img->sprite.path : "<none>";
    }
    // The picture that item k should put on the figure, to be compared with what Worn finds there.
    std::string Layer(int d, int c, int k) const {
        return doc_->Character[size_t(d)].Category(c)->at(size_t(k)).path;
    }
    // The live wardrobe is only the starting shape for the parse. Values in the file replace it,
    // which the dressing test relies on when memory and file disagree about the worn hair.
    std::vector<Inventory_SS> OnDisk() const {
        std::vector<Inventory_SS> w = wardrobe_->Inv_SS;
        std::string text;
        EXPECT_TRUE(files::ReadWhole(data_.file("DoctorCustomization.json"), text));
        EXPECT_TRUE(JsonHelper::FromJson(text, w));
        return w;
    }
    // Parses into a fresh record, so the balance in memory cannot leak into the result.
    int CoinsOnDisk() const {
        std::string text;
        sw::SaveData r;
        EXPECT_TRUE(files::ReadWhole(data_.file("SaveData.json"), text));
        EXPECT_TRUE(json::FromJsonOverwrite(text, r));
        return r.totalCoins;
    }
    DoctorSelection* doc_ = nullptr;
    DoctorCustomization_SaveData* wardrobe_ = nullptr;
};

TEST_F(DoctorScreenTest, FirstLaunchWritesTheAuthoredWardrobe) {
    OpenDoctors();
    std::string text;
    ASSERT_TRUE(files::ReadWhole(data_.file("DoctorCustomization.json"), text));
    // Compares the whole text, so the file must be exactly what the wardrobe in memory serializes
    // to.
    EXPECT_EQ(text, JsonHelper::ToJson(wardrobe_->Inv_SS));
    ASSERT_EQ(wardrobe_->Inv_SS.size(), 6u);
    for (const Inventory_SS& d : wardrobe_->Inv_SS) {
        ASSERT_EQ(d.itemData.size(), 4u);
        for (const ItemData& c : d.itemData) EXPECT_EQ(c.item.size(), 4u);
    }
    // The list: FOOT's doctor is open, the others show their department's coin price.
    EXPECT_EQ(Words(doc_->doctorbuttontext[kFoot]), "Upgrade");
    EXPECT_FALSE(Shows(doc_->LockImagesDoctor[kFoot]));
    EXPECT_EQ(Words(doc_->doctorbuttontext[kDerm]),
              std::to_string(doc_->gameModes[kDerm].price_Coins));
    EXPECT_TRUE(Shows(doc_->LockImagesDoctor[kDerm]));
}

TEST_F(DoctorScreenTest, DressingBuyingAndWearing) {
    // 1000 coins pay for 150 + 350 + 250 = 750 and leave 250, just too few for the 300 hair at the
    // end.
    OpenDoctors([](General_Manager& g) { g.SaveData.totalCoins = 1000; });
    PressDoctor(kFoot);
    Run(0.2);
    ASSERT_TRUE(Shows(doc_->DoctorCustomizationPanel));
    EXPECT_FALSE(Shows(menu_->BottomButtons));
    EXPECT_EQ(doc_->subCharacter_Category, kHair) << "the hair tab ends open";
    // Before any choice, each category shows its item 0.
    for (int c = 0; c < 4; ++c) EXPECT_EQ(Worn(kFoot, c), Layer(kFoot, c, 0)) << c;
    Capture("doctor_dressed_1");
    // Hair 1 costs 150 coins: bought, worn and written with the coins.
    EXPECT_EQ(Words(doc_->Characteritems_Price[1]), "150");
    EXPECT_EQ(Words(doc_->Characteritems_Price[2]), "Watch Ad To Unlock");
    TapOpWith("ChooseItem", 1);
    EXPECT_EQ(g_->SaveData.totalCoins, 850);
    EXPECT_TRUE(ItemOf(kFoot, kHair, 1).isUnlocked);
    EXPECT_TRUE(ItemOf(kFoot, kHair, 1).last_Selected);
    EXPECT_FALSE(ItemOf(kFoot, kHair, 0).last_Selected);
    EXPECT_EQ(Worn(kFoot, kHair), Layer(kFoot, kHair, 1));
    EXPECT_TRUE(Shows(doc_->TickImages[1]));
    EXPECT_FALSE(Shows(doc_->TickImages[0]));
    EXPECT_FALSE(Shows(doc_->SubCategory_Cash_VideoImages[1]));
    EXPECT_TRUE(OnDisk()[kFoot].itemData[kHair].item[1].isUnlocked);
    EXPECT_EQ(CoinsOnDisk(), 850);
    // Checked once both files hold the purchase: no journal file is left behind.
    EXPECT_FALSE(files::Exists(data_.file(PurchaseJournal::kName)));
    // A coat of 350 and glasses of 250.
    OpenTab(kCoat);
    TapOpWith("ChooseItem", 3);
    OpenTab(kGlasses);
    TapOpWith("ChooseItem", 3);
    EXPECT_EQ(g_->SaveData.totalCoins, 250);
    EXPECT_EQ(Worn(kFoot, kCoat), Layer(kFoot, kCoat, 3));
    EXPECT_EQ(Worn(kFoot, kGlasses), Layer(kFoot, kGlasses, 3));
    Capture("doctor_dressed_2");
    // Back to owned hair 0: free, the tick and the figure follow; only memory changes.
    OpenTab(kHair);
    TapOpWith("ChooseItem", 0);
    EXPECT_EQ(g_->SaveData.totalCoins, 250);
    EXPECT_EQ(Worn(kFoot, kHair), Layer(kFoot, kHair, 0));
    EXPECT_TRUE(Shows(doc_->TickImages[0]));
    EXPECT_FALSE(Shows(doc_->TickImages[1]));
    // The file still marks hair 1 as worn although memory has moved to hair 0, which shows that
    // putting on an owned item did not save.
    EXPECT_TRUE(OnDisk()[kFoot].itemData[kHair].item[1].last_Selected);
    Capture("doctor_dressed_3");
    // Not enough for hair 3 (300): the popup, nothing changes.
    TapOpWith("ChooseItem", 3);
    EXPECT_EQ(Popup(), "Not Enough / you need more gold coins / Please visit shop & buy now.");
    EXPECT_EQ(g_->SaveData.totalCoins, 250);
    EXPECT_FALSE(ItemOf(kFoot, kHair, 3).isUnlocked);
}

// Covers the refusal without a connection; the unlock itself needs the online fixture below.
TEST_F(DoctorScreenTest, AVideoItemNeedsAVideoAndOneUnlocksOne) {
    OpenDoctors();
    PressDoctor(kFoot);
    Run(0.2);
    // Offline: the no-internet popup, nothing owned.
    TapOpWith("ChooseItem", 2);
    EXPECT_EQ(Popup(), "Oops / No Internet / Try Again Later");
    EXPECT_FALSE(ItemOf(kFoot, kHair, 2).isUnlocked);
}

class DoctorScreenOnlineTest : public DoctorScreenTest {
  protected:
    // Steering is set before the menu opens, with a short ad and little load delay. The run
    // afterwards gives a rewarded ad time to load, and the assert keeps a test from pressing a
    // video button with none ready.
    void OpenOnline(const std::function<void(General_Manager&)>& before = nullptr) {
        services::SetSteering(Json{{"os", {{"offline", false}}},
                                   {"ads", {{"rewarded_length", 1}, {"load_latency", 0.1}}}});
        OpenDoctors(before);
        RunUnscaled(3);
        ASSERT_TRUE(Ads_Manager::instance && Ads_Manager::instance->IsRewardedAdAvailable());
    }
};

TEST_F(DoctorScreenOnlineTest, AWatchedVideoUnlocksTheItemAskedFor) {
    OpenOnline();
    PressDoctor(kFoot);
    Run(0.2);
    TapOpWith("ChooseItem", 2);
    RunUnscaled(4);
    EXPECT_TRUE(ItemOf(kFoot, kHair, 2).isUnlocked);
    EXPECT_TRUE(ItemOf(kFoot, kHair, 2).last_Selected);
    EXPECT_EQ(Worn(kFoot, kHair), Layer(kFoot, kHair, 2));
    EXPECT_FALSE(Shows(doc_->SubCategory_Cash_VideoImages[2]));
    // The price text is not refreshed after the unlock, so the hidden video icon is what marks the
    // item as owned.
    EXPECT_EQ(Words(doc_->Characteritems_Price[2]), "Watch Ad To Unlock") << "keeps its last text";
    EXPECT_TRUE(OnDisk()[kFoot].itemData[kHair].item[2].isUnlocked);
    EXPECT_FALSE(ItemOf(kFoot, kGlasses, 2).isUnlocked) << "one video, one item";
}

TEST_F(DoctorScreenOnlineTest, VideosHereAndOnTheDepartmentScreenAddUp) {
    // Two videos are already on the department's record, as if watched elsewhere. One more unlocks
    // it, so the "2" on the label cannot be the number still to watch.
    OpenOnline([](General_Manager& g) { g.SaveData.gameMode_Data[kDerm].videosWatched = 2; });
    PressDoctor(kDerm);
    Run(0.2);
    ASSERT_TRUE(Shows(doc_->unlockPanel));
    EXPECT_EQ(Words(doc_->videosToUnlock_txt), "2");
    TapOp("DoctorUnlockWithVideo");
    RunUnscaled(4);
    EXPECT_TRUE(Dept(kDerm).isUnlocked);
    EXPECT_FALSE(Shows(doc_->unlockPanel));
    EXPECT_EQ(Popup(), "Congratulations / New Mode Unlocked / New Mode Unlocked Sucessfully!");
    EXPECT_EQ(Words(doc_->doctorbuttontext[kDerm]), "Upgrade");
    EXPECT_EQ(Analytics("RA_DERMOTOLOGY").size(), 1u);
}

// The balance is given relative to the price, so the cases stay on either side of the limit if the
// price changes.
struct CoinUnlockCase {
    const char* name;
    int overPrice;  // coins held beyond DERMOTOLOGY's price (negative: short of it)
    bool unlocks;
};

class DoctorCoinUnlockTest : public DoctorScreenTest,
                             public ::testing::WithParamInterface<CoinUnlockCase> {};

TEST_P(DoctorCoinUnlockTest, ThePriceOrNotEnough) {
    const CoinUnlockCase c = GetParam();
    const int price = GameData::Shared().modes()[kDerm].price_Coins;
    // With a price of 0 the OneShort case would start from -1 coins.
    ASSERT_GT(price, 0);
    const int coins = price + c.overPrice;
    OpenDoctors([&](General_Manager& g) { g.SaveData.totalCoins = coins; });
    PressDoctor(kDerm);
    Run(0.2);
    EXPECT_EQ(Words(doc_->coinsToUnlock_txt), std::to_string(price) + " Coins");
    EXPECT_EQ(Words(doc_->doctorlockedname), "Dr. Mia Lopez");
    TapOp("DoctorUnlockWithCash");
    EXPECT_EQ(Dept(kDerm).isUnlocked, c.unlocks);
    // An exact balance ends at 0 and 400 over ends at 400; one coin short leaves the balance
    // untouched.
    if (c.unlocks) {
        EXPECT_EQ(g_->SaveData.totalCoins, coins - price);
        EXPECT_EQ(Popup(),
                  "Unlocked / Department Unlocked / you sucessfully unlocked \n DERMOTOLOGY "
                  "Department");
        EXPECT_FALSE(Shows(doc_->LockImagesDoctor[kDerm]));
        EXPECT_TRUE(Shows(menu_->BottomButtons));
        // Now the doctor dresses.
        Run(1);
        // The popup is closed and the doctor pressed a second time; this press opens the wardrobe
        // instead of the unlock panel, with only the chosen doctor's figure of the two checked.
        TapOp("CloseNotificationPanal");
        EXPECT_EQ(Popup(), "");
        PressDoctor(kDerm);
        Run(0.2);
        EXPECT_TRUE(Shows(doc_->DoctorCustomizationPanel));
        EXPECT_TRUE(Shows(doc_->Characters[kDerm]));
        EXPECT_FALSE(Shows(doc_->Characters[kFoot]));
    } else {
        EXPECT_EQ(g_->SaveData.totalCoins, coins);
        EXPECT_EQ(Popup(), "Not Enough / you need more gold coins / Please visit shop & buy now.");
    }
}

// The case name becomes part of the test name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, DoctorCoinUnlockTest,
                         ::testing::Values(CoinUnlockCase{"OneShort", -1, false},
                                           CoinUnlockCase{"ExactlyThePrice", 0, true},
                                           CoinUnlockCase{"More", 400, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DoctorScreenTest, PressesOutOfRangeChangeNothing) {
    OpenDoctors([](General_Manager& g) { g.SaveData.totalCoins = 1000; });
    // Called directly, as the arguments lie just outside the valid ranges: 6 is one past the last
    // doctor, and 4 below is one past the last item. With 1000 coins in hand, an unchanged balance
    // cannot be put down to a lack of money.
    doc_->IsDoctorsUseable(-1);
    doc_->IsDoctorsUseable(6);
    EXPECT_FALSE(Shows(doc_->DoctorCustomizationPanel));
    EXPECT_FALSE(Shows(doc_->unlockPanel));
    PressDoctor(kFoot);
    Run(0.2);
    doc_->ChooseItem(4);
    doc_->ChooseItem(-1);
    EXPECT_EQ(g_->SaveData.totalCoins, 1000);
    EXPECT_EQ(Worn(kFoot, kHair), Layer(kFoot, kHair, 0));
}

}  // namespace
}  // namespace sw::test
