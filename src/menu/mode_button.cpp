/*
 * Registers Mode_Button and publishes its buttonHead field by name through the class builder.
 */
#include "menu/mode_button.h"

#include "platform/core/fields.h"

namespace sw {

void Mode_Button::Describe(ClassBuilder<Mode_Button>& c) {
    c.base<Behaviour>();
    c.field<&Mode_Button::buttonHead>("buttonHead");
}

SW_REGISTER(Mode_Button)

}  // namespace sw
