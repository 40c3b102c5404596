// Drops a panel down to a marker and pulls it back up to where it stood at start, a press
// each way. The panel's parent is expected to share the world's y axis: the marker's and the
// start's world y are used as the panel's local y.
#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/math.h"

namespace sw {

class TopDownFunctionality : public Behaviour {
    SW_COMPONENT(TopDownFunctionality)

  public:
    static void Describe(ClassBuilder<TopDownFunctionality>& c);

    static constexpr float kMoveTime = 0.1f;

    Ref<Object> TopPanel;
    Ref<Object> DownPos;
    bool IsPanelActive = false;
    Vec3 startpos{};

    void TopDownPanleDown();

    void Start() override;
};

}  // namespace sw
