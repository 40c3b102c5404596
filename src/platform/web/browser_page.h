// The game in a browser page. The page's animation-frame callback runs each frame: events
// (the canvas's touch and mouse through SDL, the back key as Escape), one step of real
// elapsed time, the picture; nothing waits. A hidden page is a phone's background: the
// game is paused, its preferences saved and its record stored at once, and as the page's
// frames stop, game time stands still until it shows again.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/engine.h"
#include "platform/sdl/window.h"

namespace sw::web {

struct FrameStats {
    int64_t frames = 0;       // frames drawn
    int64_t slowFrames = 0;   // of them, more than 33 ms after the one before
    double sumMs = 0;         // time between drawn frames, added up
    double longestMs = 0;     // the longest gap
    double firstDrawnMs = 0;  // the first frame on the canvas, after the page's start
};

class BrowserPage {
  public:
    // Opens the window on the page's canvas and draws the engine into it; false (logged)
    // when it cannot be.
    bool open(Engine& engine);
    // Hands the frames to the browser and returns; `beforeFrame` runs ahead of each
    // frame's events.
    void run(std::function<void()> beforeFrame);
    // The page was hidden or shown again.
    void setHidden(bool hidden);
    void back();
    const FrameStats& stats() const { return stats_; }
    Engine* engine() const { return engine_; }

    // The page the browser runs, once run() was called.
    static BrowserPage* Current();

  private:
    static void Frame(void* page);
    void frame();
    void end();

    sdl::GameWindow window_;
    Engine* engine_ = nullptr;
    std::function<void()> beforeFrame_;
    double last_ = -1;  // the last frame's time, ms; -1: none since the page showed
    bool hidden_ = false;
    FrameStats stats_;
};

}  // namespace sw::web
