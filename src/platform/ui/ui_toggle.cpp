/*
 * Flips a flag on click, mirrors it onto a graphic's enabled state, and reports changes to stored
 * calls and listeners.
 */
#include "platform/ui/ui_toggle.h"

namespace sw {

void Toggle::Describe(ClassBuilder<Toggle>& c) {
    c.base<Behaviour>();
    c.field<&Toggle::isOn>("isOn");
    c.field<&Toggle::interactable>("interactable");
    c.field<&Toggle::graphic>("graphic");
    c.field<&Toggle::onValueChanged>("onValueChanged");
}
SW_REGISTER(Toggle)

void Toggle::show() {
    if (Graphic* g = graphic.get()) g->setEnabled(isOn);
}

void Toggle::setIsOn(bool on, bool notify) {
    if (isOn == on) return;
    // Stored before notifying, so a callback that sets the same state again returns at the check
    // above.
    isOn = on;
    show();
    if (!notify) return;
    int v = on ? 1 : 0;
    InvokeCalls(onValueChanged, object(), &v);
    listeners_.call(on);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (interactable) setIsOn(!isOn);
}

}  // namespace sw
