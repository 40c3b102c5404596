// The primary pointer (mouse or first finger) and the phone's back key, as game code reads
// them during a frame. Backends and scripted input feed events between frames; they take
// effect at the start of the next frame, so a press and release that both arrive before one
// frame still show as pressed and released in it. A press that follows a release within one
// frame is held over to the next frame, so the released object always gets its release first.
//
// Screen positions are pixels with the origin at the bottom left.
//
// World picking (pointer phase): a press that the UI does not take goes to the topmost
// collider under the pointer (highest draw order, see render.h; equal ones by tree order,
// then by which collider was enabled first), whose object's behaviours get OnMouseDown. That
// object keeps the pointer: OnMouseDrag every later frame while held, wherever the pointer
// is, then OnMouseUp on release. Like contacts, these reach disabled behaviours too (their
// handlers test their own flags), but never an inactive object's.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace sw {

class Collider2D;

class InputSystem : public EngineSystem {
  public:
    explicit InputSystem(Engine& e);
    ~InputSystem() override;
    static InputSystem& instance();

    enum class EventKind { Press, Move, Release, Back };
    void push(EventKind k, Vec2 screen = {});
    // Events waiting for the next frame.
    size_t queued() const { return queue_.size(); }
    // Takes the events after the first `keep` out of the queue, for a host that plays them
    // through another path (the browser's self-test, through the canvas's touch events).
    std::vector<std::pair<EventKind, Vec2>> takeQueued(size_t keep);
    // Applies queued events; the engine calls this when the frame's clocks advance.
    void beginFrame();
    void PointerPhase() override;

    // The pointer in the world, through the main camera at depth 0 (without a camera, as
    // a default one would see it: size 5, centred on the origin).
    Vec3 worldPosition() const;
    Vec3 screenToWorld(Vec2 screen) const;
    // The object whose collider took the current press, while held; else null.
    Object* pressedObject() const { return pressed_.get(); }

    bool pressedThisFrame = false;
    bool held = false;
    bool releasedThisFrame = false;
    bool backThisFrame = false;
    Vec2 position{};
    Vec2 pressPosition{};  // where the current (or last) press went down
    Vec2 screenSize{1080, 1920};
    // A full-screen layer that is not the game's (an ad) is over the screen: game code's reads
    // of the pointer and the back key see nothing, and world objects get no press or drag, as
    // on a phone where such a layer takes every touch; the UI events still reach the layer's
    // own buttons. Counted, one per layer.
    void cover(bool on) { covers_ += on ? 1 : -1; }
    bool covered() const { return covers_ > 0; }

    // Set by the UI layer: whether a UI element that takes input lies under a screen point.
    // World picking leaves presses over the UI alone.
    std::function<bool(Vec2)> uiHitTest;

  private:
    enum class Mouse { Down, Drag, Up };
    Object* pick(Vec2 screen) const;
    void send(Object* o, Mouse what);
    Engine& engine_;
    std::vector<std::pair<EventKind, Vec2>> queue_;
    Ref<Object> pressed_;
    static constexpr size_t kPickRoom = 32;
    std::vector<Behaviour*> targets_;  // an event's receivers, kept so a drag allocates nothing
    mutable std::vector<Collider2D*> under_;  // colliders under a press, kept likewise
    bool sending_ = false;
    int covers_ = 0;
};

class Input {
  public:
    static bool GetMouseButtonDown(int button = 0);
    static bool GetMouseButton(int button = 0);
    static bool GetMouseButtonUp(int button = 0);
    static Vec2 mousePosition();
    // mousePosition in the world (see InputSystem::worldPosition).
    static Vec3 mouseWorldPosition();
    static bool BackPressed();
    static Vec2 ScreenSize();
};

}  // namespace sw
