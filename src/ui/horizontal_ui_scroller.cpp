#include "ui/horizontal_ui_scroller.h"

#include "platform/core/fields.h"
#include "platform/core/input.h"
#include "platform/time/time.h"
#include "ui/scroll_axis.h"

namespace sw {

void HorizontalUIScroller::Describe(ClassBuilder<HorizontalUIScroller>& c) {
    c.base<Behaviour>();
    c.field<&HorizontalUIScroller::Content>("Content");
    c.field<&HorizontalUIScroller::itemPositions>("itemPositions");
    c.field<&HorizontalUIScroller::Direction>("Direction");
    c.field<&HorizontalUIScroller::IsSnapTo>("IsSnapTo");
    c.field<&HorizontalUIScroller::SnapToItem>("SnapToItem");
    c.field<&HorizontalUIScroller::DragSpeed>("DragSpeed");
    c.field<&HorizontalUIScroller::ScrollerInertia>("ScrollerInertia");
    c.field<&HorizontalUIScroller::MaxStepInterval>("MaxStepInterval");
    c.field<&HorizontalUIScroller::MinPos>("MinPos");
    c.field<&HorizontalUIScroller::MaxPos>("MaxPos");
}
SW_REGISTER(HorizontalUIScroller)

void HorizontalUIScroller::Start() {
    const bool fromLast = Direction == HorizontalDirection::RightToLeft;
    // The snap item is clamped into the list: a stale authored number starts at an end, never
    // past the list.
    if (IsSnapTo) {
        if (auto v = SnapScrollValue(itemPositions, SnapToItem, fromLast)) {
            XValue = *v;
            return;
        }
    }
    XValue = fromLast ? MaxPos : MinPos;
}

void HorizontalUIScroller::OnBeginDrag(const PointerEventData& e) {
    InitialTouch = e.position;
    PreviousX = 0;
    time = 0;
    isTouched = true;
}

void HorizontalUIScroller::OnEndDrag(const PointerEventData&) {
    isTouched = false;
}

void HorizontalUIScroller::Update() {
    const float dt = Time::deltaTime();
    StepScrollAxis({DragSpeed, ScrollerInertia, MaxStepInterval, MinPos, MaxPos}, isTouched,
                   Input::mousePosition().x, dt,
                   {Xdifference, XValue, InitialTouch.x, time, PreviousX});
    if (Object* content = Content ? Content->object() : nullptr) {
        Vec3 p = content->localPosition;
        p.x = EaseScrollContent(p.x, XValue, ScrollerInertia, dt);
        p.z = 0;
        content->localPosition = p;
    }
}

void HorizontalUIScroller::SetDragSpeed(const std::string& text) {
    if (auto v = ReadScrollTuning(text, "drag speed")) DragSpeed = *v;
}
void HorizontalUIScroller::SetScrollerInertia(const std::string& text) {
    if (auto v = ReadScrollTuning(text, "inertia")) ScrollerInertia = *v;
}
void HorizontalUIScroller::SetMaxStepInterval(const std::string& text) {
    if (auto v = ReadScrollTuning(text, "step interval")) MaxStepInterval = *v;
}

}  // namespace sw
