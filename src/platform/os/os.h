// The application as the operating system sees it.
#pragma once

#include <functional>

namespace sw {

class Application {
  public:
    // Asks the host to end the run after this frame; the quit handlers then run.
    static void Quit();
    static bool quitRequested();
    static void resetQuit();
    // Headless runs are deterministic and have no window or device behind them.
    static bool isHeadless();
    static void setHeadless(bool h);

    // Keeps the display from dimming or locking while on (the game asks for it while a level
    // runs). Logged; on the desktop the backend holds off the screen saver.
    static void KeepScreenAwake(bool on);
    static bool screenKeptAwake();
    using ScreenAwakeHook = std::function<void(bool on)>;
    static void SetScreenAwakeHook(ScreenAwakeHook hook);
};

}  // namespace sw
