// An authored call from a UI control to an operation of a behaviour, by name, through the
// class's operation table (what a button's onClick holds).
#pragma once

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/fields.h"

namespace sw {

struct UiCall {
    Ref<Behaviour> target;
    std::string operation;
    int argument = 0;

    static void Describe(RecordBuilder<UiCall>& r) {
        r.field<&UiCall::target>("target");
        r.field<&UiCall::operation>("operation");
        r.field<&UiCall::argument>("argument");
    }
};

// Calls each in order; a missing target or unknown operation is logged and skipped. When
// `value` is given it replaces the authored argument (toggles, sliders, input fields pass
// their new value).
void InvokeCalls(const std::vector<UiCall>& calls, const Object* from, const int* value = nullptr);

}  // namespace sw
