// Counts the label it sits on up from 0 to `value`, 3 s after the label is shown, as a whole
// number of at least two digits.
#pragma once

#include "platform/core/behaviour.h"
#include "platform/time/tween.h"

namespace sw {

class CounterAnim : public Behaviour {
    SW_COMPONENT(CounterAnim)

  public:
    static void Describe(ClassBuilder<CounterAnim>& c);

    int value = 0;  // set by code, not authored
    float duration = 6;

    void OnEnable() override;
    void OnDisable() override;
    void Count();

  private:
    Tween count_;
};

}  // namespace sw
