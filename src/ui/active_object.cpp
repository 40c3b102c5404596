/*
 * Flips or switches off listed objects as the behaviour is enabled and disabled; empty references
 * are skipped.
 */
#include "ui/active_object.h"

#include "platform/core/fields.h"

namespace sw {

void ActiveObject::Describe(ClassBuilder<ActiveObject>& c) {
    c.base<Behaviour>();
    c.field<&ActiveObject::StartObj>("StartObj");
    c.field<&ActiveObject::StartObjDisable>("StartObjDisable");
    c.field<&ActiveObject::EndObj>("EndObj");
}
SW_REGISTER(ActiveObject)

namespace {
void Invert(const std::vector<Ref<Object>>& objects) {
    for (const Ref<Object>& o : objects)
        if (o) o->setActive(!o->activeSelf());
}
}  // namespace

// Flipping depends on the current state, so enabling again flips back. StartObjDisable comes
// second: an object in both lists ends up off.
void ActiveObject::OnEnable() {
    Invert(StartObj);
    for (const Ref<Object>& o : StartObjDisable)
        if (o) o->setActive(false);
}

void ActiveObject::OnDisable() {
    Invert(EndObj);
}

}  // namespace sw
