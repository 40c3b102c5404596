// The gameplay scene's sounds: a music channel and an effects channel, every gameplay cue,
// and the music, effects and haptics switches of the pause screen. Cues are laid over the
// effects channel as one-shots; only tool sounds play as the channel's own sound, which is
// how a running tool sound is told apart from the cues.
#pragma once

#include <vector>

#include "platform/audio/audio.h"
#include "platform/core/behaviour.h"

namespace sw {

class Sounds_GP : public Behaviour {
    SW_COMPONENT(Sounds_GP)

  public:
    static void Describe(ClassBuilder<Sounds_GP>& c);

    static Sounds_GP* instance;

    Ref<AudioSource> music_Source, sfx_Source;
    AudioRef ButtonClick_clip, complete_clip, fail_clip;
    std::vector<AudioRef> tool_clips;
    AudioRef tick_clip;
    std::vector<AudioRef> StepComplete_Clips;
    std::vector<AudioRef> LevelComplete_Clips;
    Ref<Object> musicOn, sfxOn, hapticsOnImg;
    int total_SC_sounds = 0, total_LC_sounds = 0;
    Wait waitForTick{0.25f};

    void PlayButtonClickSound();
    void PlayToolSfx(int index, float duration, bool isLoop);
    void StopToolSfx();
    void PlayRandomStepCompleteSound();
    void PlayRandomLevelCompleteSound();
    void PlayTickSound();
    void PlayTickMarkSounOnComplete();
    void PlayCompleteSound();
    void PlayFailSound();
    void PlayerPowerupsUsedSound();
    void MusicButtonPressed();
    void SfxButtonPressed();
    void Haptics_ButtonPressed();

    void Awake() override;
    void OnDestroy() override;

  private:
    void OneShot(const AudioRef& clip);
    Routine TickSequence();
};

}  // namespace sw
