/*
 * Finishes the item choice on the first apply press: the sub-step completes, its sound plays, and
 * the step is told only when isCount is set.
 */
#include "procedure/item_selection_sub_step.h"

#include "procedure/level_host.h"
#include "procedure/step.h"
#include "state/general_manager.h"

namespace sw {

void ItemSelectionSubStep::Describe(ClassBuilder<ItemSelectionSubStep>& c) {
    c.base<SubStep>();
    c.op<&ItemSelectionSubStep::ApplyItemSelection>("ApplyItemSelection");
    c.op<&ItemSelectionSubStep::PlaySfx>("PlaySfx");
}
SW_REGISTER(ItemSelectionSubStep)

void ItemSelectionSubStep::Start() {
    ThingsDoneStart();
}

void ItemSelectionSubStep::ApplyItemSelection() {
    // The choice is made once: a second press must not count the step on.
    if (substepCompleted) return;
    if (General_Manager::Instance) General_Manager::Instance->Vibrate();
    // Nothing in this method sets substepCompleted itself, so the guard above depends on this base
    // call, made before the step hears anything.
    SubStep::SubStepCompleted();
    if (isCount)
        if (Step* step = _parent.get()) step->SubStepsCompleted();
    PlaySfx();
}

void ItemSelectionSubStep::PlaySfx() {
    if (!playSFX) return;
    if (LevelHost* host = Screens()) host->PlayToolSfx(clipIndex, duration, loopSFX);
}

}  // namespace sw
