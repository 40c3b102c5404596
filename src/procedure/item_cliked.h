// A germ of a germs sub-step: armed when the tool touches it (DragInput), then killed by a
// tap, once.
#pragma once

#include "platform/core/behaviour.h"
#include "platform/physics/physics2d.h"

namespace sw {

class KillTheGerms;

class ItemCliked : public Behaviour {
    SW_COMPONENT(ItemCliked)

  public:
    static void Describe(ClassBuilder<ItemCliked>& c);

    bool isClickable = false;  // armed by the tool
    Ref<KillTheGerms> parent;
    Ref<BoxCollider2D> _col;  // stored only

    void OnMouseDown() override;
};

}  // namespace sw
