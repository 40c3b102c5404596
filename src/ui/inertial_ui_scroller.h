// A list dragged along one axis with a feel of its own: the finger drives a scroll value (a
// drag may overshoot the range by 300 units), the content eases after it, and on release the
// value settles back inside the range. The finger's displacement is taken against an anchor
// that catches up with it whenever it slows, so a flick glides and a held finger stops.
// HorizontalUIScroller and VerticalUIScroller are this scroller on x and on y.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ui_events.h"

namespace sw {

class InertialUIScroller : public Behaviour,
                           public BeginDragHandler,
                           public DragHandler,
                           public EndDragHandler {
    SW_COMPONENT(InertialUIScroller)

  public:
    static void Describe(ClassBuilder<InertialUIScroller>& c);

    // A drag may push the value this far past either end; released, it settles back.
    static constexpr float kOvershoot = 300;

    Ref<RectTransform> Content;
    std::vector<float> itemPositions;
    bool IsSnapTo = false;
    int SnapToItem = 1;  // counted from 1
    float DragSpeed = 10;
    float ScrollerInertia = 10;
    float MaxStepInterval = 100;
    float MinPos = 0, MaxPos = 0;

    float difference = 0;  // finger displacement used this frame
    float value = 0;       // scroll value; the content sits at -value
    Vec2 InitialTouch{};
    bool isTouched = false;
    float time = 0;      // since the last re-anchoring check
    float previous = 0;  // displacement at the last check

    // Tuning from text inputs; text that is not a whole number is logged and ignored.
    void SetDragSpeed(const std::string& text);
    void SetScrollerInertia(const std::string& text);
    void SetMaxStepInterval(const std::string& text);

    // Puts the list at scroll value v (clamped into the range) at once, content included; a
    // value put there before the start is kept.
    void JumpTo(float v);

    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData&) override {}
    void OnEndDrag(const PointerEventData& e) override;
    void Start() override;

  protected:
    enum class Axis { X, Y };
    explicit InertialUIScroller(Axis axis) : axis_(axis) {}
    // Which end holds the first item (the start when not snapping).
    virtual bool FirstItemAtMax() const = 0;
    // One frame of the drag and the content's easing; each axis runs it from its own handler.
    void Scroll();

  private:
    float& OnAxis(Vec2& v) const { return axis_ == Axis::X ? v.x : v.y; }
    Axis axis_;
    bool placed_ = false;
};

}  // namespace sw
