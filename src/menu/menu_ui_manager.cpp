/*
 * Runs the menu scene's navigation and the coin, popup and ad calls that hang on it. An opener
 * makes its screen through Create, shows it and records it in one of three places: the stack
 * `temp`, the single overlay `window`, or the single side panel `currentObj`. Back closes the
 * overlay first and only then pops the stack, while side panels are left through HomeButton.
 * OnEnable must run before Start, because it fetches the General_Manager whose saved state Start
 * reads to decide which screens to reopen. Back and HomeButton share one counter that paces the ad
 * breaks.
 */
#include "menu/menu_ui_manager.h"

#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/data/resources.h"
#include "platform/os/links.h"
#include "platform/os/network.h"
#include "platform/time/datetime.h"
#include "platform/time/tween.h"
#include "services/ads_manager.h"
#include "services/analyics_manager.h"
#include "services/notifications_manager.h"
#include "state/coin_sum.h"
#include "state/general_manager.h"

namespace sw {

// Set in OnEnable and cleared in OnDestroy, so it is null outside a menu scene; callers test it at
// each use.
MenuUI_Manager* MenuUI_Manager::instance = nullptr;

namespace {
constexpr float kCameraMove = 0.5f;
constexpr float kPanelSlide = 0.25f;
constexpr float kPanelReturn = 0.35f;
// Seconds of emission after a tap, used as the Invoke delay; the three above are tween durations.
constexpr float kClickEmission = 0.25f;

void SetActive(Object* o, bool on) {
    if (o) o->setActive(on);
}
bool Showing(const Object* o) {
    return o && o->activeSelf();
}
void LogEvent(const std::string& name) {
    if (AnalyicsManager::Instance) AnalyicsManager::Instance->LogEventNoParam(name);
}
// The content a side panel slides: its first child.
Object* Content(const Object* panel) {
    // An empty panel gives null. OpenSidePanel then hides or shows the panel without a slide.
    return panel && panel->childCount() > 0 ? panel->child(0) : nullptr;
}
}  // namespace

void MenuUI_Manager::Describe(ClassBuilder<MenuUI_Manager>& c) {
    c.base<Behaviour>();
    c.field<&MenuUI_Manager::audiol_Manager>("audiol_Manager");
    c.field<&MenuUI_Manager::menu_Canvas>("menu_Canvas");
    c.field<&MenuUI_Manager::top_canvas>("top_canvas");
    c.field<&MenuUI_Manager::BottomButtons>("BottomButtons");
    c.field<&MenuUI_Manager::backBtn_obj>("backBtn_obj");
    c.field<&MenuUI_Manager::Play>("Play");
    c.field<&MenuUI_Manager::Home>("Home");
    c.field<&MenuUI_Manager::environment>("environment");
    c.field<&MenuUI_Manager::Tutorials>("Tutorials");
    c.field<&MenuUI_Manager::dailyReward_alert>("dailyReward_alert");
    c.field<&MenuUI_Manager::ModeLockedDoor>("ModeLockedDoor");
    c.field<&MenuUI_Manager::MainCam>("MainCam");
    c.field<&MenuUI_Manager::cameraXPos>("cameraXPos");
    c.field<&MenuUI_Manager::totalCoins_text>("totalCoins_text");
    c.field<&MenuUI_Manager::notification_Canvas>("notification_Canvas");
    c.field<&MenuUI_Manager::notification_popup>("notification_popup");
    c.field<&MenuUI_Manager::notificationTop>("notificationTop");
    c.field<&MenuUI_Manager::notificationMiddle>("notificationMiddle");
    c.field<&MenuUI_Manager::notificationBottom>("notificationBottom");
    c.field<&MenuUI_Manager::Notification_Image>("Notification_Image");
    c.field<&MenuUI_Manager::Placement_Notification_Image>("Placement_Notification_Image");
    c.field<&MenuUI_Manager::Allbuttons>("Allbuttons");
    c.field<&MenuUI_Manager::setImages>("setImages");
    c.field<&MenuUI_Manager::TopButtonsAnimations>("TopButtonsAnimations");
    c.field<&MenuUI_Manager::startPos>("startPos");
    c.field<&MenuUI_Manager::endPos>("endPos");
    c.field<&MenuUI_Manager::clickParticle>("clickParticle");
    c.field<&MenuUI_Manager::rateUs_Link>("rateUs_Link");
    c.field<&MenuUI_Manager::more_Link>("more_Link");
    c.field<&MenuUI_Manager::privacy_Link>("privacy_Link");
    // Start and Back count on this list already holding the main menu. If it were empty, the first
    // screen opened would be the only entry, and back, which needs two, could not leave it.
    c.field<&MenuUI_Manager::temp>("temp");

    c.op<&MenuUI_Manager::UpdateCoins>("UpdateCoins");
    c.op<&MenuUI_Manager::CloseNotificationPanal>("CloseNotificationPanal");
    c.op<&MenuUI_Manager::BackBtnPressed>("BackBtnPressed");
    c.op<&MenuUI_Manager::BackFromExit>("BackFromExit");
    c.op<&MenuUI_Manager::Goto_LevelSelection>("Goto_LevelSelection");
    c.op<&MenuUI_Manager::NextDepartment>("NextDepartment");
    c.op<&MenuUI_Manager::PrevDepartment>("PrevDepartment");
    c.op<&MenuUI_Manager::ShopCanvas>("ShopCanvas");
    c.op<&MenuUI_Manager::ShowLoadingScreen>("ShowLoadingScreen");
    c.op<&MenuUI_Manager::ToggleBottomBtns>("ToggleBottomBtns");
    c.op<&MenuUI_Manager::ShowBackBtn>("ShowBackBtn");
    c.op<&MenuUI_Manager::CheckDailyrewardStatusUpdated>("CheckDailyrewardStatusUpdated");
    c.op<&MenuUI_Manager::OpenCredits>("OpenCredits");
    c.op<&MenuUI_Manager::Open_RateLink>("Open_RateLink");
    c.op<&MenuUI_Manager::Open_MoreGame>("Open_MoreGame");
    c.op<&MenuUI_Manager::Open_PrivacyLink>("Open_PrivacyLink");
    c.op<&MenuUI_Manager::Share>("Share");
    c.op<&MenuUI_Manager::ShowInterstitialAfter2Impressions>("ShowInterstitialAfter2Impressions");
    c.op<&MenuUI_Manager::IncrementInterstitialCount>("IncrementInterstitialCount");
    c.op<&MenuUI_Manager::Goto_ModeSelection>("Goto_ModeSelection");
    c.op<&MenuUI_Manager::Goto_FreeGift>("Goto_FreeGift");
    c.op<&MenuUI_Manager::Goto_DailyReward>("Goto_DailyReward");
    c.op<&MenuUI_Manager::Goto_Settings>("Goto_Settings");
    c.op<&MenuUI_Manager::Goto_Exit>("Goto_Exit");
    c.op<&MenuUI_Manager::Goto_Achievements>("Goto_Achievements");
    c.op<&MenuUI_Manager::Goto_PlayerProfile>("Goto_PlayerProfile");
    c.op<&MenuUI_Manager::Goto_Shop>("Goto_Shop");
    c.op<&MenuUI_Manager::Goto_RateUs>("Goto_RateUs");
    c.op<&MenuUI_Manager::DoctorCanvas>("DoctorCanvas");
    c.op<&MenuUI_Manager::GetCoinsCanvas>("GetCoinsCanvas");
    c.op<&MenuUI_Manager::HomeButton>("HomeButton");
    c.op<&MenuUI_Manager::updateSprites>("updateSprites");
    c.op<&MenuUI_Manager::TopButtonsAnimation>("TopButtonsAnimation");
    c.op<&MenuUI_Manager::ShowUTMInstertitial>("ShowUTMInstertitial");
    // Update passes this same name to Invoke, so the two strings have to change together.
    c.op<&MenuUI_Manager::StopClickParticle>("StopClickParticle");
}

// -- life --

void MenuUI_Manager::OnEnable() {
    instance = this;
    general_Manager = General_Manager::Instance;
    // The first tab counts as the selected one from the start, so the first updateSprites call has
    // a button to set back to the plain sprite.
    if (!Allbuttons.empty()) prevS_Btn = Allbuttons[0];
    ScreenStackReport::Install(this);
    if (general_Manager && !general_Manager->SaveData.M_Tutorials) {
        SetActive(Tutorials, true);
        LogEvent("tutorial_start");
    }
}

void MenuUI_Manager::Start() {
    LogEvent("On_Menu");
    Ads_Manager* ads = Ads_Manager::instance;
    if (ads) SetActive(ads->bannerBG_Bottom, true);
    UpdateCoins();
    links::SetOwnLinks({rateUs_Link, more_Link, privacy_Link});

    if (general_Manager) {
        General_Manager& g = *general_Manager;
        // A bonus level left by Home or the fail screen would otherwise keep the next
        // gameplay scene from loading its level.
        g.IsPlayedBonusLevel = false;
        // Each room's door shows its chains while the department is locked.
        const auto& modes = g.SaveData.gameMode_Data;
        // A door with no saved mode behind it is hidden, not chained: with 3 doors and 2 saved
        // modes, door 2 fails the size test and goes inactive.
        for (size_t d = 0; d < ModeLockedDoor.size(); ++d)
            SetActive(ModeLockedDoor[d], d < modes.size() && !modes[d].isUnlocked);
        // The value left by the previous scene picks the opening screen: 2 opens the department
        // screen, 1 rebuilds the department and level screens, 0 stays at home.
        const int next = g.isNextPressed;
        if (next == 2) {
            Goto_ModeSelection();
        } else if (next == 1) {
            // Camera entries 0 and 1 belong to the side panels and the main menu, so department 0
            // is entry 2 and department 3 is entry 5.
            MoveCameraTo(static_cast<int>(g.selectedMode) + 2);
            SetActive(menu_Canvas, false);
            ToggleBottomBtns(false);
            // The level screen is made before the department screen because Create overwrites CM
            // each time: made in this order, CM holds the department screen's canvas when tempCM
            // copies it below.
            const bool level = Create(levelSelection_Canvas, kLevelSelection);
            const bool mode = Create(modeSelection_Canvas, kModeSelection);
            if (mode) {
                tempCM = CM;
                modeSelection_Canvas->setActive(false);
                // Stacked hidden beneath the level screen, so that back from the levels finds the
                // department screen under it and shows it. The stack becomes main menu,
                // departments, levels.
                Push(modeSelection_Canvas);
            }
            if (level) {
                levelSelection_Canvas->setActive(true);
                Push(levelSelection_Canvas);
            } else if (mode) {
                // Without its level screen the player lands on the department screen.
                modeSelection_Canvas->setActive(true);
            }
            // Neither screen loaded, so the menu and the bottom bar hidden above are brought back;
            // otherwise the player would face an empty scene.
            if (!level && !mode) {
                SetActive(menu_Canvas, true);
                ToggleBottomBtns(true);
            }
        } else if (next != 0) {
            log::Warn("menu: isNextPressed " + std::to_string(next) +
                      " is none of 0, 1, 2; the menu opens at home");
        }
        if (next == 1 || next == 2) {
            // Only when a screen did open: a missing one leaves the player on the home screen.
            if (temp.size() > 1) {
                ShowBackBtn(true);
                SetActive(menu_Canvas, false);
                ToggleBottomBtns(false);
            }
        }
        // Used up here, so a later load of the menu opens at home unless something sets it again.
        g.isNextPressed = 0;
    }
    StartRoutine(StartSequence());
}

// Runs beside the menu: the banner is hidden at once and comes back after one second. The managers
// used after the wait are looked up then, since an instance seen before it may be gone. The
// repeating notifications are requested only while isNotificationSend is false, and the flag is
// set straight after, so reloading the menu does not request them again.
Routine MenuUI_Manager::StartSequence() {
    if (Ads_Manager::instance) Ads_Manager::instance->Hide_Banner();
    co_await Wait{1.0f};
    if (Ads_Manager* ads = Ads_Manager::instance) {
        ads->bannerAdshowing = true;
        ads->Show_BottomBanner();
    }
    if (general_Manager) general_Manager->SaveData.CrntEvnt = 1;
    if (NotificationsManager* n = NotificationsManager::Instance; n && !n->isNotificationSend) {
        n->SendMorningNotificationsOnRepeat();
        n->SendLunchNotificationsOnRepeat();
        n->SendDinnerNotificationsOnRepeat();
        n->SendGeneric1NotificationsOnRepeat();
        n->isNotificationSend = true;
    }
}

void MenuUI_Manager::Update() {
    if (!Input::GetMouseButtonDown() || !clickParticle || !MainCam) return;
    // The tap goes from screen to world and then into the space of the particle's parent, because
    // localPosition is measured there. Without the second step the burst would be off whenever the
    // parent is moved or scaled. Depth is fixed at 0 whatever the camera returns.
    Vec3 at = MainCam->ScreenToWorldPoint(Input::mousePosition());
    Object* p = clickParticle->object();
    if (Object* parent = p->parent()) at = parent->InverseTransformPoint(at);
    p->localPosition = {at.x, at.y, 0};
    clickParticle->emissionEnabled = true;
    clickParticle->Play();
    Invoke("StopClickParticle", kClickEmission);
}

void MenuUI_Manager::StopClickParticle() {
    if (clickParticle) clickParticle->emissionEnabled = false;
}

void MenuUI_Manager::OnDestroy() {
    ScreenStackReport::Remove(this);
    // Cleared only if it still points here: another menu may have been enabled before this one is
    // destroyed, and its claim must stay.
    if (instance == this) instance = nullptr;
}

std::vector<std::string> MenuUI_Manager::OpenScreenNames() const {
    std::vector<std::string> names;
    for (const Ref<Object>& s : temp)
        if (s) names.push_back(s->name);
    return names;
}

// -- screens --

bool MenuUI_Manager::Create(Ref<Object>& slot, const char* path) {
    // A filled slot succeeds without touching the screen or CM, so CM is the canvas of the screen
    // made last, not of the one opened last.
    if (slot) return true;
    Object* screen = Resources::Instantiate(path, object());
    if (!screen) {
        log::Error(std::string("menu: the screen '") + path + "' did not load; it stays closed");
        // The slot stays empty, so the next press tries the resource again.
        return false;
    }
    // Made hidden: each opener shows it, and can tell a screen showing from one just made.
    screen->setActive(false);
    slot = screen;
    // Screens draw as overlays over whatever the menu camera shows, so there is no camera to
    // hand them; the canvas is kept for the screens that look it up.
    CM = screen->getComponent<Canvas>();
    return true;
}

void MenuUI_Manager::Push(const Ref<Object>& screen) {
    // Push only records the screen. Showing it and hiding what lies beneath is up to the opener.
    if (screen) temp.push_back(screen);
}

bool MenuUI_Manager::MainMenuShowing() const {
    return Showing(menu_Canvas);
}

// Clears the bars, the tutorial and all three side panels before it knows whether the screen
// loads, which is why the failure branch has to put the menu and bottom bar back.
void MenuUI_Manager::Goto_ModeSelection() {
    ToggleBottomBtns(false);
    SetActive(Tutorials, false);
    SetActive(Doctor_Canvas, false);
    SetActive(Shop_Canvas, false);
    SetActive(GetCoins_Canvas, false);
    if (!Create(modeSelection_Canvas, kModeSelection)) {
        SetActive(menu_Canvas, true);
        ToggleBottomBtns(true);
        return;
    }
    modeSelection_Canvas->setActive(true);
    SetActive(menu_Canvas, false);
    // The back button stays hidden until the tutorial is done, which keeps a new player on the
    // department screen.
    ShowBackBtn(general_Manager && general_Manager->SaveData.M_Tutorials);
    Push(modeSelection_Canvas);
    MoveCameraTo(general_Manager ? static_cast<int>(general_Manager->selectedMode) + 2 : 2);
}

// Replaces the department screen and hides the room behind it. Back turns the environment on again
// once the department screen or the main menu shows.
void MenuUI_Manager::Goto_LevelSelection() {
    if (!Create(levelSelection_Canvas, kLevelSelection)) return;
    levelSelection_Canvas->setActive(true);
    SetActive(modeSelection_Canvas, false);
    Push(levelSelection_Canvas);
    SetActive(environment, false);
    if (audiol_Manager) audiol_Manager->CallOperation("PlayButtonClickSound");
}

void MenuUI_Manager::Goto_FreeGift() {
    if (!Create(freeGift_Canvas, kFreeGift)) return;
    freeGift_Canvas->setActive(true);
    SetActive(menu_Canvas, false);
    ShowBackBtn(true);
    Push(freeGift_Canvas);
}

void MenuUI_Manager::Goto_DailyReward() {
    if (!Create(dailyReward_Canvas, kDailyReward)) return;
    dailyReward_Canvas->setActive(true);
    SetActive(menu_Canvas, false);
    Push(dailyReward_Canvas);
}

void MenuUI_Manager::Goto_Settings() {
    if (!Create(settings_Canvas, kSettings)) return;
    settings_Canvas->setActive(true);
    LogEvent("ON_Setting");
    SetActive(menu_Canvas, false);
    Push(settings_Canvas);
    ToggleBottomBtns(false);
}

// Each press counts, even when the screen fails to load, and every second one tries an ad: presses
// 2, 4, 6. The banner is taken down first, and the ad is asked for before the exit screen appears.
// This counter is separate from the one in CountForAdPacing.
void MenuUI_Manager::Goto_Exit() {
    ++quitAdLimit;
    if (!Create(exit_Canvas, kExit)) return;
    if (Ads_Manager* ads = Ads_Manager::instance) {
        ads->bannerAdshowing = false;
        SetActive(ads->bannerBG_Bottom, false);
        ads->Hide_Banner();
    }
    if (quitAdLimit % 2 == 0) TryAdBreak();
    exit_Canvas->setActive(true);
    SetActive(menu_Canvas, false);
    Push(exit_Canvas);
}

void MenuUI_Manager::Goto_Achievements() {
    if (!Create(achievement_Canvas, kAchievement)) return;
    achievement_Canvas->setActive(true);
    SetActive(menu_Canvas, false);
    // Back in this class does not show the top bar again; that falls to the screen's relay with
    // showTopBar set.
    SetActive(top_canvas, false);
    Push(achievement_Canvas);
}

// Opened from settings, credits lies directly above it on the stack, so back hides credits and
// shows settings again.
void MenuUI_Manager::OpenCredits() {
    if (!Create(credits_Canvas, kCredits)) return;
    credits_Canvas->setActive(true);
    SetActive(settings_Canvas, false);
    Push(credits_Canvas);
}

// Opens as an overlay: it goes into `window`, not on the stack, and the menu beneath stays
// visible. The next back closes just this.
void MenuUI_Manager::Goto_PlayerProfile() {
    if (!Create(playerProfile_Canvas, kPlayerProfile)) return;
    playerProfile_Canvas->setActive(true);
    window = playerProfile_Canvas;
}

void MenuUI_Manager::Goto_Shop() {
    if (!Create(shop_Canvas, kShop)) return;
    // Already open, so nothing is left to do; the back button and `window` were set when it
    // opened.
    if (shop_Canvas->activeSelf()) return;
    shop_Canvas->setActive(true);
    ShowBackBtn(true);
    // Only one overlay is tracked, so the one being replaced is hidden here; once `window` points
    // to the shop, Back could no longer reach it.
    if (window && window != shop_Canvas) window->setActive(false);
    window = shop_Canvas;
}

void MenuUI_Manager::ShowLoadingScreen() {
    if (!Create(loading_Canvas, kLoading)) return;
    // Kept neither on the stack nor in `window`, so a back press does not close the loading
    // screen.
    loading_Canvas->setActive(true);
    LogEvent("OnLoadingScreen");
}

// -- side panels --

void MenuUI_Manager::DoctorCanvas() {
    OpenSidePanel(Panel::Doctor);
}
void MenuUI_Manager::ShopCanvas() {
    OpenSidePanel(Panel::Shop);
}
void MenuUI_Manager::GetCoinsCanvas() {
    OpenSidePanel(Panel::GetCoins);
}

// Swaps side panels in four steps: clear what the panel covers, move the camera to entry 0, slide
// the old panel out towards endPos, then bring the new one in from startPos. Only one panel is
// current, and currentObj decides which one a finished slide may hide.
void MenuUI_Manager::OpenSidePanel(Panel which) {
    switch (which) {
        case Panel::Doctor:
            LogEvent("On_Doc_Sel");
            SetActive(Tutorials, false);
            SetActive(menu_Canvas, false);
            break;
        case Panel::Shop:
            SetActive(menu_Canvas, false);
            break;
        case Panel::GetCoins:
            SetActive(Tutorials, false);
            break;
    }
    // Home takes the place of Play while a panel is open; HomeButton swaps them back. When going
    // from one panel to another Play is already hidden, so this is skipped.
    if (Showing(Play)) {
        Play->setActive(false);
        SetActive(Home, true);
    }
    MoveCameraTo(0);

    Ref<Object>& slot = which == Panel::Doctor ? Doctor_Canvas
                        : which == Panel::Shop ? Shop_Canvas
                                               : GetCoins_Canvas;
    // Shop and GetCoins load the same resources as Goto_Shop and Goto_FreeGift but fill slots of
    // their own, so the panel and the full screen are separate objects. Note that Shop_Canvas and
    // shop_Canvas differ only in case.
    const char* path = which == Panel::Doctor ? kDoctorCustomization
                       : which == Panel::Shop ? kShop
                                              : kFreeGift;
    if (currentObj) {
        // The panel asked for is already open, so it is neither slid out nor reloaded.
        if (slot && currentObj == slot) return;
        Ref<Object> leaving = currentObj;
        tempItem = Content(leaving);
        if (tempItem) {
            // Hidden when its slide ends, unless the player has brought it back meanwhile.
            Tweens::MoveLocal(tempItem, {endPos.x, endPos.y, tempItem->localPosition.z},
                              kPanelSlide)
                .onComplete([this, leaving] {
                    if (leaving && !(currentObj == leaving)) leaving->setActive(false);
                });
        } else {
            leaving->setActive(false);
        }
    }
    if (!Create(slot, path)) {
        // With no current panel, the end of the old panel's slide still hides it, as the test
        // there compares against currentObj.
        currentObj = {};
        return;
    }
    currentObj = slot;
    if (!slot->activeSelf()) slot->setActive(true);
    // Content resting at x = 0 is already in place and appears without a slide. Content at any
    // other x, as after a slide out, is first put at startPos and then moved to 0, 0. Its z is
    // carried through, so its depth does not change.
    if (Object* content = Content(slot); content && content->localPosition.x != 0) {
        const float z = content->localPosition.z;
        content->localPosition = {startPos.x, startPos.y, z};
        Tweens::MoveLocal(content, {0, 0, z}, kPanelSlide);
    }
    // For GetCoins the menu goes only once the panel exists, so a failed load leaves it as it was.
    // Doctor and Shop hid it at the top.
    if (which == Panel::GetCoins) SetActive(menu_Canvas, false);
}

// Undoes what OpenSidePanel set up, and counts as a navigation step for the ads.
void MenuUI_Manager::HomeButton() {
    if (general_Manager && !general_Manager->SaveData.M_Tutorials) SetActive(Tutorials, true);
    CountForAdPacing();
    SetActive(menu_Canvas, true);
    MoveCameraTo(1);
    SetActive(Play, true);
    SetActive(Home, false);
    if (currentObj) {
        currentObj->setActive(false);
        // The panel is hidden at once; moving its content back to startPos only prepares the next
        // opening, which slides in whenever x is not 0.
        if (Object* content = Content(currentObj))
            Tweens::MoveLocal(content, {startPos.x, startPos.y, content->localPosition.z},
                              kPanelReturn);
        currentObj = {};
    }
}

// -- back --

void MenuUI_Manager::BackBtnPressed() {
    Back(false);
}

void MenuUI_Manager::BackFromExit() {
    Back(true);
}

// Handles one press in two stages. A visible overlay takes the whole press and the stack stays
// put, though an ordinary back still counts for the ads. An overlay that something else already
// hid is merely forgotten, and the press goes on to the stack. Example: with the main menu and
// settings stacked, settings is hidden, the menu shown and one entry popped, then the bars and
// camera return to their home state.
void MenuUI_Manager::Back(bool fromExit) {
    bool navigate = true;
    if (window) {
        Ref<Object> w = window;
        window = {};
        if (w->activeSelf()) {
            w->setActive(false);
            // Coming from the exit screen, closing the overlay ends the press with nothing
            // counted.
            if (fromExit) return;
            navigate = false;
        }
    }
    // With only the main menu left there is nothing to go back to.
    if (navigate && temp.size() >= 2) {
        Ref<Object> top = temp.back();
        SetActive(top, false);
        SetActive(temp[temp.size() - 2], true);
        // Runs after the screen below has been shown, so MainMenuShowing already reflects the new
        // state. Once the daily reward screen has been made, this refresh of the alert is skipped.
        if (!dailyReward_Canvas && MainMenuShowing()) CheckDailyrewardStatusUpdated();
        temp.pop_back();
        if (MainMenuShowing()) {
            ShowBackBtn(false);
            MoveCameraTo(1);
            ToggleBottomBtns(true);
        }
        if ((Showing(modeSelection_Canvas) || MainMenuShowing()) && environment &&
            !environment->activeSelf())
            environment->setActive(true);
    }
    if (!fromExit) CountForAdPacing();
}

// -- ad pacing --

void MenuUI_Manager::CountForAdPacing() {
    ++InstertitialCount;
    if (InstertitialCount > 0 && InstertitialCount % 3 == 0) {
        TryAdBreak();
        InstertitialCount = 0;
    }
}

void MenuUI_Manager::TryAdBreak() {
    Ads_Manager* ads = Ads_Manager::instance;
    // Any failed test drops the attempt silently and navigation carries on.
    if (ads && ads->IsInternetConnection() && ads->isAdAvailableToWatch &&
        ads->IsInterstitialAvialable())
        ads->ShowAdBreak(0, nullptr, nullptr);
}

void MenuUI_Manager::ShowInterstitialAfter2Impressions() {}
void MenuUI_Manager::IncrementInterstitialCount() {}

void MenuUI_Manager::ShowUTMInstertitial() {
    if (Ads_Manager::instance) Ads_Manager::instance->Show_Interstitial_OrderA();
}

// -- coins --

bool MenuUI_Manager::AddCoins(int amount, const std::string& Source) {
    // Zero is accepted. Both the balance and the lifetime earnings grow through CoinSum, and the
    // counter is redrawn before the earning is reported, so a refused amount reaches neither the
    // record nor the analytics.
    if (!general_Manager || amount < 0) {
        log::Warn("menu: refused to add " + std::to_string(amount) + " coins (" + Source + ")");
        return false;
    }
    SaveData& s = general_Manager->SaveData;
    s.totalCoins = CoinSum(s.totalCoins, amount);
    s.TotalEarningInGame = CoinSum(s.TotalEarningInGame, amount);
    UpdateCoins();
    if (AnalyicsManager::Instance)
        AnalyicsManager::Instance->LogEarnVirtualCurrency("Coins", amount, Source);
    return true;
}

bool MenuUI_Manager::DeductCoins(int amount, const std::string& item) {
    // The whole balance may be spent: from 100 coins, 100 leaves 0 and 101 is refused. Callers
    // must check the result before handing over the item. The lifetime earnings are not reduced.
    if (!general_Manager || amount < 0 || amount > general_Manager->SaveData.totalCoins) {
        log::Warn("menu: refused to deduct " + std::to_string(amount) + " coins (" + item + ")");
        return false;
    }
    general_Manager->SaveData.totalCoins -= amount;
    UpdateCoins();
    if (AnalyicsManager::Instance)
        AnalyicsManager::Instance->LogSpendVirtualCurrency("Coins", amount, item);
    return true;
}

void MenuUI_Manager::UpdateCoins() {
    if (totalCoins_text && general_Manager)
        totalCoins_text->text = std::to_string(general_Manager->SaveData.totalCoins);
}

// -- popup --

void MenuUI_Manager::ShowNotification(const std::string& top, const std::string& middle,
                                      const std::string& bottom, int picture) {
    // With 4 pictures, 0 to 3 are used, while -1 or 4 gives an empty sprite; the text is shown
    // either way.
    const bool has =
        picture >= 0 && picture < static_cast<int>(Placement_Notification_Image.size());
    ShowNotificationPanal(
        top, middle, bottom,
        has ? Placement_Notification_Image[static_cast<size_t>(picture)] : SpriteRef{});
}

void MenuUI_Manager::PlaySound(const char* op) {
    if (audiol_Manager) audiol_Manager->CallOperation(op);
}

void MenuUI_Manager::ShowNotificationPanal(const std::string& TopText,
                                           const std::string& MiddleText,
                                           const std::string& BottomText,
                                           const SpriteRef& imgplacvement) {
    SetActive(notification_Canvas, true);
    if (notification_popup) {
        // Shrunk to nothing first so that the bounce plays from the start each time, even if the
        // popup was already open at full size.
        notification_popup->localScale = {0, 0, 0};
        Tweens::Scale(notification_popup, 1.0f, 0.5f).setEase(Ease::OutBounce);
    }
    if (notificationTop) notificationTop->text = TopText;
    if (notificationMiddle) notificationMiddle->text = MiddleText;
    if (notificationBottom) notificationBottom->text = BottomText;
    // Assigned even when empty, so the picture of an earlier popup does not stay on this one.
    if (Notification_Image) Notification_Image->sprite = imgplacvement;
}

void MenuUI_Manager::CloseNotificationPanal() {
    SetActive(notification_Canvas, false);
}

// -- bars and camera --

void MenuUI_Manager::ToggleBottomBtns(bool isActive) {
    SetActive(BottomButtons, isActive);
}

void MenuUI_Manager::ShowBackBtn(bool isActive) {
    SetActive(backBtn_obj, isActive);
}

// `pos` is an index into cameraXPos, not a department number or a step. Next and Prev do the same
// thing; the caller supplies the target.
void MenuUI_Manager::NextDepartment(int pos) {
    MoveCameraTo(pos);
}

void MenuUI_Manager::PrevDepartment(int pos) {
    MoveCameraTo(pos);
}

// Every move by index comes through here, so an index outside the authored row is logged and
// leaves the camera where it is.
void MenuUI_Manager::MoveCameraTo(int index) {
    if (index < 0 || index >= static_cast<int>(cameraXPos.size())) {
        log::Warn("menu: no camera position " + std::to_string(index));
        return;
    }
    MoveCamera(cameraXPos[static_cast<size_t>(index)]);
}

void MenuUI_Manager::MoveCamera(float target) {
    if (MainCam) Tweens::MoveLocalX(MainCam->object(), target, kCameraMove);
}

// Jumps at once, where MoveCamera glides.
void MenuUI_Manager::MoveCameras(float target) {
    if (MainCam) MainCam->object()->localPosition.x = target;
}

void MenuUI_Manager::updateSprites(int i) {
    if (i < 0 || i >= static_cast<int>(Allbuttons.size()) || setImages.size() < 2) return;
    // The old button is reset before the new one is marked, so pressing the selected tab again
    // still ends with the selected sprite. In the other order it would end up plain.
    if (prevS_Btn) prevS_Btn->sprite = setImages[0];
    Ref<Image> b = Allbuttons[static_cast<size_t>(i)];
    if (b) b->sprite = setImages[1];
    prevS_Btn = b;
}

void MenuUI_Manager::TopButtonsAnimation(int i) {
    if (i < 0 || i >= static_cast<int>(TopButtonsAnimations.size())) return;
    Object* b = TopButtonsAnimations[static_cast<size_t>(i)];
    if (!b) return;
    Tweens::Scale(b, 1.2f, 0.1f);
    // Delayed by the length of the first tween, so the button grows to 1.2 and then shrinks back,
    // 0.2 seconds in all.
    Tweens::Scale(b, 1.0f, 0.1f).setDelay(0.1f);
}

// -- daily reward --

bool MenuUI_Manager::CheckDailyRewardAvailability() const {
    if (!general_Manager) return false;
    DateTime next;
    // A claim time that does not read is no claim to give.
    if (!DateTime::TryParseRoundTrip(general_Manager->SaveData.DR_LastClaimTime, next))
        return false;
    // The stored time is read as the moment from which a claim is allowed. If it is 10:00, at
    // 09:59 there are 60 seconds left and the answer is false; at 10:00 the difference is 0 and it
    // is true.
    return next.TotalSecondsSince(DateTime::Now()) <= 0;
}

void MenuUI_Manager::CheckDailyrewardStatusUpdated() {
    SetActive(dailyReward_alert, CheckDailyRewardAvailability());
}

// -- links --

void MenuUI_Manager::Open_RateLink() {
    links::OpenURL(rateUs_Link);
}
void MenuUI_Manager::Goto_RateUs() {
    links::OpenURL(rateUs_Link);
}
void MenuUI_Manager::Open_MoreGame() {
    links::OpenURL(more_Link);
}
void MenuUI_Manager::Open_PrivacyLink() {
    links::OpenURL(privacy_Link);
}

void MenuUI_Manager::Share() {
    // Nothing to share with is no fault of the player's.
    links::ShareText(rateUs_Link);
}

bool MenuUI_Manager::IsInternetConnection() {
    // The field holds the answer of the latest call only; nothing here refreshes it in between.
    isInternet = os::NetworkReachable();
    return isInternet;
}

SW_REGISTER(MenuUI_Manager)

}  // namespace sw
