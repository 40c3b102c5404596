/*
 * Plays the gameplay cues and runs the pause switches, with the preference store behind the two
 * mutes. Awake must run first: it applies the mutes, sets the switch icons and counts the clip
 * lists that the random cues draw from. Cues go through OneShot, while a tool sound takes over the
 * effects source itself and holds it until it ends. Ticks run as a routine spread over time.
 */
#include "gameplay/sounds_gp.h"

#include <algorithm>
#include <string>

#include "gameplay/sound_switches.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "state/pref_keys.h"
#include "state/vibration_generic.h"

namespace sw {

Sounds_GP* Sounds_GP::instance = nullptr;

void Sounds_GP::Describe(ClassBuilder<Sounds_GP>& c) {
    c.base<Behaviour>();
    c.field<&Sounds_GP::music_Source>("music_Source");
    c.field<&Sounds_GP::sfx_Source>("sfx_Source");
    c.field<&Sounds_GP::ButtonClick_clip>("ButtonClick_clip");
    c.field<&Sounds_GP::complete_clip>("complete_clip");
    c.field<&Sounds_GP::fail_clip>("fail_clip");
    c.field<&Sounds_GP::tool_clips>("tool_clips");
    c.field<&Sounds_GP::tick_clip>("tick_clip");
    c.field<&Sounds_GP::StepComplete_Clips>("StepComplete_Clips");
    c.field<&Sounds_GP::LevelComplete_Clips>("LevelComplete_Clips");
    c.field<&Sounds_GP::musicOn>("musicOn");
    c.field<&Sounds_GP::sfxOn>("sfxOn");
    c.field<&Sounds_GP::hapticsOnImg>("hapticsOnImg");
    c.op<&Sounds_GP::PlayButtonClickSound>("PlayButtonClickSound");
    c.op<&Sounds_GP::StopToolSfx>("StopToolSfx");
    c.op<&Sounds_GP::PlayRandomStepCompleteSound>("PlayRandomStepCompleteSound");
    c.op<&Sounds_GP::PlayRandomLevelCompleteSound>("PlayRandomLevelCompleteSound");
    c.op<&Sounds_GP::PlayTickSound>("PlayTickSound");
    c.op<&Sounds_GP::PlayTickMarkSounOnComplete>("PlayTickMarkSounOnComplete");
    c.op<&Sounds_GP::PlayCompleteSound>("PlayCompleteSound");
    c.op<&Sounds_GP::PlayFailSound>("PlayFailSound");
    c.op<&Sounds_GP::PlayerPowerupsUsedSound>("PlayerPowerupsUsedSound");
    c.op<&Sounds_GP::MusicButtonPressed>("MusicButtonPressed");
    c.op<&Sounds_GP::SfxButtonPressed>("SfxButtonPressed");
    c.op<&Sounds_GP::Haptics_ButtonPressed>("Haptics_ButtonPressed");
}

void Sounds_GP::Awake() {
    // The newest one takes the slot, even from one still alive; the test in OnDestroy then keeps
    // the older one from clearing it.
    instance = this;
    const sound_switches::Muted m = sound_switches::ApplyStored(music_Source, sfx_Source);
    // The music and effects icons are only switched off here, so an unmuted channel leaves its
    // icon as the scene set it. The haptics icon is set both ways.
    if (m.music && musicOn) musicOn->setActive(false);
    if (m.sfx && sfxOn) sfxOn->setActive(false);
    if (hapticsOnImg) hapticsOnImg->setActive(VibrationGeneric::HapticsEnabled());
    // The tool sounds take turns on one source: room for the longest path now, so a change
    // in play copies without allocating.
    if (sfx_Source) {
        size_t longest = 0;
        for (const AudioRef& c : tool_clips) longest = std::max(longest, c.path.size());
        sfx_Source->clip.path.reserve(longest);
    }
    // The random cues index by these counts and not by the live size, so the lists must not shrink
    // after Awake.
    total_SC_sounds = static_cast<int>(StepComplete_Clips.size());
    total_LC_sounds = static_cast<int>(LevelComplete_Clips.size());
    waitForTick = Wait{0.25f};
}

void Sounds_GP::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void Sounds_GP::OneShot(const AudioRef& clip) {
    if (sfx_Source && !clip.empty()) sfx_Source->PlayOneShot(clip);
}

void Sounds_GP::PlayButtonClickSound() {
    OneShot(ButtonClick_clip);
}
void Sounds_GP::PlayCompleteSound() {
    OneShot(complete_clip);
}
void Sounds_GP::PlayFailSound() {
    OneShot(fail_clip);
}

void Sounds_GP::PlayToolSfx(int index, float duration, bool isLoop) {
    // A request made while a tool sound still runs is dropped, not queued, and leaves the running
    // clip, its loop flag and its pending stop as they were.
    if (!sfx_Source || sfx_Source->isPlaying()) return;
    if (index < 0 || index >= static_cast<int>(tool_clips.size())) {
        log::Warn("Sounds_GP: no tool clip " + std::to_string(index));
        return;
    }
    sfx_Source->clip = tool_clips[static_cast<size_t>(index)];
    sfx_Source->loop = isLoop;
    sfx_Source->Play();
    // A stop still pending for an earlier loop must not cut this one short.
    CancelInvoke("StopToolSfx");
    // Only a loop needs a timed stop; a single play ends by itself, and duration is then ignored.
    if (isLoop) Invoke("StopToolSfx", duration);
}

void Sounds_GP::StopToolSfx() {
    // Only the loop flag is cleared and the source is not stopped here. PlayToolSfx goes on
    // refusing new sounds until the source reports that it is no longer playing.
    if (sfx_Source) sfx_Source->loop = false;
}

void Sounds_GP::PlayRandomStepCompleteSound() {
    if (total_SC_sounds <= 0) return;
    // The bound passed is the count itself, so the draw has to leave it out: with 8 clips the
    // valid indices are 0 to 7.
    OneShot(StepComplete_Clips[static_cast<size_t>(Random::Range(0, total_SC_sounds))]);
}

void Sounds_GP::PlayRandomLevelCompleteSound() {
    if (total_LC_sounds <= 0) return;
    OneShot(LevelComplete_Clips[static_cast<size_t>(Random::Range(0, total_LC_sounds))]);
}

void Sounds_GP::PlayerPowerupsUsedSound() {
    // Index 7 is fixed, so a shorter list gets a warning and no sound instead of a read past its
    // end.
    if (StepComplete_Clips.size() < 8) {
        log::Warn("Sounds_GP: the power-up sound is the eighth step-complete clip; there are " +
                  std::to_string(StepComplete_Clips.size()));
        return;
    }
    OneShot(StepComplete_Clips[7]);
}

void Sounds_GP::PlayTickSound() {
    StartRoutine(TickSequence());
}
void Sounds_GP::PlayTickMarkSounOnComplete() {
    StartRoutine(TickSequence());
}

Routine Sounds_GP::TickSequence() {
    // One wait comes before each tick and none after the last: five ticks at 0.25, 0.5, 0.75, 1.0
    // and 1.25 from the start.
    co_await waitForTick;
    for (int i = 0; i < 5; ++i) {
        OneShot(tick_clip);
        if (i < 4) co_await waitForTick;
    }
}

void Sounds_GP::MusicButtonPressed() {
    // Toggle returns the new muted state, and the icon shows the opposite, sound on.
    const bool muted = sound_switches::Toggle(music_Source, pref_keys::MusicMute);
    if (musicOn) musicOn->setActive(!muted);
}

void Sounds_GP::SfxButtonPressed() {
    const bool muted = sound_switches::Toggle(sfx_Source, pref_keys::SfxMute);
    if (sfxOn) sfxOn->setActive(!muted);
}

void Sounds_GP::Haptics_ButtonPressed() {
    VibrationGeneric::UpdateHapticsStatus();
    if (hapticsOnImg) hapticsOnImg->setActive(!hapticsOnImg->activeSelf());
}

SW_REGISTER(Sounds_GP)

}  // namespace sw
