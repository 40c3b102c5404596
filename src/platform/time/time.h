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

class Time {
  public:
    static float time();
    static float deltaTime();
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
