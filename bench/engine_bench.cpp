// Frame costs of the engine core. Each case also reports heap allocations per frame
// ("allocs/frame", over the whole malloc family), which should be 0 in steady state.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/fields.h"
#include "platform/time/time.h"
#include "platform/time/tween.h"
#include "support/alloc_counter.h"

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
    test::AllocScope allocs;
    int64_t frames = 0;
    for (auto _ : state) {
        e.step();
        ++frames;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(allocs.made()) / static_cast<double>(frames ? frames : 1);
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
    test::AllocScope allocs;
    int64_t n = 0;
    for (auto _ : state) {
        root->setActive(false);
        root->setActive(true);
        ++n;
    }
    state.counters["allocs/toggle"] = static_cast<double>(allocs.made()) / static_cast<double>(n);
}
BENCHMARK(BM_ToggleSubtree1k)->Unit(benchmark::kMicrosecond);

// A script that moves its object a little every frame.
class Mover : public Behaviour {
    SW_COMPONENT(Mover)

  public:
    static void Describe(ClassBuilder<Mover>& c) { c.base<Behaviour>(); }
    void Update() override { object()->localPosition.x += 0.5f * Time::deltaTime(); }
};
SW_REGISTER(Mover)

// The engine workload of a game: per object, a scripted position mover and one long position
// tween, at 1k, 10k and 100k pairs. The cost per frame should grow linearly, which holds only
// while what a frame touches stays in cache: "bytes/pair" counts the cache lines it touches.
void BM_MoversAndTweens(benchmark::State& state) {
    Engine e;
    e.renderEnabled = false;
    const auto n = static_cast<int>(state.range(0));
    struct Pair {
        Object* object;
        Mover* mover;
        Tween tween;
    };
    std::vector<Pair> pairs;
    for (int i = 0; i < n; ++i) {
        Object* o = Object::Create("pair");
        Mover* m = o->addComponent<Mover>();
        pairs.push_back({o, m, Tweens::MoveLocal(o, {0, 5, 0}, 1e6f)});
    }
    // What a frame reads and writes of a pair: the mover's head (its vtable and owner
    // pointers), the position, the tween's per-frame record; and an entry each in the update
    // list and the tween order, which are dense.
    std::vector<uintptr_t> lines;
    auto touch = [&lines](const void* at, size_t bytes) {
        const auto from = reinterpret_cast<uintptr_t>(at);
        for (uintptr_t l = from / 64; l <= (from + bytes - 1) / 64; ++l) lines.push_back(l);
    };
    for (const Pair& p : pairs) {
        touch(p.mover, 2 * sizeof(void*));
        touch(&p.object->localPosition, sizeof(Vec3));
        touch(e.tweens().find(p.tween.id()), sizeof(TweenSystem::Data));
    }
    std::sort(lines.begin(), lines.end());
    const auto distinct = std::unique(lines.begin(), lines.end()) - lines.begin();
    state.counters["bytes/pair"] =
        static_cast<double>(distinct) * 64 / static_cast<double>(n) + sizeof(Behaviour*) + 8;
    Measure(state, e);
    state.counters["ns/pair"] =
        benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}
BENCHMARK(BM_MoversAndTweens)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Tearing a world of 100k objects down (each with a behaviour and a tween), as leaving a
// scene or closing the game does.
void BM_Teardown100k(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto e = std::make_unique<Engine>();
        e->renderEnabled = false;
        for (int i = 0; i < 100000; ++i) {
            Object* o = Object::Create("pair");
            o->addComponent<Mover>();
            Tweens::MoveLocal(o, {0, 5, 0}, 1e6f);
        }
        e->step();
        state.ResumeTiming();
        e.reset();
    }
}
BENCHMARK(BM_Teardown100k)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same world left the two other ways: a scene unload, which frees the roots from the
// front, and every object destroyed by a script, which frees them at the end of the frame.
void BM_SceneUnload100k(benchmark::State& state) {
    const bool scripted = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto e = std::make_unique<Engine>();
        e->renderEnabled = false;
        std::vector<Object*> all;
        for (int i = 0; i < 100000; ++i) {
            Object* o = Object::Create("pair");
            o->addComponent<Mover>();
            Tweens::MoveLocal(o, {0, 5, 0}, 1e6f);
            all.push_back(o);
        }
        e->step();
        state.ResumeTiming();
        if (scripted) {
            for (Object* o : all) Object::Destroy(o);
            e->step();
        } else {
            e->destroySceneObjects();
        }
        state.PauseTiming();
        e.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SceneUnload100k)
    ->ArgName("scripted")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace sw
