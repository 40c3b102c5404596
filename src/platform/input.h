// The primary pointer (mouse or first finger) and the phone's back key, as game code reads
// them during a frame. Backends and scripted input feed events between frames; they take
// effect at the start of the next frame, so a press and release that both arrive before one
// frame still show as pressed and released in it.
//
// Screen positions are pixels with the origin at the bottom left.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine.h"
#include "platform/math.h"

namespace sw {

class InputSystem : public EngineSystem {
  public:
    explicit InputSystem(Engine&) {}
    static InputSystem& instance();

    enum class EventKind { Press, Move, Release, Back };
    void push(EventKind k, Vec2 screen = {});
    // Applies queued events; the engine calls this when the frame's clocks advance.
    void beginFrame();

    bool pressedThisFrame = false;
    bool held = false;
    bool releasedThisFrame = false;
    bool backThisFrame = false;
    Vec2 position{};
    Vec2 screenSize{1080, 1920};
    // Set by the UI layer: whether a UI element that takes input lies under a screen point.
    // World picking leaves presses over the UI alone.
    std::function<bool(Vec2)> uiHitTest;

  private:
    std::vector<std::pair<EventKind, Vec2>> queue_;
};

class Input {
  public:
    static bool GetMouseButtonDown(int button = 0);
    static bool GetMouseButton(int button = 0);
    static bool GetMouseButtonUp(int button = 0);
    static Vec2 mousePosition();
    static bool BackPressed();
    static Vec2 ScreenSize();
};

}  // namespace sw
