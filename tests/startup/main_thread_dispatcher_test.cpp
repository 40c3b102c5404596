// The main-thread dispatcher: its own persistent object, actions in order on the next frame,
// hand-overs from other threads, and actions that queue more.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/engine.h"
#include "startup/main_thread_dispatcher.h"

namespace sw {
namespace {

// A second object made by a repeated call would show up as an extra root, so the final count of
// one covers both the reuse and the survival of destroySceneObjects().
TEST(MainThreadDispatcherTest, MadeOnFirstUseOnAnObjectThatSurvivesSceneLoads) {
    Engine engine;
    MainThreadDispatcher* d = MainThreadDispatcher::Instance();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(MainThreadDispatcher::Instance(), d);
    EXPECT_EQ(d->object()->name, "MainThreadDispatcher");
    EXPECT_TRUE(d->object()->survivesSceneLoad());
    engine.destroySceneObjects();
    EXPECT_EQ(MainThreadDispatcher::Instance(), d);
    EXPECT_EQ(engine.roots().size(), 1u);
}

TEST(MainThreadDispatcherTest, ANewEngineGetsItsOwnDispatcher) {
    {
        // The inner scope ends the first engine before the second exists. A dispatcher pointer
        // kept from the first would leave the action below unrun by second.step().
        Engine first;
        MainThreadDispatcher::Instance();
    }
    Engine second;
    std::vector<int> ran;
    MainThreadDispatcher::Instance()->Enqueue([&] { ran.push_back(1); });
    second.step();
    EXPECT_EQ(ran, (std::vector<int>{1}));
    EXPECT_EQ(second.roots().size(), 1u);
}

TEST(MainThreadDispatcherTest, ActionsRunInOrderOnTheNextFrameAndOnlyOnce) {
    Engine engine;
    MainThreadDispatcher* d = MainThreadDispatcher::Instance();
    std::vector<std::string> ran;
    // The name is captured by value because the loop variable changes on each pass, while the
    // actions run only later, in step().
    for (const char* name : {"a", "b", "c"}) d->Enqueue([&ran, name] { ran.push_back(name); });
    EXPECT_TRUE(ran.empty());
    engine.step();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
    // Further frames with nothing new queued show that an action leaves the queue once it has run.
    engine.stepFrames(3);
    EXPECT_EQ(ran.size(), 3u);
}

TEST(MainThreadDispatcherTest, AnActionThatQueuesMoreNeitherBlocksNorRunsThemTheSameFrame) {
    Engine engine;
    MainThreadDispatcher* d = MainThreadDispatcher::Instance();
    std::vector<std::string> ran;
    int again = 0;
    // Held in a named std::function so that the lambda can refer to itself and queue itself again
    // on each run.
    std::function<void()> forever = [&] {
        ++again;
        d->Enqueue(forever);
    };
    d->Enqueue([&] {
        ran.push_back("outer");
        d->Enqueue([&] { ran.push_back("inner"); });
    });
    d->Enqueue(forever);
    d->Enqueue([&] { ran.push_back("after"); });
    engine.step();
    // The first frame takes outer, forever and after. What they queue meanwhile, inner and another
    // forever, waits for the second frame, so one step runs forever once instead of looping
    // without end.
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "after"}));
    EXPECT_EQ(again, 1);
    engine.step();
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "after", "inner"}));
    EXPECT_EQ(again, 2);
}

TEST(MainThreadDispatcherTest, AnActionWaitingOnAnotherThreadsHandOverIsNotBlockedByTheQueue) {
    Engine engine;
    MainThreadDispatcher* d = MainThreadDispatcher::Instance();
    std::thread worker;
    std::promise<void> queued;
    std::future<void> done = queued.get_future();
    bool handedOver = false;
    std::vector<std::string> ran;
    d->Enqueue([&] {
        // Were the queue locked while this runs, the worker's hand-over could not get in.
        worker = std::thread([&] {
            d->Enqueue([&] { ran.push_back("from worker"); });
            queued.set_value();
        });
        // The wait is bounded so that a blocked hand-over ends as a failed expectation: after two
        // seconds handedOver stays false, the action returns and the worker can finish.
        handedOver = done.wait_for(std::chrono::seconds(2)) == std::future_status::ready;
    });
    engine.step();
    // A std::thread still joinable when destroyed ends the process, so the join comes before the
    // checks.
    worker.join();
    EXPECT_TRUE(handedOver);
    engine.step();
    EXPECT_EQ(ran, (std::vector<std::string>{"from worker"}));
}

TEST(MainThreadDispatcherTest, OtherThreadsHandOverInTheirOwnOrderAndRunOnTheMainThread) {
    Engine engine;
    MainThreadDispatcher* d = MainThreadDispatcher::Instance();
    constexpr int kThreads = 4, kEach = 500;
    const std::thread::id main = std::this_thread::get_id();
    std::vector<std::vector<int>> seen(kThreads);
    int offMain = 0;
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t)
        workers.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i)
                d->Enqueue([&, t, i] {
                    // offMain and seen have no lock: the actions are expected to run inside step()
                    // on this thread, the one that also reads them between frames.
                    if (std::this_thread::get_id() != main) ++offMain;
                    seen[static_cast<size_t>(t)].push_back(i);
                });
        });
    // The frames go on while the workers hand over.
    while (true) {
        engine.step();
        size_t total = 0;
        for (const auto& s : seen) total += s.size();
        // Leaving takes all 4 * 500 = 2000 actions, so every Enqueue has happened by the time the
        // workers are joined.
        if (total == kThreads * kEach) break;
    }
    for (std::thread& w : workers) w.join();
    EXPECT_EQ(offMain, 0);
    for (const auto& s : seen) {
        ASSERT_EQ(s.size(), static_cast<size_t>(kEach));
        // Order is checked per worker only; how the four sequences interleave is left open.
        for (int i = 0; i < kEach; ++i) EXPECT_EQ(s[static_cast<size_t>(i)], i);
    }
}

}  // namespace
}  // namespace sw
