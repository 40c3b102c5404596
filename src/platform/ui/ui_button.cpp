/*
 * Turns pointer events into a pressed state and a tint, and clicks into calls. The press and
 * release handlers only set pressed_ and retint; the action runs from the click event through
 * Press, which other code can call too.
 */
#include "platform/ui/ui_button.h"

namespace sw {

void Button::Describe(ClassBuilder<Button>& c) {
    c.base<Behaviour>();
    c.field<&Button::interactable>("interactable");
    c.field<&Button::targetGraphic>("targetGraphic");
    c.field<&Button::normalColor>("normalColor");
    c.field<&Button::pressedColor>("pressedColor");
    c.field<&Button::disabledColor>("disabledColor");
    c.field<&Button::onClick>("onClick");
    c.op<&Button::Press>("Press");
}
SW_REGISTER(Button)

void Button::applyTint() {
    Graphic* g = targetGraphic ? targetGraphic.get() : object()->getComponent<Graphic>();
    if (!g) return;
    // Disabled outranks pressed, so a button disabled while held shows disabledColor.
    g->tint = !interactable ? disabledColor : pressed_ ? pressedColor : normalColor;
}

void Button::Press() {
    if (!interactable || !isActiveAndEnabled()) return;
    InvokeCalls(onClick, object());
    listeners_.call();
}

void Button::OnPointerDown(const PointerEventData&) {
    pressed_ = interactable;
    applyTint();
}

void Button::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    applyTint();
}

void Button::OnPointerClick(const PointerEventData&) {
    Press();
}

void Button::OnDisable() {
    pressed_ = false;
    applyTint();
}

// Retinting every frame lets changes to interactable or the colours show without a setter.
void Button::LateUpdate() {
    applyTint();
}

}  // namespace sw
