// The germs sub-step: germs show one at a time; each is armed by touching it with the tool
// (which switches the tool's collider off) and killed by a tap, which shrinks it, gives the
// tool its collider back and shows the next germ. The last kill completes the sub-step, which
// reports to its step a second later.
#pragma once

#include <vector>

#include "platform/physics/physics2d.h"
#include "procedure/sub_step.h"

namespace sw {

class KillTheGerms : public SubStep {
    SW_COMPONENT(KillTheGerms)

  public:
    static void Describe(ClassBuilder<KillTheGerms>& c);

    std::vector<Ref<Object>> germs;  // in the order they show; the first authored visible
    int germsKilled = 0;
    int totalGerms = 0;
    Ref<BoxCollider2D> _dragCol;  // the tool's collider, back on after each kill

    void GermKilled();
    void SubStepCompleted() override;
    void AddDelayOnNextStep();

    void Start() override;
};

}  // namespace sw
