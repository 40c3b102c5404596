// The level scene as the procedure sees it: the running level and step, the hint hand, the
// level screen's notice and progress bar, and the tool sounds. The gameplay layer, which
// sits above the procedure, implements it and installs it while its scene lives, so the
// steps never include gameplay. Null outside the gameplay scene; every caller checks.
#pragma once

#include <string>

#include "platform/core/math.h"
#include "platform/data/resources.h"

namespace sw {

class Camera_Manager;
class Level_Manager;
class Step;

class LevelHost {
  public:
    static LevelHost* Current();
    // The gameplay scene installs its host at start and removes it (nullptr) at its end.
    static void Install(LevelHost* host);

    virtual bool IsGamePlayHalted() const = 0;
    virtual bool IsTestMode() const = 0;
    virtual Level_Manager* CurrentLevel() const = 0;
    virtual Step* CurrentStep() const = 0;
    virtual void SetCurrentStep(Step* step) = 0;

    virtual void ActiveHelpingHand(Vec2 From, Vec2 To, bool isScaleChange) = 0;
    virtual void ActiveHelpinhHand(Vec2 From, Vec2 To, bool isScaleChange, float HandSpeed) = 0;
    virtual void DisableHelpinhHand() = 0;
    virtual void SetHintHandShown(bool shown) = 0;
    virtual void ShowParticlesOnTaskCompletion(bool isEnable) = 0;

    virtual void ShowTasksDescription(const std::string& text) = 0;
    virtual void ShowNotice(const std::string& Note) = 0;
    virtual void DisableNotice() = 0;
    virtual void ResetProgressBar() = 0;
    virtual void FillProgressBar(float amount) = 0;
    virtual void ShowStepProgress(bool shown) = 0;
    virtual void ShowStepToolIcon(const SpriteRef& icon) = 0;
    // The last step's hand-over: no more taps until the complete screen is up.
    virtual void DisableEventSystem() = 0;
    virtual void GameComplete() = 0;

    // The gameplay camera's controller (null when the scene has none).
    virtual Camera_Manager* CameraMain() const = 0;
    // The screen goes black over `fadeTime`, stays, and clears over `fadeTime` (unscaled).
    virtual void ShowFadeForCameraZoom(float fadeTime) = 0;

    virtual void PlayToolSfx(int index, float duration, bool isLoop) = 0;
    virtual void StopToolSfx() = 0;
    virtual void PlayRandomStepCompleteSound() = 0;
    virtual void PlayButtonClickSound() = 0;

  protected:
    ~LevelHost() = default;
};

}  // namespace sw
