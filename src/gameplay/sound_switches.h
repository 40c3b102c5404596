// The music and effects switches, kept in the preference store under "MusicMute" and
// "SfxMute" (1 muted, 0 on) and shared by the menu and gameplay sound services.
#pragma once

#include "platform/audio/audio.h"

namespace sw::sound_switches {

struct Muted {
    bool music = false;
    bool sfx = false;
};

// When "MusicMute" is absent both keys are created as 0; then each channel the store says
// is muted is muted (and stored as 1 again). Missing channels are skipped.
Muted ApplyStored(AudioSource* music, AudioSource* sfx);
// Flips one switch: the channel's mute (when there is a channel) and its key. Returns
// whether it is muted now.
bool Toggle(AudioSource* channel, const char* key);

}  // namespace sw::sound_switches
