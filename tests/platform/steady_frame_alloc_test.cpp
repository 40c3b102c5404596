// A steady frame of real play, engine step and software drawing both, makes no heap
// allocation; the counter that shows it sees every kind of allocation.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "../state/temp_data_dir.h"
#include "app/app_gameplay.h"
#include "gameplay/game_manager.h"
#include "gameplay/gp_ui_manager.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/headless/capture.h"
#include "support/alloc_counter.h"

namespace sw::test {

// Allocates in every frame, the way a careless behaviour would.
class Allocator : public Behaviour {
    SW_COMPONENT(Allocator)

  public:
    static void Describe(ClassBuilder<Allocator>& c) { c.base<Behaviour>(); }
    std::function<void()> each;
    void Update() override {
        if (each) each();
    }
};
SW_REGISTER(Allocator)

namespace {

// Kept where the optimizer cannot see that nobody reads it.
void* volatile g_sink = nullptr;
void* Keep(void* p) {
    g_sink = p;
    return p;
}

struct AllocCase {
    const char* name;
    std::function<void()> allocate;
};

TEST(AllocCounter, SeesEveryKindOfAllocationInAFrame) {
    if (!AllocCounter::available()) GTEST_SKIP() << "a sanitizer owns the allocator";
    const AllocCase cases[] = {
        {"operator new", [] { delete static_cast<int*>(Keep(new int(1))); }},
        {"malloc", [] { std::free(Keep(std::malloc(24))); }},
        {"calloc", [] { std::free(Keep(std::calloc(3, 8))); }},
        {"realloc", [] { std::free(Keep(std::realloc(nullptr, 40))); }},
        {"aligned_alloc", [] { std::free(Keep(std::aligned_alloc(64, 64))); }},
        {"a growing string", [] { Keep(std::make_unique<std::string>(64, 'x').get()); }},
    };
    for (const AllocCase& c : cases) {
        Engine engine;
        engine.renderEnabled = false;
        auto* a = Object::Create("a")->addComponent<Allocator>();
        engine.stepFrames(3);
        {
            AllocScope idle;
            engine.step();
            EXPECT_EQ(idle.made(), 0) << "an idle frame";
        }
        a->each = c.allocate;
        AllocScope scope;
        engine.step();
        EXPECT_GE(scope.made(), 1) << c.name;
    }
}

TEST(SteadyFrame, TheDescriptionScreenDrawsWithoutAllocating) {
    if (!AllocCounter::available()) GTEST_SKIP() << "a sanitizer owns the allocator";
    TempDataDir data;
    log::SetMinLevel(log::Level::Error);
    Engine engine;
    engine.renderEnabled = false;
    FrameCapture cap(engine, 360, 640);
    ASSERT_TRUE(StartGameplay(engine, 0, 1));
    GameManager* gm = GameManager::Instance;
    ASSERT_TRUE(gm && gm->ui_manager && gm->ui_manager->description_Canvas);
    // Until the screen has come in and everything on it has been drawn once.
    for (int i = 0; i < 180; ++i) {
        engine.step();
        cap.draw();
    }
    ASSERT_TRUE(gm->ui_manager->description_Canvas->activeInHierarchy());
    // Its countdown label changes once a second, and a changed text is a new picture; every
    // other frame is steady.
    long most = 0;
    int steady = 0;
    for (int i = 0; i < 120; ++i) {
        const uint64_t renders = cap.drawer().textRenders();
        AllocScope frame;
        engine.step();
        cap.draw();
        const long made = frame.made();
        if (cap.drawer().textRenders() != renders) continue;
        ++steady;
        most = std::max(most, made);
    }
    log::SetMinLevel(log::Level::Info);
    EXPECT_GT(steady, 100);
    EXPECT_EQ(most, 0) << "allocations in the worst steady frame";
}

}  // namespace
}  // namespace sw::test
