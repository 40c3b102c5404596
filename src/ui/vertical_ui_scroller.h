// The inertial scroller on y, moved after the per-frame handlers.
#pragma once

#include "ui/inertial_ui_scroller.h"

namespace sw {

enum class VerticalDirection { TopToBottom = 0, BottomToTop = 1 };

class VerticalUIScroller : public InertialUIScroller {
    SW_COMPONENT(VerticalUIScroller)

  public:
    static void Describe(ClassBuilder<VerticalUIScroller>& c);

    VerticalUIScroller() : InertialUIScroller(Axis::Y) {}

    VerticalDirection Direction = VerticalDirection::TopToBottom;

    void LateUpdate() override { Scroll(); }

  protected:
    bool FirstItemAtMax() const override { return Direction == VerticalDirection::TopToBottom; }
};

}  // namespace sw
