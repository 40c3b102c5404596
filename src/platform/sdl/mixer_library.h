// SDL_mixer, loaded at the first sound device rather than with the program: with the decoders
// it pulls in it was about 6 ms of every start before the first line of the game ran, and a
// headless run never plays a sound. The browser build links it in as before.
#pragma once

#include <SDL_mixer.h>

namespace sw::sdl {

struct MixerLibrary {
    decltype(&Mix_Init) Init;
    decltype(&Mix_Quit) Quit;
    decltype(&Mix_OpenAudio) OpenAudio;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_AllocateChannels) AllocateChannels;
    decltype(&Mix_LoadWAV) LoadWAV;
    decltype(&Mix_FreeChunk) FreeChunk;
    decltype(&Mix_PlayChannel) PlayChannel;
    decltype(&Mix_HaltChannel) HaltChannel;
    decltype(&Mix_Volume) Volume;
    decltype(&Mix_ExpireChannel) ExpireChannel;
    decltype(&Mix_Pause) Pause;
    decltype(&Mix_Resume) Resume;
    decltype(&Mix_Playing) Playing;

    // Loaded on the first call, from any thread (a later caller waits for it); null, logged,
    // when the library or one of its functions is missing.
    static const MixerLibrary* Get();
};

}  // namespace sw::sdl
