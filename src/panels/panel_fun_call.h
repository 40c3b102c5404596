// The settings panel's buttons (music, effects and haptics switches, rate, more games,
// privacy, credits, share, back) and the gameplay panels' restart and home buttons.
#pragma once

#include "platform/core/behaviour.h"

namespace sw {

class Panel_FunCall : public Behaviour {
    SW_COMPONENT(Panel_FunCall)

  public:
    static void Describe(ClassBuilder<Panel_FunCall>& c);

    bool isSettingsScreen = false;
    // The on-marks of the three switches.
    Ref<Object> musicOnImg, SfxOnImg, hapticsOnImg;

    void RateUs();
    void More();
    void BAckButtonFromSettingSound();
    void Music_ButtonPressed();
    void Sfx_ButtonPressed();
    void Haptics_ButtonPressed();
    void Privacy();
    void Cradit();
    void share();
    void GameRestart();
    void HomeScene();
    void BackBtn();
    void ShowUTMAD();

    void OnEnable() override;

  private:
    void ShowMarks();
};

}  // namespace sw
