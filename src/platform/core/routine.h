// Routines: C++20 coroutines owned by a behaviour.
//
//   Routine Step::Countdown() { co_await Wait{0.35f}; ...; co_await NextFrame{}; }
//   StartRoutine(Countdown());
//
// Awaiters are trivial value types on purpose: g++ 12 miscompiles co_await on temporaries
// with destructors (double free), so nothing here owns memory across a suspension.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>

#include "platform/core/coro.h"
#include "platform/core/pool.h"

namespace sw {

class Behaviour;
struct RoutineState;

enum class WaitKind : uint8_t { None, GameTime, Unscaled, Frames };

class Routine {
  public:
    struct promise_type {
        RoutineState* state = nullptr;
        // Frames come from the pool's side blocks, so starting a routine in play costs no heap trip
        // and does not split the objects made around it from their components.
        static void* operator new(std::size_t n) { return ObjectPool::AllocateSide(n); }
        static void operator delete(void* p, std::size_t n) noexcept {
            ObjectPool::ReleaseSide(p, n);
        }
        Routine get_return_object() {
            return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        // Game code throws nothing; an escaped exception is a bug worth stopping on.
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = o.handle_;
            o.handle_ = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Handle release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

  private:
    Handle handle_;
};

// Engine-side record of one running routine.
struct RoutineState {
    Routine::Handle handle;
    Behaviour* owner = nullptr;
    uint32_t id = 0;
    WaitKind wait = WaitKind::None;
    double wakeAt = 0;      // game or unscaled seconds
    int64_t wakeFrame = 0;  // for frame waits
    bool stopped = false;
    bool running = false;  // inside resume(): destruction must wait for the suspension
    // The owner's routines, linked through the states themselves.
    RoutineState* ownerPrev = nullptr;
    RoutineState* ownerNext = nullptr;
};

// A routine handle for stopping one routine; stale handles are harmless.
struct RoutineId {
    uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
};

namespace detail {
void SuspendGame(RoutineState* s, double seconds);
void SuspendUnscaled(RoutineState* s, double seconds);
void SuspendFrames(RoutineState* s, int frames);
}  // namespace detail

// Wait t seconds of game time (stands still while the time scale is 0).
struct Wait {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        detail::SuspendGame(h.promise().state, seconds);
    }
    void await_resume() const noexcept {}
};

// Wait t seconds of unscaled time.
struct WaitUnscaled {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        detail::SuspendUnscaled(h.promise().state, seconds);
    }
    void await_resume() const noexcept {}
};

// Wait until the routine phase of the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        detail::SuspendFrames(h.promise().state, 1);
    }
    void await_resume() const noexcept {}
};

}  // namespace sw
