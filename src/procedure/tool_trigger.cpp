/*
 * Passes a "ToolHit" contact on to the parent as this target's `id`, with a separate guard against
 * repeats for trigger and solid contacts.
 */
#include "procedure/tool_trigger.h"

#include "platform/physics/physics2d.h"
#include "procedure/multiple_objects_action.h"

namespace sw {

void ToolTrigger::Describe(ClassBuilder<ToolTrigger>& c) {
    c.base<Behaviour>();
    c.field<&ToolTrigger::id>("id");
    c.field<&ToolTrigger::parent>("parent");
}
SW_REGISTER(ToolTrigger)

void ToolTrigger::OnTriggerEnter2D(Collider2D* other) {
    if (!other || other->object()->tag != "ToolHit") return;
    if (parent) parent->CheckCompletion(id);
    // Counted once: the zone stops taking contacts.
    if (auto* own = object()->getComponent<Collider2D>()) own->setEnabled(false);
}

void ToolTrigger::OnCollisionEnter2D(const Collision2D& c) {
    // The collider stays enabled here, so `Once` is what refuses a second solid contact.
    if (!c.object || c.object->tag != "ToolHit" || Once == id) return;
    Once = id;
    if (parent) parent->CheckCompletion(id);
}

}  // namespace sw
