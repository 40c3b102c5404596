// UI pointer input. Each frame's pointer phase hit-tests the canvases from the topmost
// element down (later in the tree and higher canvas sortingOrder on top) against graphics
// that are raycast targets, and delivers events to the first object up the hit element's
// parents that handles them:
//   press      -> PointerDownHandler
//   release    -> PointerUpHandler of the pressed object, then PointerClickHandler when the
//                 release is over the same click handler and no drag took the press over
//   move past the drag threshold -> BeginDragHandler, then DragHandler on each move, then
//                 EndDragHandler on release (a drag handler that is not the pressed object
//                 takes the press over: the pressed object gets its release, no click)
// A handler is any component implementing the interface; behaviours only while running.
// Presses over UI never reach world colliders (InputSystem::uiHitTest). With no active
// EventSystem the UI takes no input at all.
#pragma once

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/ui/ui_layout.h"

namespace sw {

class InputField;

struct PointerEventData {
    Vec2 position{};  // screen pixels, origin bottom left
    Vec2 delta{};     // since the last event
    Vec2 pressPosition{};
    Object* pointerPress = nullptr;  // the object that took the press
    Object* pointerDrag = nullptr;   // the object that handles the drag
    Object* pointerEnter = nullptr;  // the element under the pointer
    bool dragging = false;
    bool eligibleForClick = false;
};

class PointerDownHandler {
  public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& e) = 0;
};
class PointerUpHandler {
  public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& e) = 0;
};
class PointerClickHandler {
  public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& e) = 0;
};
class BeginDragHandler {
  public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& e) = 0;
};
class DragHandler {
  public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerEventData& e) = 0;
};
class EndDragHandler {
  public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& e) = 0;
};

// The scene's UI input switch: while none is active and enabled, the UI ignores the pointer.
class EventSystem : public Behaviour {
    SW_COMPONENT(EventSystem)

  public:
    static void Describe(ClassBuilder<EventSystem>& c);

    // In reference pixels (1080 wide); scaled to the screen.
    float dragThreshold = 10;

    static EventSystem* current();
    void OnEnable() override;
    void OnDisable() override;
};

// One laid-out element, in draw order.
struct UiNode {
    Object* object = nullptr;
    UiFrame frame;
    Rect clip{};  // screen pixels; only when clipped
    bool clipped = false;
    float angle = 0;        // degrees, counter-clockwise, about the pivot
    float canvasScale = 1;  // screen pixels per unit of its canvas, before local scales
    bool contains(Vec2 screen) const;
};

class UiSystem : public EngineSystem {
  public:
    explicit UiSystem(Engine& e);
    ~UiSystem() override;
    static UiSystem& of(Engine& e) { return e.system<UiSystem>(); }

    // Every active element under an active root canvas, in draw order. Recomputed on call.
    const std::vector<UiNode>& layout();
    // The topmost raycast-target graphic's object under a screen point, or null.
    Object* raycast(Vec2 screen);
    // Whether the UI would take a press there (an EventSystem is active and a target is hit).
    bool takesInput(Vec2 screen);

    void PointerPhase() override;
    void ObjectDestroyed(Object* o) override;

    // Keyboard text for the focused input field (the window's text input; tests call these).
    InputField* focusedField() const;
    void focus(InputField* f);
    void typeText(const std::string& utf8);
    void backspace();
    void submit();

  private:
    void cancelPointer();
    void collect(Object* o, const UiFrame& parent, const Rect* clip, float canvasScale);
    Engine& engine_;
    std::vector<UiNode> nodes_;
    std::vector<Canvas*> roots_;
    PointerEventData event_;
    Ref<Object> press_, click_, drag_;
    bool down_ = false;
    Ref<InputField> focused_;
};

}  // namespace sw
