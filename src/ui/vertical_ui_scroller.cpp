/*
 * Adds only the Direction field and the registration; the scrolling itself is in the base class.
 */
#include "ui/vertical_ui_scroller.h"

#include "platform/core/fields.h"

namespace sw {

void VerticalUIScroller::Describe(ClassBuilder<VerticalUIScroller>& c) {
    c.base<InertialUIScroller>();
    c.field<&VerticalUIScroller::Direction>("Direction");
}
SW_REGISTER(VerticalUIScroller)

}  // namespace sw
