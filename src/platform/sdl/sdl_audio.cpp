// The desktop audio device on SDL2_mixer (loaded with the first device, mixer_library.h): one
// mixer channel per sound, chunks decoded once per clip and kept for the run.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/sdl/desktop_backend.h"
#include "platform/sdl/mixer_library.h"

namespace sw::sdl {
namespace {

class MixerDevice : public AudioDevice {
  public:
    explicit MixerDevice(const MixerLibrary& mix) : mix_(mix) {}
    ~MixerDevice() override {
        if (!open_) return;
        mix_.HaltChannel(-1);
        for (auto& [path, chunk] : chunks_)
            if (chunk) mix_.FreeChunk(chunk);
        mix_.CloseAudio();
        mix_.Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            log::Warn(std::string("audio: ") + SDL_GetError());
            return false;
        }
        mix_.Init(MIX_INIT_OGG);
        if (mix_.OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            log::Warn(std::string("audio device did not open: ") + SDL_GetError());
            // The subsystem stays up: quitting it waits for the driver's device watcher,
            // about 100 ms of the first frame on a machine without sound, and nothing asks
            // for it again.
            return false;
        }
        owners_.assign(static_cast<size_t>(mix_.AllocateChannels(kChannels)), -1);
        open_ = true;
        return true;
    }

    int play(const AudioClip& clip, float volume, bool loop) override {
        Mix_Chunk* chunk = load(clip);
        if (!chunk) return -1;
        int ch = mix_.PlayChannel(-1, chunk, loop ? -1 : 0);
        if (ch < 0 || static_cast<size_t>(ch) >= owners_.size()) {
            log::Warn("audio: no free channel for '" + clip.path + "'");
            return -1;
        }
        mix_.Volume(ch, ToMixer(volume));
        // A handle names a channel and the play that took it, so a finished sound's handle
        // never reaches the next sound on the same channel.
        int handle = static_cast<int>(next_++ % 0x7fffff) * kChannels + ch;
        owners_[static_cast<size_t>(ch)] = handle;
        return handle;
    }

    void stop(int handle) override {
        if (int ch = channelOf(handle); ch >= 0) mix_.HaltChannel(ch);
    }
    void setVolume(int handle, float volume) override {
        if (int ch = channelOf(handle); ch >= 0) mix_.Volume(ch, ToMixer(volume));
    }
    void endAfter(int handle, double seconds) override {
        if (int ch = channelOf(handle); ch >= 0)
            mix_.ExpireChannel(ch, std::max(1, static_cast<int>(std::lround(seconds * 1000))));
    }
    void pauseAll(bool paused) override {
        if (paused)
            mix_.Pause(-1);
        else
            mix_.Resume(-1);
    }
    bool playing(int handle) override {
        int ch = channelOf(handle);
        return ch >= 0 && mix_.Playing(ch) != 0;
    }

  private:
    static constexpr int kChannels = 32;
    static int ToMixer(float v) { return static_cast<int>(std::lround(v * MIX_MAX_VOLUME)); }
    int channelOf(int handle) const {
        if (handle < 0) return -1;
        int ch = handle % kChannels;
        return static_cast<size_t>(ch) < owners_.size() &&
                       owners_[static_cast<size_t>(ch)] == handle
                   ? ch
                   : -1;
    }
    Mix_Chunk* load(const AudioClip& clip) {
        auto it = chunks_.find(clip.filePath);
        if (it != chunks_.end()) return it->second;
        Mix_Chunk* chunk = mix_.LoadWAV(clip.filePath.c_str());
        if (!chunk) log::Error("audio clip '" + clip.path + "' did not decode: " + SDL_GetError());
        chunks_[clip.filePath] = chunk;
        return chunk;
    }
    const MixerLibrary& mix_;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::vector<int> owners_;
    unsigned next_ = 1;
    bool open_ = false;
};

std::unique_ptr<AudioDevice> OpenMixer() {
    const MixerLibrary* mix = MixerLibrary::Get();
    if (!mix) return nullptr;
    auto d = std::make_unique<MixerDevice>(*mix);
    if (!d->open()) return nullptr;
    return d;
}

}  // namespace

std::unique_ptr<AudioDevice> OpenSoundDevice() {
    return OpenMixer();
}

}  // namespace sw::sdl
