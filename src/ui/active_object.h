// Object switches tied to a behaviour's life: enabling it inverts the active state of
// `StartObj` and switches `StartObjDisable` off; disabling it inverts `EndObj`. A scissor
// drop (DragInput) names its companion tool through the first entry of `StartObj`.
#pragma once

#include <vector>

#include "platform/core/behaviour.h"

namespace sw {

class ActiveObject : public Behaviour {
    SW_COMPONENT(ActiveObject)

  public:
    static void Describe(ClassBuilder<ActiveObject>& c);

    std::vector<Ref<Object>> StartObj;
    std::vector<Ref<Object>> StartObjDisable;
    std::vector<Ref<Object>> EndObj;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace sw
