// The menu's quit confirmation.
#pragma once

#include "platform/core/behaviour.h"

namespace sw {

class ExitPanel : public Behaviour {
    SW_COMPONENT(ExitPanel)

  public:
    static void Describe(ClassBuilder<ExitPanel>& c);

    Ref<Object> Panel;

    // Ends the run; the quit handlers save the record on the way out.
    void Exit();
    void ClickSound();
    void BackBtn();
};

}  // namespace sw
