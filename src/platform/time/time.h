// Clocks as game code reads them. Game time is scaled and stops while the scale is 0;
// unscaled time follows the frame's real (or fixed, headless) step; real time since start-up
// is the machine's clock in a window and the unscaled clock headless, so runs repeat exactly.
#pragma once

#include <cstdint>

namespace sw {

struct Clock {
    double time = 0;
    double unscaledTime = 0;
    double realtimeSinceStartup = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    int64_t frameCount = 0;
};

namespace detail {
// The current engine's clock, read inline by the per-frame step that nearly every script asks for.
extern const Clock* g_clock;
}  // namespace detail

class Time {
  public:
    static float time();
    static float deltaTime() { return detail::g_clock->deltaTime; }
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float realtimeSinceStartup();
    static float timeScale();
    static void setTimeScale(float s);
    static int64_t frameCount();
    // Double-precision reads for code that compares long spans.
    static double timeD();
    static double unscaledTimeD();
};

}  // namespace sw
