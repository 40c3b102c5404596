// A puzzle tile the player drags: it keeps its place under the finger, stays on screen, does
// not move while play is halted, and on release asks the puzzle whether it is home.
#pragma once

#include "platform/core/behaviour.h"

namespace sw {

class DragScriptMiniGAme : public Behaviour {
    SW_COMPONENT(DragScriptMiniGAme)

  public:
    static void Describe(ClassBuilder<DragScriptMiniGAme>& c);

    Vec3 screenPoint{};  // its z is the depth used for the pointer
    Vec3 offset{};
    bool dragging = false;

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
};

}  // namespace sw
