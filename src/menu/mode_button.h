// Marks a department button; its head is the part the trigger scaler unfolds while the button
// stands in the scaler's trigger area.
#pragma once

#include "platform/core/behaviour.h"

namespace sw {

class Mode_Button : public Behaviour {
    SW_COMPONENT(Mode_Button)

  public:
    static void Describe(ClassBuilder<Mode_Button>& c);

    Ref<Object> buttonHead;
};

}  // namespace sw
