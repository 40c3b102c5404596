// The inertial scroller on x, moved in the per-frame handlers.
#pragma once

#include "ui/inertial_ui_scroller.h"

namespace sw {

// Decides at which end of the range the first item lies.
enum class HorizontalDirection { LeftToRight = 0, RightToLeft = 1 };

class HorizontalUIScroller : public InertialUIScroller {
    SW_COMPONENT(HorizontalUIScroller)

  public:
    static void Describe(ClassBuilder<HorizontalUIScroller>& c);

    HorizontalUIScroller() : InertialUIScroller(Axis::X) {}

    // Read through FirstItemAtMax when Start picks the opening position. With five items, snap
    // item 2 is index 1 for LeftToRight and index 3 for RightToLeft.
    HorizontalDirection Direction = HorizontalDirection::LeftToRight;

    void Update() override { Scroll(); }

  protected:
    bool FirstItemAtMax() const override { return Direction == HorizontalDirection::RightToLeft; }
};

}  // namespace sw
