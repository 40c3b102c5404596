/*
 * Reads sound headers and runs the list of voices behind the audio sources. A source's Play or
 * PlayOneShot goes to AudioSystem::start, which fetches the cached clip, starts it on the device
 * if there is one and adds a voice. At the end of a frame, sync applies changes of loop, volume
 * and mute and drops finished voices. With no device, a voice ends by the unscaled clock instead.
 * Voices hold a plain pointer to their source, so a source must remove its voices through stopAll
 * before it goes.
 */
#include "platform/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "platform/core/log.h"
#include "platform/os/os.h"

namespace sw {

namespace {

// Reads four bytes, lowest first: 44 AC 00 00 gives 0xAC44, or 44100. The unsigned casts keep
// bytes above 0x7F from sign-extending; the caller checks that the bytes exist.
uint32_t U32(const std::string& b, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}
uint16_t U16(const std::string& b, size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) |
                                 (static_cast<unsigned char>(b[at + 1]) << 8));
}

// A channel count and a rate a sound device plays; anything else is a broken header.
bool Playable(const AudioClip& c) {
    return c.channels >= 1 && c.channels <= 8 && c.frequency >= 1000 && c.frequency <= 384000;
}

// Walks the chunks up to the data chunk, which must come after the format chunk because its length
// needs the byte rate. At 176400 bytes per second, 352800 data bytes last 2 s. On false, out may
// be partly filled.
bool ReadWav(const std::string& b, AudioClip& out) {
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return false;
    uint32_t byteRate = 0;
    bool haveFmt = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        uint32_t size = U32(b, at + 4);
        size_t body = at + 8;
        if (b.compare(at, 4, "fmt ") == 0) {
            if (size < 16 || body + 16 > b.size()) return false;
            out.channels = U16(b, body + 2);
            out.frequency = static_cast<int>(U32(b, body + 4));
            byteRate = U32(b, body + 8);
            haveFmt = true;
        } else if (b.compare(at, 4, "data") == 0) {
            if (!haveFmt || byteRate == 0 || !Playable(out)) return false;
            // A data size past the end (a file cut short) plays what is there.
            size_t avail = std::min<size_t>(size, b.size() - body);
            out.length = static_cast<double>(avail) / byteRate;
            return true;
        }
        // Chunks are padded to an even size, so a body of 5 bytes takes up 6.
        at = body + size + (size & 1);
    }
    return false;
}

bool ReadOgg(const std::string& b, AudioClip& out) {
    if (b.size() < 28 || b.compare(0, 4, "OggS") != 0) return false;
    size_t id = b.find("\x01vorbis", 0, 7);
    // Counted from the marker's start, the channel byte is at 11 and the rate fills 12 to 15, so
    // 16 bytes must be there.
    if (id == std::string::npos || id + 16 > b.size()) return false;
    out.channels = static_cast<unsigned char>(b[id + 11]);
    out.frequency = static_cast<int>(U32(b, id + 12));
    if (!Playable(out)) return false;
    // The last page's granule position is the sample count.
    size_t last = b.rfind("OggS");
    if (last == std::string::npos || last + 14 > b.size()) return false;
    uint64_t granule = 0;
    for (int i = 7; i >= 0; --i)
        granule = (granule << 8) | static_cast<unsigned char>(b[last + 6 + i]);
    // All ones means that no packet ends on this page, so it gives no count; the length then
    // becomes 0.
    if (granule == ~uint64_t{0}) granule = 0;
    out.length = static_cast<double>(granule) / out.frequency;
    return true;
}

AudioSystem::DeviceFactory& Factory() {
    static AudioSystem::DeviceFactory f;
    return f;
}

}  // namespace

// ---- clips ----

bool AudioClip::ReadHeader(const std::string& bytes, AudioClip& out) {
    if (!ReadWav(bytes, out) && !ReadOgg(bytes, out)) return false;
    // A header may claim any length; headless, a sound lasts exactly that long.
    return std::isfinite(out.length) && out.length >= 0 && out.length <= kMaxLength;
}

namespace {
uint64_t g_clipReads = 0;
}  // namespace

