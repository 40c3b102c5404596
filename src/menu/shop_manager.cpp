/*
 * Runs the shop screen: pressing a power-up fills the buy panel from Shop_UI and stores its index
 * in selectedPowerup, which the coin and video buttons then act on. Power-ups, paid or from a
 * video, all pass through Grant, while GiveReward adds coins instead. Coins move through
 * MenuUI_Manager, but stock is changed directly in General_Manager's SaveData. Both singletons are
 * looked up at each use, and a purchase is refused if either is null.
 */
#include "menu/shop_manager.h"

#include "menu/menu_ui_manager.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "services/ads_manager.h"
#include "services/analyics_manager.h"
#include "state/general_manager.h"

namespace sw {

void Shop_Manager::Describe(ClassBuilder<Shop_Manager>& c) {
    using S = Shop_Manager;
    c.base<Behaviour>();
    c.field<&S::Shop_UI>("Shop_UI");
    c.field<&S::BuyPanel>("BuyPanel");
    c.field<&S::PowerupImageTOp>("PowerupImageTOp");
    c.field<&S::PowerupamountRequired>("PowerupamountRequired");
    c.field<&S::PowerupDescription>("PowerupDescription");
    c.field<&S::DeepCount>("DeepCount");
    c.field<&S::AmpleCount>("AmpleCount");
    c.field<&S::C_SpeedCount>("C_SpeedCount");
    c.field<&S::DeepPocketBtn>("DeepPocketBtn");
    c.field<&S::AmpleTickBtn>("AmpleTickBtn");
    c.field<&S::C_SpeedBtn>("C_SpeedBtn");
    c.op<&S::PowerupsButtonPressed>("PowerupsButtonPressed");
    c.op<&S::BuyItem>("BuyItem");
    c.op<&S::onVideoBtnClick>("onVideoBtnClick");
    c.op<&S::WatchVideoFreeCoins>("WatchVideoFreeCoins");
    c.op<&S::BackToPanel>("BackToPanel");
    c.op<&S::Buy_Deep_Pockets>("Buy_Deep_Pockets");
    c.op<&S::Buy_Ample_Ticks>("Buy_Ample_Ticks");
    c.op<&S::Buy_C_Speed>("Buy_C_Speed");
    c.op<&S::PowerUpsCount>("PowerUpsCount");
}

namespace {

// Points into the save record itself, so a write through the result changes the stock that will be
// saved. A number outside 0 to 2 gives null, which lets Grant refuse before coins are touched.
int* Stock(SaveData& s, int number) {
    switch (number) {
        case 0:
            return &s.Deep_Pockets;
        case 1:
            return &s.Ample_Ticks;
        case 2:
            return &s.C_Speed;
        default:
            return nullptr;
    }
}

void Log(const std::string& e) {
    if (AnalyicsManager::Instance) AnalyicsManager::Instance->LogEventNoParam(e);
}

}  // namespace

void Shop_Manager::Sound(const char* op) {
    if (MenuUI_Manager* m = MenuUI_Manager::instance) m->PlaySound(op);
}

void Shop_Manager::Popup(const std::string& top, const std::string& middle,
                         const std::string& bottom, const SpriteRef& picture) {
    if (MenuUI_Manager::instance)
        MenuUI_Manager::instance->ShowNotificationPanal(top, middle, bottom, picture);
}

void Shop_Manager::Popup(const std::string& top, const std::string& middle,
                         const std::string& bottom, int picture) {
    if (MenuUI_Manager* m = MenuUI_Manager::instance)
        m->ShowNotification(top, middle, bottom, picture);
}

void Shop_Manager::BottomBar(bool on) {
    if (MenuUI_Manager::instance) MenuUI_Manager::instance->ToggleBottomBtns(on);
}

void Shop_Manager::Start() {
    PowerUpsCount();
}

void Shop_Manager::OnEnable() {
    PowerUpsCount();
    Log("ON_Shop");
}

void Shop_Manager::PowerUpsCount() {
    General_Manager* g = General_Manager::Instance;
    if (!g) return;
    const SaveData& s = g->SaveData;
    if (DeepCount) DeepCount->text = std::to_string(s.Deep_Pockets);
    if (AmpleCount) AmpleCount->text = std::to_string(s.Ample_Ticks);
    if (C_SpeedCount) C_SpeedCount->text = std::to_string(s.C_Speed);
}

// An index outside Shop_UI leaves both the selection and the buy panel as they were.
void Shop_Manager::PowerupsButtonPressed(int i) {
    if (i < 0 || i >= static_cast<int>(Shop_UI.size())) {
        log::Warn("shop: no power-up " + std::to_string(i));
        return;
    }
    selectedPowerup = i;
    PowerUpsCount();
    const ShopUI& p = Shop_UI[static_cast<size_t>(i)];
    if (PowerupImageTOp) PowerupImageTOp->sprite = p.TopPowerupImage;
    if (PowerupamountRequired) PowerupamountRequired->text = std::to_string(p.PowerupsAmount);
    if (PowerupDescription) PowerupDescription->text = p.PowerupsDescription;
    if (BuyPanel) BuyPanel->setActive(true);
    BottomBar(false);
    Sound("PlayButtonClickSound");
}

// The order matters: the managers and the stock are checked before DeductCoins, so a refusal there
// costs nothing, and the stock rises only once the payment has succeeded. A price of 0 skips the
// payment, which is how a video reward comes through. A failed record write is only logged: the
// result is still true, with the new stock in memory.
bool Shop_Manager::Grant(int number, int price, const std::string& item) {
    General_Manager* g = General_Manager::Instance;
    MenuUI_Manager* m = MenuUI_Manager::instance;
    if (!g || !m) return false;
    int* stock = Stock(g->SaveData, number);
    if (!stock) return false;
    if (price > 0 && !m->DeductCoins(price, item)) return false;
    if (*stock < 1'000'000) ++*stock;
    // Coins and stock in one write.
    if (!g->SaveDataToJson()) log::Warn("shop: the record could not be written");
    PowerUpsCount();
    return true;
}

// Shared ending for refused coin buys: the buy panel closes and the bottom bar returns before the
// popup is asked for.
void Shop_Manager::NotEnoughCash() {
    PowerUpsCount();
    if (BuyPanel) BuyPanel->setActive(false);
    BottomBar(true);
    Popup("Failed:(", "Oops!", "Your purchase failed \n Not Enough Cash", 3);
    Sound("PlayAlertSound");
}

void Shop_Manager::BuyItem() {
    if (selectedPowerup < 0 || selectedPowerup >= static_cast<int>(Shop_UI.size())) return;
    const ShopUI& p = Shop_UI[static_cast<size_t>(selectedPowerup)];
    General_Manager* g = General_Manager::Instance;
    totalCoins = g ? g->SaveData.totalCoins : 0;
    // The balance is tested first, so Grant is not called when it is too small: with 250 coins and
    // a price of 300, nothing is deducted.
    if (totalCoins < p.PowerupsAmount || !Grant(selectedPowerup, p.PowerupsAmount, p.PowerupName)) {
        NotEnoughCash();
        return;
    }
    Sound("PlayDocUnlockSfx");
    Popup("Sucessful :)", "Purchase Sucessful",
          "You sucessfully purchased this item" + p.PowerupName, p.TopPowerupImage);
    BottomBar(true);
}

// True means the ad was requested, not that it was watched; the reward is handed to the ads
// manager to run. rewCount flips at each request, so the first argument alternates: 3 when the
// flag was false, 2 when it was true. Without a manager, a connection or an available ad, the
// reward is dropped and a popup is shown.
bool Shop_Manager::RequestVideo(std::function<void()> reward) {
    Ads_Manager* ads = Ads_Manager::instance;
    if (ads && ads->IsInternetConnection() && ads->IsRewardedAdAvailable()) {
        const bool was = ads->rewCount;
        ads->rewCount = !was;
        ads->ShowAdBreak(was ? 2 : 3, std::move(reward), nullptr);
        return true;
    }
    Popup("Oops", "No Internet", "Try Again Later", 4);
    return false;
}

// The callback may run after this object is gone, so it holds a Ref and checks it. The index is
// copied at the press and put back before the grant, since another power-up may be selected in the
// meantime.
void Shop_Manager::onVideoBtnClick() {
    Ref<Shop_Manager> self(this);
    const int chosen = selectedPowerup;
    RequestVideo([self, chosen] {
        if (!self) return;
        self->selectedPowerup = chosen;
        self->UnlockedModeReward();
    });
}

void Shop_Manager::UnlockedModeReward() {
    if (selectedPowerup < 0 || selectedPowerup >= static_cast<int>(Shop_UI.size())) return;
    const ShopUI& p = Shop_UI[static_cast<size_t>(selectedPowerup)];
    if (!Grant(selectedPowerup, 0, p.PowerupName)) return;
    Popup("Sucessful :)", "Purchase Sucessful",
          "Congrats You Purchase Successfully :" + p.PowerupName, p.TopPowerupImage);
    BottomBar(true);
}

void Shop_Manager::WatchVideoFreeCoins() {
    Ref<Shop_Manager> self(this);
    RequestVideo([self] {
        if (self) self->GiveReward();
    });
}

void Shop_Manager::GiveReward() {
    MenuUI_Manager* m = MenuUI_Manager::instance;
    // When the coins can't be added, this ends before the record write and the popup, so no reward
    // is announced that was not given.
    if (!m || !m->AddCoins(kFreeCoins, "Shop_FreeCoins")) return;
    if (General_Manager::Instance) General_Manager::Instance->SaveDataToJson();
    Popup("Congratulations", "You Have Earned Coins: " + std::to_string(kFreeCoins), "", 4);
    Sound("PlayRewardSound");
}

void Shop_Manager::BackToPanel() {
    if (BuyPanel) BuyPanel->setActive(false);
    BottomBar(true);
}

// The three direct buys use fixed numbers and prices (0 for 100, 1 for 200, 2 for 300) rather than
// Shop_UI, and ignore their argument. A price changed in one place does not follow in the other.
void Shop_Manager::Buy_Deep_Pockets(int) {
    General_Manager* g = General_Manager::Instance;
    if (!g || g->SaveData.totalCoins < 100 || !Grant(0, 100, "increase cash")) NotEnoughCash();
}

void Shop_Manager::Buy_Ample_Ticks(int) {
    General_Manager* g = General_Manager::Instance;
    if (!g || g->SaveData.totalCoins < 200 || !Grant(1, 200, "increase time")) NotEnoughCash();
}

void Shop_Manager::Buy_C_Speed(int) {
    General_Manager* g = General_Manager::Instance;
    if (!g || g->SaveData.totalCoins < 300 || !Grant(2, 300, "stop_time")) NotEnoughCash();
}

SW_REGISTER(Shop_Manager)

}  // namespace sw
