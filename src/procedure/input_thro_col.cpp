/*
 * Registers the relay's three configurable fields; `IsDrag` and `TaskActive` are left out, as they
 * change during play.
 */
#include "procedure/input_thro_col.h"

#include "platform/core/fields.h"
#include "procedure/drag_input.h"

namespace sw {

void InputThroCol::Describe(ClassBuilder<InputThroCol>& c) {
    c.base<Behaviour>();
    c.field<&InputThroCol::Draginput>("Draginput");
    c.field<&InputThroCol::MultiAction>("MultiAction");
    c.field<&InputThroCol::TaskNumbr>("TaskNumbr");
}
SW_REGISTER(InputThroCol)

}  // namespace sw
