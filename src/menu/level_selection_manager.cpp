/*
 * Draws the level grid of the selected department and starts the level the player presses.
 * OnEnable reads the department's entry into levelsUnlocked and totalLevels first, because
 * LayOutGrid, ScrollToNewestLevel and LoadLevel work from those two. LoadLevel stores the choice
 * in General_Manager, puts up the loading screen and loads the gameplay scene, directly or when an
 * interstitial ends. The coin video and the sliding top panel are separate paths that share only
 * the cached UI_manager with the grid.
 */
#include "menu/level_selection_manager.h"

#include <algorithm>
#include <memory>
#include <string>

#include "menu/menu_ui_manager.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/time/tween.h"
#include "services/ads_manager.h"
#include "services/analyics_manager.h"
#include "state/department_progress.h"
#include "state/game_modes.h"
#include "state/general_manager.h"

namespace sw {

LevelSelection_Manager* LevelSelection_Manager::instance = nullptr;

void LevelSelection_Manager::Describe(ClassBuilder<LevelSelection_Manager>& c) {
    using M = LevelSelection_Manager;
    c.base<Behaviour>();
    c.field<&M::levelsUIElements>("levelsUIElements");
    c.field<&M::levelToPlay>("levelToPlay");
    c.field<&M::levelsPlayed>("levelsPlayed");
    c.field<&M::levelsLocked>("levelsLocked");
    c.field<&M::levelUnLock_bg>("levelUnLock_bg");
    c.field<&M::levelLock_bg>("levelLock_bg");
    c.field<&M::LevelPlayedBtnSprite>("LevelPlayedBtnSprite");
    c.field<&M::StarUnlockedSprite>("StarUnlockedSprite");
    c.field<&M::StarEarnedSprite>("StarEarnedSprite");
    c.field<&M::Icons>("Icons");
    c.field<&M::DepartmentIconPlaceholder>("DepartmentIconPlaceholder");
    c.field<&M::CurrentLeveName>("CurrentLeveName");
    c.field<&M::EarnedStarTxt>("EarnedStarTxt");
    c.field<&M::TotalStarTxt>("TotalStarTxt");
    c.field<&M::Filler>("Filler");
    c.field<&M::L_Tutorials>("L_Tutorials");
    c.field<&M::LevelList>("LevelList");
    c.field<&M::TopPanel>("TopPanel");
    c.field<&M::IsPanelActive>("IsPanelActive");
    c.op<&M::LoadLevel>("LoadLevel");
    c.op<&M::WatchAdForReward>("WatchAdForReward");
    c.op<&M::TopDownPanleDown>("TopDownPanleDown");
}

namespace {

void SetText(const Ref<Text>& t, const std::string& s) {
    if (t) t->text = s;
}

void SetActive(const Ref<Object>& o, bool on) {
    if (o) o->setActive(on);
}

// Finds the selected department's entry, or null when there is no manager or the mode lies outside
// the saved list. The pointer leads into the record itself, not to a copy, so it should not be
// kept beyond the call that asked for it.
const GameModeData* Entry(const General_Manager* g) {
    if (!g) return nullptr;
    const int d = static_cast<int>(g->selectedMode);
    if (d < 0 || d >= static_cast<int>(g->SaveData.gameMode_Data.size())) return nullptr;
    return &g->SaveData.gameMode_Data[static_cast<size_t>(d)];
}

// Cuts the value to a whole number for the labels: 12.0f reads "12", where std::to_string on the
// float itself would give "12.000000".
std::string Number(float v) {
    return std::to_string(static_cast<int>(v));
}

// The level handed over, the gameplay scene replaces the menu.
void LoadGameplayScene() {
    if (!SceneManager::LoadScene(LevelSelection_Manager::kGameplayScene))
        log::Error("level selection: the gameplay scene (build index " +
                   std::to_string(LevelSelection_Manager::kGameplayScene) + ") does not load");
}

}  // namespace

// Has to run before the panel first moves, since TopDownPanleDown measures both of its places from
// this height.
void LevelSelection_Manager::Awake() {
    // The panel's two places: where it is authored (up) and the drop below it.
    if (TopPanel) panelUpY_ = TopPanel->localPosition.y;
}

void LevelSelection_Manager::Start() {
    instance = this;
}

void LevelSelection_Manager::OnDestroy() {
    // Cleared only by its current owner, so a screen destroyed late does not wipe the pointer of
    // one that has replaced it.
    if (instance == this) instance = nullptr;
}

void LevelSelection_Manager::Sound(const char* op) {
    if (UI_manager) UI_manager->PlaySound(op);
}

void LevelSelection_Manager::Popup(const std::string& top, const std::string& middle,
                                   const std::string& bottom, int picture) {
    if (UI_manager) UI_manager->ShowNotification(top, middle, bottom, picture);
}

void LevelSelection_Manager::OnEnable() {
    General_Manager* g = General_Manager::Instance;
    UI_manager = MenuUI_Manager::instance;
    // The one place where the press lock is released: after LoadLevel accepts a press, further
    // presses are ignored until the screen is enabled again.
    loading_ = false;
    // M_Tutorials still false means a first visit: the tutorial object is shown and the back
    // button is withheld.
    const bool firstTime = g && !g->SaveData.M_Tutorials;
    if (firstTime) SetActive(L_Tutorials, true);
    if (UI_manager) UI_manager->ShowBackBtn(!firstTime);
    const GameModeData* D = Entry(g);
    levelsUnlocked = D ? D->levelsUnlocked : 0;
    // Limited to the tiles that exist, so loops up to totalLevels can index levelsUIElements
    // without another check.
    totalLevels = g ? std::clamp(g->totalLevels, 0, static_cast<int>(levelsUIElements.size())) : 0;
    if (g) SetText(CurrentLeveName, GameModesName(g->selectedMode) + " DEPARTMENT");
    LayOutGrid();
    ScrollToNewestLevel();
}

void LevelSelection_Manager::ScrollToNewestLevel() {
    VerticalUIScroller* list = LevelList.get();
    if (!list || totalLevels <= 0) return;
    // The count becomes an index: 4 open levels out of 9 give tile 3. A count of 0 still gives
    // tile 0, and 12 open levels on a grid of 9 give tile 8.
    const int newest = std::clamp(levelsUnlocked - 1, 0, totalLevels - 1);
    const Button* tile = levelsUIElements[static_cast<size_t>(newest)].levelBtn.get();
    if (!tile) return;
    // The list's content sits at minus the value: the tile's own height centres it.
    const Object* o = tile->object();
    const auto* rect = o->getComponent<RectTransform>();
    list->JumpTo((rect ? rect->anchoredPosition.y : 0) + o->localPosition.y);
}

// Shrinks the star bar back to zero over a second, so that it has a way to grow when the screen
// opens again. The running tween is killed first, as two of them would pull the same scale in
// different directions.
void LevelSelection_Manager::OnDisable() {
    if (!Filler) return;
    Tweens::Kill(Filler.get());
    Tweens::ScaleX(Filler.get(), 0, 1);
}

void LevelSelection_Manager::LayOutGrid() {
    const General_Manager* g = General_Manager::Instance;
    const GameModeData* D = Entry(g);
    // Stands in when the department has no entry, so the layout below needs no null tests.
    const GameModeData none;
    const GameModeData& dept = D ? *D : none;

    StarsTotal = static_cast<float>(StarsEarned(dept, totalLevels));
    // Three stars can be earned for each level the entry lists, so 9 levels make 27. This follows
    // the record's size, not the number of tiles shown.
    TotalLevelStars = static_cast<float>(dept.stars.size() * 3);
    SetText(EarnedStarTxt, Number(StarsTotal));
    SetText(TotalStarTxt, Number(TotalLevelStars));
    starPercentage = StarRatio(static_cast<int>(StarsTotal), static_cast<int>(TotalLevelStars));
    if (Filler) {
        Tweens::Kill(Filler.get());
        Tweens::ScaleX(Filler.get(), starPercentage, 2);
    }

    // The whole grid is first hidden and given the locked look; the next loop then shows only the
    // first totalLevels tiles. Tiles beyond that, perhaps left from an earlier layout, stay
    // hidden.
    for (LevelsUI& b : levelsUIElements) {
        if (b.levelBtn) b.levelBtn->object()->setActive(false);
        if (b.levelStatus_Img) b.levelStatus_Img->sprite = levelsLocked;
        SetActive(b.LockedLevelStarParent, true);
        SetActive(b.UnlockedLevelStarParent, false);
    }
    for (int a = 0; a < totalLevels; ++a) {
        LevelsUI& b = levelsUIElements[static_cast<size_t>(a)];
        if (!b.levelBtn) continue;
        Object* btn = b.levelBtn->object();
        btn->setActive(true);
        // The pulse on the next level loops forever, so it is stopped and the scale put back
        // before the state is read. Otherwise a tile that has since been completed would go on
        // pulsing, and a repeated layout would add a second pulse.
        Tweens::Kill(btn);
        btn->localScale = {1, 1, 1};
        const LevelTileState state = TileState(a, levelsUnlocked);
        if (state == LevelTileState::Locked) {
            b.levelBtn->interactable = false;
            if (b.levelBtn_Img) b.levelBtn_Img->sprite = levelLock_bg;
            SetText(b.levelNo_Txt, "Locked");
        } else {
            // Both open states take the complete look here; the next level to play then replaces
            // the sprites and the label.
            SetActive(b.LockedLevelStarParent, false);
            SetActive(b.UnlockedLevelStarParent, true);
            if (b.levelStatus_Img) b.levelStatus_Img->sprite = levelsPlayed;
            if (b.levelBtn_Img) b.levelBtn_Img->sprite = LevelPlayedBtnSprite;
            b.levelBtn->interactable = true;
            SetText(b.levelNo_Txt, "Complete");
            if (state == LevelTileState::NextToPlay) {
                if (b.levelStatus_Img) b.levelStatus_Img->sprite = levelToPlay;
                if (b.levelBtn_Img) b.levelBtn_Img->sprite = levelUnLock_bg;
                // Indices count from 0 and labels from 1, so tile 3 reads "Level-4".
                SetText(b.levelNo_Txt, "Level-" + std::to_string(a + 1));
                Tweens::Scale(btn, 1.2f, 0.8f).setLoops(-1, LoopType::Yoyo);
            }
        }
        for (const Ref<Image>& s : b.stars)
            if (s) s->sprite = StarUnlockedSprite;
        TemporaryStartsCount = ShownStars(dept, a);
        // Stars are lit from the left of the list, after all have been set to the unearned sprite.
        // With 2 shown, entries 0 and 1 are lit; the second bound covers a tile with fewer star
        // images than that.
        for (int k = 0; k < TemporaryStartsCount && k < static_cast<int>(b.stars.size()); ++k)
            if (b.stars[static_cast<size_t>(k)])
                b.stars[static_cast<size_t>(k)]->sprite = StarEarnedSprite;
    }
    if (g && DepartmentIconPlaceholder) {
        const int d = static_cast<int>(g->selectedMode);
        if (d >= 0 && d < static_cast<int>(Icons.size()))
            DepartmentIconPlaceholder->sprite = Icons[static_cast<size_t>(d)];
    }
}

void LevelSelection_Manager::LoadLevel(int i) {
    General_Manager* g = General_Manager::Instance;
    // With 3 levels open, indices 0 to 2 pass. The index is tested here as well, without relying
    // on the locked button being uninteractable.
    if (!g || loading_ || i < 0 || i >= totalLevels || i >= levelsUnlocked) return;
    loading_ = true;
    if (AnalyicsManager::Instance) AnalyicsManager::Instance->LogEventNoParam("On_LvL_Sel");
    // Stored before the scene change, which takes this screen away.
    g->currentLevelNo = i;
    Sound("PlayButtonClickSound");
    Ads_Manager* ads = Ads_Manager::instance;
    if (ads) {
        ads->bannerAdshowing = false;
        ads->Hide_Banner();
        ads->currentBan_pos = Position::Top;
    }
    if (UI_manager) UI_manager->ShowLoadingScreen();
    if (ads && ads->bannerBG_Bottom) ads->bannerBG_Bottom->setActive(false);
    // No interstitial is shown until M_Tutorials is set, nor without a connection or a ready ad;
    // the level then loads at once.
    if (ads && ads->IsInternetConnection() && g->SaveData.M_Tutorials &&
        ads->IsInterstitialAvialable()) {
        const bool was = ads->lvlComp;
        ads->lvlComp = !was;
        // Whichever way the break ends, the level follows once: a failed ad must not leave
        // the player on the loading screen.
        auto once = std::make_shared<bool>(false);
        // ShowAdBreak receives this lambda twice, so the flag sits behind a shared pointer; a
        // plain captured bool would let each copy load the scene once. It captures nothing of the
        // screen and therefore still works if the screen is gone.
        auto load = [once] {
            if (*once) return;
            *once = true;
            LoadGameplayScene();
        };
        ads->ShowAdBreak(was ? 0 : 1, load, load);
        return;
    }
    LoadGameplayScene();
}

void LevelSelection_Manager::WatchAdForReward() {
    Ads_Manager* ads = Ads_Manager::instance;
    // A missing ad manager counts as offline, which also selects the popup's text and picture
    // further down.
    const bool online = ads && ads->IsInternetConnection();
    if (online && ads->IsRewardedAdAvailable()) {
        const bool was = ads->rewCount;
        ads->rewCount = !was;
        // The reward may arrive after the screen has been destroyed, in which case the callback
        // does nothing.
        Ref<LevelSelection_Manager> self(this);
        ads->ShowAdBreak(
            was ? 2 : 3,
            [self] {
                if (self) self->FreeCoinsReward();
            },
            nullptr);
        return;
    }
    Popup("Oops!", online ? "No Video Avialable" : "No Internet", "Please Connect your device",
          online ? 1 : 0);
    Sound("PlayAlertSound");
}

void LevelSelection_Manager::FreeCoinsReward() {
    if (UI_manager) UI_manager->AddCoins(kFreeCoins, "Lvl_FreeCoins");
    Popup("Congratulations", "You Have Earned " + std::to_string(kFreeCoins) + " Coins:", "", 4);
    Sound("PlayRewardSound");
    log::Info("Get Coins From Mode Selection, Reward = " + std::to_string(kFreeCoins));
}

void LevelSelection_Manager::TopDownPanleDown() {
    if (!TopPanel) return;
    // The target is computed from the authored height, not the present one: a panel authored at
    // 100 goes to -350 and back to 100, even if pressed halfway.
    const float to = IsPanelActive ? panelUpY_ : panelUpY_ - kPanelDrop;
    Tweens::Kill(TopPanel.get());
    Tweens::MoveLocalY(TopPanel.get(), to, 0.5f).setEase(Ease::OutBounce);
    // Read before the flag flips, so the back button is hidden as the panel drops and returns as
    // it rises.
    if (UI_manager) UI_manager->ShowBackBtn(IsPanelActive);
    IsPanelActive = !IsPanelActive;
}

SW_REGISTER(LevelSelection_Manager)

}  // namespace sw
