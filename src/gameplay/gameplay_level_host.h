// The procedure's view of the level scene (procedure/level_host.h), answered by the running
// GameManager, its level screen and its sounds. GameManager installs it while it lives.
#pragma once

#include "procedure/level_host.h"

namespace sw {

// Has no data members, which is why one shared instance can serve level after level.
class GameplayLevelHost final : public LevelHost {
  public:
    static GameplayLevelHost& Shared();

    bool IsGamePlayHalted() const override;
    bool IsTestMode() const override;
    // The pointers are borrowed from the manager and may be null. Ask again after a scene change
    // instead of keeping one.
    Level_Manager* CurrentLevel() const override;
    Step* CurrentStep() const override;
    void SetCurrentStep(Step* step) override;

    void ActiveHelpingHand(Vec2 From, Vec2 To, bool isScaleChange) override;
    void ActiveHelpinhHand(Vec2 From, Vec2 To, bool isScaleChange, float HandSpeed) override;
    void DisableHelpinhHand() override;
    void SetHintHandShown(bool shown) override;
    void ShowParticlesOnTaskCompletion(bool isEnable) override;

    void ShowTasksDescription(const std::string& text) override;
    void ShowNotice(const std::string& Note) override;
    void DisableNotice() override;
    void ResetProgressBar() override;
    // amount is a fraction: the screen clamps it to 0 to 1 and takes NaN as full.
    void FillProgressBar(float amount) override;
    void ShowStepProgress(bool shown) override;
    void ShowStepToolIcon(const SpriteRef& icon) override;
    void DisableEventSystem() override;
    void GameComplete() override;

    Camera_Manager* CameraMain() const override;
    // fadeTime is the length of each of the three phases, fade in, hold and fade out, so 0.5 takes
    // 1.5 seconds in all.
    void ShowFadeForCameraZoom(float fadeTime) override;

    void PlayToolSfx(int index, float duration, bool isLoop) override;
    void StopToolSfx() override;
    void PlayRandomStepCompleteSound() override;
    void PlayButtonClickSound() override;
};

}  // namespace sw
