// The phone's vibrator as the game drives it, behind the "Haptics" switch. Effects are made
// once and reused, whatever duration a later call asks for.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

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

    static void Vibrate(int64_t milliseconds);
    static void Vibrate(const std::vector<int64_t>& pattern, const std::vector<int>& amplitudes,
                        int repeat);
    // Sent whatever the switch says.
    static void Cancel();

  private:
    static std::optional<VibrationEffect>& cachedEffect();
    static std::optional<VibrationEffect>& continuousPatternCachedEffect();
    static std::optional<bool>& cachedSupportsAmplitudeControl();
};

}  // namespace sw
