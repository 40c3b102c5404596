/*
 * Registers the horizontal scroller and adds Direction to the fields inherited from its base.
 */
#include "ui/horizontal_ui_scroller.h"

#include "platform/core/fields.h"

namespace sw {

void HorizontalUIScroller::Describe(ClassBuilder<HorizontalUIScroller>& c) {
    c.base<InertialUIScroller>();
    c.field<&HorizontalUIScroller::Direction>("Direction");
}
SW_REGISTER(HorizontalUIScroller)

}  // namespace sw
