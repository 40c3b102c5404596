#include "app/demo/demo_draggable.h"

#include "platform/core/fields.h"
#include "platform/core/input.h"

namespace sw {

void DemoDraggable::Describe(ClassBuilder<DemoDraggable>& c) {
    c.base<Behaviour>();
}
SW_REGISTER(DemoDraggable)

void DemoDraggable::OnMouseDown() {
    if (!enabled()) return;
    held = true;
    // Keep the grip: the sprite does not jump to centre itself under the finger.
    Vec3 p = Input::mouseWorldPosition();
    Vec3 at = object()->position();
    offset_ = {at.x - p.x, at.y - p.y, 0};
}

void DemoDraggable::OnMouseDrag() {
    if (!enabled() || !held) return;
    Vec3 p = Input::mouseWorldPosition();
    Vec3 at = object()->position();
    object()->setPosition({p.x + offset_.x, p.y + offset_.y, at.z});
}

void DemoDraggable::OnMouseUp() {
    held = false;
}

}  // namespace sw
