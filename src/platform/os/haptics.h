// Vibration as an operating system offers it: one-shot pulses and waveforms, and cancel.
//
// Every request is written to the event log. On the desktop it also drives the rumble of a
// connected game controller, when the backend finds one; headless there is no device and
// the log is the only trace. Waveforms are played out frame by frame in unscaled time.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/engine.h"

namespace sw {

struct VibrationEffect {
    // Milliseconds per segment. A one-shot has one segment, always on. A waveform alternates
    // off and on starting with off, unless amplitudes are given per segment.
    std::vector<int64_t> timings;
    std::vector<int> amplitudes;  // 0..255 per segment; empty: on segments at full strength
    int repeat = -1;              // segment index to loop from; -1 plays once

    static VibrationEffect CreateOneShot(int64_t milliseconds, int amplitude);
    static VibrationEffect CreateWaveform(std::vector<int64_t> timings, std::vector<int> amplitudes,
                                          int repeat);
    static VibrationEffect CreateWaveform(std::vector<int64_t> timings, int repeat);
    // Strength of segment i in 0..1.
    float strength(size_t i) const;
    // Total length in ms of one pass from the start.
    int64_t length() const;
};

// What the desktop backend supplies: a rumble motor.
class HapticsDevice {
  public:
    virtual ~HapticsDevice() = default;
    // Rumbles at strength 0..1 for this many ms, replacing whatever runs.
    virtual void rumble(float strength, uint32_t milliseconds) = 0;
    virtual void stop() = 0;
};

class Haptics : public EngineSystem {
  public:
    explicit Haptics(Engine& e);
    ~Haptics() override;
    static Haptics& instance();

    // Installed with the backend (core/backend.h); used by engines made while the
    // application is not headless. The factory returns null when there is none.
    using DeviceFactory = std::function<std::unique_ptr<HapticsDevice>()>;
    static void SetDeviceFactory(DeviceFactory f);
    bool hasDevice() const { return device_ != nullptr; }
    // Rumble motors take any strength, so amplitudes are always honoured.
    bool hasAmplitudeControl() const { return true; }

    void vibrate(const VibrationEffect& effect);
    void cancel();
    // A pulse or waveform is still running.
    bool vibrating() const;

    void EndOfFrame() override;

  private:
    void drive();
    double nowMs() const;
    Engine& engine_;
    std::unique_ptr<HapticsDevice> device_;
    VibrationEffect effect_;
    bool running_ = false;
    double startedMs_ = 0;
    int64_t segment_ = -1;  // segment last given to the device
    int64_t cycle_ = 0;     // and the pass of a repeating effect it belonged to
};

}  // namespace sw
