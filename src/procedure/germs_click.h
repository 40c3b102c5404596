// A germ that can be tapped only while the tool (tagged "GermTask") covers it: the tap hides
// the germ and shows what it leaves behind.
#pragma once

#include <vector>

#include "platform/physics/physics2d.h"

namespace sw {

class GermsClick : public Behaviour {
    SW_COMPONENT(GermsClick)

  public:
    static void Describe(ClassBuilder<GermsClick>& c);

    std::vector<Ref<Object>> Obg;
    Ref<BoxCollider2D> DragObject;
    bool CLickAble = false;

    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;
    void OnMouseDown() override;
    // Its overlaps end unheard while it is away, so it comes back unarmed.
    void OnDisable() override { CLickAble = false; }
};

}  // namespace sw
