// Sound: clips (WAV or OGG assets) played by AudioSource components.
//
// A source has one main sound (Play / Stop / isPlaying, its own clip, looping flag, volume
// and mute) and any number of one-shots laid over it (PlayOneShot). Volume and mute apply
// to all of a source's sounds and may change while they play. Turning `loop` off while the
// main sound loops lets the current pass finish, then it ends. Disabling the source, or
// deactivating its object, stops everything it plays.
//
// Every engine has one AudioSystem. In a window it plays through the device the desktop
// backend provides; a device that cannot open is logged and the game goes on silent.
// Headless runs play nothing and record every sound started (clip, source, time), which is
// what tests read; a sound then lasts exactly its clip's length.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/data/resources.h"

namespace sw {

// A sound asset as read from its header: enough to know how long it plays.
struct AudioClip {
    std::string path;      // asset path
    std::string filePath;  // absolute
    int channels = 0;
    int frequency = 0;
    double length = 0;  // seconds

    // Kept per path; null (logged once per path) when missing or not a readable WAV/OGG.
    static std::shared_ptr<const AudioClip> Load(const std::string& assetPath);
    // Paths read from disk so far (the first play of each): reading a file is loading, like
    // making a picture, and no steady frame does it.
    static uint64_t DiskReads();
    // No clip of the game plays longer; a header that says so is broken.
    static constexpr double kMaxLength = 3600;
    // Reads the header of WAV or Ogg Vorbis bytes; false when they are neither, or when the
    // header is implausible (channels, rate, or a length past kMaxLength).
    static bool ReadHeader(const std::string& bytes, AudioClip& out);
};

// What the desktop backend supplies. Handles are the device's own.
class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    // Starts a sound at a volume in 0..1; -1 when it cannot play.
    virtual int play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void stop(int handle) = 0;
    virtual void setVolume(int handle, float volume) = 0;
    // Ends the sound after this many seconds from now.
    virtual void endAfter(int handle, double seconds) = 0;
    virtual bool playing(int handle) = 0;
    // Holds every sound where it is (true) or lets them all go on (false).
    virtual void pauseAll(bool paused) = 0;
};

// One sound started, as recorded headless.
struct PlayedSound {
    std::string_view clip;  // asset path (the kept clip's own)
    Ref<Object> source;
    std::string sourceName;
    double time = 0;  // game time at the start
    int64_t frame = 0;
    bool oneShot = false;
    bool loop = false;
    float volume = 0;  // effective, mute included
};

class AudioSource;

class AudioSystem : public EngineSystem {
  public:
    explicit AudioSystem(Engine& e);
    ~AudioSystem() override;
    static AudioSystem& instance();

    // Installed with the backend (core/backend.h); used by engines made while the
    // application is not headless. The factory returns null when no device opens.
    using DeviceFactory = std::function<std::unique_ptr<AudioDevice>()>;
    static void SetDeviceFactory(DeviceFactory f);
    bool silent() const { return !device_; }

    const std::vector<PlayedSound>& played() const { return played_; }
    void clearPlayed() { played_.clear(); }
    // Sounds still playing (main and one-shots).
    int playingCount() const;

    void EndOfFrame() override;
    // In the background nothing sounds, as on a phone; the sounds go on where they were.
    void ApplicationPaused(bool paused) override;

  private:
    friend class AudioSource;
    struct Voice {
        uint64_t id;
        AudioSource* source;
        std::shared_ptr<const AudioClip> clip;
        bool oneShot;
        bool loop;
        float scale;
        float volume;      // last volume given to the device
        double startedAt;  // unscaled
        double endsAt;     // unscaled; infinity while looping
        int handle;
    };
    uint64_t start(AudioSource* s, const AudioRef& clip, bool oneShot, float scale);
    void stopVoice(uint64_t id);
    void stopAll(AudioSource* s);
    bool voicePlaying(uint64_t id) const;
    bool voiceDone(const Voice& v) const;
    void sync();
    double now() const;

    Engine& engine_;
    std::unique_ptr<AudioDevice> device_;
    static constexpr size_t kVoiceRoom = 64;
    std::vector<Voice> voices_;
    std::vector<PlayedSound> played_;
    uint64_t nextId_ = 1;
};

class AudioSource : public Behaviour {
    SW_COMPONENT(AudioSource)

  public:
    static void Describe(ClassBuilder<AudioSource>& c);

    AudioRef clip;
    bool playOnAwake = true;  // plays the clip each time the source is enabled
    bool loop = false;
    float volume = 1;  // 0..1
    bool mute = false;

    void Play();
    void Stop();
    bool isPlaying() const;
    // Lays a sound over whatever the source plays; Stop does not end it.
    void PlayOneShot(const AudioRef& oneShot, float volumeScale = 1);

    void OnEnable() override;
    void OnDisable() override;
    ~AudioSource() override;

  private:
    friend class AudioSystem;
    uint64_t main_ = 0;
};

}  // namespace sw
