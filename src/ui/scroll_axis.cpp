/*
 * Plain functions that keep nothing between calls: the caller owns the state, and ScrollAxisState
 * only refers to it. Within a frame StepScrollAxis moves the scroll value, and EaseScrollContent
 * gives the content's next position towards its negative.
 */
#include "ui/scroll_axis.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "platform/core/log.h"

namespace sw {

namespace {
// The anchor is checked this often; it catches up when the finger has slowed to this much.
constexpr float kAnchorCheck = 0.2f;
constexpr float kAnchorSlack = 3;
}  // namespace

void StepScrollAxis(const ScrollAxisTuning& t, bool touched, float pointer, float dt,
                    ScrollAxisState s) {
    if (touched) {
        s.time += dt;
        float d = s.anchor - pointer;
        if (s.time >= kAnchorCheck) {
            if (s.previous - d <= kAnchorSlack) {
                s.anchor = pointer;
                d = 0;
            }
            s.previous = d;
            s.time = 0;
        }
        s.difference = std::clamp(d, -t.maxStep, t.maxStep);
    } else {
        s.difference = 0;
        // The upper bound is never below minPos, as std::clamp requires; when maxPos is smaller,
        // the range shrinks to minPos alone. The value returns in one step, and the easing makes
        // it look gradual.
        s.value = std::clamp(s.value, t.minPos, std::max(t.minPos, t.maxPos));
    }
    // With dragSpeed 10 and dt 0.02 the factor is 0.2, so a difference of 50 moves the value by
    // 10. Capped at 1, a long frame cannot move it further than the difference.
    s.value += s.difference * std::clamp(t.dragSpeed * dt, 0.0f, 1.0f);
    s.value = std::clamp(s.value, t.minPos - kScrollOvershoot,
                         std::max(t.minPos, t.maxPos) + kScrollOvershoot);
}

float EaseScrollContent(float current, float value, float inertia, float dt) {
    return current + (-value - current) * std::clamp(inertia * dt, 0.0f, 1.0f);
}

std::optional<float> SnapScrollValue(const std::vector<float>& items, int snapToItem,
                                     bool fromLast) {
    if (items.empty()) return std::nullopt;
    const int n = static_cast<int>(items.size());
    const int item = std::clamp(snapToItem, 1, n);
    // For three items, item 1 from the last is index 2; item 9 is clamped to 3 and gives index 0.
    return items[static_cast<size_t>(fromLast ? n - item : item - 1)];
}

std::optional<float> ReadScrollTuning(const std::string& text, const char* what) {
    // strtol sets errno on overflow but never resets it, so an old ERANGE would refuse a good
    // number.
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || end != text.c_str() + text.size() || errno == ERANGE || v < -1000000 ||
        v > 1000000) {
        log::Warn(std::string("Scroller: ") + what + " '" + text + "' is not a whole number; kept");
        return std::nullopt;
    }
    return static_cast<float>(v);
}

}  // namespace sw
