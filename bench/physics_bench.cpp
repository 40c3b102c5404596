// One physics phase over a scene's worth of colliders: pair finding (sort and sweep, then
// shape tests) plus the begin / stay / end bookkeeping and delivery.
#include <benchmark/benchmark.h>

#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/physics/physics2d.h"

namespace sw {
namespace {

// n colliders (boxes, circles, a few turned) spread so each touches one or two others.
std::vector<Object*> Scatter(int n, Rng& rng) {
    std::vector<Object*> out;
    Object* body = Object::Create("Tools");
    body->addComponent<Rigidbody2D>();
    for (int i = 0; i < n; ++i) {
        Object* o = Object::Create("C" + std::to_string(i), i % 10 == 0 ? body : nullptr);
        o->localPosition = {rng.Range(-12.0f, 12.0f), rng.Range(-20.0f, 20.0f), 0};
        if (i % 3 == 0) {
            o->addComponent<CircleCollider2D>()->radius = 0.6f;
        } else {
            o->localEulerAngles = {0, 0, i % 4 == 0 ? 30.0f : 0.0f};
            o->addComponent<BoxCollider2D>()->size = {1.2f, 0.8f};
        }
        if (i % 7 == 0) o->getComponent<Collider2D>()->isTrigger = true;
        out.push_back(o);
    }
    return out;
}

void BM_PhysicsPhaseStill(benchmark::State& state) {
    Engine engine;
    Rng rng(7);
    Scatter(static_cast<int>(state.range(0)), rng);
    auto& phys = engine.system<Physics2DSystem>();
    phys.PhysicsPhase();
    for (auto _ : state) phys.PhysicsPhase();
    state.counters["contacts"] = static_cast<double>(phys.contactCount());
}
BENCHMARK(BM_PhysicsPhaseStill)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_PhysicsPhaseMoving(benchmark::State& state) {
    Engine engine;
    Rng rng(7);
    auto objects = Scatter(static_cast<int>(state.range(0)), rng);
    auto& phys = engine.system<Physics2DSystem>();
    float t = 0;
    for (auto _ : state) {
        // Everything drifts, so contacts begin and end every few phases.
        t += 0.05f;
        for (size_t i = 0; i < objects.size(); ++i)
            objects[i]->localPosition.x +=
                (i % 2 ? 0.03f : -0.03f) * (t - static_cast<int>(t) < 0.5f ? 1 : -1);
        phys.PhysicsPhase();
    }
    state.counters["contacts"] = static_cast<double>(phys.contactCount());
}
BENCHMARK(BM_PhysicsPhaseMoving)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sw
