// The menu scene's controller: the main menu, the top bar with the coin counter and the back
// button, the bottom bar, and every other menu screen, each made from its "UI/Canvas_..."
// resource the first time it opens and afterwards only shown and hidden. It keeps the stack
// of stacked screens for back, moves the menu camera along its row (side panels, main menu,
// one room per department), shows the shared three-line popup, adds and deducts coins for
// every menu screen, paces the interstitials of menu navigation and bursts particles under
// every tap.
//
// Sound choices where the plain rules would go wrong:
// - back with only the main menu on the stack changes nothing on screen (the press still
//   counts for ad pacing), instead of reading below the bottom of the stack;
// - a claim time that does not read as a date makes the daily reward not claimable;
// - coins only move by a positive amount, and never below zero: a deduction larger than the
//   balance is refused and reported as such, so a failed buy is never counted as a spend;
// - the bonus-level flag is cleared when the menu loads, so a bonus level left by Home does
//   not leave the next level unloaded;
// - links open only from the game's own three, named once at start.
#pragma once

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/fields.h"
#include "platform/draw/particles.h"
#include "platform/draw/render.h"
#include "platform/ui/ui_graphic.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_text.h"
#include "state/screen_stack_report.h"

namespace sw {

class General_Manager;

class MenuUI_Manager : public Behaviour, public ScreenStackReport {
    SW_COMPONENT(MenuUI_Manager)

  public:
    static void Describe(ClassBuilder<MenuUI_Manager>& c);

    static MenuUI_Manager* instance;

    // Resource paths of the screen slots.
    static constexpr const char* kModeSelection = "UI/Canvas_ModeSelection";
    static constexpr const char* kLevelSelection = "UI/Canvas_LevelSelction";
    static constexpr const char* kFreeGift = "UI/Canvas_FreeGift";
    static constexpr const char* kDailyReward = "UI/Canvas_DailyReward";
    static constexpr const char* kSettings = "UI/Canvas_Settings";
    static constexpr const char* kExit = "UI/Canvas_Exit";
    static constexpr const char* kAchievement = "UI/Canvas_Achievement";
    static constexpr const char* kCredits = "UI/Canvas_Credits";
    static constexpr const char* kPlayerProfile = "UI/Canvas_PlayerProfile";
    static constexpr const char* kShop = "UI/Canvas_Shop";
    static constexpr const char* kLoading = "UI/Canvas_Loading";
    static constexpr const char* kDoctorCustomization = "UI/Canvas_DoctorCustomization";

    General_Manager* general_Manager = nullptr;

    // Authored with the scene.
    // The menu's SoundManager; reached by its operations, which the menu screens call too.
    Ref<Behaviour> audiol_Manager;
    Ref<Object> menu_Canvas, top_canvas, BottomButtons, backBtn_obj;
    Ref<Object> Play, Home, environment, Tutorials, dailyReward_alert;
    std::vector<Ref<Object>> ModeLockedDoor;
    Ref<Camera> MainCam;
    std::vector<float> cameraXPos;
    Ref<Text> totalCoins_text;
    Ref<Object> notification_Canvas, notification_popup;
    Ref<Text> notificationTop, notificationMiddle, notificationBottom;
    Ref<Image> Notification_Image;
    std::vector<SpriteRef> Placement_Notification_Image;
    std::vector<Ref<Image>> Allbuttons;
    std::vector<SpriteRef> setImages;
    std::vector<Ref<Object>> TopButtonsAnimations;
    Vec2 startPos{}, endPos{};
    Ref<ParticleSystem> clickParticle;
    std::string rateUs_Link, more_Link, privacy_Link;

    // Screen slots: empty until first opened, then kept for the scene's life.
    Ref<Object> modeSelection_Canvas, levelSelection_Canvas, freeGift_Canvas, dailyReward_Canvas;
    Ref<Object> settings_Canvas, exit_Canvas, achievement_Canvas, credits_Canvas;
    Ref<Object> playerProfile_Canvas, shop_Canvas, loading_Canvas;
    Ref<Object> Doctor_Canvas, Shop_Canvas, GetCoins_Canvas;

    // Navigation. `temp` is authored with the main menu as its bottom entry.
    std::vector<Ref<Object>> temp;
    Ref<Object> window;
    Ref<Object> currentObj, tempItem;
    Ref<Image> prevS_Btn;
    Ref<Canvas> CM, tempCM;
    int InstertitialCount = 0;
    int quitAdLimit = 0;
    bool isInternet = false;

    // Called by the other menu screens.
    // False (nothing changes) for an amount below zero.
    bool AddCoins(int amount, const std::string& Source);
    // False (nothing changes) for an amount below zero or above the balance.
    bool DeductCoins(int amount, const std::string& item);
    void UpdateCoins();
    void ShowNotificationPanal(const std::string& TopText, const std::string& MiddleText,
                               const std::string& BottomText, const SpriteRef& imgplacvement);
    // The panel with picture `picture` of Placement_Notification_Image (none when out of range).
    void ShowNotification(const std::string& top, const std::string& middle,
                          const std::string& bottom, int picture);
    // One of the sound manager's operations; nothing without a sound manager.
    void PlaySound(const char* op);
    void CloseNotificationPanal();
    void BackBtnPressed();
    void BackFromExit();
    void Goto_LevelSelection();
    void NextDepartment(int pos);
    void PrevDepartment(int pos);
    void ShopCanvas();
    void ShowLoadingScreen();
    void ToggleBottomBtns(bool isActive);
    void ShowBackBtn(bool isActive);
    void CheckDailyrewardStatusUpdated();
    bool CheckDailyRewardAvailability() const;
    void OpenCredits();
    void Open_RateLink();
    void Open_MoreGame();
    void Open_PrivacyLink();
    void Share();
    bool IsInternetConnection();
    void ShowInterstitialAfter2Impressions();
    void IncrementInterstitialCount();
    void MoveCamera(float target);
    void MoveCameras(float target);

    // Bound to the scene's buttons.
    void Goto_ModeSelection();
    void Goto_FreeGift();
    void Goto_DailyReward();
    void Goto_Settings();
    void Goto_Exit();
    void Goto_Achievements();
    void Goto_PlayerProfile();
    void Goto_Shop();
    void Goto_RateUs();
    void DoctorCanvas();
    void GetCoinsCanvas();
    void HomeButton();
    void updateSprites(int i);
    void TopButtonsAnimation(int i);
    void ShowUTMInstertitial();

    // The names of the stacked screens, bottom first (the run's state report).
    std::vector<std::string> OpenScreenNames() const override;

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    enum class Panel { Doctor, Shop, GetCoins };
    // Fills an empty slot from its resource; false (logged) when the resource does not load.
    bool Create(Ref<Object>& slot, const char* path);
    void Push(const Ref<Object>& screen);
    void Back(bool fromExit);
    void CountForAdPacing();
    void TryAdBreak();
    void OpenSidePanel(Panel which);
    void MoveCameraTo(int index);
    bool MainMenuShowing() const;
    void StopClickParticle();
    Routine StartSequence();
};

}  // namespace sw
