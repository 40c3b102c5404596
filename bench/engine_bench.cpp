// Frame costs of the engine core. Each case also reports heap allocations per frame
// ("allocs/frame"), which should be 0 in steady state.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/core/engine.h"
#include "platform/core/fields.h"
#include "platform/time/time.h"
#include "platform/time/tween.h"

namespace {
std::atomic<long> g_allocs{0};
}

// Counting replacement of the global allocator; g++ cannot see that new and delete below
// are a matched malloc/free pair once inlined.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
    g_allocs.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace sw {

class Spinner : public Behaviour {
    SW_COMPONENT(Spinner)

  public:
    static void Describe(ClassBuilder<Spinner>& c) {
        c.base<Behaviour>();
        c.op<&Spinner::Tick>("Tick");
    }
    float speed = 90;
    int ticks = 0;
    void Update() override { object()->localEulerAngles.z += speed * Time::deltaTime(); }
    void Tick() { ++ticks; }
    Routine Idle() {
        for (;;) co_await Wait{1000.0f};
    }
};
SW_REGISTER(Spinner)

namespace {

void Measure(benchmark::State& state, Engine& e) {
    for (int i = 0; i < 3; ++i) e.step();  // reach steady state
    long before = g_allocs.load();
    int64_t frames = 0;
    for (auto _ : state) {
        e.step();
        ++frames;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(g_allocs.load() - before) / static_cast<double>(frames ? frames : 1);
}

void MakeSpinners(int n) {
    for (int i = 0; i < n; ++i) Object::Create("s")->addComponent<Spinner>();
}

void MakeTweens(int n) {
    for (int i = 0; i < n; ++i) {
        Object* o = Object::Create("t");
        Tweens::MoveLocal(o, {1, 2, 0}, 1.0f).setLoops(-1, LoopType::Yoyo).setEase(Ease::InOutQuad);
    }
}

void BM_Behaviours10k(benchmark::State& state) {
    Engine e;
    e.renderEnabled = false;
    MakeSpinners(10000);
    Measure(state, e);
}
BENCHMARK(BM_Behaviours10k)->Unit(benchmark::kMicrosecond);

void BM_Tweens10k(benchmark::State& state) {
    Engine e;
    e.renderEnabled = false;
    MakeTweens(10000);
    Measure(state, e);
}
BENCHMARK(BM_Tweens10k)->Unit(benchmark::kMicrosecond);

void BM_Behaviours10kPlusTweens10k(benchmark::State& state) {
    Engine e;
    e.renderEnabled = false;
    MakeSpinners(10000);
    MakeTweens(10000);
    Measure(state, e);
}
BENCHMARK(BM_Behaviours10kPlusTweens10k)->Unit(benchmark::kMicrosecond);

void BM_PendingCalls10kRoutines1k(benchmark::State& state) {
    Engine e;
    e.renderEnabled = false;
    for (int i = 0; i < 1000; ++i) {
        auto* s = Object::Create("r")->addComponent<Spinner>();
        s->setEnabled(false);
        for (int k = 0; k < 10; ++k) s->Invoke("Tick", 500.0f + static_cast<float>(k));
        s->StartRoutine(s->Idle());
    }
    Measure(state, e);
}
BENCHMARK(BM_PendingCalls10kRoutines1k)->Unit(benchmark::kMicrosecond);

void BM_ToggleSubtree1k(benchmark::State& state) {
    Engine e;
    e.renderEnabled = false;
    Object* root = Object::Create("root");
    for (int i = 0; i < 100; ++i) {
        Object* mid = Object::Create("mid", root);
        for (int k = 0; k < 9; ++k) Object::Create("leaf", mid)->addComponent<Spinner>();
        mid->addComponent<Spinner>();
    }
    e.step();
    long before = g_allocs.load();
    int64_t n = 0;
    for (auto _ : state) {
        root->setActive(false);
        root->setActive(true);
        ++n;
    }
    state.counters["allocs/toggle"] =
        static_cast<double>(g_allocs.load() - before) / static_cast<double>(n);
}
BENCHMARK(BM_ToggleSubtree1k)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sw
