/*
 * Moves a content rect behind a viewport in response to drags, leftover velocity and scrollbars.
 * Positioning starts from bounds(), which measures both rects in the viewport's frame, and ends in
 * moveTo(), which leaves a disabled axis alone. Drag events place the content directly;
 * LateUpdate() samples velocity during the drag, then glides, springs or clamps once it is
 * released. It also pushes position and size to the scrollbars without notifying, while their
 * listeners, added in Start(), come back through setNormalizedPosition().
 */
#include "platform/ui/ui_scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/time/time.h"

namespace sw {

void ScrollRect::Describe(ClassBuilder<ScrollRect>& c) {
    c.base<Behaviour>();
    c.field<&ScrollRect::content>("content");
    c.field<&ScrollRect::viewport>("viewport");
    c.field<&ScrollRect::horizontal>("horizontal");
    c.field<&ScrollRect::vertical>("vertical");
    c.field<&ScrollRect::movementType>("movementType");
    c.field<&ScrollRect::elasticity>("elasticity");
    c.field<&ScrollRect::inertia>("inertia");
    c.field<&ScrollRect::decelerationRate>("decelerationRate");
    c.field<&ScrollRect::horizontalScrollbar>("horizontalScrollbar");
    c.field<&ScrollRect::verticalScrollbar>("verticalScrollbar");
}
SW_REGISTER(ScrollRect)

namespace {
// Axis 0 is x and anything else is y, so the loops below can treat both directions alike.
float Axis(const Vec2& v, int a) {
    return a ? v.y : v.x;
}
float& Axis(Vec2& v, int a) {
    return a ? v.y : v.x;
}

// How far a drag past the edge shows: less and less the further it goes.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return over;
    // With a 500 unit view, 100 over shows as about 50 and 500 over as about 177. The result keeps
    // the sign of over and stays below viewSize.
    return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize *
           (over < 0 ? -1.0f : 1.0f);
}

// Critically damped spring step, with e approximating exp(-x) so that long frames stay stable.
// From rest at 0 towards 100, with smoothTime 0.1 and dt 0.02, it returns about 6.2 and leaves
// velocity near 536.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime, x = omega * dt;
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the step reached or crossed the target; landing exactly on it with no speed
    // prevents oscillation.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = 0;
    }
    return out;
}
}  // namespace

// Fails without a content or a measurable frame, and on a zero scale, which the conversion below
// divides by.
bool ScrollRect::bounds(Bounds& b) {
    RectTransform* c = content.get();
    const Object* viewObj = viewport ? viewport->object() : object();
    UiFrame vf, cf;
    if (!c || !UiFrameOf(viewObj, vf) || !c->frame(cf) || vf.scale.x == 0 || vf.scale.y == 0)
        return false;
    Rect cs = cf.screen();
    b.view = vf.local;
    b.content = {{(cs.min.x - vf.origin.x) / vf.scale.x, (cs.min.y - vf.origin.y) / vf.scale.y},
                 {(cs.max.x - vf.origin.x) / vf.scale.x, (cs.max.y - vf.origin.y) / vf.scale.y}};
    b.scale = vf.scale.x;
    // A content smaller than the view behaves as if it filled it, about its pivot.
    for (int a = 0; a < 2; ++a) {
        float excess = Axis(b.view.size(), a) - Axis(b.content.size(), a);
        if (excess > 0) {
            // A 60 unit content in a 100 unit view with pivot 1 gets all 40 spare units below its
            // min, so its top edge is the one held to the view.
            Axis(b.content.min, a) -= excess * Axis(c->pivot, a);
            Axis(b.content.max, a) += excess * (1 - Axis(c->pivot, a));
        }
    }
    return true;
}

// Returns the correction to add, not the distance gone. With view 0..100 and content 0..300, a
// delta of 20 leaves a gap at the low end and gives -20. The padding in bounds() keeps both ends
// from gaping at once.
Vec2 ScrollRect::overshoot(const Bounds& b, Vec2 delta) const {
    Vec2 off{};
    for (int a = 0; a < 2; ++a) {
        if (!(a ? vertical : horizontal)) continue;
        float lo = Axis(b.content.min, a) + Axis(delta, a),
              hi = Axis(b.content.max, a) + Axis(delta, a);
        if (lo > Axis(b.view.min, a))
            Axis(off, a) = Axis(b.view.min, a) - lo;
        else if (hi < Axis(b.view.max, a))
            Axis(off, a) = Axis(b.view.max, a) - hi;
    }
    return off;
}

void ScrollRect::moveTo(Vec2 anchored) {
    RectTransform* c = content.get();
    if (!c) return;
    if (!horizontal) anchored.x = c->anchoredPosition.x;
    if (!vertical) anchored.y = c->anchoredPosition.y;
    c->anchoredPosition = anchored;
}

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
    if (!content) return;
    dragging_ = true;
    // Grabbing a gliding content stops it.
    velocity = {};
    pointerStart_ = e.position;
    contentStart_ = content->anchoredPosition;
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    Bounds b;
    if (!dragging_ || !bounds(b) || b.scale == 0) return;
    // Measured from the start of the drag rather than from the last event, so rubber-band
    // shortening never accumulates. At scale 2, a 60 pixel drag asks for 30 units.
    Vec2 want = contentStart_ + (e.position - pointerStart_) * (1 / b.scale);
    Vec2 delta = want - content->anchoredPosition;
    Vec2 off = overshoot(b, delta);
    // This is the position with the edge exactly on the view's edge, which is the Clamped result;
    // Elastic then lets part of the overshoot back in.
    Vec2 pos = want + off;
    if (movementType == MovementType::Elastic)
        for (int a = 0; a < 2; ++a)
            if (Axis(off, a) != 0)
                Axis(pos, a) -= RubberDelta(Axis(off, a), Axis(b.view.size(), a));
    if (movementType == MovementType::Unrestricted) pos = want;
    moveTo(pos);
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    // The velocity stays as sampled, for LateUpdate() to glide on.
    dragging_ = false;
}

