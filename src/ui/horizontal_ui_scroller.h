// A list dragged sideways with a feel of its own: the finger drives a scroll value (a drag may
// overshoot the range by 300 units), the content eases after it, and on release the value
// settles back inside the range. The finger's displacement is taken against an anchor that
// catches up with it whenever it slows, so a flick glides and a held finger stops.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ui_events.h"

namespace sw {

enum class HorizontalDirection { LeftToRight = 0, RightToLeft = 1 };

class HorizontalUIScroller : public Behaviour,
                             public BeginDragHandler,
                             public DragHandler,
                             public EndDragHandler {
    SW_COMPONENT(HorizontalUIScroller)

  public:
    static void Describe(ClassBuilder<HorizontalUIScroller>& c);

    Ref<RectTransform> Content;
    std::vector<float> itemPositions;
    HorizontalDirection Direction = HorizontalDirection::LeftToRight;
    bool IsSnapTo = false;
    int SnapToItem = 1;  // counted from 1
    float DragSpeed = 10;
    float ScrollerInertia = 10;
    float MaxStepInterval = 100;
    float MinPos = 0, MaxPos = 0;

    float Xdifference = 0;
    float XValue = 0;
    Vec2 InitialTouch{};
    bool isTouched = false;
    float time = 0;
    float PreviousX = 0;

    // Tuning from text inputs; text that is not a whole number is logged and ignored.
    void SetDragSpeed(const std::string& text);
    void SetScrollerInertia(const std::string& text);
    void SetMaxStepInterval(const std::string& text);

    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData&) override {}
    void OnEndDrag(const PointerEventData& e) override;
    void Start() override;
    void Update() override;
};

}  // namespace sw
