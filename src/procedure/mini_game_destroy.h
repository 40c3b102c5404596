// A tappable object of a bonus level: a tap gives it a small bounce and, when it is meant to
// go, removes it at once.
#pragma once

#include "platform/core/behaviour.h"

namespace sw {

class MiniGameDestroy : public Behaviour {
    SW_COMPONENT(MiniGameDestroy)

  public:
    static void Describe(ClassBuilder<MiniGameDestroy>& c);

    bool onclickable = false;
    Vec3 offset{};

    void OnMouseDown() override;
};

}  // namespace sw