void ScrollRect::Start() {
    Ref<ScrollRect> self(this);
    auto follow = [self](int axis) {
        return [self, axis](float v) {
            if (ScrollRect* s = self.get()) {
                Vec2 p = s->normalizedPosition();
                Axis(p, axis) = v;
                // Keeps setNormalizedPosition() from writing back to the bar that is being moved.
                s->fromScrollbar_ = true;
                s->setNormalizedPosition(p);
                s->fromScrollbar_ = false;
            }
        };
    };
    if (Scrollbar* h = horizontalScrollbar.get()) h->AddListener(follow(0));
    if (Scrollbar* v = verticalScrollbar.get()) v->AddListener(follow(1));
    if (content) prevPosition_ = content->anchoredPosition;
}

void ScrollRect::LateUpdate() {
    Bounds b;
    if (!bounds(b)) return;
    float dt = Time::unscaledDeltaTime();
    Vec2 pos = content->anchoredPosition;
    Vec2 off = overshoot(b, {});
    if (!dragging_ && dt > 0 && (off.x != 0 || off.y != 0 || velocity.x != 0 || velocity.y != 0)) {
        for (int a = 0; a < 2; ++a) {
            float& v = Axis(velocity, a);
            if (movementType == MovementType::Elastic && Axis(off, a) != 0) {
                Axis(pos, a) =
                    SmoothDamp(Axis(pos, a), Axis(pos, a) + Axis(off, a), v, elasticity, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                // Raising the rate to dt makes the decay independent of frame rate: at 0.135, a
                // speed of 1000 falls to 135 after one second, however many frames that takes.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                Axis(pos, a) += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            // The content has to be moved first, because bounds() measures where it is now; the
            // overshoot found then pulls it back to the edge.
            moveTo(pos);
            if (bounds(b)) pos = content->anchoredPosition + overshoot(b, {});
        }
        moveTo(pos);
    }
    if (dragging_ && inertia && dt > 0) {
        Vec2 now = content->anchoredPosition;
        Vec2 fresh = (now - prevPosition_) * (1 / dt);
        // Blends towards the newest speed, so one jerky frame doesn't decide the glide; from a dt
        // of 0.1 upwards the new sample replaces the old entirely.
        float k = std::min(1.0f, dt * 10);
        velocity = velocity + (fresh - velocity) * k;
    }
    prevPosition_ = content->anchoredPosition;
    updateScrollbars();
}

// Not clamped: an overshooting content gives values outside 0..1. Without room to scroll, the
// result is 0 or 1.
Vec2 ScrollRect::normalizedPosition() {
    Bounds b;
    if (!bounds(b)) return {};
    Vec2 out;
    for (int a = 0; a < 2; ++a) {
        float room = Axis(b.content.size(), a) - Axis(b.view.size(), a);
        float from = Axis(b.view.min, a) - Axis(b.content.min, a);
        Axis(out, a) = room > 0.001f ? from / room : (from > 0 ? 1.0f : 0.0f);
    }
    return out;
}

void ScrollRect::setNormalizedPosition(Vec2 p) {
    Bounds b;
    if (!bounds(b)) return;
    Vec2 pos = content->anchoredPosition;
    for (int a = 0; a < 2; ++a) {
        float room = Axis(b.content.size(), a) - Axis(b.view.size(), a);
        if (room <= 0) continue;
        // With view 0..100 and a 300 unit content, room is 200, so 0.25 puts the content's min at
        // -50.
        float wantMin = Axis(b.view.min, a) - Clamp01(Axis(p, a)) * room;
        Axis(pos, a) += wantMin - Axis(b.content.min, a);
    }
    velocity = {};
    moveTo(pos);
    // Without this, a jump made during a drag would be sampled as a burst of speed.
    prevPosition_ = content->anchoredPosition;
    if (!fromScrollbar_) updateScrollbars();
}

void ScrollRect::updateScrollbars() {
    Bounds b;
    if (!bounds(b)) return;
    Vec2 n = normalizedPosition();
    Scrollbar* bars[2] = {horizontalScrollbar.get(), verticalScrollbar.get()};
    for (int a = 0; a < 2; ++a) {
        Scrollbar* s = bars[a];
        if (!s) continue;
        float cs = Axis(b.content.size(), a);
        s->size = cs > 0 ? Clamp01(Axis(b.view.size(), a) / cs) : 1;
        // Passing false skips the bar's listeners, which would otherwise call back into this class
        // and clear the velocity.
        if (!fromScrollbar_) s->setValue(Clamp01(Axis(n, a)), false);
    }
}

}  // namespace sw
