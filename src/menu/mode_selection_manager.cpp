/*
 * Drives the department screen. OnEnable copies the selected department into index, and the browse
 * and unlock handlers then redraw through ShowDepartment or its parts, which combine the saved
 * record of a department with its definition. Both lists are addressed by the same department
 * number, so they must keep one order. Browsing keeps index and General_Manager's selectedMode in
 * step, because the unlock handlers and Update work from selectedMode while the icon and level
 * opening work from index. The reward of an unlock video arrives later, through a callback that
 * carries its department number.
 */
#include "menu/mode_selection_manager.h"

#include <cmath>
#include <cstdio>

#include "menu/achivement_stats.h"
#include "menu/menu_ui_manager.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/time/tween.h"
#include "services/ads_manager.h"
#include "services/analyics_manager.h"
#include "state/department_progress.h"
#include "state/department_unlock.h"
#include "state/game_data.h"
#include "state/game_modes.h"
#include "state/general_manager.h"

namespace sw {

ModeSelection_Manager* ModeSelection_Manager::instance = nullptr;

// Fields and operations are published under string names. The compiler does not tie a string to
// its member, so renaming one side alone goes unnoticed here.
void ModeSelection_Manager::Describe(ClassBuilder<ModeSelection_Manager>& c) {
    using M = ModeSelection_Manager;
    c.base<Behaviour>();
    c.field<&M::doctorlockedinfo>("doctorlockedinfo");
    c.field<&M::doctorlockedimg>("doctorlockedimg");
    c.field<&M::doctorlockedimgbadge>("doctorlockedimgbadge");
    c.field<&M::doctorlockedname>("doctorlockedname");
    c.field<&M::doctorlockeddepimg>("doctorlockeddepimg");
    c.field<&M::doctorlockedspecialization>("doctorlockedspecialization");
    c.field<&M::TopDepImagesList>("TopDepImagesList");
    c.field<&M::DoctorLockedBottomInfo>("DoctorLockedBottomInfo");
    c.field<&M::LockedDepartmentList>("LockedDepartmentList");
    c.field<&M::Next_BtnSprites>("Next_BtnSprites");
    c.field<&M::btn_State>("btn_State");
    c.field<&M::Top_DepartmentName>("Top_DepartmentName");
    c.field<&M::TopDepartmentImg>("TopDepartmentImg");
    c.field<&M::TotalLevels_Top>("TotalLevels_Top");
    c.field<&M::CompleteLevels_Top>("CompleteLevels_Top");
    c.field<&M::TotalLevelsCompleted_Top>("TotalLevelsCompleted_Top");
    c.field<&M::StartCount>("StartCount");
    c.field<&M::TotalStars>("TotalStars");
    c.field<&M::levelsUnlockedTxt>("levelsUnlockedTxt");
    c.field<&M::filler>("filler");
    c.field<&M::coinsTxt>("coinsTxt");
    c.field<&M::playBtn>("playBtn");
    c.field<&M::NextButton>("NextButton");
    c.field<&M::playtext>("playtext");
    c.field<&M::M_Tutorials>("M_Tutorials");
    c.field<&M::unlockPanel>("unlockPanel");
    c.field<&M::coinsToUnlock_txt>("coinsToUnlock_txt");
    c.field<&M::videosToUnlock_txt>("videosToUnlock_txt");
    c.field<&M::TotalVideoUnlock>("TotalVideoUnlock");
    c.field<&M::LockedDoctorBottomText>("LockedDoctorBottomText");
    c.field<&M::LockedDepartmentName>("LockedDepartmentName");
    c.field<&M::DepartmentStrip>("DepartmentStrip");
    c.op<&M::NextDepartment>("NextDepartment");
    c.op<&M::BrowseTo>("BrowseTo");
    c.op<&M::PrevDepartment>("PrevDepartment");
    c.op<&M::OpenLevelSelection>("OpenLevelSelection");
    c.op<&M::OpenLevelSelectionPanel>("OpenLevelSelectionPanel");
    c.op<&M::UnlockWithCash>("UnlockWithCash");
    c.op<&M::UnlockWithVideo>("UnlockWithVideo");
    c.op<&M::WatchAdForReward>("WatchAdForReward");
    c.op<&M::ExitModePanel>("ExitModePanel");
    c.op<&M::CloseUnlockPanel>("CloseUnlockPanel");
    c.op<&M::SetCoinsWithCounterAnim>("SetCoinsWithCounterAnim");
    c.op<&M::ChangeLockedDoctorInfo>("ChangeLockedDoctorInfo");
    c.op<&M::LockedDoorInfo>("LockedDoorInfo");
    c.op<&M::SetToIcon>("SetToIcon");
}

namespace {

// An unset widget is skipped, so a screen authored without one of its labels still fills in the
// others.
void SetText(const Ref<Text>& t, const std::string& s) {
    if (t) t->text = s;
}

void SetSprite(const Ref<Image>& i, const SpriteRef& s) {
    if (i) i->sprite = s;
}

// Turns a bad index into null, so callers can test and leave a widget as it was. The pointer aims
// into the vector and must not outlive a resize of it.
template <class T>
const T* At(const std::vector<T>& v, int i) {
    return i >= 0 && i < static_cast<int>(v.size()) ? &v[static_cast<size_t>(i)] : nullptr;
}

// Gives the live save record, not a copy, so later changes to the save show through it. With six
// departments, 0 to 5 give a record; -1 and 6 give null, as does a missing General_Manager.
GameModeData* Entry(int d) {
    General_Manager* g = General_Manager::Instance;
    if (!g || d < 0 || d >= static_cast<int>(g->SaveData.gameMode_Data.size())) return nullptr;
    return &g->SaveData.gameMode_Data[static_cast<size_t>(d)];
}

}  // namespace

void ModeSelection_Manager::Awake() {
    // Mode(d) answers from this list, so it has to be filled before prices or level counts are
    // shown.
    gameModes = GameData::Shared().modes();
}

void ModeSelection_Manager::Start() {
    // The first screen to start keeps the slot; a second one does not replace it.
    if (!instance) instance = this;
}

void ModeSelection_Manager::OnDestroy() {
    // Clears the slot only for the screen that holds it, so destroying a duplicate leaves the
    // registered one reachable.
    if (instance == this) instance = nullptr;
}

// Counts the saved departments, not the definitions. Without a save the count is 0, which makes
// NextDepartment stop at once.
int ModeSelection_Manager::Departments() const {
    General_Manager* g = General_Manager::Instance;
    return g ? static_cast<int>(g->SaveData.gameMode_Data.size()) : 0;
}

// An unknown department yields a default-constructed definition, so callers can read prices and
// level counts without a null test.
Modes_Data ModeSelection_Manager::Mode(int d) const {
    const Modes_Data* m = At(gameModes, d);
    return m ? *m : Modes_Data{};
}

void ModeSelection_Manager::Sound(const char* op) {
    if (UI_manager) UI_manager->PlaySound(op);
}

void ModeSelection_Manager::Popup(const std::string& top, const std::string& middle,
                                  const std::string& bottom, int picture) {
    if (UI_manager) UI_manager->ShowNotification(top, middle, bottom, picture);
}

void ModeSelection_Manager::OnEnable() {
    StarsTotal = 0;
    General_Manager* g = General_Manager::Instance;
    // Fetched on each enable and before anything below, since the door, sound and popup code goes
    // through this pointer and does nothing while it is null.
    UI_manager = MenuUI_Manager::instance;
    // Without a General_Manager this is false, so the back button stays visible and the tutorial
    // is not opened.
    const bool firstTime = g && !g->SaveData.M_Tutorials;
    if (M_Tutorials && firstTime) M_Tutorials->setActive(true);
    if (UI_manager) UI_manager->ShowBackBtn(!firstTime);
    index = g ? static_cast<int>(g->selectedMode) : 0;
    // The card follows the department shown, also when the screen opens on another one than
    // it last showed (after a department's last level, the next department).
    ChangeLockedDoctorInfo(index);
    ShowDepartment(index);
    if (playBtn) playBtn->interactable = true;
    SetCoinsWithCounterAnim();
}

// Refreshes the watched-video count every frame for selectedMode. With no General_Manager, -1 goes
// to Entry, which returns null, and the label keeps its text.
void ModeSelection_Manager::Update() {
    if (const GameModeData* D = Entry(
            General_Manager::Instance ? static_cast<int>(General_Manager::Instance->selectedMode)
                                      : -1))
        SetText(videosToUnlock_txt, std::to_string(D->videosWatched));
}

// The caller must set index to d first: SetToIcon takes no argument and reads index, while the
// other steps use d.
void ModeSelection_Manager::ShowDepartment(int d) {
    LockedDoorInfo(d);
    SetToIcon();
    ShowProgress(d);
    if (HorizontalUIScroller* strip = DepartmentStrip.get()) {
        // Its first showing starts there too, whichever starts first.
        strip->SnapToItem = d + 1;
        // Positions count from 0 although SnapToItem counts from 1: department 2 snaps to item 3
        // and reads position 2. The cast makes a negative d huge, so it fails this test too.
        if (static_cast<size_t>(d) < strip->itemPositions.size())
            strip->value = strip->itemPositions[static_cast<size_t>(d)];
    }
}

// Walks one department at a time, so each step goes through the same sound, menu manager call and
// redraw as a button press. The second half of each condition ends the loop when the step would
// refuse to move: from 2 with six departments, a d of 9 stops at 5, and a d of -1 stops at 0.
void ModeSelection_Manager::BrowseTo(int d) {
    while (index < d && index < Departments() - 1) NextDepartment();
    while (index > d && index > 0) PrevDepartment();
}

// Takes progress from the save and limits from the definition. An unknown department returns early
// and leaves the earlier texts standing.
void ModeSelection_Manager::ShowProgress(int d) {
    const GameModeData* D = Entry(d);
    if (!D) return;
    const Modes_Data m = Mode(d);
    SetText(Top_DepartmentName, D->name + " Department");
    SetText(TotalLevels_Top, std::to_string(m.totalLevels));
    SetText(CompleteLevels_Top, std::to_string(D->levelsUnlocked));
    // The number shown is the zero-based index with a literal 0 in front, so department 3 reads
    // 03.
    SetText(TotalLevelsCompleted_Top, "0" + std::to_string(d));
    SetText(TotalVideoUnlock, std::to_string(m.price_Videos));
    StarsTotal = StarsEarned(*D, m.totalLevels);
    SetText(StartCount, std::to_string(StarsTotal));
    // Three stars per level is the maximum: 20 levels give 60.
    SetText(TotalStars, std::to_string(m.totalLevels * 3));
    levelsUnlocked = static_cast<float>(D->levelsUnlocked);
    totalLevels = static_cast<float>(m.totalLevels);
    SetText(levelsUnlockedTxt, std::to_string(D->levelsUnlocked));
    if (filler) {
        // The previous bar tween is ended first, so fast browsing does not leave two tweens
        // driving the same scale.
        Tweens::Kill(filler.get());
        Tweens::ScaleX(filler.get(), DepartmentBarFill(D->levelsUnlocked, m.totalLevels), 1);
    }
}

// Shows the lock state in three places: the door in the menu room, the button picture and the
// button text. The unlock handlers call it again after the save changes, since nothing here
// watches the save.
void ModeSelection_Manager::LockedDoorInfo(int currentIndex) {
    const GameModeData* D = Entry(currentIndex);
    if (!D) return;
    const bool locked = !D->isUnlocked;
    if (UI_manager)
        if (const Ref<Object>* door = At(UI_manager->ModeLockedDoor, currentIndex))
            if (*door) (*door)->setActive(locked);
    // This number picks from both authored lists, so each needs its unlocked entry first and its
    // locked entry second.
    const int state = locked ? 1 : 0;
    if (const SpriteRef* s = At(Next_BtnSprites, state)) SetSprite(NextButton, *s);
    if (const std::string* s = At(btn_State, state)) SetText(playtext, *s);
}

void ModeSelection_Manager::SetToIcon() {
    if (const SpriteRef* s = At(TopDepImagesList, index)) SetSprite(TopDepartmentImg, *s);
}

// A department without an authored card returns here, and the card shown before stays in place.
void ModeSelection_Manager::ChangeLockedDoctorInfo(int CurrentDoctor) {
    const DoctorLockedInfo* info = At(doctorlockedinfo, CurrentDoctor);
    if (!info) return;
    SetSprite(doctorlockedimg, info->DoctorImage);
    SetSprite(doctorlockedimgbadge, info->DoctorBadge);
    SetText(doctorlockedname, info->DoctorName);
    SetSprite(doctorlockeddepimg, info->DoctorDepImage);
    SetText(doctorlockedspecialization, info->DoctorSpecialization);
}

// The click sounds even at the last department, where nothing else happens. Otherwise index moves
// first, because every call after it uses the new value.
void ModeSelection_Manager::NextDepartment() {
    Sound("PlayButtonClickSound");
    if (index >= Departments() - 1) return;
    index += 1;
    if (UI_manager) UI_manager->NextDepartment(index + 2);
    ChangeLockedDoctorInfo(index);
    // Keeps the shared selection equal to index; the unlock handlers read their department from
    // it.
    if (General_Manager::Instance) General_Manager::Instance->selectedMode = GameModes(index);
    ShowDepartment(index);
}

void ModeSelection_Manager::PrevDepartment() {
    Sound("PlayButtonClickSound");
    if (index <= 0) return;
    index -= 1;
    if (UI_manager) UI_manager->PrevDepartment(index + 2);
    ChangeLockedDoctorInfo(index);
    if (General_Manager::Instance) General_Manager::Instance->selectedMode = GameModes(index);
    ShowDepartment(index);
}

// An open department goes on to its levels, while a locked one brings up the unlock panel. The
// selection is stored in both cases, so the panel's coin and video buttons act on the department
// shown.
void ModeSelection_Manager::OpenLevelSelection() {
    if (AnalyicsManager::Instance) AnalyicsManager::Instance->LogEventNoParam("On_Dept_Sel");
    General_Manager* g = General_Manager::Instance;
    const GameModeData* D = Entry(index);
    if (!g || !D) return;
    g->selectedMode = GameModes(index);
    if (D->isUnlocked) {
        // One value is stored in two places: in General_Manager and in this screen's own member.
        g->totalLevels = CurrentSelectModeTotalLevels = Mode(index).totalLevels;
        if (UI_manager) UI_manager->Goto_LevelSelection();
        return;
    }
    if (!unlockPanel) return;
    unlockPanel->setActive(true);
    SetText(coinsToUnlock_txt, std::to_string(Mode(index).price_Coins));
    SetText(videosToUnlock_txt, std::to_string(D->videosWatched));
    if (const std::string* s = At(DoctorLockedBottomInfo, index))
        SetText(LockedDoctorBottomText, *s);
    if (const std::string* s = At(LockedDepartmentList, index)) SetText(LockedDepartmentName, *s);
    // Records the panel as the menu's current window. CloseUnlockPanel compares against this to
    // choose how to close it.
    if (UI_manager) UI_manager->window = unlockPanel;
}

void ModeSelection_Manager::OpenLevelSelectionPanel() {
    if (UI_manager) UI_manager->Goto_LevelSelection();
}

// If the menu manager has the panel as its current window, closing goes through its back handling.
// Otherwise the panel is simply switched off. A panel already hidden is ignored, so a repeated
// press cannot trigger a further back step.
void ModeSelection_Manager::CloseUnlockPanel() {
    Sound("PlayButtonClickSound");
    if (!unlockPanel || !unlockPanel->activeSelf()) return;
    if (UI_manager && UI_manager->window.get() == unlockPanel.get())
        UI_manager->BackBtnPressed();
    else
        unlockPanel->setActive(false);
}

void ModeSelection_Manager::ExitModePanel() {
    if (UI_manager) UI_manager->ShowBackBtn(true);
}

// Runs in a fixed order: check the outcome, take the coins, then open the department. Too few
// coins gives a popup and an alert sound; other refusals end silently.
void ModeSelection_Manager::UnlockWithCash() {
    General_Manager* g = General_Manager::Instance;
    if (!g) return;
    const int d = static_cast<int>(g->selectedMode);
    const Modes_Data m = Mode(d);
    const DepartmentUnlock u = CheckCoinUnlock(g->SaveData, d, m);
    using O = DepartmentUnlock::Outcome;
    if (u.outcome == O::NotEnoughCoins) {
        Popup("Not Enough", "you need more gold coins", "Please visit shop & buy now.", 5);
        Sound("PlayAlertSound");
        return;
    }
    if (u.outcome != O::Unlocked || !UI_manager) return;
    // If the payment is refused the method stops with the save's lock state untouched. That is
    // also why a missing UI_manager ends the method just above: no payment could be taken.
    if (!UI_manager->DeductCoins(m.price_Coins, "ModeUnlock" + std::to_string(d))) return;
    ApplyDepartmentUnlock(g->SaveData, d);
    ShowProgress(d);
    UI_manager->BackBtnPressed();
    Popup("Unlocked", "Department Unlocked",
          "you sucessfully unlocked \n " + GameModesName(GameModes(d)) + "Department", 2);
    Sound("PlayRewardSound");
    // Has to follow ApplyDepartmentUnlock, because it reads isUnlocked back from the save.
    LockedDoorInfo(d);
    if (u.countsForAchievement()) CountAchievement(d);
}

// The result tells whether an ad was started, not whether the reward was earned; that is known
// only when the reward callback runs.
bool ModeSelection_Manager::RequestVideo(const char* noVideoText, std::function<void()> reward) {
    Ads_Manager* ads = Ads_Manager::instance;
    const bool online = ads && ads->IsInternetConnection();
    // online already implies that ads is not null, which allows the calls on it here.
    if (online && ads->IsRewardedAdAvailable()) {
        // The flag flips with each request, so the argument alternates: false sends 3, and the
        // next request sends 2. The flag lives in Ads_Manager, so requests from the profile page
        // take turns with these.
        const bool was = ads->rewCount;
        ads->rewCount = !was;
        ads->ShowAdBreak(was ? 2 : 3, std::move(reward), nullptr);
        return true;
    }
    Popup("Oops!", online ? noVideoText : "No Internet", "Please Connect your device",
          online ? 1 : 0);
    Sound("PlayAlertSound");
    return false;
}

void ModeSelection_Manager::UnlockWithVideo() {
    General_Manager* g = General_Manager::Instance;
    if (!g) return;
    const int d = static_cast<int>(g->selectedMode);
    if (const GameModeData* D = Entry(d))
        SetText(videosToUnlock_txt, std::to_string(D->videosWatched));
    // The ad can outlast the screen, so the callback holds a Ref and tests it. The department is
    // captured by value, since the player's selection may differ by the time the video ends.
    Ref<ModeSelection_Manager> self(this);
    RequestVideo("No Vide Avialable", [self, d] {
        if (self) self->UnlockedModeReward(d);
    });
}

// Applies one watched video to department d. With a price of 3 and 1 video counted, the next
// reward only updates the label to 2; the one after reaches 3 and also opens the door, redraws
// progress and shows the popup.
void ModeSelection_Manager::UnlockedModeReward(int d) {
    General_Manager* g = General_Manager::Instance;
    if (!g) return;
    const DepartmentUnlock u = ApplyUnlockVideo(g->SaveData, d, Mode(d));
    if (u.outcome == DepartmentUnlock::Outcome::NoDepartment ||
        u.outcome == DepartmentUnlock::Outcome::AlreadyOpen)
        return;
    SetText(videosToUnlock_txt, std::to_string(u.videosWatched));
    if (u.outcome == DepartmentUnlock::Outcome::Unlocked) {
        LockedDoorInfo(d);
        if (AnalyicsManager::Instance)
            AnalyicsManager::Instance->LogEventNoParam("RA_" + GameModesName(GameModes(d)));
        ShowProgress(d);
        if (UI_manager) UI_manager->BackBtnPressed();
        Popup("Congratulations", "New Mode Unlocked",
              "Now you can enjoy next department surgries !", 2);
        Sound("PlayRewardSound");
    }
    if (u.countsForAchievement()) CountAchievement(d);
}

// Two departments have an achievement counter here. For others nothing is added, yet Save_Achive
// still runs.
void ModeSelection_Manager::CountAchievement(int d) {
    Achivement_Stats* a = Achivement_Stats::Instance;
    if (!a) return;
    if (d == static_cast<int>(GameModes::DERMOTOLOGY))
        a->DataAdd(Achievement_Type::Dermatology_Mode, 1, true);
    else if (d == static_cast<int>(GameModes::BRAIN))
        a->DataAdd(Achievement_Type::Brain_Mode, 1, true);
    a->Save_Achive();
}

void ModeSelection_Manager::WatchAdForReward() {
    Ref<ModeSelection_Manager> self(this);
    RequestVideo("No Video Avialable", [self] {
        if (self) self->FreeCoinsReward();
    });
}

void ModeSelection_Manager::FreeCoinsReward() {
    if (UI_manager) UI_manager->AddCoins(kFreeCoins, "Mode_FreeCoins");
    Popup("Congratulations", "You Have Earned " + std::to_string(kFreeCoins) + " coins", "", 4);
    Sound("PlayRewardSound");
    log::Info("Get Coins From Mode Selection, Reward = " + std::to_string(kFreeCoins));
    // Comes after AddCoins because the animation reads its target from the saved coin total.
    SetCoinsWithCounterAnim();
}

// Restarts the coin label from 0 and counts up to the saved total after a short delay. Rounding
// gives whole coins, and the format pads to two digits, so 7 reads 07.
void ModeSelection_Manager::SetCoinsWithCounterAnim() {
    if (!coinsTxt) return;
    coinsTxt->text = "0";
    General_Manager* g = General_Manager::Instance;
    const float total = g ? static_cast<float>(g->SaveData.totalCoins) : 0;
    // The tween runs on after this method returns, so it holds its own Ref to the label and checks
    // it at every step.
    Ref<Text> label = coinsTxt;
    Tweens::Kill(coinsTxt->object());
    Tweens::Value(coinsTxt->object(), 0, total, 1, [label](float v) {
        if (!label) return;
        char buf[16];
        std::snprintf(buf, sizeof buf, "%02d", static_cast<int>(std::lround(v)));
        label->text = buf;
    }).setDelay(0.5f);
}

SW_REGISTER(ModeSelection_Manager)

}  // namespace sw
