// Weak references between engine-owned things. An authored reference to an object or a
// component must read as empty once its target is destroyed, never as a dangling pointer.
#pragma once

#include <memory>

#include "platform/core/pool.h"

namespace sw {

// Every Object and Component carries one; Refs watch it. The shared token is made on the first
// watch, so the many things nobody refers to never make one.
class Lifetime {
  public:
    Lifetime() = default;
    Lifetime(const Lifetime&) : Lifetime() {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    void end() {
        token_.reset();
        ended_ = true;
    }
    bool alive() const { return !ended_; }
    std::weak_ptr<char> watch() const {
        if (!token_ && !ended_) token_ = std::allocate_shared<char>(PoolAllocator<char>(), 0);
        return token_;
    }

  private:
    mutable std::shared_ptr<char> token_;
    bool ended_ = false;
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { reset(p); }
    template <class U>
    Ref(const Ref<U>& o) : ptr_(o.get()), watch_(o.watch()) {
        if (!ptr_) watch_.reset();
    }
    void reset(T* p = nullptr) {
        ptr_ = p;
        if (p)
            watch_ = p->lifetime().watch();
        else
            watch_.reset();
    }
    T* get() const { return ptr_ && !watch_.expired() ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }
    const std::weak_ptr<char>& watch() const { return watch_; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

  private:
    T* ptr_ = nullptr;
    std::weak_ptr<char> watch_;
};

}  // namespace sw
