// A move-only callable, like std::function for a callback made during play: a callable of up
// to kInline bytes (a Ref and a few values or pointers, what a tween's callback captures) is
// kept inside, so making, moving and calling one never touches the heap. A bigger one, or one
// that could throw while moving, is kept on the heap.
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace sw {

template <class Signature>
class SmallFunction;

template <class R, class... A>
class SmallFunction<R(A...)> {
  public:
    static constexpr size_t kInline = 48;

    SmallFunction() noexcept = default;
    SmallFunction(std::nullptr_t) noexcept {}
    template <class F, class D = std::decay_t<F>,
              class = std::enable_if_t<!std::is_same_v<D, SmallFunction> &&
                                       std::is_invocable_r_v<R, D&, A...>>>
    SmallFunction(F&& f) {
        if constexpr (Fits<D>) {
            ::new (static_cast<void*>(buf_)) D(std::forward<F>(f));
            ops_ = &kInlineOps<D>;
        } else {
            ::new (static_cast<void*>(buf_)) D*(new D(std::forward<F>(f)));
            ops_ = &kHeapOps<D>;
        }
    }
    SmallFunction(SmallFunction&& o) noexcept { take(o); }
    SmallFunction& operator=(SmallFunction&& o) noexcept {
        if (this != &o) {
            reset();
            take(o);
        }
        return *this;
    }
    SmallFunction& operator=(std::nullptr_t) noexcept {
        reset();
        return *this;
    }
    ~SmallFunction() { reset(); }

    explicit operator bool() const noexcept { return ops_ != nullptr; }
    R operator()(A... a) const { return ops_->call(buf_, std::forward<A>(a)...); }
    void reset() noexcept {
        if (!ops_) return;
        // Emptied first: a capture's destructor may look at this function again.
        const Ops* ops = ops_;
        ops_ = nullptr;
        ops->destroy(buf_);
    }

  private:
    struct Ops {
        R (*call)(void*, A&&...);
        // Moves the callable from src into the raw dst and ends the one at src.
        void (*relocate)(void* dst, void* src) noexcept;
        void (*destroy)(void*) noexcept;
    };
    template <class D>
    static constexpr bool Fits =
        sizeof(D) <= kInline &&
        alignof(D) <= alignof(void*) && std::is_nothrow_move_constructible_v<D>;

    template <class D>
    static R Invoke(D& f, A&&... a) {
        if constexpr (std::is_void_v<R>)
            f(std::forward<A>(a)...);
        else
            return f(std::forward<A>(a)...);
    }
    template <class D>
    static constexpr Ops kInlineOps = {
        [](void* p, A&&... a) -> R { return Invoke(*static_cast<D*>(p), std::forward<A>(a)...); },
        [](void* dst, void* src) noexcept {
            ::new (dst) D(std::move(*static_cast<D*>(src)));
            static_cast<D*>(src)->~D();
        },
        [](void* p) noexcept { static_cast<D*>(p)->~D(); },
    };
    template <class D>
    static constexpr Ops kHeapOps = {
        [](void* p, A&&... a) -> R { return Invoke(**static_cast<D**>(p), std::forward<A>(a)...); },
        [](void* dst, void* src) noexcept { ::new (dst) D*(*static_cast<D**>(src)); },
        [](void* p) noexcept { delete *static_cast<D**>(p); },
    };

    void take(SmallFunction& o) noexcept {
        if (!o.ops_) return;
        o.ops_->relocate(buf_, o.buf_);
        ops_ = o.ops_;
        o.ops_ = nullptr;
    }

    const Ops* ops_ = nullptr;
    alignas(void*) mutable unsigned char buf_[kInline];
};

}  // namespace sw
