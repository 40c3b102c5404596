// The gameplay scene's screens: the description screen with its ten-second countdown, the
// gameplay screen (timer, notice bar, step progress bar, fades, pause button), pause, fail,
// the level-complete screen with its reward page, the loading overlay and the ways out of
// the scene (restart, home, next, skip).
//
// The phone's back key pauses a running level and resumes a paused one; it does nothing on
// the other screens. Losing focus pauses a running level (a pause that neither counts towards
// nor shows the pause interstitial), and while the app is in the background game time stands
// still. The rewards themselves are decided in state/level_result.h; this class shows them.
//
// Leaving for the menu needs a scene named "Menu" in the build; without one the player is
// told ("Oops!" / "Try Again Later") and stays on the screen they were on. A level asset
// that does not load shows the same message over the fail screen; its Okay takes the player
// back to the department's level selection. A break the menu waits for (home from the
// pause screen) goes on to the menu however it ends, and also when its answer never comes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/scene.h"
#include "platform/draw/particles.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_graphic.h"
#include "platform/ui/ui_text.h"
#include "state/level_result.h"

namespace sw {

class GameManager;
class Level_Manager;
class RateUS;

class GP_UI_Manager : public Behaviour {
    SW_COMPONENT(GP_UI_Manager)

  public:
    static void Describe(ClassBuilder<GP_UI_Manager>& c);

    static GP_UI_Manager* instance;

    Ref<GameManager> gameManager;
    Ref<Object> description_Canvas, gamePlay_Canvas, pasue_Canvas, complete_Canvas;
    Ref<Object> ModeCompleted, fail_Canvas, loading_Canvas;
    Ref<Object> eventSystem;
    Ref<Text> mins_txt, sec_txt;
    Ref<Image> Fade_Img;
    Ref<Text> description_txt;
    Ref<Text> Notice_Txt;
    Ref<Object> NoticeBar;
    Vec2 startPos_noticeBar{};
    Ref<Text> DepartmentNameInstructionText, DepartmentNameCompleteText;
    Ref<Object> StepProgressObj;
    Ref<Image> ToolImage, filler;
    float UI_fadeDelay = 0.5f;
    // How far the screen fade covers the screen at its height (1: hidden).
    float FadePeakAlpha = 0.35f;
    float FadeTime = 1.5f;
    int PauseAdLimited = 0;
    Ref<Object> GamePauseRestartBtn;
    Ref<Object> PauseButton;
    Ref<Image> DoctorSelectionScreen;
    std::vector<SpriteRef> DoctorsImages;
    Ref<Image> GamePlayerDoctorImage;
    std::vector<SpriteRef> DoctorsImages_s;
    Ref<Object> G_Tutorial;
    Ref<Text> dt;
    int counter = 10;
    Ref<Object> ad_onPause;
    std::shared_ptr<AsyncOperation> asyncOperation;

    // Level completion.
    Ref<Object> taskListPanel, completePanel;
    Ref<Text> completeMsg_txt, patientName_txt, deptName_txt;
    Ref<Text> task1_txt, task2_txt, task3_txt, task4_txt;
    // Rows after the fourth, for levels with more tasks.
    std::vector<Ref<Text>> extraTask_txts;
    // One tick per task row, in row order: hidden until the page shows, then ticked one by
    // one with the tick sounds.
    std::vector<Ref<Object>> taskTicks;
    Ref<Text> rewardCoin_txt, LevelRewardTxt, PerformanceRewardTxt, BonusRewardTxt, _2XBonusTxt;
    Ref<Button> _2XBonusBtn;
    // The reward page's bonus-level buttons, offered on a department's last level only.
    Ref<Object> BonusLevelButtons;
    std::vector<std::string> patientsName, CompleteMsgs;
    std::vector<Ref<ParticleSystem>> starsLC;
    std::vector<Ref<Object>> stars, starShineLC;
    std::vector<SpriteRef> CompleteVariations;
    Ref<Image> CompletePanelIMAge;
    Ref<ParticleSystem> CONFETTISwINNING;
    int CalculatedTime = 0;
    int performanceReward = 0, bonusReward = 0;
    Ref<Button> SkipLevelButton, SkipLevelButtonOnPause;
    Ref<RateUS> RateApi;
    Ref<Object> rateUs_Canvas;
    int countStart = 0;
    int CurrentIndex = 0;
    bool IsUserRateUs = false;

    // Power-ups. The bar's buttons, the pre-level toggles (0 C Speed, 1 Ample Ticks,
    // 2 Deep Pockets) with their counts, ticks and buy buttons, the 15-s timer bar (pictures
    // 0 Ample Ticks, 1 C Speed) and the tutorial's pieces.
    Ref<Button> DeepPocketsBarButton, AmpleTicksBarButton, C_SpeedBarButton;
    Ref<Object> InstructionNotEnoughPowerupsPanel;
    Ref<Text> DeepPocketTextCount, AmpleCount, C_SpeedCount;
    Ref<Object> ClockImage, ClockAnimationImage;
    Ref<Object> SuccesfullyPurchasePowerUps;
    Ref<Object> BottomBarStartButton;
    Ref<Object> HandObjectONInstructionPanel, InstructionsPanelPowerups;
    Ref<Object> TopImageForPowerupsTutorials;
    std::vector<Ref<Button>> InstructionsScreenPowerupsButtons;
    Ref<Button> AmpleTickPurchaseBtn, DeepPocketPurchaseBtn, C_SpeedPurchaseBtn;
    Ref<Object> Ample_TickImage, DeepPocket_TickImage, C_Speed_TickImage;
    bool C_Speed_Bool = false, Ample_Bool = false, Deep_Pocket_Bool = false;
    // Reserved for this level. A reservation of Ample Ticks or C Speed is held here, not
    // taken from the record: the count shown leaves it out, a use on the bar spends it, and
    // however the level ends (a kill included) an unused one was never spent.
    bool Is_CSpeed_Used = false, Is_Ample_Used = false, Is_DeepPocket_Used = false;
    Ref<Object> GamePlayTutorialForPowerup;
    Ref<Object> GameplayPowerupsBg;
    bool IsPanelActive = false;
    Ref<Object> GameplayTutorialsPowerupsChildPanel;
    Ref<Object> PowerupSliderBar;
    Ref<Text> powerupcounting;
    int countdownpowerup = 15;
    Ref<Image> sliderimage;
    Vec3 PS_SP{};
    std::vector<Ref<Object>> powerupImages;
    Ref<Object> IconPowerupSlideButton;
    Ref<Object> Arrow;
    Color DeepPockettickImageColor{1, 0.85f, 0.3f, 1};
    Color DeepPocketDefaultColor{1, 1, 1, 1};
    Ref<Image> DeepPocketImage;
    Ref<Object> SecondPowerupUsageHand;
    // How far the power-up bar and the tutorial panel slide.
    float PowerupSlide = 247;

