#include "ui/vertical_ui_scroller.h"

#include "platform/core/fields.h"
#include "platform/core/input.h"
#include "platform/time/time.h"
#include "ui/scroll_axis.h"

namespace sw {

void VerticalUIScroller::Describe(ClassBuilder<VerticalUIScroller>& c) {
    c.base<Behaviour>();
    c.field<&VerticalUIScroller::Content>("Content");
    c.field<&VerticalUIScroller::itemPositions>("itemPositions");
    c.field<&VerticalUIScroller::Direction>("Direction");
    c.field<&VerticalUIScroller::IsSnapTo>("IsSnapTo");
    c.field<&VerticalUIScroller::SnapToItem>("SnapToItem");
    c.field<&VerticalUIScroller::DragSpeed>("DragSpeed");
    c.field<&VerticalUIScroller::ScrollerInertia>("ScrollerInertia");
    c.field<&VerticalUIScroller::MaxStepInterval>("MaxStepInterval");
    c.field<&VerticalUIScroller::MinPos>("MinPos");
    c.field<&VerticalUIScroller::MaxPos>("MaxPos");
}
SW_REGISTER(VerticalUIScroller)

void VerticalUIScroller::Start() {
    const bool fromLast = Direction == VerticalDirection::TopToBottom;
    // The snap item is clamped into the list: a stale authored number starts at an end, never
    // past the list.
    if (IsSnapTo) {
        if (auto v = SnapScrollValue(itemPositions, SnapToItem, fromLast)) {
            YValue = *v;
            return;
        }
    }
    YValue = fromLast ? MaxPos : MinPos;
}

void VerticalUIScroller::OnBeginDrag(const PointerEventData& e) {
    InitialTouch = e.position;
    PreviousY = 0;
    time = 0;
    isTouched = true;
}

void VerticalUIScroller::OnEndDrag(const PointerEventData&) {
    isTouched = false;
}

void VerticalUIScroller::LateUpdate() {
    const float dt = Time::deltaTime();
    StepScrollAxis({DragSpeed, ScrollerInertia, MaxStepInterval, MinPos, MaxPos}, isTouched,
                   Input::mousePosition().y, dt,
                   {Ydifference, YValue, InitialTouch.y, time, PreviousY});
    if (Object* content = Content ? Content->object() : nullptr) {
        Vec3 p = content->localPosition;
        p.y = EaseScrollContent(p.y, YValue, ScrollerInertia, dt);
        p.z = 0;
        content->localPosition = p;
    }
}

void VerticalUIScroller::SetDragSpeed(const std::string& text) {
    if (auto v = ReadScrollTuning(text, "drag speed")) DragSpeed = *v;
}
void VerticalUIScroller::SetScrollerInertia(const std::string& text) {
    if (auto v = ReadScrollTuning(text, "inertia")) ScrollerInertia = *v;
}
void VerticalUIScroller::SetMaxStepInterval(const std::string& text) {
    if (auto v = ReadScrollTuning(text, "step interval")) MaxStepInterval = *v;
}

}  // namespace sw
