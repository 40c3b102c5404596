/*
 * Keeps the mute flag of an audio channel and its stored key in step, both when a scene starts and
 * when a switch is pressed.
 */
#include "gameplay/sound_switches.h"

#include "platform/data/prefs.h"
#include "state/pref_keys.h"

namespace sw::sound_switches {

namespace {
void Mute(AudioSource* channel, const char* key) {
    if (channel) channel->mute = true;
    Prefs::SetInt(key, 1);
}
}  // namespace

Muted ApplyStored(AudioSource* music, AudioSource* sfx) {
    // The music key alone tells whether the store has been set up.
    if (!Prefs::HasKey(pref_keys::MusicMute)) {
        Prefs::SetInt(pref_keys::MusicMute, 0);
        Prefs::SetInt(pref_keys::SfxMute, 0);
    }
    Muted m;
    m.music = Prefs::GetInt(pref_keys::MusicMute, 0) == 1;
    m.sfx = Prefs::GetInt(pref_keys::SfxMute, 0) == 1;
    if (m.music) Mute(music, pref_keys::MusicMute);
    if (m.sfx) Mute(sfx, pref_keys::SfxMute);
    return m;
}

bool Toggle(AudioSource* channel, const char* key) {
    // The channel's live flag decides; the key is read only when there is no channel.
    const bool muted = channel ? channel->mute : Prefs::GetInt(key, 0) == 1;
    if (channel) channel->mute = !muted;
    Prefs::SetInt(key, muted ? 0 : 1);
    return !muted;
}

}  // namespace sw::sound_switches