    // The failure message ("Oops!" / "Try Again Later") with its close button.
    Ref<Object> message_Canvas;

    // Called by the level and its steps.
    void SetTimerText(float min, float sec);
    void GameFail();
    void ShowNotice(const std::string& Note);
    void DisableNotice();
    // amount 0 to 1; a fill that is not a number (an empty range) shows full.
    void FillProgressBar(float amount);
    void ResetProgressBar();
    void ShowFadeImg(float delay);
    void ShowFadeForCameraZoom();
    void SetLevelStartDescription(const std::string& msg, int p_id, int e_id);
    void GameComplete();

    // Buttons.
    void StartButton_Pressed();
    void Paused();
    void Resume();
    void Restart();
    void Home();
    void BackPause();
    void Close_MC();
    void SkipLevel();
    void GiveReward();
    void OkayButtonPressed();
    void ShowPauseButton();
    // A bonus level took the finished level's place: the complete screen goes and the bonus
    // level starts as a level does, at its description screen.
    void BonusLevelStarted();
    void GiveDoubleReward();
    void DoubleRewardGiven();
    void Next();
    void BackToCOmpleteFromPopUp();
    void Goto_RateUs();
    void CloseMessage();

    // Counts one credit of coins up on the reward page (the record already holds it).
    void ShowCoinsReward(const CoinCredit& credit);
    std::string ShowRandomCompletemsg();
    void SetStarsOnLevelCompletePanel(int starsCount);
    void StartActive(int activeStars);

    // Power-ups.
    void OnClick_C_Speed();
    void OnClick_Ample_Tick();
    void OnClick_Deep_Pocket();
    void onStartDeepPocketUsed();
    void SlidePowerups();
    void SliderPowerup(int poweruptype);
    void ResetSliderPowerup();
    void PowerUpsButttonClickable(int CheckButton);
    void SecondLevelGamePowerupsUsage();
    void SetPowerupsPurchasing();
    // Every count label from the record and this level's reservations.
    void ShowPowerupCounts();
    // The toggle at index i (0 C Speed, 1 Ample Ticks, 2 Deep Pockets) pressable or not.
    void SetToggleClickable(int i, bool on);
    // Play starts: which bar buttons this level offers.
    void PowerupsAtPlayStart();

    // The level asset did not load: nothing to play here.
    void LevelNotFound();

    // The player has completed, failed or left: the screens then ignore the other ways out.
    bool leaving() const { return leaving_; }

    // Unscaled seconds with no full-screen ad up after which a break that a scene change
    // waits for counts as never answering.
    static constexpr double kAdAnswerTimeout = 10;

    // Whether a level is being played right now: started, not paused, not over.
    bool IsPlaying() const;

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

  private:
    void PowerupsAtSceneStart();
    void PowerupSecondTick();
    static void SetButton(const Ref<Button>& b, bool on);
    void ReserveToggle(bool& selected, bool& reserved, int owned, const Ref<Object>& tick);
    void CountDownTick();
    void PauseLevel(bool byPlayer);
    void ShowCompletedTasks(const Level_Manager* level);
    void AutomaticStart();
    void StarReveal();
    void SetSkipButtons();
    void ShowCompleteScreen(float interstitialDelay);
    void CompletionInterstitial();
    void RunInterstitialBreak(int index);
    bool RunRewardedBreak(void (GP_UI_Manager::*success)());
    void LeaveTo(int buildIndex);
    bool LeaveToMenu();
    void ShowMessage();
    void HideAds(bool showLargeBanner);
    void ShowTopBanner();
    void ButtonClick();
    void CountLabel(const Ref<Text>& label, int value, float delay);
    bool Internet() const;
    bool InterstitialReady() const;
    bool RewardedReady() const;
    bool isTest() const;
    Routine ScreenFlow();
    Routine FailRoutine();
    Routine CompleteRoutine();
    Routine NextRoutine();
    Routine TickTasks();
    // Goes on to the menu when the pause break's answer never comes.
    Routine AwaitAdAnswer();
    bool FullScreenAdShowing() const;
    bool leaving_ = false;
    bool nextPressed_ = false;
    bool starRevealStarted_ = false;
    // The description screen's count as authored, for a bonus level's own start.
    int descriptionCount_ = 10;
    static constexpr float kAutomaticStartAfter = 10;
    int tasksShown_ = 0;
    // The time scale from before the app went to the background.
    float scaleBeforeBackground_ = 1;
    bool inBackground_ = false;
};

}  // namespace sw
