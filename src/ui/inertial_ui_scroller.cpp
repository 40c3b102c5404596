/*
 * Scrolls Content along one axis in two stages: a drag moves the target `value`, and the content
 * then eases towards -value. The pointer handlers only record the touch, while Scroll, called by a
 * subclass each frame, does the moving. Start or JumpTo chooses the opening value.
 */
#include "ui/inertial_ui_scroller.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>

#include "platform/core/fields.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/time/time.h"

namespace sw {

namespace {
// The anchor is checked this often; it catches up when the finger has slowed to this much.
constexpr float kAnchorCheck = 0.2f;
constexpr float kAnchorSlack = 3;

// Accepts only a whole number that fills the text, within a million either way; "12" passes,
// "12px" does not. Empty text needs its own test because strtol then stops at the end as well.
// errno is cleared first since strtol sets it only on failure.
std::optional<float> ReadTuning(const std::string& text, const char* what) {
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || end != text.c_str() + text.size() || errno == ERANGE || v < -1000000 ||
        v > 1000000) {
        log::Warn(std::string("Scroller: ") + what + " '" + text + "' is not a whole number; kept");
        return std::nullopt;
    }
    return static_cast<float>(v);
}
}  // namespace

void InertialUIScroller::Describe(ClassBuilder<InertialUIScroller>& c) {
    c.base<Behaviour>();
    c.field<&InertialUIScroller::Content>("Content");
    c.field<&InertialUIScroller::itemPositions>("itemPositions");
    c.field<&InertialUIScroller::IsSnapTo>("IsSnapTo");
    c.field<&InertialUIScroller::SnapToItem>("SnapToItem");
    c.field<&InertialUIScroller::DragSpeed>("DragSpeed");
    c.field<&InertialUIScroller::ScrollerInertia>("ScrollerInertia");
    c.field<&InertialUIScroller::MaxStepInterval>("MaxStepInterval");
    c.field<&InertialUIScroller::MinPos>("MinPos");
    c.field<&InertialUIScroller::MaxPos>("MaxPos");
}
SW_REGISTER(InertialUIScroller)

void InertialUIScroller::Start() {
    // A JumpTo made before Start wins over the authored opening position.
    if (placed_) return;
    const bool fromLast = FirstItemAtMax();
    // The snap item is clamped into the list: a stale authored number starts at an end, never
    // past the list.
    if (IsSnapTo && !itemPositions.empty()) {
        const int n = static_cast<int>(itemPositions.size());
        const int item = std::clamp(SnapToItem, 1, n);
        value = itemPositions[static_cast<size_t>(fromLast ? n - item : item - 1)];
        return;
    }
    value = fromLast ? MaxPos : MinPos;
}

// Moves the content at once, without easing. The upper limit is raised to MinPos if MaxPos is
// smaller, because std::clamp needs ordered bounds.
void InertialUIScroller::JumpTo(float v) {
    placed_ = true;
    value = std::clamp(v, MinPos, std::max(MinPos, MaxPos));
    if (Object* content = Content ? Content->object() : nullptr) {
        Vec3 p = content->localPosition;
        (axis_ == Axis::X ? p.x : p.y) = -value;
        p.z = 0;
        content->localPosition = p;
    }
}

void InertialUIScroller::OnBeginDrag(const PointerEventData& e) {
    InitialTouch = e.position;
    previous = 0;
    time = 0;
    isTouched = true;
}

void InertialUIScroller::OnEndDrag(const PointerEventData&) {
    isTouched = false;
}

void InertialUIScroller::Scroll() {
    const float dt = Time::deltaTime();
    const float top = std::max(MinPos, MaxPos);
    if (isTouched) {
        time += dt;
        Vec2 pointer = Input::mousePosition();
        float& anchor = OnAxis(InitialTouch);
        float d = anchor - OnAxis(pointer);
        if (time >= kAnchorCheck) {
            if (previous - d <= kAnchorSlack) {
                anchor = OnAxis(pointer);
                d = 0;
            }
            previous = d;
            time = 0;
        }
        difference = std::clamp(d, -MaxStepInterval, MaxStepInterval);
    } else {
        // After release the target stops and returns into the range, while the content keeps
        // gliding towards it below.
        difference = 0;
        value = std::clamp(value, MinPos, top);
    }
    // At DragSpeed 5 and a frame of 0.02 s the share is 0.1, so a difference of 30 moves the
    // target by 3. Only a held drag can leave it up to kOvershoot outside the range.
    value += difference * std::clamp(DragSpeed * dt, 0.0f, 1.0f);
    value = std::clamp(value, MinPos - kOvershoot, top + kOvershoot);
    if (Object* content = Content ? Content->object() : nullptr) {
        Vec3 p = content->localPosition;
        float& along = axis_ == Axis::X ? p.x : p.y;
        // Covers a share of the remaining distance each frame. The cap at 1 lets a long frame land
        // on the target, not beyond it.
        along += (-value - along) * std::clamp(ScrollerInertia * dt, 0.0f, 1.0f);
        p.z = 0;
        content->localPosition = p;
    }
}

// Rejected text leaves the current setting as it was, here and in the two setters below.
void InertialUIScroller::SetDragSpeed(const std::string& text) {
    if (auto v = ReadTuning(text, "drag speed")) DragSpeed = *v;
}
void InertialUIScroller::SetScrollerInertia(const std::string& text) {
    if (auto v = ReadTuning(text, "inertia")) ScrollerInertia = *v;
}
void InertialUIScroller::SetMaxStepInterval(const std::string& text) {
    if (auto v = ReadTuning(text, "step interval")) MaxStepInterval = *v;
}

}  // namespace sw
