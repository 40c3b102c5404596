// One target of a counting sub-step: the tool's tip ("ToolHit") reaching it counts its
// object, once.
#pragma once

#include "platform/core/behaviour.h"

namespace sw {

class MultipleObjectsAction;

class ToolTrigger : public Behaviour {
    SW_COMPONENT(ToolTrigger)

  public:
    static void Describe(ClassBuilder<ToolTrigger>& c);

    int Once = -1;  // the id last counted by a solid contact
    int id = 0;     // the object this target counts
    Ref<MultipleObjectsAction> parent;

    void OnTriggerEnter2D(Collider2D* other) override;
    void OnCollisionEnter2D(const Collision2D& c) override;
};

}  // namespace sw
