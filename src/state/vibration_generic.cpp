/*
 * Plays single pulses and patterns on the engine's haptics device, when one exists and the stored
 * switch is on. Each kind of effect has its own slot, filled by the first call that needs it and
 * kept for the life of the process. Without an engine, calls that play or cancel do nothing.
 */
#include "state/vibration_generic.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/data/prefs.h"

namespace sw {

namespace {
// Vibration needs a running engine (the device and its clock live there).
Haptics* Device() {
    Engine* e = Engine::currentOrNull();
    return e ? &e->system<Haptics>() : nullptr;
}
}  // namespace

// A function-local static is created on first use, so no order of start-up between source files
// matters. Returning a reference lets callers fill the slot.
std::optional<VibrationEffect>& VibrationGeneric::cachedEffect() {
    static std::optional<VibrationEffect> e;
    return e;
}

std::optional<VibrationEffect>& VibrationGeneric::continuousPatternCachedEffect() {
    static std::optional<VibrationEffect> e;
    return e;
}

std::optional<bool>& VibrationGeneric::cachedSupportsAmplitudeControl() {
    static std::optional<bool> b;
    return b;
}

bool VibrationGeneric::HapticsEnabled() {
    // With no stored value the default of 1 applies, so haptics are on until switched off.
    return Prefs::GetInt(HapticsPref, 1) == 1;
}

void VibrationGeneric::EnableHaptics() {
    Prefs::SetInt(HapticsPref, 1);
    Prefs::Save();
}

void VibrationGeneric::DisableHaptics() {
    Prefs::SetInt(HapticsPref, 0);
    Prefs::Save();
}

void VibrationGeneric::UpdateHapticsStatus() {
    if (HapticsEnabled())
        DisableHaptics();
    else
        EnableHaptics();
}

void VibrationGeneric::Prepare(int64_t pulseMilliseconds) {
    if (!Device()) return;
    // The first duration wins: after Prepare(30), Vibrate(200) still plays the 30 ms pulse. The
    // switch is not consulted, so the effect is ready if haptics are turned on later.
    if (!cachedEffect()) cachedEffect() = VibrationEffect::CreateOneShot(pulseMilliseconds, 85);
}

void VibrationGeneric::Vibrate(int64_t milliseconds) {
    if (!HapticsEnabled()) return;
    Haptics* h = Device();
    if (!h) return;
    if (!cachedEffect()) cachedEffect() = VibrationEffect::CreateOneShot(milliseconds, 85);
    h->vibrate(*cachedEffect());
}

void VibrationGeneric::Vibrate(std::span<const int64_t> pattern, std::span<const int> amplitudes,
                               int repeat) {
    if (!HapticsEnabled()) return;
    Haptics* h = Device();
    if (!h) return;
    // The device is asked once and the answer kept. Without amplitude control the amplitudes are
    // dropped and only the timings are used.
    if (!cachedSupportsAmplitudeControl())
        cachedSupportsAmplitudeControl() = h->hasAmplitudeControl();
    if (!continuousPatternCachedEffect())
        continuousPatternCachedEffect() =
            *cachedSupportsAmplitudeControl()
                ? VibrationEffect::CreateWaveform({pattern.begin(), pattern.end()},
                                                  {amplitudes.begin(), amplitudes.end()}, repeat)
                : VibrationEffect::CreateWaveform({pattern.begin(), pattern.end()}, repeat);
    h->vibrate(*continuousPatternCachedEffect());
}

void VibrationGeneric::Cancel() {
    // Stopping must work even after the switch was turned off during a repeating pattern.
    if (Haptics* h = Device()) h->cancel();
}

}  // namespace sw
