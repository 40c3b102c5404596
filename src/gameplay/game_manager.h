// The gameplay scene's controller: the running level and step, the hint hand, the
// task-complete and glow effects, and the gameplay-halted flag. Level loading, the countdown
// and the power-ups are added here by the gameplay flow.
#pragma once

#include "platform/behaviour.h"
#include "platform/particles.h"

namespace sw {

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
    General_Manager* general_manager = nullptr;
    Ref<HelpingHand> Hand;
    Ref<Level_Manager> current_Level;
    Ref<Step> currentStep;
    float TotalTime = 0;
    Ref<ParticleSystem> TaskCompleteParticles;
    Ref<ParticleSystem> GlowParticles;
    bool isTestMode = false;
    Ref<Level_Manager> testLevel;

    void ActiveHelpingHand(Vec2 From, Vec2 To, bool isScaleChange);
    void ActiveHelpinhHand(Vec2 From, Vec2 To, bool isScaleChange, float HandSpeed);
    void DisableHelpinhHand();
    void ShowParticlesOnTaskCompletion(bool isEnable);
    void PlayGlowParticles(Vec2 targetPos);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace sw
