/*
 * Fills a table of SDL_mixer function pointers for the audio device. The desktop build opens the
 * shared library and looks each function up by name; the Emscripten build takes the addresses of
 * the linked functions. Get runs Load once and keeps its answer, a failure included, so a missing
 * library is tried and logged only once.
 */
#include "platform/sdl/mixer_library.h"

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

#include <string>
#include <type_traits>

#include "platform/core/log.h"

namespace sw::sdl {
namespace {

#ifdef __EMSCRIPTEN__
const MixerLibrary* Load() {
    // Filled by position, so the order must be that of the fields in MixerLibrary. Swapping two
    // functions of the same type, such as Mix_Pause and Mix_Resume, would still compile.
    static const MixerLibrary linked{&Mix_Init,
                                     &Mix_Quit,
                                     &Mix_OpenAudio,
                                     &Mix_CloseAudio,
                                     &Mix_AllocateChannels,
                                     &Mix_LoadWAV,
                                     &Mix_FreeChunk,
                                     &Mix_PlayChannel,
                                     &Mix_HaltChannel,
                                     &Mix_Volume,
                                     &Mix_ExpireChannel,
                                     &Mix_Pause,
                                     &Mix_Resume,
                                     &Mix_Playing};
    return &linked;
}
#else
constexpr const char* kName = "libSDL2_mixer-2.0.so.0";

const MixerLibrary* Load() {
    // RTLD_NOW resolves the library's functions here, so an unmet dependency shows up now and not
    // at the first call.
    void* h = dlopen(kName, RTLD_NOW | RTLD_LOCAL);
    if (!h) {
        const char* why = dlerror();
        log::Warn(std::string("audio: ") + kName + " did not load: " + (why ? why : "?"));
        return nullptr;
    }
    static MixerLibrary lib{};
    bool ok = true;
    // A miss does not end the search, so one run logs the name of each missing function.
    auto find = [&](auto& fn, const char* name) {
        fn = reinterpret_cast<std::remove_reference_t<decltype(fn)> >(dlsym(h, name));
        if (!fn) {
            log::Warn(std::string("audio: ") + kName + " has no " + name);
            ok = false;
        }
    };
    find(lib.Init, "Mix_Init");
    find(lib.Quit, "Mix_Quit");
    find(lib.OpenAudio, "Mix_OpenAudio");
    find(lib.CloseAudio, "Mix_CloseAudio");
    find(lib.AllocateChannels, "Mix_AllocateChannels");
    find(lib.LoadWAV, "Mix_LoadWAV");
    find(lib.FreeChunk, "Mix_FreeChunk");
    find(lib.PlayChannel, "Mix_PlayChannel");
    find(lib.HaltChannel, "Mix_HaltChannel");
    find(lib.Volume, "Mix_Volume");
    find(lib.ExpireChannel, "Mix_ExpireChannel");
    find(lib.Pause, "Mix_Pause");
    find(lib.Resume, "Mix_Resume");
    find(lib.Playing, "Mix_Playing");
    // Kept loaded for the run either way: a half-found library is never called.
    return ok ? &lib : nullptr;
}
#endif

}  // namespace

const MixerLibrary* MixerLibrary::Get() {
    static const MixerLibrary* const lib = Load();
    return lib;
}

}  // namespace sw::sdl
