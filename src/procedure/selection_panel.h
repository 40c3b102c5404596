// The one-time choice: the player taps one of several choices; its result object is shown,
// the panel (with its choices) goes away and the sub-step completes a second later.
#pragma once

#include <vector>

#include "procedure/sub_step.h"

namespace sw {

class SelectionPanel : public SubStep {
    SW_COMPONENT(SelectionPanel)

  public:
    static void Describe(ClassBuilder<SelectionPanel>& c);

    std::vector<Ref<Object>> itemList;  // the result object of each choice

    // -1 until the player has chosen.
    int chosen = -1;

    void SelectItem(int i);
    void Start() override;

  private:
    // A delayed call rather than a routine: the panel's own object is already inactive.
    void CompleteChoice();
};

}  // namespace sw
