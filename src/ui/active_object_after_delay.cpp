/*
 * Start launches a routine that waits `delay` seconds once and then switches both lists.
 */
#include "ui/active_object_after_delay.h"

#include "platform/core/fields.h"

namespace sw {

void ActiveObjectAfterDelay::Describe(ClassBuilder<ActiveObjectAfterDelay>& c) {
    c.base<Behaviour>();
    c.field<&ActiveObjectAfterDelay::ObjsToActivate>("ObjsToActivate");
    c.field<&ActiveObjectAfterDelay::delay>("delay");
    c.field<&ActiveObjectAfterDelay::ObjsToDeactivate>("ObjsToDeactivate");
}
SW_REGISTER(ActiveObjectAfterDelay)

void ActiveObjectAfterDelay::Start() {
    StartRoutine(SwitchLater());
}

Routine ActiveObjectAfterDelay::SwitchLater() {
    co_await Wait{delay};
    // References are tested after the wait, so objects gone by then are skipped. An object in both
    // lists ends up off, as deactivation comes second.
    for (const Ref<Object>& o : ObjsToActivate)
        if (o) o->setActive(true);
    for (const Ref<Object>& o : ObjsToDeactivate)
        if (o) o->setActive(false);
}

}  // namespace sw