uint64_t AudioClip::DiskReads() {
    return g_clipReads;
}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& assetPath) {
    // Clips are never dropped, so the headless record can point at their paths.
    static std::map<std::string, std::shared_ptr<const AudioClip>> cache;
    if (auto it = cache.find(assetPath); it != cache.end()) return it->second;
    ++g_clipReads;
    std::shared_ptr<const AudioClip> result;
    std::string bytes;
    if (!AudioAsset::Accepts(assetPath)) {
        log::Error("audio clip '" + assetPath + "' is not a .wav or .ogg file");
    } else if (!Resources::LoadText(assetPath, bytes)) {
        log::Error("audio clip '" + assetPath + "' not found");
    } else {
        auto clip = std::make_shared<AudioClip>();
        clip->path = assetPath;
        clip->filePath = Resources::FilePath(assetPath);
        if (ReadHeader(bytes, *clip))
            result = clip;
        else
            log::Error("audio clip '" + assetPath + "' is not a readable WAV or Ogg Vorbis file");
    }
    cache[assetPath] = result;
    return result;
}

// ---- system ----

AudioSystem::AudioSystem(Engine& e) : engine_(e) {
    // A headless run or an empty factory leaves device_ null without a warning; only a factory
    // that returns null logs one.
    if (!Application::isHeadless() && Factory()) {
        device_ = Factory()();
        if (!device_) log::Warn("no audio device: the game plays silent");
    }
    // Room for a long headless session's record and for the voices a level has playing at
    // once, so a sound started in play does not grow them.
    if (!device_) played_.reserve(1024);
    voices_.reserve(kVoiceRoom);
}

AudioSystem::~AudioSystem() {
    // Sources are gone by now (objects go before systems); silence what the device still has.
    if (device_)
        for (Voice& v : voices_)
            if (v.handle >= 0) device_->stop(v.handle);
}

AudioSystem& AudioSystem::instance() {
    return Engine::current().system<AudioSystem>();
}

void AudioSystem::SetDeviceFactory(DeviceFactory f) {
    Factory() = std::move(f);
}

// Unscaled, so slowing or stopping game time does not stretch a sound.
double AudioSystem::now() const {
    return engine_.clock().unscaledTime;
}

// The source's volume times the voice's scale, held to 0..1: 0.8 at scale 2 gives 1. Mute wins,
// and a NaN or infinite product becomes silence.
static float Effective(const AudioSource* s, float scale) {
    if (s->mute) return 0;
    float v = s->volume * scale;
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}

// Returns the new voice's id, or 0 when the clip cannot be loaded; ids start at 1, so 0 can stand
// for no voice in main_. One-shots ignore the source's loop flag.
uint64_t AudioSystem::start(AudioSource* s, const AudioRef& ref, bool oneShot, float scale) {
    auto clip = AudioClip::Load(ref.path);
    if (!clip) return 0;
    bool loop = !oneShot && s->loop;
    float vol = Effective(s, scale);
    Voice v{nextId_++, s,     clip,
            oneShot,   loop,  scale,
            vol,       now(), loop ? std::numeric_limits<double>::infinity() : now() + clip->length,
            -1};
    // When the device refuses with -1 the voice is still listed, and the next sync drops it as
    // done.
    if (device_) v.handle = device_->play(*clip, vol, loop);
    voices_.push_back(v);
    if (!device_)
        played_.push_back({clip->path, Ref<Object>(s->object()), s->object()->name,
                           engine_.clock().time, engine_.clock().frameCount, oneShot, loop, vol});
    return v.id;
}

void AudioSystem::stopVoice(uint64_t id) {
    for (size_t i = 0; i < voices_.size(); ++i)
        if (voices_[i].id == id) {
            if (device_ && voices_[i].handle >= 0) device_->stop(voices_[i].handle);
            voices_.erase(voices_.begin() + static_cast<long>(i));
            return;
        }
}

