// The level screen: a grid of up to nine level buttons for the selected department (locked,
// complete, or the next to play with its stars), the star total with its bar, a drop-down
// star guide and free coins for a video. Pressing an open level hands the department and the
// level to the gameplay scene, shows the loading screen, an interstitial when one is due, and
// loads the gameplay scene.
//
// Where the plain rules would go wrong:
// - the star ratio is 0 for a department without stars to earn, never a division by zero,
//   and stars are counted as the grid shows them (0 to 3, none for a level the record lacks);
// - only an open level loads, and only once: a second press while the first loads, or a press
//   on a locked level, does nothing;
// - the gameplay scene loads whether the interstitial before it closes or fails;
// - the drop-down panel moves between two fixed places, so presses during its move never
//   leave it drifting.
#pragma once

#include <string>
#include <vector>

#include "menu/levels_ui.h"
#include "platform/core/behaviour.h"
#include "platform/data/resources.h"
#include "platform/ui/ui_graphic.h"
#include "platform/ui/ui_text.h"
#include "ui/vertical_ui_scroller.h"

namespace sw {

class MenuUI_Manager;

class LevelSelection_Manager : public Behaviour {
    SW_COMPONENT(LevelSelection_Manager)

  public:
    static void Describe(ClassBuilder<LevelSelection_Manager>& c);

    static constexpr int kGameplayScene = 2;
    static constexpr int kFreeCoins = 500;
    static constexpr float kPanelDrop = 450;

    static LevelSelection_Manager* instance;

    // Authored with the screen.
    std::vector<LevelsUI> levelsUIElements;
    SpriteRef levelToPlay, levelsPlayed, levelsLocked;
    SpriteRef levelUnLock_bg, levelLock_bg, LevelPlayedBtnSprite;
    SpriteRef StarUnlockedSprite, StarEarnedSprite;
    std::vector<SpriteRef> Icons;
    Ref<Image> DepartmentIconPlaceholder;
    Ref<Text> CurrentLeveName, EarnedStarTxt, TotalStarTxt;
    Ref<Object> Filler;
    Ref<Object> L_Tutorials;
    // The scrolled list of tiles; it opens at the newest open level.
    Ref<VerticalUIScroller> LevelList;
    Ref<Object> TopPanel;
    bool IsPanelActive = false;

    // Screen state.
    int levelsUnlocked = 0;
    int totalLevels = 0;
    float StarsTotal = 0, TotalLevelStars = 0, starPercentage = 0;
    int TemporaryStartsCount = 0;

    // Bound to the screen's buttons.
    void LoadLevel(int i);
    void WatchAdForReward();
    void TopDownPanleDown();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void LayOutGrid();
    void ScrollToNewestLevel();
    void FreeCoinsReward();
    void Popup(const std::string& top, const std::string& middle, const std::string& bottom,
               int picture);
    void Sound(const char* op);

    MenuUI_Manager* UI_manager = nullptr;
    float panelUpY_ = 0;
    bool loading_ = false;
};

}  // namespace sw
