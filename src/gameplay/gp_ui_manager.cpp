/*
 * Runs the level scene's pages from the description countdown through play and pause to the
 * complete or fail page, and the ways out to a restart, another level or the menu. OnEnable and
 * Start set the timers and the opening routine going, StartButton_Pressed hands over to
 * GameManager::LoadLevel, and GameComplete or GameFail later bring up their pages through routines
 * and named timers. The pages share the manager's halted flag, the time scale and leaving_, which
 * stops a second scene load. Progress and coins live in General_Manager's SaveData, written to
 * disk when a level is won and when the player moves on.
 */
#include "gameplay/gp_ui_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "gameplay/game_manager.h"
#include "gameplay/sounds_gp.h"
#include "menu/achivement_stats.h"
#include "platform/core/engine.h"
#include "platform/core/fields.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/data/resources.h"
#include "platform/services/ad_overlay.h"
#include "platform/time/time.h"
#include "platform/time/tween.h"
#include "procedure/level_manager.h"
#include "services/ads_manager.h"
#include "services/analyics_manager.h"
#include "services/attribution_manager.h"
#include "services/mediation_ads_controller.h"
#include "startup/rate_us.h"
#include "state/general_manager.h"
#include "state/level_result.h"

namespace sw {

// Null until Start has run, and again once the screen that holds it is destroyed.
GP_UI_Manager* GP_UI_Manager::instance = nullptr;

namespace {

constexpr const char* kMenuScene = "Menu";
constexpr const char* kGameplayScene = "Gameplay";
// Build index used for the next level when no scene is found under kGameplayScene.
constexpr int kGameplayIndex = 2;
constexpr const char* kRatePanel = "UI/Canvas_RateusInGame";
constexpr const char* kTimesUp = "Time's up!";
constexpr const char* kStartingIn = "Starting in ";
// How long the screen fade takes to reach its peak; it is part of the hold before it clears.
constexpr float kFadeIn = 0.15f;
// Ticks on the complete page, in step with the tick sounds.
constexpr float kTickEvery = 0.25f;

General_Manager* G() {
    return General_Manager::Instance;
}

AnalyicsManager* Analytics() {
    return AnalyicsManager::Instance;
}

// The chosen department's progress, or null when the record has no such entry.
GameModeData* Department(int d) {
    // Out-of-range indexes give null, so callers can ask for d + 1 beyond the last department
    // without a test of their own. The pointer leads into the vector in SaveData and must not be
    // kept over anything that resizes it.
    General_Manager* g = G();
    if (!g || d < 0 || d >= static_cast<int>(g->SaveData.gameMode_Data.size())) return nullptr;
    return &g->SaveData.gameMode_Data[static_cast<size_t>(d)];
}

// Entry for level n of department d. The department and its level list are checked separately,
// since a department may hold fewer levels than the number asked for.
Mode* OnceEvent(int d, int n) {
    General_Manager* g = G();
    if (!g || d < 0 || n < 0 || d >= static_cast<int>(g->SaveData.OnceEvent.size())) return nullptr;
    auto& lvl = g->SaveData.OnceEvent[static_cast<size_t>(d)].Lvl;
    return n < static_cast<int>(lvl.size()) ? &lvl[static_cast<size_t>(n)] : nullptr;
}

// Skips an unset reference, so an optional part of the scene needs no test at the call.
void SetActive(const Ref<Object>& o, bool on) {
    if (o) o->setActive(on);
}

void SetText(const Ref<Text>& t, const std::string& s) {
    if (t) t->text = s;
}

// A whole number of at least two digits ("00" format).
std::string TwoDigits(float v) {
    // lround goes to the nearest whole number, so 6.5 becomes 07, while 123 keeps its three
    // digits.
    char buf[24];
    std::snprintf(buf, sizeof buf, "%02ld", std::lround(v));
    return buf;
}

// The shortest decimal text that reads back as the same float.
std::string FloatText(float v) {
    char buf[32];
    // Adds one significant digit at a time until the text parses back to the same value: 0.1f
    // already stops at the first, as 0.1. Nine digits are enough for any finite float. NaN never
    // equals itself, so it simply runs through all nine.
    for (int p = 1; p <= 9; ++p) {
        std::snprintf(buf, sizeof buf, "%.*g", p, static_cast<double>(v));
        if (std::strtof(buf, nullptr) == v) break;
    }
    return buf;
}

}  // namespace

// The timers below find their methods by text, and each name they use is registered here with op.
// When a method is renamed, its entry here and the strings given to Invoke, InvokeRepeating and
// CancelInvoke have to change together.
void GP_UI_Manager::Describe(ClassBuilder<GP_UI_Manager>& c) {
    c.base<Behaviour>();
    c.field<&GP_UI_Manager::description_Canvas>("description_Canvas");
    c.field<&GP_UI_Manager::gamePlay_Canvas>("gamePlay_Canvas");
    c.field<&GP_UI_Manager::pasue_Canvas>("pasue_Canvas");
    c.field<&GP_UI_Manager::complete_Canvas>("complete_Canvas");
    c.field<&GP_UI_Manager::ModeCompleted>("ModeCompleted");
    c.field<&GP_UI_Manager::fail_Canvas>("fail_Canvas");
    c.field<&GP_UI_Manager::loading_Canvas>("loading_Canvas");
    c.field<&GP_UI_Manager::eventSystem>("eventSystem");
    c.field<&GP_UI_Manager::mins_txt>("mins_txt");
    c.field<&GP_UI_Manager::sec_txt>("sec_txt");
    c.field<&GP_UI_Manager::Fade_Img>("Fade_Img");
    c.field<&GP_UI_Manager::description_txt>("description_txt");
    c.field<&GP_UI_Manager::Notice_Txt>("Notice_Txt");
    c.field<&GP_UI_Manager::NoticeBar>("NoticeBar");
    c.field<&GP_UI_Manager::startPos_noticeBar>("startPos_noticeBar");
    c.field<&GP_UI_Manager::DepartmentNameInstructionText>("DepartmentNameInstructionText");
    c.field<&GP_UI_Manager::DepartmentNameCompleteText>("DepartmentNameCompleteText");
    c.field<&GP_UI_Manager::StepProgressObj>("StepProgressObj");
    c.field<&GP_UI_Manager::ToolImage>("ToolImage");
    c.field<&GP_UI_Manager::filler>("filler");
    c.field<&GP_UI_Manager::UI_fadeDelay>("UI_fadeDelay");
    c.field<&GP_UI_Manager::FadePeakAlpha>("FadePeakAlpha");
    c.field<&GP_UI_Manager::FadeTime>("FadeTime");
    c.field<&GP_UI_Manager::PauseAdLimited>("PauseAdLimited");
    c.field<&GP_UI_Manager::GamePauseRestartBtn>("GamePauseRestartBtn");
    c.field<&GP_UI_Manager::PauseButton>("PauseButton");
    c.field<&GP_UI_Manager::DoctorSelectionScreen>("DoctorSelectionScreen");
    c.field<&GP_UI_Manager::DoctorsImages>("DoctorsImages");
    c.field<&GP_UI_Manager::GamePlayerDoctorImage>("GamePlayerDoctorImage");
    c.field<&GP_UI_Manager::DoctorsImages_s>("DoctorsImages_s");
    c.field<&GP_UI_Manager::G_Tutorial>("G_Tutorial");
    c.field<&GP_UI_Manager::dt>("dt");
    c.field<&GP_UI_Manager::counter>("counter");
    c.field<&GP_UI_Manager::ad_onPause>("ad_onPause");
    c.field<&GP_UI_Manager::taskListPanel>("taskListPanel");
    c.field<&GP_UI_Manager::completePanel>("completePanel");
    c.field<&GP_UI_Manager::completeMsg_txt>("completeMsg_txt");
    c.field<&GP_UI_Manager::patientName_txt>("patientName_txt");
    c.field<&GP_UI_Manager::deptName_txt>("deptName_txt");
    c.field<&GP_UI_Manager::task1_txt>("task1_txt");
    c.field<&GP_UI_Manager::task2_txt>("task2_txt");
    c.field<&GP_UI_Manager::task3_txt>("task3_txt");
    c.field<&GP_UI_Manager::task4_txt>("task4_txt");
    c.field<&GP_UI_Manager::extraTask_txts>("extraTask_txts");
    c.field<&GP_UI_Manager::taskTicks>("taskTicks");
    c.field<&GP_UI_Manager::rewardCoin_txt>("rewardCoin_txt");
    c.field<&GP_UI_Manager::LevelRewardTxt>("LevelRewardTxt");
    c.field<&GP_UI_Manager::PerformanceRewardTxt>("PerformanceRewardTxt");
    c.field<&GP_UI_Manager::BonusRewardTxt>("BonusRewardTxt");
    c.field<&GP_UI_Manager::_2XBonusTxt>("_2XBonusTxt");
    c.field<&GP_UI_Manager::_2XBonusBtn>("_2XBonusBtn");
    c.field<&GP_UI_Manager::BonusLevelButtons>("BonusLevelButtons");
    c.field<&GP_UI_Manager::patientsName>("patientsName");
    c.field<&GP_UI_Manager::CompleteMsgs>("CompleteMsgs");
    c.field<&GP_UI_Manager::starsLC>("starsLC");
    c.field<&GP_UI_Manager::stars>("stars");
    c.field<&GP_UI_Manager::starShineLC>("starShineLC");
    c.field<&GP_UI_Manager::CompleteVariations>("CompleteVariations");
    c.field<&GP_UI_Manager::CompletePanelIMAge>("CompletePanelIMAge");
    c.field<&GP_UI_Manager::CONFETTISwINNING>("CONFETTISwINNING");
    c.field<&GP_UI_Manager::SkipLevelButton>("SkipLevelButton");
    c.field<&GP_UI_Manager::SkipLevelButtonOnPause>("SkipLevelButtonOnPause");
    c.field<&GP_UI_Manager::RateApi>("RateApi");
    c.field<&GP_UI_Manager::rateUs_Canvas>("rateUs_Canvas");
    c.field<&GP_UI_Manager::message_Canvas>("message_Canvas");
    c.op<&GP_UI_Manager::DisableNotice>("DisableNotice");
    c.op<&GP_UI_Manager::ResetProgressBar>("ResetProgressBar");
    c.op<&GP_UI_Manager::ShowFadeForCameraZoom>("ShowFadeForCameraZoom");
    c.op<&GP_UI_Manager::GameComplete>("GameComplete");
    c.op<&GP_UI_Manager::GameFail>("GameFail");
    c.op<&GP_UI_Manager::StartButton_Pressed>("StartButton_Pressed");
    c.op<&GP_UI_Manager::Paused>("Paused");
    c.op<&GP_UI_Manager::Resume>("Resume");
    c.op<&GP_UI_Manager::Restart>("Restart");
    c.op<&GP_UI_Manager::Home>("Home");
    c.op<&GP_UI_Manager::BackPause>("BackPause");
    c.op<&GP_UI_Manager::Close_MC>("Close_MC");
    c.op<&GP_UI_Manager::SkipLevel>("SkipLevel");
    c.op<&GP_UI_Manager::GiveReward>("GiveReward");
    c.op<&GP_UI_Manager::OkayButtonPressed>("OkayButtonPressed");
    c.op<&GP_UI_Manager::GiveDoubleReward>("GiveDoubleReward");
    c.op<&GP_UI_Manager::DoubleRewardGiven>("DoubleRewardGiven");
    c.op<&GP_UI_Manager::Next>("Next");
    c.op<&GP_UI_Manager::BackToCOmpleteFromPopUp>("BackToCOmpleteFromPopUp");
    c.op<&GP_UI_Manager::Goto_RateUs>("Goto_RateUs");
    c.op<&GP_UI_Manager::CloseMessage>("CloseMessage");
    c.op<&GP_UI_Manager::SetStarsOnLevelCompletePanel>("SetStarsOnLevelCompletePanel");
    c.op<&GP_UI_Manager::StartActive>("StartActive");
    c.op<&GP_UI_Manager::CountDownTick>("CountDownTick");
    c.op<&GP_UI_Manager::AutomaticStart>("AutomaticStart");
    c.op<&GP_UI_Manager::StarReveal>("StarReveal");
    c.op<&GP_UI_Manager::CompletionInterstitial>("CompletionInterstitial");
    c.op<&GP_UI_Manager::ShowPauseButton>("ShowPauseButton");
    c.field<&GP_UI_Manager::DeepPocketsBarButton>("DeepPocketsBarButton");
    c.field<&GP_UI_Manager::AmpleTicksBarButton>("AmpleTicksBarButton");
    c.field<&GP_UI_Manager::C_SpeedBarButton>("C_SpeedBarButton");
    c.field<&GP_UI_Manager::InstructionNotEnoughPowerupsPanel>("InstructionNotEnoughPowerupsPanel");
    c.field<&GP_UI_Manager::DeepPocketTextCount>("DeepPocketTextCount");
    c.field<&GP_UI_Manager::AmpleCount>("AmpleCount");
    c.field<&GP_UI_Manager::C_SpeedCount>("C_SpeedCount");
    c.field<&GP_UI_Manager::ClockImage>("ClockImage");
    c.field<&GP_UI_Manager::ClockAnimationImage>("ClockAnimationImage");
    c.field<&GP_UI_Manager::SuccesfullyPurchasePowerUps>("SuccesfullyPurchasePowerUps");
    c.field<&GP_UI_Manager::BottomBarStartButton>("BottomBarStartButton");
    c.field<&GP_UI_Manager::HandObjectONInstructionPanel>("HandObjectONInstructionPanel");
    c.field<&GP_UI_Manager::InstructionsPanelPowerups>("InstructionsPanelPowerups");
    c.field<&GP_UI_Manager::TopImageForPowerupsTutorials>("TopImageForPowerupsTutorials");
    c.field<&GP_UI_Manager::InstructionsScreenPowerupsButtons>("InstructionsScreenPowerupsButtons");
    c.field<&GP_UI_Manager::AmpleTickPurchaseBtn>("AmpleTickPurchaseBtn");
    c.field<&GP_UI_Manager::DeepPocketPurchaseBtn>("DeepPocketPurchaseBtn");
    c.field<&GP_UI_Manager::C_SpeedPurchaseBtn>("C_SpeedPurchaseBtn");
    c.field<&GP_UI_Manager::Ample_TickImage>("Ample_TickImage");
    c.field<&GP_UI_Manager::DeepPocket_TickImage>("DeepPocket_TickImage");
    c.field<&GP_UI_Manager::C_Speed_TickImage>("C_Speed_TickImage");
    c.field<&GP_UI_Manager::GamePlayTutorialForPowerup>("GamePlayTutorialForPowerup");
    c.field<&GP_UI_Manager::GameplayPowerupsBg>("GameplayPowerupsBg");
    c.field<&GP_UI_Manager::GameplayTutorialsPowerupsChildPanel>(
        "GameplayTutorialsPowerupsChildPanel");
    c.field<&GP_UI_Manager::PowerupSliderBar>("PowerupSliderBar");
    c.field<&GP_UI_Manager::powerupcounting>("powerupcounting");
    c.field<&GP_UI_Manager::countdownpowerup>("countdownpowerup");
    c.field<&GP_UI_Manager::sliderimage>("sliderimage");
    c.field<&GP_UI_Manager::powerupImages>("powerupImages");
    c.field<&GP_UI_Manager::IconPowerupSlideButton>("IconPowerupSlideButton");
    c.field<&GP_UI_Manager::Arrow>("Arrow");
    c.field<&GP_UI_Manager::DeepPockettickImageColor>("DeepPockettickImageColor");
    c.field<&GP_UI_Manager::DeepPocketDefaultColor>("DeepPocketDefaultColor");
    c.field<&GP_UI_Manager::DeepPocketImage>("DeepPocketImage");
    c.field<&GP_UI_Manager::SecondPowerupUsageHand>("SecondPowerupUsageHand");
    c.field<&GP_UI_Manager::PowerupSlide>("PowerupSlide");
    c.field<&GP_UI_Manager::IsPanelActive>("IsPanelActive");
    c.op<&GP_UI_Manager::OnClick_C_Speed>("OnClick_C_Speed");
    c.op<&GP_UI_Manager::OnClick_Ample_Tick>("OnClick_Ample_Tick");
    c.op<&GP_UI_Manager::OnClick_Deep_Pocket>("OnClick_Deep_Pocket");
    c.op<&GP_UI_Manager::onStartDeepPocketUsed>("onStartDeepPocketUsed");
    c.op<&GP_UI_Manager::SlidePowerups>("SlidePowerups");
    c.op<&GP_UI_Manager::SliderPowerup>("SliderPowerup");
    c.op<&GP_UI_Manager::ResetSliderPowerup>("ResetSliderPowerup");
    c.op<&GP_UI_Manager::PowerUpsButttonClickable>("PowerUpsButttonClickable");
    c.op<&GP_UI_Manager::SecondLevelGamePowerupsUsage>("SecondLevelGamePowerupsUsage");
    c.op<&GP_UI_Manager::SetPowerupsPurchasing>("SetPowerupsPurchasing");
    c.op<&GP_UI_Manager::PowerupSecondTick>("PowerupSecondTick");
}

// ---- services ----

bool GP_UI_Manager::isTest() const {
    // Without a game manager the level counts as a normal one.
    return gameManager && gameManager->isTestMode;
}

// Also false when there is no ads manager, so callers treat a lack of network and a lack of ad
// service alike.
bool GP_UI_Manager::Internet() const {
    return Ads_Manager::instance && Ads_Manager::instance->IsInternetConnection();
}

bool GP_UI_Manager::InterstitialReady() const {
    Ads_Manager* ads = Ads_Manager::instance;
    return ads && ads->mediation_ct && ads->mediation_ct->Is_Int_Avail();
}

bool GP_UI_Manager::RewardedReady() const {
    Ads_Manager* ads = Ads_Manager::instance;
    return ads && ads->mediation_ct && ads->mediation_ct->Is_Rew_Avail();
}

void GP_UI_Manager::RunInterstitialBreak(int index) {
    Ads_Manager* ads = Ads_Manager::instance;
    // The pacing flag first: asking the system about the network is the costly check.
    if (!ads || !ads->isAdAvailableToWatch || !Internet() || !InterstitialReady()) return;
    // A negative index asks for slots 1 and 0 in turn. lvlComp flips before it is read, so from
    // false the first call uses 1 and the next 0. The flip sits after the checks above, so a break
    // that cannot be shown does not use up a turn.
    if (index < 0) {
        ads->lvlComp = !ads->lvlComp;
        index = ads->lvlComp ? 1 : 0;
    }
    ads->ShowAdBreak(index, nullptr, nullptr);
}

// Asks for a rewarded video and has the given method called on this screen when it succeeds. False
// means no break was started and the method will not run; true only means the break was asked for,
// not that the reward will come.
bool GP_UI_Manager::RunRewardedBreak(void (GP_UI_Manager::*success)()) {
    Ads_Manager* ads = Ads_Manager::instance;
    if (!ads || !Internet() || !RewardedReady()) return false;
    // Alternates the two rewarded slots: from false the first video uses index 3 and the next one
    // 2.
    ads->rewCount = !ads->rewCount;
    // The reward arrives after the video; by then this scene may be gone.
    Ref<GP_UI_Manager> self(this);
    ads->ShowAdBreak(
        ads->rewCount ? 3 : 2,
        [self, success] {
            if (GP_UI_Manager* ui = self.get()) (ui->*success)();
        },
        nullptr);
    return true;
}

// Hides the small banner whatever the argument, then shows or hides the large one. The pause,
// complete and fail pages pass true; the start of a level and the ways out of the scene pass
// false.
void GP_UI_Manager::HideAds(bool showLargeBanner) {
    Ads_Manager* ads = Ads_Manager::instance;
    if (!ads) return;
    ads->Hide_Banner();
    if (!ads->mediation_ct) return;
    if (showLargeBanner)
        ads->mediation_ct->ShowLargeBanner();
    else
        ads->mediation_ct->HideLargeBanner(false);
}

// Flag and banner go together: the pause, complete and fail pages lower the flag before they call
// HideAds.
void GP_UI_Manager::ShowTopBanner() {
    if (Ads_Manager* ads = Ads_Manager::instance) {
        ads->bannerAdshowing = true;
        ads->Show_TopBanner();
    }
}

void GP_UI_Manager::ButtonClick() {
    if (Sounds_GP::instance) Sounds_GP::instance->PlayButtonClickSound();
}

// ---- scene start ----

void GP_UI_Manager::OnEnable() {
    gameManager = GameManager::Instance;
    SetSkipButtons();
    if (General_Manager* g = G()) {
        // The mode doubles as the index into both picture lists. A mode beyond the end of a list
        // leaves the picture the scene came with.
        const auto m = static_cast<size_t>(g->selectedMode);
        if (DoctorSelectionScreen && m < DoctorsImages.size())
            DoctorSelectionScreen->sprite = DoctorsImages[m];
        if (GamePlayerDoctorImage && m < DoctorsImages_s.size())
            GamePlayerDoctorImage->sprite = DoctorsImages_s[m];
    }
    // Keeps the full length of the countdown, because CountDownTick uses counter up and
    // BonusLevelStarted needs to begin again from the same value.
    descriptionCount_ = counter;
    // Ticks once straight away so the text is right before the first second has passed. This tick
    // already takes one off: a counter of 6 shows 5 at once and 4 a second later.
    CountDownTick();
    InvokeRepeating("CountDownTick", 1, 1);
    // The start hangs on this timer and not on the countdown reaching 0, so a change to one of the
    // two lengths calls for a look at the other.
    Invoke("AutomaticStart", kAutomaticStartAfter);
    // ScreenFlow brings the button back after its two second wait.
    SetActive(PauseButton, false);
}

// Offers the skip only on the newest opened level of a department up to BRAIN. Levels are numbered
// from 0 while levelsUnlocked is a count, so level 3 qualifies when exactly 4 are unlocked. Level
// 9 is left out once the following department is open.
void GP_UI_Manager::SetSkipButtons() {
    bool on = false;
    if (General_Manager* g = G()) {
        const int d = static_cast<int>(g->selectedMode);
        const int n = g->currentLevelNo;
        const GameModeData* D = Department(d);
        const GameModeData* next = Department(d + 1);
        on = D && D->levelsUnlocked == n + 1 && d <= static_cast<int>(GameModes::BRAIN) &&
             !(n == 9 && next && next->isUnlocked);
    }
    for (const Ref<Button>& b : {SkipLevelButton, SkipLevelButtonOnPause}) {
        if (!b) continue;
        b->object()->setActive(on);
        b->interactable = on;
    }
}

// Counts down to 0 and stays there: the tick that would reach -1 puts the counter back to 0 and
// ends the repetition, while the text remains until the description closes.
void GP_UI_Manager::CountDownTick() {
    counter -= 1;
    if (counter < 0) {
        counter = 0;
        CancelInvoke("CountDownTick");
    }
    SetText(dt, kStartingIn + std::to_string(counter));
}

// Does nothing when the description is no longer on screen, so a level already under way is not
// loaded a second time.
void GP_UI_Manager::AutomaticStart() {
    if (description_Canvas && description_Canvas->activeSelf()) StartButton_Pressed();
}

void GP_UI_Manager::Start() {
    instance = this;
    PowerupsAtSceneStart();
    StartRoutine(ScreenFlow());
}

// Takes the scene from its opening to running play: names, tutorial and veil at once, then after
// two seconds the banner, the pause button and the start reports.
Routine GP_UI_Manager::ScreenFlow() {
    HideAds(false);
    General_Manager* g = G();
    if (!isTest() && g) {
        SetText(DepartmentNameInstructionText, GameModesName(g->selectedMode));
        SetText(DepartmentNameCompleteText, GameModesName(g->selectedMode));
    }
    // The tutorial appears only while M_Tutorials is false in the save. This routine or
    // StartButton_Pressed sets it, whichever gets there first.
    if (g && !g->SaveData.M_Tutorials) SetActive(G_Tutorial, true);
    ShowFadeImg(UI_fadeDelay);
    // A level that could not be found ends the flow here, before the banner, the pause button and
    // the level_start report.
    if (gameManager && !gameManager->missingLevelPath.empty()) {
        LevelNotFound();
        co_return;
    }
    co_await Wait{2.0f};
    ShowTopBanner();
    SetActive(PauseButton, true);
    // Fetched anew because the manager may have gone during the wait; a pointer taken before a
    // co_await should not be used after it.
    g = G();
    if (!g) co_return;
    AnalyicsManager* a = Analytics();
    if (!g->SaveData.M_Tutorials) {
        g->SaveData.M_Tutorials = true;
        if (a) a->LogEventNoParam("tutorial_end");
        if (AttributionManager::Instance) AttributionManager::Instance->SendTutorialComplete();
    }
    const int d = static_cast<int>(g->selectedMode);
    const int n = g->currentLevelNo;
    // Start is kept in the save, so the checkpoint is reported once per level and department and
    // not on each replay.
    if (Mode* once = OnceEvent(d, n); once && !once->Start) {
        if (a) a->LogCheckPoint();
        once->Start = true;
    }
    const int gold =
        gameManager && gameManager->current_Level ? gameManager->current_Level->coinsReward : 0;
    if (a)
        a->LogCustomEvent("level_start", "Mode", GameModesName(g->selectedMode), "level",
                          std::to_string(n), "current_gold", std::to_string(gold));
}

// ---- the gameplay screen ----

void GP_UI_Manager::SetTimerText(float min, float sec) {
    // Two digits each, so the pair reads as a clock: "01:09", never "1:9".
    auto clock = [](float v) {
        char buf[24];
        // The cast cuts the fraction off where TwoDigits would round, so 59.9 seconds shows 59 and
        // the clock never reads 60.
        std::snprintf(buf, sizeof buf, "%02ld", static_cast<long>(v));
        return std::string(buf);
    };
    SetText(mins_txt, clock(min));
    SetText(sec_txt, clock(sec));
}

// The text changes even when there is no bar to slide. A slide still under way is dropped first,
// otherwise a notice shown right after DisableNotice would have two tweens pulling the bar in
// opposite directions.
void GP_UI_Manager::ShowNotice(const std::string& Note) {
    if (Notice_Txt) Notice_Txt->text = Note;
    if (!NoticeBar) return;
    Tweens::Kill(NoticeBar.get());
    Tweens::MoveLocalX(NoticeBar.get(), 0, 0.5f).setDelay(0.25f);
}

// Slides the bar back to the x given by startPos_noticeBar and leaves the text in place, so it
// stays readable while the bar moves out.
void GP_UI_Manager::DisableNotice() {
    if (!NoticeBar) return;
    Tweens::Kill(NoticeBar.get());
    Tweens::MoveLocalX(NoticeBar.get(), startPos_noticeBar.x, 0.25f);
}

void GP_UI_Manager::FillProgressBar(float amount) {
    if (!filler) return;
    // An empty range gives 0/0: a task with nothing to do is done.
    if (std::isnan(amount)) amount = 1;
    // The NaN test has to come before this line: comparisons with NaN are false, so clamp would
    // hand it through unchanged.
    filler->fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void GP_UI_Manager::ResetProgressBar() {
    if (filler) filler->fillAmount = 0;
}

void GP_UI_Manager::ShowFadeImg(float delay) {
    if (!Fade_Img) return;
    Image* img = Fade_Img.get();
    // A fade still running on the image is stopped first, or two tweens would write the same
    // alpha.
    Tweens::Kill(static_cast<Component*>(img));
    img->object()->setActive(true);
    // A soft veil, not a flash: it eases in to a partial cover, holds, and eases out.
    const float peak = std::clamp(FadePeakAlpha, 0.0f, 1.0f);
    const float in = std::min(kFadeIn, delay);
    img->setAlpha(0);
    // The callbacks run later and the image may have been destroyed with its scene by then, so
    // they hold a Ref that can be tested and not the raw pointer.
    Ref<Image> ref(img);
    // Both halves use unscaled time, so the veil still clears when the time scale is 0. At the end
    // the object is switched off and does not stay as an invisible cover.
    Tweens::Fade(img, peak, in).setEase(Ease::OutQuad).setUnscaled().onComplete([ref, in, delay] {
        if (!ref) return;
        Ref<Object> o(ref->object());
        Tweens::Fade(ref.get(), 0, 1)
            .setDelay(delay - in)
            .setEase(Ease::InOutQuad)
            .setUnscaled()
            .onComplete([o] { SetActive(o, false); });
    });
}

// Covers the screen completely, unlike ShowFadeImg, so the camera can change behind it. The rise
// starts from whatever alpha the image has at that moment.
void GP_UI_Manager::ShowFadeForCameraZoom() {
    if (!Fade_Img) return;
    Image* img = Fade_Img.get();
    Tweens::Kill(static_cast<Component*>(img));
    img->object()->setActive(true);
    // Copied so that a new FadeTime set during the fade does not change the hold and fade out
    // still to come.
    const float t = FadeTime;
    Ref<Image> ref(img);
    Tweens::Fade(img, 1, t).setUnscaled().onComplete([ref, t] {
        if (!ref) return;
        Ref<Object> o(ref->object());
        Tweens::Fade(ref.get(), 0, t).setDelay(t).setUnscaled().onComplete([o] {
            SetActive(o, false);
        });
    });
}

void GP_UI_Manager::SetLevelStartDescription(const std::string& msg, int, int) {
    SetText(description_txt, msg);
}

// Reached by the button and by AutomaticStart. The timer is cancelled so that a tap is not
// followed by an automatic start, and the description is closed because IsPlaying counts a visible
// one as not playing.
void GP_UI_Manager::StartButton_Pressed() {
    if (!isTest() && Analytics()) Analytics()->LogEventNoParam("On_GamePlay");
    if (General_Manager* g = G()) g->SaveData.M_Tutorials = true;
    CancelInvoke("AutomaticStart");
    SetActive(description_Canvas, false);
    SetActive(gamePlay_Canvas, true);
    ShowFadeImg(UI_fadeDelay);
    if (gameManager) gameManager->LoadLevel();
}

// ---- pause ----

void GP_UI_Manager::Paused() {
    PauseLevel(true);
}

// True only while a pause makes sense: no result yet, play not halted, and neither the description
// nor the pause page open. Without a game manager it is false. The back key and both application
// callbacks ask this before they pause.
bool GP_UI_Manager::IsPlaying() const {
    if (!gameManager || gameManager->isFail || gameManager->isComplete) return false;
    if (gameManager->IsGamePlayHalted) return false;
    if (description_Canvas && description_Canvas->activeSelf()) return false;
    return !(pasue_Canvas && pasue_Canvas->activeSelf());
}

// byPlayer tells a button or back key press from a lost focus. Only the first plays the click,
// raises PauseAdLimited and may start an ad break.
void GP_UI_Manager::PauseLevel(bool byPlayer) {
    if (isTest()) return;
    // Once the level is over there is nothing to pause, and a resume would restart the tools.
    if (gameManager && (gameManager->isFail || gameManager->isComplete)) return;
    // A page already open ends the call, so one pause is reported and counted once.
    if (pasue_Canvas && pasue_Canvas->activeSelf()) return;
    SetActive(GamePauseRestartBtn, true);
    if (Analytics()) Analytics()->LogEventNoParam("ON_PAUSED");
    if (Ads_Manager::instance) Ads_Manager::instance->bannerAdshowing = false;
    HideAds(true);
    if (byPlayer) ButtonClick();
    ShowFadeImg(UI_fadeDelay);
    SetActive(pasue_Canvas, true);
    SetActive(gamePlay_Canvas, false);
    // The pause works through this flag; the time scale is left alone. Resume clears the flag
    // again.
    if (gameManager) gameManager->IsGamePlayHalted = true;
    // A pause the player did not ask for (the app lost focus) neither counts towards the
    // pause interstitial nor starts one while the player is away.
    if (!byPlayer) {
        // An odd count means BackPause may still run a break on the way out, so ad_onPause follows
        // the count as it stands, without raising it.
        SetActive(ad_onPause, PauseAdLimited % 2 != 0 && Internet() && InterstitialReady());
        return;
    }
    // Player pauses alternate. From 0, the first makes the count 1 and only sets ad_onPause,
    // leaving the break to BackPause; the second makes it 2 and runs the break right here.
    PauseAdLimited += 1;
    if (PauseAdLimited % 2 != 0) {
        SetActive(ad_onPause, Internet() && InterstitialReady());
        return;
    }
    SetActive(ad_onPause, false);
    RunInterstitialBreak(4);
}

void GP_UI_Manager::Update() {
    // Once a scene load is running the back key is ignored, since a pause or resume would act on a
    // screen about to go.
    if (!Input::BackPressed() || leaving_) return;
    // The phone's back key: pauses a running level and resumes a paused one. Elsewhere
    // (description, complete, fail, a power-up panel) it leaves the screen as it is.
    if (pasue_Canvas && pasue_Canvas->activeSelf()) {
        Resume();
    } else if (IsPlaying()) {
        PauseLevel(true);
    }
}

// Regaining focus does nothing here: the pause page stays until the player resumes.
void GP_UI_Manager::OnApplicationFocus(bool focused) {
    if (!focused && IsPlaying()) PauseLevel(false);
}

void GP_UI_Manager::OnApplicationPause(bool paused) {
    // In the background the game's clock stands still, as on a phone where nothing runs.
    if (paused) {
        if (IsPlaying()) PauseLevel(false);
        // A repeated call while already in the background would save the 0 set below as the scale
        // to return to, and the clock would never start again.
        if (inBackground_) return;
        inBackground_ = true;
        scaleBeforeBackground_ = Time::timeScale();
        Time::setTimeScale(0);
    } else if (inBackground_) {
        inBackground_ = false;
        // Only the clock comes back. If the level was paused on the way out, play stays halted
        // until Resume.
        Time::setTimeScale(scaleBeforeBackground_);
    }
}

// Takes back what PauseLevel did: page, halted flag and banner. It also sets the time scale to 1
// whatever it was before, so play goes on at normal speed. The back key comes here too, through
// Update.
void GP_UI_Manager::Resume() {
    ButtonClick();
    Ads_Manager* ads = Ads_Manager::instance;
    if (ads && ads->mediation_ct) ads->mediation_ct->HideLargeBanner(false);
    ShowTopBanner();
    SetActive(pasue_Canvas, false);
    SetActive(gamePlay_Canvas, true);
    if (gameManager) gameManager->IsGamePlayHalted = false;
    Time::setTimeScale(1);
}

// ---- leaving ----

void GP_UI_Manager::LeaveTo(int buildIndex) {
    // The first load wins. From then on further requests, the back key and the exit buttons that
    // test leaving_ have no effect.
    if (leaving_) return;
    HideAds(false);
    SetActive(loading_Canvas, true);
    asyncOperation = SceneManager::LoadSceneAsync(buildIndex);
    // Set only when a load is really under way; after one that ended at once, the buttons have to
    // keep working so the player can choose another way out.
    leaving_ = !asyncOperation->isDone();
    if (leaving_) return;
    // The build has no such scene: the load has already ended, logged.
    SetActive(loading_Canvas, false);
    ShowMessage();
}

// Returns whether a load is running, which is also true when an earlier one had already begun.
// Without a menu scene the loading page that callers put up is taken down again, so the player is
// not left behind it.
bool GP_UI_Manager::LeaveToMenu() {
    if (SceneManager::IndexOf(kMenuScene) < 0) {
        log::Error("GP_UI_Manager: this build has no scene named 'Menu'; staying in the level");
        SetActive(loading_Canvas, false);
        ShowMessage();
        return false;
    }
    LeaveTo(SceneManager::IndexOf(kMenuScene));
    return leaving_;
}

void GP_UI_Manager::ShowMessage() {
    SetActive(message_Canvas, true);
}

void GP_UI_Manager::CloseMessage() {
    ButtonClick();
    SetActive(message_Canvas, false);
    // With a menu to go back to, a level that did not load sends the player to choose again.
    if (gameManager && !gameManager->missingLevelPath.empty() &&
        SceneManager::IndexOf(kMenuScene) >= 0) {
        // BackPause sets the same 1 before it heads for the menu, while Next sets 2.
        if (General_Manager* g = G()) g->isNextPressed = 1;
        LeaveToMenu();
    }
}

void GP_UI_Manager::Restart() {
    if (leaving_) return;
    Ads_Manager* ads = Ads_Manager::instance;
    if (ads && ads->mediation_ct) ads->mediation_ct->HideLargeBanner(false);
    ButtonClick();
    // The scale is put back before the load, so the level does not begin again slowed or stopped.
    Time::setTimeScale(1);
    SetActive(loading_Canvas, true);
    // Reloads the scene that is running now. A negative index means that scene has no place in the
    // build list, and the gameplay scene is then looked up by name.
    int index = SceneManager::ActiveSceneIndex();
    if (index < 0) index = SceneManager::IndexOf(kGameplayScene);
    LeaveTo(index);
    if (gameManager) gameManager->IsUserUSedPowerUpsGameplay();
}

// Goes to the menu directly: unlike BackPause it runs no ad break and leaves isNextPressed as it
// is.
void GP_UI_Manager::Home() {
    if (leaving_) return;
    Time::setTimeScale(1);
    if (gameManager) gameManager->IsUserUSedPowerUpsGameplay();
    ButtonClick();
    SetActive(loading_Canvas, true);
    LeaveToMenu();
}

void GP_UI_Manager::BackPause() {
    if (leaving_) return;
    Time::setTimeScale(1);
    Ads_Manager* ads = Ads_Manager::instance;
    if (ads) ads->bannerAdshowing = false;
    HideAds(false);
    SetActive(loading_Canvas, true);
    SetActive(ModeCompleted, false);
    General_Manager* g = G();
    if (g) g->isNextPressed = 1;
    // After an odd count the player's last pause ran no break of its own, so one may come here.
    // With an even count, in test mode or with no ad ready, the menu loads straight away.
    if (!isTest() && PauseAdLimited % 2 != 0 && ads && Internet() && ads->isAdAvailableToWatch &&
        InterstitialReady()) {
        // The menu loads whichever way the break ends, and also when it never answers.
        Ref<GP_UI_Manager> self(this);
        auto goOn = [self] {
            if (GP_UI_Manager* ui = self.get()) ui->Close_MC();
        };
        ads->ShowAdBreak(4, goOn, goOn);
        // ShowAdBreak may answer before it returns. Close_MC has then already begun the load and
        // there is nothing left to wait for.
        if (!leaving_) StartRoutine(AwaitAdAnswer());
        return;
    }
    LeaveToMenu();
}

// Watches the break that BackPause started and takes the player to the menu if neither callback
// comes. It ends by itself as soon as a load is under way.
Routine GP_UI_Manager::AwaitAdAnswer() {
    double unanswered = 0;
    while (!leaving_) {
        co_await NextFrame{};
        if (leaving_) co_return;
        // The player may watch an ad as long as it lasts; only time with none up counts.
        if (FullScreenAdShowing()) {
            unanswered = 0;
            continue;
        }
        // Counted in unscaled time because the timeout is meant in real seconds. An ad on screen
        // puts the count back to 0, so the limit has to be reached in one unbroken stretch with no
        // ad showing.
        unanswered += Time::unscaledDeltaTime();
        const Ads_Manager* ads = Ads_Manager::instance;
        // A later break took this one's callbacks, or the service went away: they never come.
        const bool dropped = !ads || !ads->awaitingAnswer();
        if (dropped || unanswered >= kAdAnswerTimeout) {
            log::Warn("GP_UI_Manager: the ad break before the menu never answered; going on");
            // The same exit the callbacks use. Should an answer still arrive after the load has
            // begun, LeaveTo ignores it.
            Close_MC();
            co_return;
        }
    }
}

// Looks at active root objects only, so an overlay has to sit on a root itself to be counted.
bool GP_UI_Manager::FullScreenAdShowing() const {
    for (Object* root : Engine::current().roots()) {
        if (!root->activeSelf()) continue;
        const AdOverlay* ad = root->getComponent<AdOverlay>();
        if (ad && ad->fullScreen()) return true;
    }
    return false;
}

void GP_UI_Manager::Close_MC() {
    LeaveToMenu();
}

// ---- fail ----

void GP_UI_Manager::GameFail() {
    // Whichever result comes first stands: GameComplete has the matching test for isFail.
    if (gameManager && gameManager->isComplete) return;
    // Nothing to pause while the fail screen is on its way, and the notice says why
    // everything stopped.
    SetActive(PauseButton, false);
    ShowNotice(kTimesUp);
    // The break is asked for at once, while the fail page follows four seconds later, after the
    // notice has had its time on screen.
    RunInterstitialBreak(-1);
    StartRoutine(FailRoutine());
}

Routine GP_UI_Manager::FailRoutine() {
    co_await Wait{4.0f};
    SetActive(loading_Canvas, false);
    if (gameManager) gameManager->IsUserUSedPowerUpsGameplay();
    General_Manager* g = G();
    // Levels are numbered from 0, so with 10 levels the skip button is greyed out on number 9,
    // which has no next level in its department.
    if (g && SkipLevelButton && g->totalLevels == g->currentLevelNo + 1)
        SkipLevelButton->interactable = false;
    if (g && g->SaveData.StepsCountPowerupsTuitorials == 1)
        g->SaveData.StepsCountPowerupsTuitorials = 2;
    if (Sounds_GP::instance) Sounds_GP::instance->PlayFailSound();
    SetActive(gamePlay_Canvas, false);
    SetActive(fail_Canvas, true);
    if (Ads_Manager::instance) Ads_Manager::instance->bannerAdshowing = false;
    HideAds(true);
    if (!g) co_return;
    const std::string dept = GameModesName(g->selectedMode);
    const std::string n = std::to_string(g->currentLevelNo);
    if (AnalyicsManager* a = Analytics()) {
        a->LogEventNoParam(dept + "_F_" + n);
        a->LogCustomEvent("level_fail", "Mode", dept, "level", n, "failcount",
                          std::to_string(g->FailCout));
    }
    // Raised after the report, so the first failure after a win is sent as 1 and the second as 2.
    g->FailCout += 1;
}

// Ends the opening flow when there is no level to play: the timers stop, play is halted, and the
// fail page stays up behind the message. CloseMessage then leads to the menu if the build has one.
void GP_UI_Manager::LevelNotFound() {
    CancelInvoke("AutomaticStart");
    CancelInvoke("CountDownTick");
    if (gameManager) gameManager->IsGamePlayHalted = true;
    SetActive(description_Canvas, false);
    SetActive(gamePlay_Canvas, false);
    SetActive(complete_Canvas, false);
    for (const Ref<Button>& b : {SkipLevelButton, SkipLevelButtonOnPause})
        if (b) b->object()->setActive(false);
    SetActive(fail_Canvas, true);
    ShowMessage();
}

// ---- skip ----

void GP_UI_Manager::SkipLevel() {
    SetActive(gamePlay_Canvas, false);
    Time::setTimeScale(1);
    General_Manager* g = G();
    if (!g) return;
    const int n = g->currentLevelNo;
    const GameModeData* D = Department(static_cast<int>(g->selectedMode));
    // The rule of SetSkipButtons again: the level must be the newest opened one. With 4 levels
    // unlocked only number 3 passes; an older level needs no skip, as the one after it is already
    // open.
    if (!D || D->levelsUnlocked != n + 1 || n > g->totalLevels - 1) return;
    RunRewardedBreak(&GP_UI_Manager::GiveReward);
}

void GP_UI_Manager::GiveReward() {
    General_Manager* g = G();
    if (!g) return;
    const int d = static_cast<int>(g->selectedMode);
    const int n = g->currentLevelNo;
    GameModeData* D = Department(d);
    // Tested again because this runs after the video, by which time the save may have moved on.
    if (D && D->levelsUnlocked == n + 1) {
        if (n < g->totalLevels - 1) {
            // A bonus level moves the player on without opening a level or counting towards the
            // power-ups.
            if (!g->IsPlayedBonusLevel) {
                D->levelsUnlocked += 1;
                g->SaveData.CalculateLevelsForPowerupsUnlock += 1;
            }
            SetActive(loading_Canvas, true);
            g->currentLevelNo += 1;
            int index = SceneManager::IndexOf(kGameplayScene);
            LeaveTo(index < 0 ? kGameplayIndex : index);
        } else if (d <= static_cast<int>(GameModes::BRAIN)) {
            // On the department's last level the following department opens instead. The selection
            // moves to it even when it was open already, but the ModeCompleted page appears only
            // for a new one.
            if (GameModeData* next = Department(d + 1)) {
                if (!next->isUnlocked) {
                    next->isUnlocked = true;
                    SetActive(ModeCompleted, true);
                }
                g->selectedMode = static_cast<GameModes>(d + 1);
            }
            LeaveToMenu();
        }
    }
    SetActive(fail_Canvas, false);
    ShowFadeImg(UI_fadeDelay);
    if (gameManager) gameManager->LoadLevel();
}

// ---- completion ----

void GP_UI_Manager::GameComplete() {
    // Falls back to the global manager when the reference taken in OnEnable is empty.
    GameManager* gm = gameManager ? gameManager.get() : GameManager::Instance;
    if (gm) {
        if (gm->isFail) {
            log::Warn("GP_UI_Manager: the level already failed; its completion is ignored");
            return;
        }
        // Lets a level be completed once. A second call would pay the coins again and start the
        // page routine twice.
        if (gm->isComplete) return;
        gm->isComplete = true;
    }
    General_Manager* g = G();
    const Level_Manager* level = gm ? gm->current_Level.get() : nullptr;
    const bool test = gm && gm->isTestMode;
    // Gathers all that the rating needs into one record, so the stars and coins are worked out
    // from these values and the save, not from the screen.
    LevelCompletion in;
    in.timeLeft = gm ? gm->TotalTime : 0;
    in.department = g ? static_cast<int>(g->selectedMode) : 0;
    in.level = g ? g->currentLevelNo : 0;
    in.totalLevels = g ? g->totalLevels : 0;
    in.levelCoins = level ? level->coinsReward : 0;
    in.levelPerformance = level ? level->performanceReward : 0;
    in.bonusLevel = g && g->IsPlayedBonusLevel;
    in.deepPockets = Is_DeepPocket_Used;
    in.testMode = test;
    // Rated before ApplyLevelResult touches the save, because firstCompletionOfLevel and
    // firstLevelNeverCompleted describe the state before this win. Without a General_Manager an
    // empty save stands in.
    const LevelResult r = RateLevelCompletion(in, g ? g->SaveData : SaveData{});
    if (gm) {
        gm->IsGamePlayHalted = true;
        gm->DisableHelpinhHand();
    }

    // Holds the number of stars from here on; OkayButtonPressed turns it into the index of the
    // last star to show.
    CalculatedTime = r.stars;
    bonusReward = r.bonusReward;
    performanceReward = r.performanceReward;
    // Already copied into the record above. Cleared so that it does not also count for a bonus
    // level played next in the same scene.
    Is_DeepPocket_Used = false;
    if (_2XBonusBtn) _2XBonusBtn->object()->setActive(r.stars == 3);
    // Shows what the bonus comes to with the video: a bonus of 50 reads X100, the same figure
    // DoubleRewardGiven later counts up to.
    if (r.stars == 3) SetText(_2XBonusTxt, "X" + std::to_string(2 * bonusReward));
    // Next clears the bonus flag only after a department's last level, so the bonus levels are
    // offered there (and again after one, to play the other).
    SetActive(BonusLevelButtons, in.totalLevels > 0 && in.level == in.totalLevels - 1);
    ShowFadeImg(UI_fadeDelay);

    // With no names to choose from, the text set in the scene stays.
    if (!patientsName.empty())
        SetText(patientName_txt, patientsName[static_cast<size_t>(
                                     Random::Range(0, static_cast<int>(patientsName.size())))]);
    ShowCompletedTasks(level);
    if (g) SetText(deptName_txt, GameModesName(g->selectedMode));
    SetText(completeMsg_txt, ShowRandomCompletemsg());
    // The page change waits in its own routine, while the steps below record the win at once.
    // Closing the game during that wait loses nothing.
    StartRoutine(CompleteRoutine());

    if (!g) return;
    const std::string dept = GameModesName(g->selectedMode);
    // A test run sends no reports and leaves the fail count alone, but whatever the rating gave it
    // is still applied and saved below.
    if (!test) {
        AnalyicsManager* a = Analytics();
        if (a && r.firstLevelNeverCompleted) a->LogEventNoParam("claim_first_reward");
        if (a && r.firstCompletionOfLevel) a->LogCheckPoint();
        if (a) {
            // Time played is the level's allowance less what was left: 120 allowed with 45
            // remaining is sent as 75.
            const float played = (level ? level->timeToComplete : 0) - in.timeLeft;
            a->LogCustomEvent("level_complete", "Mode", dept, "level", std::to_string(in.level),
                              "timeplayed", FloatText(played));
            a->LogEventNoParam(dept + "_C_" + std::to_string(in.level));
        }
        // Starts again at 1 so that the next failure is reported as the first.
        g->FailCout = 1;
    }
    ApplyLevelResult(r, g->SaveData);
    // Stars, the opened level and the coins survive a crash on the complete screen.
    g->SaveDataToJson();
    for (const CoinCredit& c : r.credits) ShowCoinsReward(c);
    if (Achivement_Stats* ach = Achivement_Stats::Instance) {
        // Read after ApplyLevelResult, so the goals already see a level that this win opened. A
        // department without a record counts as 0.
        auto unlocked = [](int dept) {
            const GameModeData* x = Department(dept);
            return static_cast<float>(x ? x->levelsUnlocked : 0);
        };
        switch (g->selectedMode) {
            case GameModes::FOOT:
                ach->DataAdd(Achievement_Type::Foot_Levels, unlocked(0), false);
                break;
            case GameModes::DERMOTOLOGY:
                ach->DataAdd(Achievement_Type::Dermatology_Levels, unlocked(1), false);
                break;
            case GameModes::BRAIN:
                ach->DataAdd(Achievement_Type::Brain_Levels, unlocked(2), false);
                break;
            case GameModes::KNEE:
                ach->DataAdd(Achievement_Type::Knee_Levels, unlocked(3), false);
                break;
            case GameModes::CANCER:
                ach->DataAdd(Achievement_Type::Cancer_Levels, unlocked(4), false);
                break;
            default:  // EMERGENCY has no goals of its own
                break;
        }
        ach->Save_Achive();
    }
}

Routine GP_UI_Manager::CompleteRoutine() {
    General_Manager* g = G();
    const int n = g ? g->currentLevelNo : -1;
    // The rating panel is offered after levels 4 and 7, counted from 0. The event system goes on
    // first because it may have been switched off during play and the panel needs taps.
    if (g && g->SaveData.isshowRateUs && (n == 4 || n == 7)) {
        SetActive(eventSystem, true);
        Goto_RateUs();
        // With the panel open, its onClosed brings up the complete page, so this routine must not
        // do it too. When no panel could be made the flag is still false and the normal wait
        // follows.
        if (IsUserRateUs) co_return;
    }
    co_await Wait{2.0f};
    ShowCompleteScreen(0.1f);
}

void GP_UI_Manager::BackToCOmpleteFromPopUp() {
    ShowCompleteScreen(1.0f);
}

// Builds the panel on first use and keeps it for later calls. Without a usable panel it logs a
// warning and returns with IsUserRateUs unchanged, which CompleteRoutine relies on.
void GP_UI_Manager::Goto_RateUs() {
    if (!RateApi) {
        Object* panel = Resources::Exists(std::string(kRatePanel) + ".json")
                            ? Resources::Instantiate(kRatePanel)
                            : nullptr;
        RateUS* rate = panel ? panel->getComponentInChildren<RateUS>() : nullptr;
        if (!rate) {
            log::Warn(std::string("GP_UI_Manager: no rate panel at ") + kRatePanel);
            // A panel without a RateUS part could not be closed by the player, so it is removed.
            if (panel) Object::Destroy(panel);
            return;
        }
        rateUs_Canvas = panel;
        RateApi = rate;
    }
    // Raised before the panel opens, because onClosed lowers it and must have the last word even
    // if the panel closes at once.
    IsUserRateUs = true;
    // The Ref lets the callback do nothing if the panel is closed after this screen has gone.
    RateApi->onClosed = [self = Ref<GP_UI_Manager>(this)] {
        if (!self) return;
        self->IsUserRateUs = false;
        self->BackToCOmpleteFromPopUp();
    };
    RateApi->RatePanel();
}

void GP_UI_Manager::ShowCompleteScreen(float interstitialDelay) {
    // Taps are needed again for the buttons of this page.
    SetActive(eventSystem, true);
    Invoke("CompletionInterstitial", interstitialDelay);
    if (gameManager && gameManager->current_Level)
        gameManager->current_Level->object()->setActive(false);
    SetActive(gamePlay_Canvas, false);
    if (Sounds_GP* s = Sounds_GP::instance) s->PlayRandomLevelCompleteSound();
    SetActive(complete_Canvas, true);
    if (Sounds_GP* s = Sounds_GP::instance) s->PlayTickMarkSounOnComplete();
    StartRoutine(TickTasks());
    // Moves on to the stars after four seconds if the player has not pressed the button.
    // OkayButtonPressed ignores whichever of the two comes second.
    Invoke("OkayButtonPressed", 4);
}

// Fills one row per finished task, blanks the others and drops tasks beyond the rows with a
// warning. With two extra rows and five tasks, the first five rows get text, the sixth is hidden
// and tasksShown_ ends at 5.
void GP_UI_Manager::ShowCompletedTasks(const Level_Manager* level) {
    std::vector<Ref<Text>> rows = {task1_txt, task2_txt, task3_txt, task4_txt};
    rows.insert(rows.end(), extraTask_txts.begin(), extraTask_txts.end());
    const size_t tasks = level ? level->CompleteTaskList.size() : 0;
    if (tasks > rows.size())
        log::Warn("GP_UI_Manager: the complete page has " + std::to_string(rows.size()) +
                  " task rows for " + std::to_string(tasks) + " tasks");
    tasksShown_ = 0;
    for (size_t k = 0; k < rows.size(); ++k) {
        const bool has = k < tasks;
        // level is read only when has is true. A null level makes tasks 0, so it is never
        // followed.
        SetText(rows[k], has ? level->CompleteTaskList[k] : std::string());
        // The first four rows are always there; the extra ones only with a task in them.
        if (k >= 4 && rows[k]) rows[k]->object()->setActive(has);
        if (has) ++tasksShown_;
    }
    // Nothing is ticked before the page is on screen.
    for (const Ref<Object>& t : taskTicks) SetActive(t, false);
}

Routine GP_UI_Manager::TickTasks() {
    // The smaller of tick objects and filled rows, so an empty row gets no tick and the index
    // stays inside the list.
    const size_t n = std::min(taskTicks.size(), static_cast<size_t>(tasksShown_));
    for (size_t k = 0; k < n; ++k) {
        co_await Wait{kTickEvery};
        SetActive(taskTicks[k], true);
    }
}

void GP_UI_Manager::CompletionInterstitial() {
    RunInterstitialBreak(-1);
}

void GP_UI_Manager::OkayButtonPressed() {
    // Both the button and the timer from ShowCompleteScreen lead here. Without this test the
    // second would schedule StarReveal again and play the sounds twice.
    if (starRevealStarted_ || (completePanel && completePanel->activeSelf())) return;
    starRevealStarted_ = true;
    ButtonClick();
    // Index of the last star. Three stars give 2, so indexes 0, 1 and 2 appear at 1.5, 2 and 2.5
    // seconds and the call at 3 ends the repetition. No stars give -1 and the first call stops at
    // once.
    CurrentIndex = CalculatedTime - 1;
    InvokeRepeating("StarReveal", 1.5f, 0.5f);
    SetActive(taskListPanel, false);
    SetActive(completePanel, true);
    if (Sounds_GP* s = Sounds_GP::instance) s->PlayCompleteSound();
    if (Ads_Manager::instance) Ads_Manager::instance->bannerAdshowing = false;
    HideAds(true);
}

// Puts the pages back to where they stood before a level, because the bonus level is played in the
// same scene and nothing is reloaded to do it.
void GP_UI_Manager::BonusLevelStarted() {
    // Timers left from the complete page go first, or they would bring up stars or an ad over the
    // new description.
    for (const char* pending : {"OkayButtonPressed", "CompletionInterstitial", "StarReveal"})
        CancelInvoke(pending);
    // These three go back together: a raised starRevealStarted_ would block the next
    // OkayButtonPressed, and an old countStart would make the next reveal begin at a later star.
    starRevealStarted_ = false;
    countStart = 0;
    CurrentIndex = 0;
    if (_2XBonusBtn) {
        _2XBonusBtn->interactable = true;
        _2XBonusBtn->object()->setActive(false);
    }
    for (const Ref<Object>& o : stars) SetActive(o, false);
    for (const Ref<Object>& o : starShineLC) SetActive(o, false);
    for (const Ref<ParticleSystem>& p : starsLC)
        if (p) p->object()->setActive(false);
    SetActive(BonusLevelButtons, false);
    SetActive(completePanel, false);
    SetActive(taskListPanel, true);
    SetActive(complete_Canvas, false);
    SetActive(gamePlay_Canvas, false);
    SetActive(PauseButton, false);
    HideAds(false);
    SetActive(description_Canvas, true);
    ShowFadeImg(UI_fadeDelay);
    // Back to the full length kept by OnEnable, followed by the same first tick and timers as
    // there.
    counter = descriptionCount_;
    // Cancelled before being scheduled again, since two repetitions side by side would take two
    // off the counter each second.
    CancelInvoke("CountDownTick");
    CancelInvoke("AutomaticStart");
    CountDownTick();
    InvokeRepeating("CountDownTick", 1, 1);
    Invoke("AutomaticStart", kAutomaticStartAfter);
    // The pause button comes back with play, as at the scene's start.
    Invoke("ShowPauseButton", 2);
}

void GP_UI_Manager::ShowPauseButton() {
    SetActive(PauseButton, true);
}

// Shows one star per call and moves countStart on, until it has passed the last index set by
// OkayButtonPressed. Each list has its own bounds test, as their lengths may differ.
void GP_UI_Manager::StarReveal() {
    if (CurrentIndex < countStart) {
        CancelInvoke("StarReveal");
        return;
    }
    const auto i = static_cast<size_t>(countStart);
    if (CompletePanelIMAge && i < CompleteVariations.size())
        CompletePanelIMAge->sprite = CompleteVariations[i];
    if (i < starsLC.size() && starsLC[i]) {
        starsLC[i]->object()->setActive(true);
        starsLC[i]->Play();
    }
    if (Sounds_GP* s = Sounds_GP::instance) s->PlayCompleteSound();
    if (i < starShineLC.size()) SetActive(starShineLC[i], true);
    if (i < stars.size()) SetActive(stars[i], true);
    countStart += 1;
    // The confetti comes with the second star, so a win with one star has none.
    if (i == 1 && CONFETTISwINNING) {
        CONFETTISwINNING->object()->setActive(true);
        CONFETTISwINNING->Play();
    }
}

// The delays start the labels a second apart in the order level, performance, bonus and total, so
// the total begins last.
void GP_UI_Manager::ShowCoinsReward(const CoinCredit& c) {
    if (Analytics()) Analytics()->LogEarnVirtualCurrency("Coins", c.amount, "Lvl");
    CountLabel(LevelRewardTxt, c.level, 1);
    CountLabel(PerformanceRewardTxt, c.performance, 2);
    CountLabel(BonusRewardTxt, c.bonus, 3);
    CountLabel(rewardCoin_txt, c.amount, 4);
}

// Shows 00 at once so the old number is not seen during the delay. An earlier count on the same
// label is stopped first, or both would write to it.
void GP_UI_Manager::CountLabel(const Ref<Text>& label, int value, float delay) {
    if (!label) return;
    Tweens::Kill(label->object());
    label->text = TwoDigits(0);
    // A copy for the tween to hold: label is only a reference to the caller's Ref, while the tween
    // runs on after this call has returned.
    Ref<Text> l = label;
    Tweens::Value(label->object(), 0, static_cast<float>(value), 3, [l](float v) {
        if (l) l->text = TwoDigits(v);
    }).setDelay(delay);
}

std::string GP_UI_Manager::ShowRandomCompletemsg() {
    if (CompleteMsgs.empty()) return {};
    return CompleteMsgs[static_cast<size_t>(
        Random::Range(0, static_cast<int>(CompleteMsgs.size())))];
}

// Bounded by both lists, so a count larger than either is cut short, and 0 or less lights nothing.
void GP_UI_Manager::SetStarsOnLevelCompletePanel(int starsCount) {
    const int n = std::min(starsCount, static_cast<int>(starsLC.size()));
    for (int i = 0; i < n && i < static_cast<int>(starShineLC.size()); ++i)
        SetActive(starShineLC[static_cast<size_t>(i)], true);
}

// Leaves at most one star effect on, the one at this index. An index outside the list switches
// them all off.
void GP_UI_Manager::StartActive(int activeStars) {
    for (size_t i = 0; i < starsLC.size(); ++i)
        if (starsLC[i]) starsLC[i]->object()->setActive(static_cast<int>(i) == activeStars);
}

void GP_UI_Manager::GiveDoubleReward() {
    RunRewardedBreak(&GP_UI_Manager::DoubleRewardGiven);
    if (_2XBonusBtn) _2XBonusBtn->interactable = false;
}

void GP_UI_Manager::DoubleRewardGiven() {
    const Level_Manager* level =
        gameManager && gameManager->current_Level ? gameManager->current_Level.get() : nullptr;
    if (level) {
        // Counts that may still be running are stopped, or they would overwrite the final numbers
        // set just below.
        Tweens::Kill(LevelRewardTxt ? LevelRewardTxt->object() : nullptr);
        Tweens::Kill(PerformanceRewardTxt ? PerformanceRewardTxt->object() : nullptr);
        SetText(LevelRewardTxt, std::to_string(level->coinsReward));
        SetText(PerformanceRewardTxt, std::to_string(level->performanceReward));
    }
    if (General_Manager* g = G()) ApplyBonusVideo(bonusReward, g->SaveData);
    if (Analytics()) Analytics()->LogEarnVirtualCurrency("Coins", bonusReward, "Lvl_Duble");
    // The save and the report take the extra bonus alone, while the label counts to the sum: with
    // a bonus of 50 the report says 50 and the label ends at 100.
    CountLabel(BonusRewardTxt, 2 * bonusReward, 0.5f);
    if (rewardCoin_txt) {
        rewardCoin_txt->object()->setActive(false);
        rewardCoin_txt->object()->setActive(true);
    }
}

void GP_UI_Manager::Next() {
    // nextPressed_ covers the two seconds that NextRoutine waits before LeaveTo can set leaving_.
    // A second tap in that time would raise the level number twice.
    if (leaving_ || nextPressed_) return;
    if (gameManager) gameManager->IsUserUSedPowerUpsGameplay();
    Ads_Manager* ads = Ads_Manager::instance;
    if (ads && ads->mediation_ct) ads->mediation_ct->HideLargeBanner(false);
    General_Manager* g = G();
    if (!g) return;
    const int d = static_cast<int>(g->selectedMode);
    // With 10 levels, numbers 0 to 8 go on to the following level, and number 9 takes the path
    // below towards the next department.
    if (g->currentLevelNo < g->totalLevels - 1) {
        nextPressed_ = true;
        ButtonClick();
        Time::setTimeScale(1);
        SetActive(complete_Canvas, false);
        SetActive(loading_Canvas, true);
        StartRoutine(NextRoutine());
        return;
    }
    g->IsPlayedBonusLevel = false;
    ButtonClick();
    Time::setTimeScale(1);
    g->isNextPressed = 2;
    if (d <= static_cast<int>(GameModes::CANCER)) {
        if (GameModeData* next = Department(d + 1)) {
            g->selectedMode = static_cast<GameModes>(d + 1);
            // A newly opened department ends here with its page on screen and no scene load;
            // BackPause hides that page and goes on to the menu. One that was open already goes
            // straight to the menu with the selection moved on.
            if (!next->isUnlocked) {
                next->isUnlocked = true;
                // What the department's last level earned must not wait for the menu.
                g->SaveDataToJson();
                SetActive(ModeCompleted, true);
                return;
            }
        }
    }
    g->SaveDataToJson();
    LeaveToMenu();
}

Routine GP_UI_Manager::NextRoutine() {
    co_await Wait{1.0f};
    if (General_Manager* g = G()) {
        // Raised and saved before the load, because the new scene reads currentLevelNo from the
        // General_Manager to know which level it is.
        g->currentLevelNo += 1;
        g->SaveDataToJson();
    }
    co_await Wait{1.0f};
    int index = SceneManager::IndexOf(kGameplayScene);
    LeaveTo(index < 0 ? kGameplayIndex : index);
}

void GP_UI_Manager::OnDestroy() {
    // Another screen may have put itself here in the meantime, so only the one still registered
    // clears the pointer.
    if (instance == this) instance = nullptr;
    // The clock this scene stopped must not stay stopped for the next one.
    if (inBackground_) Time::setTimeScale(scaleBeforeBackground_);
}

SW_REGISTER(GP_UI_Manager)

}  // namespace sw
