// The phone's vibrator as the game drives it, behind the "Haptics" switch. Effects are made
// once and reused, whatever duration a later call asks for.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/os/haptics.h"

namespace sw {

class VibrationGeneric {
  public:
    static constexpr const char* HapticsPref = "Haptics";

    static bool HapticsEnabled();
    static void EnableHaptics();
    static void DisableHaptics();
    // Flips the switch and writes the preference store at once.
    static void UpdateHapticsStatus();

    // Makes the device and the pulse's effect now, so the first pulse of play costs its frame
    // nothing.
    static void Prepare(int64_t pulseMilliseconds);
    static void Vibrate(int64_t milliseconds);
    // The pattern is copied only the first time, into the kept effect.
    static void Vibrate(std::span<const int64_t> pattern, std::span<const int> amplitudes,
                        int repeat);
    // Sent whatever the switch says.
    static void Cancel();

  private:
    static std::optional<VibrationEffect>& cachedEffect();
    static std::optional<VibrationEffect>& continuousPatternCachedEffect();
    static std::optional<bool>& cachedSupportsAmplitudeControl();
};

}  // namespace sw
