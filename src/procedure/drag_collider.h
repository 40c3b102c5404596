// A second collider of a tool (a blade tip, say) on its own body, acting for the tool: its
// contacts drive the tool's state by the tool's rules, without the tool's vibration and
// contact effect. A scissor drop it makes drops its own object (always hidden) on the tool's
// `DropPoint`; a germ it arms switches the tool's collider off.
#pragma once

#include "platform/core/behaviour.h"

namespace sw {

class DragInput;

class DragCollider : public Behaviour {
    SW_COMPONENT(DragCollider)

  public:
    static void Describe(ClassBuilder<DragCollider>& c);

    Ref<DragInput> sourceDragInput;

    void OnCollisionEnter2D(const Collision2D& c) override;
    void OnCollisionExit2D(const Collision2D& c) override;
    void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace sw
