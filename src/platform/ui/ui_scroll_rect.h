// A scroll view: dragging moves its content inside the viewport (clip it with a Mask);
// released, the content glides on (inertia) and springs back inside the view (Elastic) or is
// held inside it (Clamped). Scrollbars show and set the position.
#pragma once

#include "platform/ui/ui_events.h"
#include "platform/ui/ui_scrollbar.h"

namespace sw {

class ScrollRect : public Behaviour,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
    SW_COMPONENT(ScrollRect)

  public:
    static void Describe(ClassBuilder<ScrollRect>& c);

    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // empty: the scroll view's own rect
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept per second
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;

    Vec2 velocity{};  // canvas units per second

    // 0 at the left / bottom end, 1 at the right / top end.
    Vec2 normalizedPosition();
    void setNormalizedPosition(Vec2 p);

    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;
    void Start() override;
    void LateUpdate() override;

  private:
    struct Bounds {
        Rect view, content;  // canvas units, in the viewport's frame
        float scale = 1;     // screen pixels per unit
    };
    bool bounds(Bounds& out);
    Vec2 overshoot(const Bounds& b, Vec2 delta) const;
    void moveTo(Vec2 anchored);
    void updateScrollbars();
    bool dragging_ = false;
    Vec2 pointerStart_{};
    Vec2 contentStart_{};
    Vec2 prevPosition_{};
    bool fromScrollbar_ = false;
};

}  // namespace sw
