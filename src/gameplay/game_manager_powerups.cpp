// GameManager's power-up operations: the uses on the bar, the buy and info panels, the grant
// by video and the tutorial steps.
#include <algorithm>

#include "gameplay/game_manager.h"
#include "gameplay/gp_ui_manager.h"
#include "gameplay/sounds_gp.h"
#include "platform/core/log.h"
#include "platform/time/tween.h"
#include "services/ads_manager.h"
#include "services/analyics_manager.h"
#include "services/mediation_ads_controller.h"
#include "state/general_manager.h"

namespace sw {

namespace {

// GrantPowerup, the toggles and selectedPowerup share these indices. SliderPowerup counts
// differently: it gets 0 for Ample Ticks and 1 for C Speed, so do not pass these constants to it.
constexpr int kCSpeed = 0, kAmple = 1, kDeepPockets = 2;

// This helper and the ones below skip an empty reference, so a scene that leaves a widget
// unassigned loses that widget's effect and nothing else.
void SetActive(const Ref<Object>& o, bool on) {
    if (o) o->setActive(on);
}

void SetButton(const Ref<Button>& b, bool on) {
    if (b) b->interactable = on;
}

void Show(const Ref<Button>& b) {
    if (b) b->object()->setActive(true);
}

void SetText(const Ref<Text>& t, const std::string& s) {
    if (t) t->text = s;
}

void Click() {
    if (Sounds_GP::instance) Sounds_GP::instance->PlayButtonClickSound();
}

}  // namespace

// A reservation is only a mark on a unit still counted in owned, so a reserved and an unreserved
// use both subtract exactly one. With owned 1 and reserved true the result is 0 and false; the
// next call returns false and changes neither.
bool GameManager::TakeForUse(int& owned, bool& reserved) {
    if (owned <= 0) return false;
    owned -= 1;
    reserved = false;
    return true;
}

// The way out of a use with nothing in stock. The level stays halted behind the buy panel until
// ClosePurchasePanel hides the large banner again and calls ResumeGame.
void GameManager::HaltForPurchase(int i) {
    IsGamePlayHalted = true;
    PowerupsButtonPressed(i);
    if (Ads_Manager* ads = Ads_Manager::instance) {
        ads->bannerAdshowing = false;
        ads->Hide_Banner();
        if (ads->mediation_ct) ads->mediation_ct->ShowLargeBanner();
    }
}

void GameManager::AddPowerUpsTimer() {
    // powerupActive_ is shared with StopTimerGame, so the two timed power-ups cannot overlap.
    // IsGamePlayHalted is deliberately not tested here: the tutorial halts the level and then
    // waits for this very call.
    if (!general_manager || !ui_manager || powerupActive_ || isFail || isComplete) return;
    SaveData& s = general_manager->SaveData;
    GP_UI_Manager& ui = *ui_manager;
    bool reserved = ui.Is_Ample_Used;
    if (!TakeForUse(s.Ample_Ticks, reserved)) {
        Show(ui.AmpleTickPurchaseBtn);
        HaltForPurchase(kAmple);
        return;
    }
    ui.Is_Ample_Used = reserved;
    ui.Ample_Bool = false;
    powerupActive_ = true;
    // The whole bonus lands at once: with 40 s left the clock goes to 55 s. The delayed
    // AmpleTicksOver call takes nothing back; it only ends the animation and the button lock.
    TotalTime += kPowerupSeconds;
    s.ispowerupsplay = false;
    s.isfirstpowerupplay = false;
    SetButton(ui.AmpleTicksBarButton, false);
    DeActivicate_PurchaseButtons();
    const bool inTutorial =
        ui.GamePlayTutorialForPowerup && ui.GamePlayTutorialForPowerup->activeSelf();
    // Slides the tutorial panel back by the distance ShowTutorialPanel moved it. The callback runs
    // after this method has returned, so it captures its own reference to the tutorial and hides
    // it through the null-checking helper.
    if (Object* panel = ui.GameplayTutorialsPowerupsChildPanel.get()) {
        Ref<Object> tutorial = ui.GamePlayTutorialForPowerup;
        Tweens::MoveLocalX(panel, panel->localPosition.x + ui.PowerupSlide, 0.5f)
            .setDelay(0.2f)
            .setEase(Ease::OutBounce)
            .onComplete([tutorial] { SetActive(tutorial, false); });
    }
    ui.SliderPowerup(0);
    // The bar goes away after a use; a bar already away stays away.
    if (ui.IsPanelActive) ui.SlidePowerups();
    SetActive(ui.ClockImage, false);
    SetActive(ui.ClockAnimationImage, true);
    if (sound_manager) sound_manager->PlayerPowerupsUsedSound();
    SetButton(ui.C_SpeedBarButton, false);
    AmplePowerUpUsedInGameplay = true;
    ui.ShowPowerupCounts();
    // The tutorial halted the level to show the bar; the use is what it waited for.
    if (inTutorial) StartGameAfterTutorialsPowerups();
    // The string must match the name registered in GameManager::Describe. If the call did not
    // arrive, powerupActive_ would stay set and refuse both timed power-ups for the rest of the
    // scene.
    Invoke("AmpleTicksOver", kPowerupSeconds);
}

// The active flag is cleared before the UI check, so a missing UI cannot leave the power-ups
// locked.
void GameManager::AmpleTicksOver() {
    powerupActive_ = false;
    // The use cleared this flag; with it set again, GameManager::Start tops the record up to one
    // Ample Ticks when a scene begins with none.
    if (general_manager) general_manager->SaveData.ispowerupsplay = true;
    if (!ui_manager) return;
    GP_UI_Manager& ui = *ui_manager;
    ui.ResetSliderPowerup();
    Activicate_PurchaseButtons();
    SetActive(ui.ClockImage, true);
    SetActive(ui.ClockAnimationImage, false);
    SetButton(ui.C_SpeedBarButton, true);
    SetButton(ui.AmpleTicksBarButton, true);
}

// Holds the clock where AddPowerUpsTimer extends it: Update returns early while IsTimerStopped is
// set, so 40 s left are still 40 s when C_SpeedOver runs 15 s later.
void GameManager::StopTimerGame() {
    if (!general_manager || !ui_manager || powerupActive_ || isFail || isComplete) return;
    SaveData& s = general_manager->SaveData;
    GP_UI_Manager& ui = *ui_manager;
    // Counted before the stock check, so a press that ends in the buy panel counts as well.
    s.StepsCountPowerupsTuitorials += 1;
    bool reserved = ui.Is_CSpeed_Used;
    if (!TakeForUse(s.C_Speed, reserved)) {
        Show(ui.C_SpeedPurchaseBtn);
        HaltForPurchase(kCSpeed);
        return;
    }
    ui.Is_CSpeed_Used = reserved;
    ui.C_Speed_Bool = false;
    powerupActive_ = true;
    // Both flags have to go: Start turns issecondpowerupplay back into ispowerupsplay, which would
    // bring its Ample Ticks top-up with it.
    s.issecondpowerupplay = false;
    s.ispowerupsplay = false;
    SetActive(ui.ClockAnimationImage, true);
    ui.SliderPowerup(1);
    const bool inTutorial =
        ui.GamePlayTutorialForPowerup && ui.GamePlayTutorialForPowerup->activeSelf();
    if (Object* panel = ui.GameplayTutorialsPowerupsChildPanel.get()) {
        Ref<Object> tutorial = ui.GamePlayTutorialForPowerup;
        Tweens::MoveLocalX(panel, panel->localPosition.x + ui.PowerupSlide, 0.5f)
            .setDelay(0.2f)
            .setEase(Ease::OutBounce)
            .onComplete([tutorial] { SetActive(tutorial, false); });
    }
    DeActivicate_PurchaseButtons();
    // Kept apart from IsGamePlayHalted, which would freeze the tools too; here the player goes on
    // working while the time stands still.
    IsTimerStopped = true;
    C_SpeedPowerUpUsedInGameplay = true;
    // The bar goes away after a use; a bar already away stays away.
    if (ui.IsPanelActive) ui.SlidePowerups();
    SetButton(ui.C_SpeedBarButton, false);
    SetButton(ui.AmpleTicksBarButton, false);
    if (sound_manager) sound_manager->PlayerPowerupsUsedSound();
    ui.ShowPowerupCounts();
    if (inTutorial) StartGameAfterTutorialsPowerups();
    Invoke("C_SpeedOver", kPowerupSeconds);
}

// IsTimerStopped is released before the UI check, because nothing else here restarts the clock and
// the level could then no longer run out of time.
void GameManager::C_SpeedOver() {
    powerupActive_ = false;
    IsTimerStopped = false;
    if (!ui_manager) return;
    GP_UI_Manager& ui = *ui_manager;
    ui.ResetSliderPowerup();
    Activicate_PurchaseButtons();
    SetActive(ui.ClockImage, true);
    SetActive(ui.ClockAnimationImage, false);
    SetButton(ui.C_SpeedBarButton, true);
    SetButton(ui.AmpleTicksBarButton, true);
}

// Fills the buy panel and records the choice in selectedPowerup, which BuyItem and onVideoBtnClick
// act on later. An index outside the list leaves the previous choice and the panel as they were.
void GameManager::PowerupsButtonPressed(int i) {
    Click();
    if (i < 0 || i >= static_cast<int>(powerupsPurchase.size())) {
        log::Warn("GameManager: no power-up " + std::to_string(i) + " to buy");
        return;
    }
    selectedPowerup = i;
    const PowerUpsLockedScenario& p = powerupsPurchase[static_cast<size_t>(i)];
    if (PowerupImageTOp) PowerupImageTOp->sprite = p.TopPowerupImage;
    SetText(PowerupTitle, p.PowerupName);
    SetText(PowerupamountRequired, std::to_string(p.PowerupsAmount));
    SetText(PowerupDescription, p.PowerupsDescription);
    // The result of an earlier purchase may still be showing, so both messages are hidden before
    // the panel opens.
    SetActive(NotENoughCoinsPanel, false);
    if (ui_manager) SetActive(ui_manager->SuccesfullyPurchasePowerUps, false);
    SetActive(PurchasePanelPowerUps, true);
}

// Changes the record in memory only; BuyItem and UnlockedModeReward save it afterwards. An index
// other than 1 or 2 lands in the C Speed branch, so callers must check the range first.
void GameManager::GrantPowerup(int i) {
    if (!general_manager || !ui_manager) return;
    SaveData& s = general_manager->SaveData;
    GP_UI_Manager& ui = *ui_manager;
    if (i == kDeepPockets) {
        s.Deep_Pockets += 1;
        ui.SetToggleClickable(kDeepPockets, true);
        if (ui.DeepPocketPurchaseBtn) ui.DeepPocketPurchaseBtn->object()->setActive(false);
        // Deep Pockets is started together with the grant, while the other two wait in the record
        // until AddPowerUpsTimer or StopTimerGame takes them.
        ui.onStartDeepPocketUsed();
    } else if (i == kAmple) {
        s.Ample_Ticks += 1;
        ui.SetToggleClickable(kAmple, true);
    } else {
        s.C_Speed += 1;
        ui.SetToggleClickable(kCSpeed, true);
    }
}

void GameManager::BuyItem() {
    Click();
    if (!general_manager || selectedPowerup < 0 ||
        selectedPowerup >= static_cast<int>(powerupsPurchase.size()))
        return;
    SaveData& s = general_manager->SaveData;
    totalCoins = s.totalCoins;
    const PowerUpsLockedScenario& p = powerupsPurchase[static_cast<size_t>(selectedPowerup)];
    const int price = p.PowerupsAmount;
    // Having exactly the price is enough: 200 coins buy a 200-coin item and leave 0, while 199 are
    // refused. A negative price is refused because subtracting it would add coins.
    if (price < 0 || totalCoins < price) {
        if (sound_manager) sound_manager->PlayFailSound();
        SetActive(NotENoughCoinsPanel, true);
        return;
    }
    // The coins and the power-up change together in the record and go to disk in one write,
    // so a kill leaves either the purchase whole or no purchase at all.
    s.totalCoins -= price;
    totalCoins = s.totalCoins;
    GrantPowerup(selectedPowerup);
    isDP = selectedPowerup == kDeepPockets;
    general_manager->SaveDataToJson();
    if (AnalyicsManager::Instance)
        AnalyicsManager::Instance->LogSpendVirtualCurrency("Coins", price, p.PowerupName);
    if (sound_manager) sound_manager->PlayCompleteSound();
    if (ui_manager && ui_manager->SuccesfullyPurchasePowerUps) {
        Object* done = ui_manager->SuccesfullyPurchasePowerUps.get();
        done->setActive(true);
        // Starting from a tenth of full size lets the bounce play on each purchase, even when the
        // last one left the message at scale 1.
        done->localScale = {0.1f, 0.1f, 1};
        Tweens::Scale(done, 1, 0.5f).setEase(Ease::OutBounce);
    }
    PowerUpsCount();
}

// Halts the level for the video. The reward does not lift the halt; closing the purchase panel
// does, through ResumeGame.
void GameManager::onVideoBtnClick() {
    Click();
    IsGamePlayHalted = true;
    Ads_Manager* ads = Ads_Manager::instance;
    const bool ready = ads && ads->IsInternetConnection() && ads->mediation_ct &&
                       ads->mediation_ct->Is_Rew_Avail();
    if (!ready) {
        if (ui_manager)
            for (int i = 0; i < 3; ++i) ui_manager->SetToggleClickable(i, true);
        return;
    }
    // Flipping the flag alternates the value passed to ShowAdBreak: starting from false,
    // successive videos pass 3, 2, 3.
    ads->rewCount = !ads->rewCount;
    // The reward arrives after the video; by then this scene may be gone.
    Ref<GameManager> self(this);
    // Captured by value because another item may be opened before the reward arrives; the callback
    // puts this choice back before granting.
    const int index = selectedPowerup;
    ads->ShowAdBreak(
        ads->rewCount ? 3 : 2,
        [self, index] {
            GameManager* gm = self.get();
            if (!gm) return;
            gm->selectedPowerup = index;
            gm->UnlockedModeReward();
        },
        nullptr);
}

// Grants and saves like BuyItem but takes no coins. Its upper bound is the last known power-up,
// not the length of the purchase list.
void GameManager::UnlockedModeReward() {
    if (!general_manager || selectedPowerup < 0 || selectedPowerup > kDeepPockets) return;
    GrantPowerup(selectedPowerup);
    general_manager->SaveDataToJson();
    if (ui_manager) SetActive(ui_manager->SuccesfullyPurchasePowerUps, true);
    PowerUpsCount();
}

void GameManager::PowerupinfoScenario(int i) {
    Click();
    if (i < 0 || i >= static_cast<int>(powerupinfoScenario.size())) return;
    // The buy panel uses the same field, so whichever item was opened last in either panel is the
    // one a purchase or video applies to.
    selectedPowerup = i;
    const PowerupsInfoScenario& p = powerupinfoScenario[static_cast<size_t>(i)];
    if (powerupinfoimage) powerupinfoimage->sprite = p.PopwerupInfoIcon;
    SetText(powerupinfoname, p.PowerupInfoTitle);
    SetText(powerupinfodewscription, p.PowerupInfoDescription);
    if (Object* panel = powerupinfoPanel.get()) {
        panel->setActive(true);
        // A quick second press would otherwise leave two scale animations working on one panel.
        // The new one shrinks it to half in 0.1 s, and its completion grows it back to full size
        // in another 0.1 s.
        Tweens::Kill(panel);
        Ref<Object> ref(panel);
        Tweens::Scale(panel, 0.5f, 0.1f).onComplete([ref] {
            if (ref) Tweens::Scale(ref.get(), 1, 0.1f);
        });
    }
}

void GameManager::PowerUpsCount() {
    if (ui_manager) ui_manager->ShowPowerupCounts();
}

void GameManager::ClosePurchasePanel() {
    Click();
    SetActive(PurchasePanelPowerUps, false);
    SetActive(NotENoughCoinsPanel, false);
    if (ui_manager) SetActive(ui_manager->SuccesfullyPurchasePowerUps, false);
    if (Ads_Manager* ads = Ads_Manager::instance)
        if (ads->mediation_ct) ads->mediation_ct->HideLargeBanner(false);
    // ResumeGame also clears isDP, and it leaves a failed or completed level halted.
    ResumeGame();
}

void GameManager::CloseInfoPanel() {
    Click();
    SetActive(powerupinfoPanel, false);
}

// Closes just the message: the buy panel stays open and the level stays halted, so another item
// can still be chosen.
void GameManager::CloseNotEnoughCoins() {
    Click();
    SetActive(NotENoughCoinsPanel, false);
}

// Brings the power-up bar and the tutorial on screen and halts the level. A successful Ample Ticks
// or C Speed use sees the tutorial active and resumes play through
// StartGameAfterTutorialsPowerups.
void GameManager::ShowTutorialPanel(bool hand) {
    if (!ui_manager) return;
    GP_UI_Manager& ui = *ui_manager;
    SetButton(ui.C_SpeedBarButton, true);
    // The tutorial points at the bar: it must be out, with the button it asks for.
    if (ui.AmpleTicksBarButton) ui.AmpleTicksBarButton->object()->setActive(true);
    // SlidePowerups serves both to show and to hide the bar, so without this check a bar already
    // out would slide away.
    if (!ui.IsPanelActive) ui.SlidePowerups();
    if (Object* panel = ui.GameplayTutorialsPowerupsChildPanel.get())
        Tweens::MoveLocalX(panel, panel->localPosition.x - ui.PowerupSlide, 0.5f)
            .setEase(Ease::OutBounce);
    SetActive(ui.GamePlayTutorialForPowerup, true);
    if (hand) SetActive(ui.SecondPowerupUsageHand, true);
    IsGamePlayHalted = true;
}

// LoadLevel schedules this 2 s after play starts. With an empty stock the press the tutorial asks
// for would open the buy panel, so one Ample Ticks is put in the record first, and the labels are
// refreshed to show it.
void GameManager::firstTimePwoerupGAmeplay() {
    if (general_manager && general_manager->SaveData.Ample_Ticks == 0)
        general_manager->SaveData.Ample_Ticks = 1;
    ShowTutorialPanel(false);
    PowerUpsCount();
}

void GameManager::SecondTimerPowerupsUseage() {
    ShowTutorialPanel(true);
}

// Sets only whether the buttons respond, not whether they are visible; a use with no stock is what
// makes them appear.
void GameManager::Activicate_PurchaseButtons() {
    if (!ui_manager) return;
    SetButton(ui_manager->AmpleTickPurchaseBtn, true);
    SetButton(ui_manager->C_SpeedPurchaseBtn, true);
}

// Both timed uses call this, so neither buy button responds during the 15 s phase; the matching
// end method enables them again.
void GameManager::DeActivicate_PurchaseButtons() {
    if (!ui_manager) return;
    SetButton(ui_manager->AmpleTickPurchaseBtn, false);
    SetButton(ui_manager->C_SpeedPurchaseBtn, false);
}

}  // namespace sw
