/*
 * Turns one tap into a finished sub-step, with `chosen` as the latch that makes later taps do
 * nothing. SelectItem sets it and schedules CompleteChoice, which reports to the parent step; an
 * empty list takes the same path straight from Start.
 */
#include "procedure/selection_panel.h"

#include "platform/core/log.h"
#include "procedure/step.h"

namespace sw {

void SelectionPanel::Describe(ClassBuilder<SelectionPanel>& c) {
    c.base<SubStep>();
    c.field<&SelectionPanel::itemList>("itemList");
    c.op<&SelectionPanel::SelectItem>("SelectItem");
    c.op<&SelectionPanel::CompleteChoice>("CompleteChoice");
}
SW_REGISTER(SelectionPanel)

void SelectionPanel::Start() {
    ThingsDoneStart();
    if (itemList.empty()) {
        // No choice can ever be made: go on rather than hold the level.
        log::Warn(object()->name + ": choice panel with no choices; it completes at once");
        // Closes the latch, so a late SelectItem cannot complete the panel a second time.
        chosen = 0;
        CompleteChoice();
    }
}

void SelectionPanel::SelectItem(int i) {
    if (chosen >= 0) return;
    if (i < 0 || static_cast<size_t>(i) >= itemList.size()) {
        log::Warn(object()->name + ": no choice " + std::to_string(i));
        return;
    }
    chosen = i;
    // A choice whose result is unset still counts: nothing is shown, but the sub-step completes.
    if (Object* result = itemList[static_cast<size_t>(i)].get()) result->setActive(true);
    object()->setActive(false);
    Invoke("CompleteChoice", 1);
}

void SelectionPanel::CompleteChoice() {
    SubStep::SubStepCompleted();
    if (Step* step = _parent.get()) step->SubStepsCompleted();
}

}  // namespace sw
