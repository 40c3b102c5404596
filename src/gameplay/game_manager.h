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

#include "platform/core/behaviour.h"
#include "platform/draw/particles.h"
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
    // Power-up use in this level, read by the refund when the level is left.
    bool C_SpeedPowerUpUsedInGameplay = false;
    bool AmplePowerUpUsedInGameplay = false;
    bool isDP = false;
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
    // Leaving or restarting a level: the power-up tutorial counter and the return of
    // reserved power-ups that were not used.
    void IsUserUSedPowerUpsGameplay();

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
    bool InstantiateLevel(const std::string& path);
    void TimerTick();
};

}  // namespace sw
