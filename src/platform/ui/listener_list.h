// The listeners code added to a UI control, called when it fires. Firing copies nothing, so a
// press or a drag allocates nothing: each listener is moved out for its call, since it may add
// listeners or clear them all. One added during a call first hears the next one; once the
// list is cleared, none of the old ones hears the rest of this one.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/small_function.h"

namespace sw {

template <class... A>
class ListenerList {
  public:
    void add(SmallFunction<void(A...)> fn) { list_.push_back(std::move(fn)); }
    void clear() {
        list_.clear();
        ++clears_;
    }
    void call(A... a) {
        const uint32_t clears = clears_;
        const size_t n = list_.size();
        for (size_t i = 0; i < n && clears == clears_; ++i) {
            SmallFunction<void(A...)> fn = std::move(list_[i]);
            if (fn) fn(a...);
            // Uncleared, the list only grew, so slot i is still this listener's.
            if (clears == clears_) list_[i] = std::move(fn);
        }
    }

  private:
    std::vector<SmallFunction<void(A...)>> list_;
    uint32_t clears_ = 0;
};

}  // namespace sw
