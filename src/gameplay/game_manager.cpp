#include "gameplay/game_manager.h"

#include <algorithm>
#include <cmath>

#include "gameplay/gameplay_level_host.h"
#include "gameplay/gp_ui_manager.h"
#include "gameplay/sounds_gp.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/data/resources.h"
#include "platform/time/time.h"
#include "procedure/camera_manager.h"
#include "procedure/helping_hand.h"
#include "procedure/level_manager.h"
#include "procedure/step.h"
#include "services/ads_manager.h"
#include "services/analyics_manager.h"
#include "services/mediation_ads_controller.h"
#include "state/general_manager.h"

namespace sw {

GameManager* GameManager::Instance = nullptr;

void GameManager::Describe(ClassBuilder<GameManager>& c) {
    c.base<Behaviour>();
    c.field<&GameManager::IsGamePlayHalted>("IsGamePlayHalted");
    c.field<&GameManager::ui_manager>("ui_manager");
    c.field<&GameManager::sound_manager>("sound_manager");
    c.field<&GameManager::camera_main>("camera_main");
    c.field<&GameManager::Hand>("Hand");
    c.field<&GameManager::TotalTime>("TotalTime");
    c.field<&GameManager::TaskCompleteParticles>("TaskCompleteParticles");
    c.field<&GameManager::GlowParticles>("GlowParticles");
    c.field<&GameManager::isTestMode>("isTestMode");
    c.field<&GameManager::testLevel>("testLevel");
    c.field<&GameManager::interval>("interval");
    c.field<&GameManager::PowerUpsButtons>("PowerUpsButtons");
    c.field<&GameManager::descriptiontexts>("descriptiontexts");
    c.field<&GameManager::LevelHolder>("LevelHolder");
    c.field<&GameManager::totalCoins>("totalCoins");
    c.field<&GameManager::selectedPowerup>("selectedPowerup");
    c.field<&GameManager::powerupsPurchase>("powerupsPurchase");
    c.field<&GameManager::PowerupImageTOp>("PowerupImageTOp");
    c.field<&GameManager::PowerupTitle>("PowerupTitle");
    c.field<&GameManager::PowerupamountRequired>("PowerupamountRequired");
    c.field<&GameManager::PowerupDescription>("PowerupDescription");
    c.field<&GameManager::DeepCountPowerUpsUnlocked>("DeepCountPowerUpsUnlocked");
    c.field<&GameManager::AmpleCountPowerUpsUnlocked>("AmpleCountPowerUpsUnlocked");
    c.field<&GameManager::C_SpeedCountPowerUpsUnlocked>("C_SpeedCountPowerUpsUnlocked");
    c.field<&GameManager::PurchasePanelPowerUps>("PurchasePanelPowerUps");
    c.field<&GameManager::NotENoughCoinsPanel>("NotENoughCoinsPanel");
    c.field<&GameManager::powerupinfoScenario>("powerupinfoScenario");
    c.field<&GameManager::powerupinfoimage>("powerupinfoimage");
    c.field<&GameManager::powerupinfoname>("powerupinfoname");
    c.field<&GameManager::powerupinfodewscription>("powerupinfodewscription");
    c.field<&GameManager::powerupinfoPanel>("powerupinfoPanel");
    c.op<&GameManager::LoadLevel>("LoadLevel");
    c.op<&GameManager::DisableHelpinhHand>("DisableHelpinhHand");
    c.op<&GameManager::IsGameplayHalted>("IsGameplayHalted");
    c.op<&GameManager::StartGameAfterTutorialsPowerups>("StartGameAfterTutorialsPowerups");
    c.op<&GameManager::ResumeGame>("ResumeGame");
    c.op<&GameManager::StopTime>("StopTime");
    c.op<&GameManager::ResetTimeScale>("ResetTimeScale");
    c.op<&GameManager::PlayGermsLevel>("PlayGermsLevel");
    c.op<&GameManager::PlayPuzzleLevel>("PlayPuzzleLevel");
    c.op<&GameManager::AddPowerUpsTimer>("AddPowerUpsTimer");
    c.op<&GameManager::StopTimerGame>("StopTimerGame");
    c.op<&GameManager::PowerupsButtonPressed>("PowerupsButtonPressed");
    c.op<&GameManager::BuyItem>("BuyItem");
    c.op<&GameManager::onVideoBtnClick>("onVideoBtnClick");
    c.op<&GameManager::UnlockedModeReward>("UnlockedModeReward");
    c.op<&GameManager::PowerupinfoScenario>("PowerupinfoScenario");
    c.op<&GameManager::PowerUpsCount>("PowerUpsCount");
    c.op<&GameManager::IsUserUSedPowerUpsGameplay>("IsUserUSedPowerUpsGameplay");
    c.op<&GameManager::firstTimePwoerupGAmeplay>("firstTimePwoerupGAmeplay");
    c.op<&GameManager::SecondTimerPowerupsUseage>("SecondTimerPowerupsUseage");
    c.op<&GameManager::Activicate_PurchaseButtons>("Activicate_PurchaseButtons");
    c.op<&GameManager::DeActivicate_PurchaseButtons>("DeActivicate_PurchaseButtons");
    c.op<&GameManager::ClosePurchasePanel>("ClosePurchasePanel");
    c.op<&GameManager::CloseInfoPanel>("CloseInfoPanel");
    c.op<&GameManager::CloseNotEnoughCoins>("CloseNotEnoughCoins");
    c.op<&GameManager::AmpleTicksOver>("AmpleTicksOver");
    c.op<&GameManager::C_SpeedOver>("C_SpeedOver");
}

std::string GameManager::LevelPath(int mode, int levelNo) {
    const std::string m = std::to_string(mode);
    return "Department/" + m + "/" + m + std::to_string(levelNo);
}

void GameManager::Awake() {
    Instance = this;
    authoredTotalTime_ = TotalTime;
    LevelHost::Install(&GameplayLevelHost::Shared());
    general_manager = General_Manager::Instance;
    if (isTestMode) {
        current_Level = testLevel;
    } else if (!general_manager) {
        log::Error("GameManager: no game state, so no level to load");
    } else {
        // Bonus levels start inside a running scene, never with one: a flag still set here
        // (a restart or a new level after a bonus level) would leave the scene empty.
        if (general_manager->IsPlayedBonusLevel) {
            log::Warn("GameManager: bonus-level flag left over; playing the chosen level");
            general_manager->IsPlayedBonusLevel = false;
        }
        const int m = static_cast<int>(general_manager->selectedMode);
        const int n = general_manager->currentLevelNo;
        const std::string path = LevelPath(m, n);
        if (Resources::Exists(path + ".json")) {
            if (AnalyicsManager::Instance)
                AnalyicsManager::Instance->LogEventNoParam(
                    GameModesName(general_manager->selectedMode) + "_S_" + std::to_string(n));
        }
        InstantiateLevel(path);
    }
    IsGamePlayHalted = false;
}

bool GameManager::InstantiateLevel(const std::string& path) {
    Object* o = Resources::Exists(path + ".json") ? Resources::Instantiate(path, LevelHolder.get())
                                                  : nullptr;
    Level_Manager* level = o ? o->getComponent<Level_Manager>() : nullptr;
    if (!level) {
        log::Error("GameManager: no level at '" + path + "'");
        if (o) Object::Destroy(o);
        missingLevelPath = path;
        return false;
    }
    current_Level = level;
    missingLevelPath.clear();
    return true;
}

void GameManager::OnDestroy() {
    if (Instance != this) return;
    Instance = nullptr;
    LevelHost::Install(nullptr);
}

void GameManager::Start() {
    if (!isTestMode && AnalyicsManager::Instance)
        AnalyicsManager::Instance->LogEventNoParam("On_Gameplay");
    if (general_manager) {
        sw::SaveData& s = general_manager->SaveData;
        if (s.issecondpowerupplay) s.ispowerupsplay = true;
        if (s.ispowerupsplay && s.Ample_Ticks <= 0) s.Ample_Ticks += 1;
        PowerUpsCount();
    }
    ShowDescriptionTasks();
}

void GameManager::ShowDescriptionTasks() {
    if (!current_Level) return;
    const auto& tasks = current_Level->CompleteTaskList;
    // A row past the level's list is hidden, its bullet with it.
    for (size_t k = 0; k < descriptiontexts.size(); ++k)
        if (descriptiontexts[k]) {
            descriptiontexts[k]->text = k < tasks.size() ? tasks[k] : "";
            descriptiontexts[k]->object()->setActive(k < tasks.size());
        }
}

void GameManager::LoadLevel() {
    IsGamePlayHalted = false;
    // A zoom cut short by the level's end (or one that stays zoomed) must not carry over.
    if (camera_main) camera_main->ResetCamera();
    if (current_Level) TotalTime = current_Level->timeToComplete;
    if (!ui_manager) return;
    ui_manager->PowerupsAtPlayStart();
    // The first tutorial stage shows the bar once the level runs.
    if (ui_manager->TopImageForPowerupsTutorials &&
        ui_manager->TopImageForPowerupsTutorials->activeSelf())
        Invoke("firstTimePwoerupGAmeplay", 2);
}

bool GameManager::HandHeldBack() const {
    if (isFail) return true;
    if (!ui_manager) return false;
    const GP_UI_Manager& ui = *ui_manager;
    return (ui.description_Canvas && ui.description_Canvas->activeSelf()) ||
           (ui.pasue_Canvas && ui.pasue_Canvas->activeSelf());
}

void GameManager::LateUpdate() {
    // The level's first step shows its hint hand as soon as the level exists, while the
    // description screen still covers it: the hand waits for play, and waits out a pause.
    // After a fail it stays hidden, so nothing moves once the clock has stopped.
    if (!Hand) return;
    Object* hand = Hand->object();
    if (HandHeldBack()) {
        if (!hand->activeSelf()) return;
        handHeld_ = !isFail;
        hand->setActive(false);
    } else if (handHeld_) {
        handHeld_ = false;
        hand->setActive(true);
    }
}

void GameManager::Update() {
    if (IsGamePlayHalted || IsTimerStopped || isFail || isComplete) return;
    TotalTime -= Time::deltaTime();
    if (Time::time() < nextTime) return;
    TimerTick();
    nextTime += static_cast<float>(interval);
}

void GameManager::TimerTick() {
    // The time left never reads below zero, even on the tick that finds it gone.
    const float shown = std::max(TotalTime, 0.0f);
    if (ui_manager) ui_manager->SetTimerText(std::floor(shown / 60.0f), std::fmod(shown, 60.0f));
    if (TotalTime >= 0) return;
    if (PowerUpsButtons) PowerUpsButtons->setActive(false);
    IsGamePlayHalted = true;
    isFail = true;
    // Everything stops with the clock: the hint hand, a looping tool sound, the vibrator.
    DisableHelpinhHand();
    if (sound_manager) sound_manager->StopToolSfx();
    if (general_manager) general_manager->CancelHaptics();
    if (ui_manager) ui_manager->GameFail();
}

void GameManager::ActiveHelpingHand(Vec2 From, Vec2 To, bool isScaleChange) {
    if (!Hand) return;
    Hand->isScaleChange = isScaleChange;
    Hand->FromPos = From;
    Hand->ToPos = To;
    if (isFail) return;
    if (HandHeldBack()) {
        handHeld_ = true;
        return;
    }
    Hand->object()->setActive(true);
}

void GameManager::ActiveHelpinhHand(Vec2 From, Vec2 To, bool isScaleChange, float HandSpeed) {
    if (!Hand) return;
    Hand->AnimSpeed = HandSpeed;
    ActiveHelpingHand(From, To, isScaleChange);
}

void GameManager::DisableHelpinhHand() {
    handHeld_ = false;
    if (Hand) Hand->object()->setActive(false);
}

void GameManager::ShowParticlesOnTaskCompletion(bool isEnable) {
    if (!TaskCompleteParticles) return;
    TaskCompleteParticles->emissionEnabled = isEnable;
    if (isEnable) TaskCompleteParticles->Play();
}

void GameManager::PlayGlowParticles(Vec2 targetPos) {
    if (!GlowParticles) return;
    GlowParticles->object()->setActive(true);
    GlowParticles->object()->localPosition = {targetPos.x, targetPos.y, 0};
    GlowParticles->Play();
}

void GameManager::IsGameplayHalted() {
    IsGamePlayHalted = false;
    if (Ads_Manager* ads = Ads_Manager::instance) {
        ads->bannerAdshowing = true;
        ads->Show_TopBanner();
        if (ads->mediation_ct) ads->mediation_ct->HideLargeBanner(false);
    }
}

void GameManager::StartGameAfterTutorialsPowerups() {
    IsGameplayHalted();
}

void GameManager::ResumeGame() {
    // A Deep Pockets buy is over once the player goes on: kept set, it would hold every
    // later resume back and leave the level halted for good.
    isDP = false;
    if (!isFail && !isComplete) IsGamePlayHalted = false;
}

void GameManager::StopTime() {
    Time::setTimeScale(0);
}

void GameManager::ResetTimeScale() {
    Time::setTimeScale(1);
}

void GameManager::PlayGermsLevel() {
    StartBonusLevel(kGermsLevel, "BonusLevel_Start_Germs");
}

void GameManager::PlayPuzzleLevel() {
    StartBonusLevel(kPuzzleLevel, "Bon_S_1");
}

void GameManager::StartBonusLevel(const char* path, const char* event) {
    if (general_manager) general_manager->IsPlayedBonusLevel = true;
    if (AnalyicsManager::Instance) AnalyicsManager::Instance->LogEventNoParam(event);
    // The finished level stays, hidden by its complete screen; the one it replaces as
    // current must not keep running under the bonus level either.
    if (current_Level) current_Level->object()->setActive(false);
    if (!InstantiateLevel(path)) {
        if (ui_manager) ui_manager->LevelNotFound();
        return;
    }
    // The bonus level is a level of its own: a fresh clock, and its own start screen.
    isComplete = false;
    IsGamePlayHalted = false;
    TotalTime = authoredTotalTime_;
    DisableHelpinhHand();
    ShowDescriptionTasks();
    if (ui_manager) {
        // At once, not at the level's first frame: the screen shows from this frame on.
        ui_manager->SetLevelStartDescription(current_Level->tasksDescription, 0, 0);
        ui_manager->BonusLevelStarted();
    }
}

void GameManager::IsUserUSedPowerUpsGameplay() {
    if (!general_manager) return;
    sw::SaveData& s = general_manager->SaveData;
    const int n = general_manager->currentLevelNo;
    if (s.CalculateLevelsForPowerupsUnlock == 0 &&
        general_manager->selectedMode == GameModes::FOOT && n == 1)
        s.CalculateLevelsForPowerupsUnlock = 1;
    // A reservation never left the record, so ending it returns it on every way out, a
    // department's first level and a kill included; nothing is added twice.
    if (!ui_manager) return;
    GP_UI_Manager& ui = *ui_manager;
    ui.Is_Ample_Used = ui.Ample_Bool = false;
    ui.Is_CSpeed_Used = ui.C_Speed_Bool = false;
    ui.Is_DeepPocket_Used = ui.Deep_Pocket_Bool = false;
    ui.ShowPowerupCounts();
}

SW_REGISTER(GameManager)

}  // namespace sw
