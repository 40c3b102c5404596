/*
 * Plays vibration effects by the engine's unscaled clock and logs the vibrate and cancel requests.
 * vibrate stores a copy of the effect and its start time; drive then finds the segment under the
 * clock and commands the device when segment or pass has changed, and EndOfFrame repeats that
 * until the effect runs out. The position comes from elapsed time, so a slow frame skips segments
 * instead of delaying them. A factory must be set before a Haptics is made, because the
 * constructor is where it is called.
 */
#include "platform/os/haptics.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/data/eventlog.h"
#include "platform/os/os.h"

namespace sw {

namespace {
Haptics::DeviceFactory& Factory() {
    static Haptics::DeviceFactory f;
    return f;
}
}  // namespace

VibrationEffect VibrationEffect::CreateOneShot(int64_t milliseconds, int amplitude) {
    return {{std::max<int64_t>(0, milliseconds)}, {std::clamp(amplitude, 0, 255)}, -1};
}

VibrationEffect VibrationEffect::CreateWaveform(std::vector<int64_t> timings,
                                                std::vector<int> amplitudes, int repeat) {
    for (auto& t : timings) t = std::max<int64_t>(0, t);
    for (auto& a : amplitudes) a = std::clamp(a, 0, 255);
    // Mismatched lists or a repeat index outside them cannot be played; play nothing.
    if (amplitudes.size() != timings.size() || repeat >= static_cast<int>(timings.size()))
        return {};
    return {std::move(timings), std::move(amplitudes), std::max(-1, repeat)};
}

VibrationEffect VibrationEffect::CreateWaveform(std::vector<int64_t> timings, int repeat) {
    for (auto& t : timings) t = std::max<int64_t>(0, t);
    if (repeat >= static_cast<int>(timings.size())) return {};
    return {std::move(timings), {}, std::max(-1, repeat)};
}

float VibrationEffect::strength(size_t i) const {
    if (i >= timings.size()) return 0;
    if (!amplitudes.empty()) return static_cast<float>(amplitudes[i]) / 255.f;
    if (timings.size() == 1) return 1;  // a one-shot without amplitude
    // Without amplitudes the odd segments are on: timings {100, 50} mean 100 ms of silence, then
    // 50 ms at full strength.
    return i % 2 == 1 ? 1.f : 0.f;
}

int64_t VibrationEffect::length() const {
    int64_t n = 0;
    for (int64_t t : timings) n += t;
    return n;
}

Haptics::Haptics(Engine& e) : engine_(e) {
    // Room for the game's waveforms, so starting one copies without allocating.
    effect_.timings.reserve(16);
    effect_.amplitudes.reserve(16);
    if (!Application::isHeadless() && Factory()) device_ = Factory()();
}

Haptics::~Haptics() {
    if (device_ && running_) device_->stop();
}

Haptics& Haptics::instance() {
    return Engine::current().system<Haptics>();
}

void Haptics::SetDeviceFactory(DeviceFactory f) {
    Factory() = std::move(f);
}

double Haptics::nowMs() const {
    return engine_.clock().unscaledTime * 1000.0;
}

void Haptics::vibrate(const VibrationEffect& effect) {
    eventlog::RecordFields("haptics", "vibrate",
                           {{"timings", effect.timings},
                            {"amplitudes", effect.amplitudes},
                            {"repeat", effect.repeat}});
    effect_ = effect;
    // An effect with no length does not count as running, so a repeating one cannot keep
    // vibrating() true for good.
    running_ = !effect_.timings.empty() && (effect_.length() > 0);
    startedMs_ = nowMs();
    // No real segment is -1, so drive() sends a command even when the new effect starts in the
    // segment the old one was in.
    segment_ = -1;
    cycle_ = 0;
    drive();
}

void Haptics::cancel() {
    eventlog::RecordFields("haptics", "cancel", {});
    if (device_ && running_) device_->stop();
    running_ = false;
    segment_ = -1;
}

bool Haptics::vibrating() const {
    if (!running_) return false;
    if (effect_.repeat >= 0) return true;
    return nowMs() - startedMs_ < static_cast<double>(effect_.length());
}

void Haptics::EndOfFrame() {
    if (!running_) return;
    if (!vibrating()) {
        // No stop is sent here: the last rumble was given just the time left in its segment.
        running_ = false;
        return;
    }
    drive();
}

void Haptics::drive() {
    if (!running_) return;
    // Find the segment under the clock; a repeating effect folds the time past its first
    // pass back onto the part from `repeat`.
    double t = nowMs() - startedMs_;
    const double pass = static_cast<double>(effect_.length());
    int64_t cycle = 0;
    // With timings {100, 200, 300} and repeat 1, pass is 600, head 100 and loop 500. At t = 1250
    // the cycle is 2 and t folds to 250, inside segment 1.
    if (effect_.repeat >= 0 && t >= pass) {
        double head = 0;
        for (int i = 0; i < effect_.repeat; ++i)
            head += static_cast<double>(effect_.timings[static_cast<size_t>(i)]);
        const double loop = pass - head;
        cycle = loop > 0 ? 1 + static_cast<int64_t>((t - pass) / loop) : 1;
        t = loop > 0 ? head + std::fmod(t - pass, loop) : head;
    }
    int64_t seg = 0;
    double segStart = 0;
    for (; seg < static_cast<int64_t>(effect_.timings.size()); ++seg) {
        double len = static_cast<double>(effect_.timings[static_cast<size_t>(seg)]);
        if (t < segStart + len) break;
        segStart += len;
    }
    if (seg >= static_cast<int64_t>(effect_.timings.size())) return;
    // The cycle is compared too, since a loop over a single segment stays in it and still needs a
    // new rumble every pass.
    if (seg == segment_ && cycle == cycle_) return;
    segment_ = seg;
    cycle_ = cycle;
    if (!device_) return;
    float s = effect_.strength(static_cast<size_t>(seg));
    // In the example above segment 1 ends at 300, so 50 ms are left.
    double left = segStart + static_cast<double>(effect_.timings[static_cast<size_t>(seg)]) - t;
    if (s > 0)
        device_->rumble(s, static_cast<uint32_t>(std::max(1.0, left)));
    else
        device_->stop();
}

}  // namespace sw
