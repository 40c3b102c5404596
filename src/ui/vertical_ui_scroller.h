// The upright twin of HorizontalUIScroller: the same drag, overshoot and easing on y, run after
// the per-frame handlers.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ui_events.h"

namespace sw {

enum class VerticalDirection { TopToBottom = 0, BottomToTop = 1 };

class VerticalUIScroller : public Behaviour,
                           public BeginDragHandler,
                           public DragHandler,
                           public EndDragHandler {
    SW_COMPONENT(VerticalUIScroller)

  public:
    static void Describe(ClassBuilder<VerticalUIScroller>& c);

    Ref<RectTransform> Content;
    std::vector<float> itemPositions;
    VerticalDirection Direction = VerticalDirection::TopToBottom;
    bool IsSnapTo = false;
    int SnapToItem = 1;  // counted from 1
    float DragSpeed = 10;
    float ScrollerInertia = 10;
    float MaxStepInterval = 100;
    float MinPos = 0, MaxPos = 0;

    float Ydifference = 0;
    float YValue = 0;
    Vec2 InitialTouch{};
    bool isTouched = false;
    float time = 0;
    float PreviousY = 0;

    void SetDragSpeed(const std::string& text);
    void SetScrollerInertia(const std::string& text);
    void SetMaxStepInterval(const std::string& text);

    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData&) override {}
    void OnEndDrag(const PointerEventData& e) override;
    void Start() override;
    void LateUpdate() override;
};

}  // namespace sw