void AudioSystem::stopAll(AudioSource* s) {
    // An erase moves the next voice into slot i, so the index advances only when nothing was
    // removed.
    for (size_t i = 0; i < voices_.size();) {
        if (voices_[i].source == s) {
            if (device_ && voices_[i].handle >= 0) device_->stop(voices_[i].handle);
            voices_.erase(voices_.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    s->main_ = 0;
}

// The device decides when there is one, and a voice it never started counts as done. Otherwise the
// clock decides, with a small tolerance for rounding.
bool AudioSystem::voiceDone(const Voice& v) const {
    if (device_) return v.handle < 0 || !device_->playing(v.handle);
    return now() >= v.endsAt - 1e-9;
}

bool AudioSystem::voicePlaying(uint64_t id) const {
    for (const Voice& v : voices_)
        if (v.id == id) return !voiceDone(v);
    return false;
}

int AudioSystem::playingCount() const {
    int n = 0;
    for (const Voice& v : voices_)
        if (!voiceDone(v)) ++n;
    return n;
}

void AudioSystem::sync() {
    for (size_t i = 0; i < voices_.size();) {
        Voice& v = voices_[i];
        if (!v.oneShot && v.loop && !v.source->loop) {
            // Loop switched off: finish the pass under way.
            v.loop = false;
            double len = v.clip->length;
            double elapsed = now() - v.startedAt;
            // With a 2 s clip switched off after 5 s, ceil(2.5) is 3 passes, so it ends 6 s after
            // its start, 1 s from now. The tolerance keeps a switch right on a pass boundary from
            // adding another pass, and the minimum of 1 covers a switch at the very start.
            double passes = len > 0 ? std::ceil(elapsed / len - 1e-9) : 0;
            v.endsAt = v.startedAt + std::max(passes, 1.0) * len;
            if (device_ && v.handle >= 0) device_->endAfter(v.handle, v.endsAt - now());
        }
        float vol = Effective(v.source, v.scale);
        if (vol != v.volume) {
            v.volume = vol;
            if (device_ && v.handle >= 0) device_->setVolume(v.handle, vol);
        }
        if (voiceDone(v)) {
            // Must come before the erase, which invalidates v. The test keeps a finished one-shot
            // from clearing the id of the main sound.
            if (v.source->main_ == v.id) v.source->main_ = 0;
            voices_.erase(voices_.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
}

void AudioSystem::EndOfFrame() {
    sync();
}

void AudioSystem::ApplicationPaused(bool paused) {
    if (device_) device_->pauseAll(paused);
}

// ---- sources ----

void AudioSource::Describe(ClassBuilder<AudioSource>& c) {
    c.base<Behaviour>();
    c.field<&AudioSource::clip>("clip");
    c.field<&AudioSource::playOnAwake>("playOnAwake");
    c.field<&AudioSource::loop>("loop");
    c.field<&AudioSource::volume>("volume");
    c.field<&AudioSource::mute>("mute");
    c.op<&AudioSource::Play>("Play");
    c.op<&AudioSource::Stop>("Stop");
}
SW_REGISTER(AudioSource)

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        log::Warn("'" + object()->name + "': cannot play a disabled audio source");
        return;
    }
    AudioSystem& sys = object()->engine().system<AudioSystem>();
    // The old sound is stopped before the clip is checked, so Play on a source without a clip
    // still ends its main sound. One-shots go on.
    if (main_) sys.stopVoice(main_);
    main_ = 0;
    if (clip.empty()) {
        log::Warn("'" + object()->name + "': audio source has no clip to play");
        return;
    }
    main_ = sys.start(this, clip, false, 1);
}

void AudioSource::Stop() {
    if (!main_) return;
    object()->engine().system<AudioSystem>().stopVoice(main_);
    main_ = 0;
}

bool AudioSource::isPlaying() const {
    if (!main_) return false;
    AudioSystem* sys = object()->engine().findSystem<AudioSystem>();
    return sys && sys->voicePlaying(main_);
}

void AudioSource::PlayOneShot(const AudioRef& oneShot, float volumeScale) {
    if (!isActiveAndEnabled()) {
        log::Warn("'" + object()->name + "': cannot play a disabled audio source");
        return;
    }
    if (oneShot.empty()) {
        log::Warn("'" + object()->name + "': PlayOneShot without a clip");
        return;
    }
    // The returned id is dropped, so neither Stop nor isPlaying sees a one-shot; disabling the
    // source ends it early through stopAll.
    object()->engine().system<AudioSystem>().start(this, oneShot, true, volumeScale);
}

void AudioSource::OnEnable() {
    if (playOnAwake && !clip.empty()) Play();
}

void AudioSource::OnDisable() {
    if (AudioSystem* sys = object()->engine().findSystem<AudioSystem>()) sys->stopAll(this);
}

// Removes voices that still point here, as sync would otherwise read through a dangling source.
// The outer check covers a source without an object.
AudioSource::~AudioSource() {
    if (object())
        if (AudioSystem* sys = object()->engine().findSystem<AudioSystem>()) sys->stopAll(this);
}

}  // namespace sw
