// Demo: a sprite the finger can pick up and move; it stays where it is let go.
#pragma once

#include "platform/core/behaviour.h"

namespace sw {

class DemoDraggable : public Behaviour {
    SW_COMPONENT(DemoDraggable)

  public:
    static void Describe(ClassBuilder<DemoDraggable>& c);

    bool held = false;  // runtime

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

  private:
    Vec3 offset_{};
};

}  // namespace sw
