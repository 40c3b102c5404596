// A label that counts the clicks it is sent ("Count", bound to a button's onClick).
#pragma once

#include <string>

#include "platform/ui/ui.h"

namespace sw {

class ClickCounterLabel : public Behaviour {
    SW_COMPONENT(ClickCounterLabel)

  public:
    static void Describe(ClassBuilder<ClickCounterLabel>& c);

    Ref<Text> label;
    std::string prefix = "Clicks: ";
    int clicks = 0;

    void Count();
    void Start() override { show(); }

  private:
    void show();
};

}  // namespace sw
