#include "platform/ui/ui_call.h"

#include "platform/core/log.h"

namespace sw {

void InvokeCalls(const std::vector<UiCall>& calls, const Object* from, const int* value) {
    // By index, and nothing of an entry is read once its call has begun: a call may change
    // the list, or end the control that holds it (which is freed at the frame's end). As with
    // listeners, calls added meanwhile run from the next click, and a cleared list stops.
    const size_t n = calls.size();
    for (size_t i = 0; i < n && i < calls.size(); ++i) {
        const UiCall& c = calls[i];
        Behaviour* b = c.target.get();
        if (!b) {
            log::Warn("'" + std::string(from ? from->name : "?") + "': UI call '" + c.operation +
                      "' has no target");
            continue;
        }
        b->CallOperation(c.operation, value ? *value : c.argument);
    }
}

}  // namespace sw
