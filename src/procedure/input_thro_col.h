// A relay target (tagged "SinglTask"): the tool's tip touching it starts one sub-step of the
// current step, or counts one object of the step's counting sub-step, once. While the tool
// touches it, it mirrors the tool's rubbing for the sub-step that reads it.
#pragma once

#include "platform/core/behaviour.h"

namespace sw {

class DragInput;

class InputThroCol : public Behaviour {
    SW_COMPONENT(InputThroCol)

  public:
    static void Describe(ClassBuilder<InputThroCol>& c);

    Ref<DragInput> Draginput;  // the tool this relay stands for
    bool IsDrag = false;       // the tool rubs while touching this relay
    bool TaskActive = false;   // fired; a relay fires once
    bool MultiAction = false;  // counts an object instead of starting a sub-step
    int TaskNumbr = 0;         // sub-step index, or object index
};

}  // namespace sw
