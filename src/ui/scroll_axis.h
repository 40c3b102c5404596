// One axis of the inertial drag scrollers, shared by the horizontal and vertical ones.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace sw {

struct ScrollAxisTuning {
    float dragSpeed = 10;
    float inertia = 10;
    float maxStep = 100;
    float minPos = 0, maxPos = 0;
};

struct ScrollAxisState {
    float& difference;  // finger displacement used this frame
    float& value;       // scroll value; the content sits at -value
    float& anchor;      // the finger's anchor on this axis
    float& time;        // since the last re-anchoring check
    float& previous;    // displacement at the last check
};

// A drag may push the value this far past either end; released, it settles back.
inline constexpr float kScrollOvershoot = 300;

// Advances the scroll value by one frame of `dt` with the finger at `pointer` (while touched).
void StepScrollAxis(const ScrollAxisTuning& t, bool touched, float pointer, float dt,
                    ScrollAxisState s);
// Where the content goes this frame on its way to -value.
float EaseScrollContent(float current, float value, float inertia, float dt);
// The scroll value of item `snapToItem` (from 1), counted from the first end or the last;
// out-of-range items snap to the nearest end, an empty list gives nothing.
std::optional<float> SnapScrollValue(const std::vector<float>& items, int snapToItem,
                                     bool fromLast);
// A tuning value typed into a text input: a whole number, or nothing (logged).
std::optional<float> ReadScrollTuning(const std::string& text, const char* what);

}  // namespace sw
