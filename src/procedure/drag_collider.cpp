/*
 * Forwards the contacts of a tool's second collider to its DragInput. A contact that begins passes
 * this object along, since it may have to be hidden or dropped in the tool's place; one that ends
 * only says that it was relayed.
 */
#include "procedure/drag_collider.h"

#include "platform/core/fields.h"
#include "procedure/drag_input.h"

namespace sw {

void DragCollider::Describe(ClassBuilder<DragCollider>& c) {
    c.base<Behaviour>();
    c.field<&DragCollider::sourceDragInput>("sourceDragInput");
}
SW_REGISTER(DragCollider)

void DragCollider::OnCollisionEnter2D(const Collision2D& c) {
    if (DragInput* tool = sourceDragInput.get()) tool->ContactBegan(c, object());
}

void DragCollider::OnTriggerEnter2D(Collider2D* other) {
    if (DragInput* tool = sourceDragInput.get()) tool->OverlapBegan(other);
}

void DragCollider::OnCollisionExit2D(const Collision2D& c) {
    if (DragInput* tool = sourceDragInput.get()) tool->ContactEnded(c, true);
}

}  // namespace sw
