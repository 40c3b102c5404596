// The application as the operating system sees it.
#pragma once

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
};

}  // namespace sw
