/*
 * Plays short cues over one effects channel and flips the stored mutes of the music and effects
 * channels. Awake first switches both channel objects on, then applies the stored mutes; each cue
 * method after that goes through OneShot. The mute state lives in the preference store and on the
 * channels, so no copy of it is kept here.
 */
#include "gameplay/sound_manager.h"

#include "gameplay/sound_switches.h"
#include "platform/core/fields.h"
#include "state/pref_keys.h"

namespace sw {

SoundManager* SoundManager::instance = nullptr;

void SoundManager::Describe(ClassBuilder<SoundManager>& c) {
    c.base<Behaviour>();
    c.field<&SoundManager::music_Source>("music_Source");
    c.field<&SoundManager::sfx_Source>("sfx_Source");
    c.field<&SoundManager::ButtonClick_clip>("ButtonClick_clip");
    c.field<&SoundManager::docUnlock_Clip>("docUnlock_Clip");
    c.field<&SoundManager::reward_Clip>("reward_Clip");
    c.field<&SoundManager::alert_Clip>("alert_Clip");
    c.op<&SoundManager::PlayButtonClickSound>("PlayButtonClickSound");
    c.op<&SoundManager::PlayDocUnlockSfx>("PlayDocUnlockSfx");
    c.op<&SoundManager::PlayRewardSound>("PlayRewardSound");
    c.op<&SoundManager::PlayAlertSound>("PlayAlertSound");
    c.op<&SoundManager::MusicButtonPressed>("MusicButtonPressed");
    c.op<&SoundManager::SfxButtonPressed>("SfxButtonPressed");
    c.op<&SoundManager::Active_Music_Sound>("Active_Music_Sound");
}

void SoundManager::Awake() {
    // The first one awake keeps the slot until it is destroyed. A later one still sets up its own
    // channels but does not become the instance.
    if (!instance) instance = this;
    Active_Music_Sound();
    sound_switches::ApplyStored(music_Source, sfx_Source);
}

void SoundManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void SoundManager::OneShot(const AudioRef& clip) {
    // A cue with no source or an empty clip is dropped silently, so the cue methods need no checks
    // of their own.
    if (sfx_Source && !clip.empty()) sfx_Source->PlayOneShot(clip);
}

void SoundManager::PlayButtonClickSound() {
    OneShot(ButtonClick_clip);
}
void SoundManager::PlayDocUnlockSfx() {
    OneShot(docUnlock_Clip);
}
void SoundManager::PlayRewardSound() {
    OneShot(reward_Clip);
}
void SoundManager::PlayAlertSound() {
    OneShot(alert_Clip);
}

void SoundManager::MusicButtonPressed() {
    sound_switches::Toggle(music_Source, pref_keys::MusicMute);
}

void SoundManager::SfxButtonPressed() {
    sound_switches::Toggle(sfx_Source, pref_keys::SfxMute);
}

void SoundManager::Active_Music_Sound() {
    if (music_Source) music_Source->object()->setActive(true);
    if (sfx_Source) sfx_Source->object()->setActive(true);
}

SW_REGISTER(SoundManager)

}  // namespace sw
