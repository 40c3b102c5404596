// The gameplay scene's controller: it loads the level the menu chose, keeps the running level
// and step, counts the level's time down once per second, owns the gameplay-halted flag that
// freezes the timer and the tools, the hint hand, the task-complete and glow effects, and the
// two bonus-level entry points.
//
// The hint hand is held back while the description or the pause screen covers the level, and
// hidden for good when the time runs out, together with the tools, the tool sound and the
// vibrator, so nothing moves on screen once the clock has stopped.
//
// A level that has failed stays failed and one that has completed stays completed: the timer
// never fails a completed level, and a completion after a fail is ignored (GP_UI_Manager).
#pragma once

#include <string>
#include <vector>

#include "gameplay/powerup_records.h"
#include "platform/core/behaviour.h"
#include "platform/draw/particles.h"
#include "platform/ui/ui_graphic.h"
#include "platform/ui/ui_text.h"

namespace sw {

class Camera_Manager;
class GP_UI_Manager;
class Sounds_GP;
class General_Manager;
class HelpingHand;
class Level_Manager;
class Step;

class GameManager : public Behaviour {
    SW_COMPONENT(GameManager)

  public:
    static void Describe(ClassBuilder<GameManager>& c);

    static GameManager* Instance;

    bool IsGamePlayHalted = false;
    bool IsTimerStopped = false;
    Ref<GP_UI_Manager> ui_manager;
    Ref<Sounds_GP> sound_manager;
    Ref<Camera_Manager> camera_main;
    General_Manager* general_manager = nullptr;
    Ref<HelpingHand> Hand;
    Ref<Level_Manager> current_Level;
    Ref<Step> currentStep;
    // Counts during the description screen too, so it covers that screen's wait (at most
    // 10 s) with room to spare; LoadLevel sets the level's own time.
    float TotalTime = 20;
    Ref<ParticleSystem> TaskCompleteParticles;
    Ref<ParticleSystem> GlowParticles;
    bool isTestMode = false;
    Ref<Level_Manager> testLevel;
    int interval = 1;
    float nextTime = 0;
    bool isFail = false;
    Ref<Object> PowerUpsButtons;
    // Where the level asset is placed in the scene (the scene root when empty).
    Ref<Object> LevelHolder;
    std::vector<Ref<Text>> descriptiontexts;
    // Power-ups: the buy panel (indices 0 C Speed, 1 Ample Ticks, 2 Deep Pockets), the bar's
    // count labels and the info panel.
    int totalCoins = 0;
    int selectedPowerup = 0;
    std::vector<PowerUpsLockedScenario> powerupsPurchase;
    Ref<Image> PowerupImageTOp;
    Ref<Text> PowerupTitle, PowerupamountRequired, PowerupDescription;
    Ref<Text> DeepCountPowerUpsUnlocked, AmpleCountPowerUpsUnlocked, C_SpeedCountPowerUpsUnlocked;
    Ref<Object> PurchasePanelPowerUps, NotENoughCoinsPanel;
    std::vector<PowerupsInfoScenario> powerupinfoScenario;
    Ref<Image> powerupinfoimage;
    Ref<Text> powerupinfoname, powerupinfodewscription;
    Ref<Object> powerupinfoPanel;
    // Power-up use in this level.
    bool C_SpeedPowerUpUsedInGameplay = false;
    bool AmplePowerUpUsedInGameplay = false;
    // The last buy was a Deep Pockets one.
    bool isDP = false;
    // How long one Ample Ticks adds and one C Speed holds the clock.
    static constexpr float kPowerupSeconds = 15;
    // Set by the completion; final for this scene, like isFail.
    bool isComplete = false;
    // The level asset that was asked for and not found (empty when it loaded).
    std::string missingLevelPath;

    // "Department/m/mn" for department m, level n.
    static std::string LevelPath(int mode, int levelNo);

    void LoadLevel();
    void ActiveHelpingHand(Vec2 From, Vec2 To, bool isScaleChange);
    void ActiveHelpinhHand(Vec2 From, Vec2 To, bool isScaleChange, float HandSpeed);
    void DisableHelpinhHand();
    void ShowParticlesOnTaskCompletion(bool isEnable);
    void PlayGlowParticles(Vec2 targetPos);
    void IsGameplayHalted();
    void StartGameAfterTutorialsPowerups();
    void ResumeGame();
    void StopTime();
    void ResetTimeScale();
    static constexpr const char* kGermsLevel = "Department/1/11Germs";
    static constexpr const char* kPuzzleLevel = "Department/1/10Puzzle";
    void PlayGermsLevel();
    void PlayPuzzleLevel();
    // Leaving or restarting a level: the power-up tutorial counter and the end of this
    // level's reservations.
    void IsUserUSedPowerUpsGameplay();

    // Power-ups on the bar, the buy and info panels, the tutorial steps.
    void AddPowerUpsTimer();
    void StopTimerGame();
    void PowerupsButtonPressed(int i);
    void BuyItem();
    void onVideoBtnClick();
    void UnlockedModeReward();
    void PowerupinfoScenario(int i);
    void PowerUpsCount();
    void firstTimePwoerupGAmeplay();
    void SecondTimerPowerupsUseage();
    void Activicate_PurchaseButtons();
    void DeActivicate_PurchaseButtons();
    void ClosePurchasePanel();
    void CloseInfoPanel();
    void CloseNotEnoughCoins();
    void AmpleTicksOver();
    void C_SpeedOver();

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    // While the description or the pause screen is up a hint hand asked for is held back
    // until play goes on; after a fail for good.
    bool HandHeldBack() const;
    bool handHeld_ = false;
    // Ample Ticks or C Speed is in its 15-s phase.
    bool powerupActive_ = false;
    bool InstantiateLevel(const std::string& path);
    void StartBonusLevel(const char* path, const char* event);
    void ShowDescriptionTasks();
    // The description screen's clock, for a bonus level started later in the scene.
    float authoredTotalTime_ = 20;
    void TimerTick();
    // Takes one power-up for a use on the bar: the level's reservation when there is one,
    // else one from the record. False when neither is there.
    bool TakeForUse(int& owned, bool& reserved);
    void GrantPowerup(int i);
    void ShowTutorialPanel(bool hand);
    void HaltForPurchase(int i);
};

}  // namespace sw
