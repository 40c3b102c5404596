// Switches objects on and off a while after the screen holding it starts.
#pragma once

#include <vector>

#include "platform/core/behaviour.h"

namespace sw {

class ActiveObjectAfterDelay : public Behaviour {
    SW_COMPONENT(ActiveObjectAfterDelay)

  public:
    static void Describe(ClassBuilder<ActiveObjectAfterDelay>& c);

    std::vector<Ref<Object>> ObjsToActivate;
    float delay = 1;
    std::vector<Ref<Object>> ObjsToDeactivate;

    void Start() override;

  private:
    Routine SwitchLater();
};

}  // namespace sw
