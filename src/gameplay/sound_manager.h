// The menu scene's sounds: the same two channels as gameplay, the menu cues, and the music
// and effects switches of the settings screen.
#pragma once

#include "platform/audio/audio.h"
#include "platform/core/behaviour.h"

namespace sw {

class SoundManager : public Behaviour {
    SW_COMPONENT(SoundManager)

  public:
    static void Describe(ClassBuilder<SoundManager>& c);

    static SoundManager* instance;

    Ref<AudioSource> music_Source, sfx_Source;
    AudioRef ButtonClick_clip, docUnlock_Clip, reward_Clip, alert_Clip;

    void PlayButtonClickSound();
    void PlayDocUnlockSfx();
    void PlayRewardSound();
    void PlayAlertSound();
    void MusicButtonPressed();
    void SfxButtonPressed();
    void Active_Music_Sound();

    void Awake() override;
    void OnDestroy() override;

  private:
    void OneShot(const AudioRef& clip);
};

}  // namespace sw
