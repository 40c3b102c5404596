#include "startup/main_thread_dispatcher.h"

#include <utility>

#include "platform/core/fields.h"
#include "platform/core/ref.h"

namespace sw {
namespace {

// Reads as empty once the object is gone (a new scene set, a new engine).
Ref<MainThreadDispatcher>& Current() {
    static Ref<MainThreadDispatcher> current;
    return current;
}

}  // namespace

void MainThreadDispatcher::Describe(ClassBuilder<MainThreadDispatcher>& c) {
    c.base<Behaviour>();
}

MainThreadDispatcher* MainThreadDispatcher::Instance() {
    if (MainThreadDispatcher* d = Current().get()) return d;
    Object* o = Object::Create("MainThreadDispatcher");
    o->dontDestroyOnLoad();
    MainThreadDispatcher* d = o->addComponent<MainThreadDispatcher>();
    Current() = Ref<MainThreadDispatcher>(d);
    return d;
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    if (!action) return;
    std::lock_guard<std::mutex> hold(lock_);
    queue_.push_back(std::move(action));
}

void MainThreadDispatcher::Update() {
    // Take this frame's batch and run it unlocked: an action may enqueue more (they wait for
    // the next frame) or hand work over from another thread meanwhile.
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> hold(lock_);
        batch.swap(queue_);
    }
    for (auto& action : batch) action();
}

SW_REGISTER(MainThreadDispatcher)

}  // namespace sw
