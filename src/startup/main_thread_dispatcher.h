// Hands work from other threads to the main thread: actions queued from anywhere run in
// order during the next frame's per-frame handlers. Take the dispatcher with Instance() on
// the main thread (it creates its own persistent object on first use); Enqueue is safe from
// any thread.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "platform/core/behaviour.h"

namespace sw {

class MainThreadDispatcher : public Behaviour {
    SW_COMPONENT(MainThreadDispatcher)

  public:
    static void Describe(ClassBuilder<MainThreadDispatcher>& c);

    // Main thread only.
    static MainThreadDispatcher* Instance();
    void Enqueue(std::function<void()> action);

    void Update() override;

  private:
    std::mutex lock_;
    std::vector<std::function<void()>> queue_;
};

}  // namespace sw
