// Finished pieces of play kept inactive for the next one of their kind (an effect that pops
// up again and again), so playing one more makes no new objects. One pool per engine and
// kind; a spare whose object went with its scene is skipped.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/ref.h"

namespace sw {

template <class T>
class SparePool : public EngineSystem {
  public:
    explicit SparePool(Engine&) { spare_.reserve(kRoom); }
    static SparePool& instance() { return Engine::current().system<SparePool>(); }

    // A spare still alive, else null.
    T* take() {
        while (!spare_.empty()) {
            T* t = spare_.back().get();
            spare_.pop_back();
            if (t) return t;
        }
        return nullptr;
    }
    // False when the pool is full: the caller frees it instead.
    bool give(T* t) {
        if (spare_.size() >= kRoom) return false;
        spare_.emplace_back(t);
        return true;
    }

  private:
    static constexpr size_t kRoom = 16;
    std::vector<Ref<T>> spare_;
};

}  // namespace sw
