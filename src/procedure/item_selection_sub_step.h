// The item chooser's sub-step: the player browses the strip (ItemScroller), picks an item,
// sees it on the patient and confirms with the apply button, which completes the sub-step.
#pragma once

#include "procedure/sub_step.h"

namespace sw {

class ItemSelectionSubStep : public SubStep {
    SW_COMPONENT(ItemSelectionSubStep)

  public:
    static void Describe(ClassBuilder<ItemSelectionSubStep>& c);

    void ApplyItemSelection();
    void PlaySfx();
    void Start() override;
};

}  // namespace sw
