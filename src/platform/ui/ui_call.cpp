#include "platform/ui/ui_call.h"

#include "platform/core/log.h"

namespace sw {

void InvokeCalls(const std::vector<UiCall>& calls, const Object* from, const int* value) {
    // Copied: a call may destroy the control that holds the list.
    std::vector<UiCall> copy = calls;
    std::string who = from ? from->name : std::string("?");
    for (const UiCall& c : copy) {
        Behaviour* b = c.target.get();
        if (!b) {
            log::Warn("'" + who + "': UI call '" + c.operation + "' has no target");
            continue;
        }
        b->CallOperation(c.operation, value ? *value : c.argument);
    }
}

}  // namespace sw
