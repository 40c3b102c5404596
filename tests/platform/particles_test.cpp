// Particle effects: what is emitted when, how particles move and change, and play/stop.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/engine.h"
#include "platform/data/assets.h"
#include "platform/data/json.h"
#include "platform/draw/particles.h"

namespace sw {
namespace {

// Runs particle systems through simulated time and checks their counts, motion, colours and random
// ranges without drawing anything. Most tests build a system on an inactive object, set its fields
// and only then activate it, so that playing starts from the finished setup. Time advances either
// through Simulate with chosen frame lengths or through engine steps of 1/60 s. The last test gets
// its system from a JSON tree instead.
class ParticlesTest : public ::testing::Test {
  protected:
    // A system built inactive so tests set it up before it plays.
    ParticleSystem* Make(float duration, bool looping) {
        Object* o = Object::Create("Sparks");
        o->setActive(false);
        auto* p = o->addComponent<ParticleSystem>();
        p->duration = duration;
        p->looping = looping;
        // Five seconds outlast the longest case in the burst table (1.5 s), so there the live
        // count equals the number emitted.
        p->startLifetime = Curve::Constant(5);
        return p;
    }
    Engine engine;
};

// One schedule and the live count it must leave. Each entry of steps becomes a single Simulate
// call, so a long entry tests catching up within one frame.
struct BurstCase {
    const char* name;
    float duration;
    bool looping;
    std::vector<ParticleBurst> bursts;
    float rate;
    std::vector<float> steps;  // frame lengths
    int expected;
};

TEST_F(ParticlesTest, EmitsBurstCountsAndRateOverTime) {
    // A burst fires once the clock reaches its time, the cycle end included. With a 0.5 s looping
    // cycle, one 1.2 s frame passes the cycle starts at 0, 0.5 and 1.0 s, giving 3 x 3 = 9. In the
    // last case the bursts at 0 and 1 s give 4 and the rate gives 4 more, hence 8.
    const BurstCase cases[] = {
        {"burst at start", 1, false, {{0, 12}}, 0, {1 / 60.0f}, 12},
        {"burst later waits", 1, false, {{0.5f, 7}}, 0, {0.25f, 0.2f}, 0},
        {"burst later comes", 1, false, {{0.5f, 7}}, 0, {0.25f, 0.25f}, 7},
        {"burst at the cycle end", 1, false, {{1, 4}}, 0, {0.5f, 0.6f}, 4},
        {"bursts once without looping", 0.5f, false, {{0.25f, 5}}, 0, {0.5f, 0.5f, 0.5f}, 5},
        {"bursts every cycle when looping", 0.5f, true, {{0.25f, 5}}, 0, {0.5f, 0.5f}, 10},
        {"a long frame passes several cycles", 0.5f, true, {{0, 3}}, 0, {1.2f}, 9},
        {"rate over one cycle", 1, false, {}, 20, {0.25f, 0.25f, 0.25f, 0.25f, 0.5f}, 20},
        {"rate and bursts; the second cycle starts at 1 s", 1, true, {{0, 2}}, 4, {0.5f, 0.5f}, 8},
    };
    for (const BurstCase& k : cases) {
        SCOPED_TRACE(k.name);
        ParticleSystem* p = Make(k.duration, k.looping);
        p->bursts = k.bursts;
        p->rateOverTime = Curve::Constant(k.rate);
        p->object()->setActive(true);
        for (float dt : k.steps) p->Simulate(dt);
        EXPECT_EQ(p->particleCount(), k.expected);
        // The cases share the fixture's engine, so each system is removed before the next is
        // built.
        Object::Destroy(p->object());
    }
}

TEST_F(ParticlesTest, PlaysInGameTimeFromActivation) {
    ParticleSystem* p = Make(1, false);
    p->bursts = {{0, 5}, {0.5f, 5}};
    p->startLifetime = Curve::Constant(0.8f);
    p->object()->setActive(true);
    EXPECT_TRUE(p->isPlaying());
    engine.step();
    EXPECT_EQ(p->particleCount(), 5);
    engine.stepFrames(30);  // 0.517 s
    EXPECT_EQ(p->particleCount(), 10);
    engine.stepFrames(30);  // the first burst died at 0.8 s; emission ended at 1 s
    EXPECT_EQ(p->particleCount(), 5);
    EXPECT_FALSE(p->isEmitting());
    // Playing outlasts emitting: it stays true until the last live particle is gone.
    EXPECT_TRUE(p->isPlaying());
    // This brings the total to 81 frames, or 1.35 s; the second burst, born at 0.5 s, lives 0.8 s.
    engine.stepFrames(20);  // the last particle is gone at 1.3 s
    EXPECT_FALSE(p->isPlaying());
    // A deactivated system stops and clears; activated again it starts afresh.
    p->object()->setActive(false);
    p->object()->setActive(true);
    engine.step();
    EXPECT_EQ(p->particleCount(), 5);
    // Paused game time holds the effect.
    Time::setTimeScale(0);
    engine.stepFrames(60);
    // The clock restarted at activation and ran for one step before the pause, so it still reads
    // one frame.
    EXPECT_NEAR(p->time(), 1 / 60.0f, 1e-5f);
    Time::setTimeScale(1);
}

TEST_F(ParticlesTest, StopEmissionAndDirectEmits) {
    ParticleSystem* p = Make(1, true);
    p->rateOverTime = Curve::Constant(60);
    p->object()->setActive(true);
    engine.stepFrames(10);
    int before = p->particleCount();
    // Ten frames at 60 per second should give about ten; nine allows for rounding in the
    // accumulated rate.
    EXPECT_GE(before, 9);
    p->Stop();
    engine.stepFrames(10);
    EXPECT_EQ(p->particleCount(), before);  // no new ones, the old ones live on
    EXPECT_TRUE(p->isPlaying());
    // With true, Stop also removes the live particles, which ends playing at once.
    p->Stop(true);
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_FALSE(p->isPlaying());
    // This switch holds back scheduled emission only: the burst at 0 is suppressed, while the
    // direct Emit below still works.
    p->emissionEnabled = false;
    p->bursts = {{0, 10}};
    p->Play();
    engine.stepFrames(10);
    EXPECT_EQ(p->particleCount(), 0);
    p->Emit(3);
    EXPECT_EQ(p->particleCount(), 3);
    p->maxParticles = 4;
    // Three are alive and the cap is four, so only one of these three is added.
    p->Emit(3);
    EXPECT_EQ(p->particleCount(), 4);
}

TEST_F(ParticlesTest, ParticlesMoveFallAndChangeOverLife) {
    ParticleSystem* p = Make(1, false);
    p->object()->localPosition = {1, 2, 0};
    p->object()->localEulerAngles = {0, 0, -90};  // "up" points along +x
    // A zero angle removes the spread, so the direction is exact and the position can be
    // predicted.
    p->shapeAngle = 0;
    p->startSpeed = Curve::Constant(2);
    p->startLifetime = Curve::Constant(1);
    p->startSize = Curve::Constant(0.4f);
    p->gravityModifier = 1;
    p->sizeOverLifetime.keys = {{0, 1}, {1, 0}};
    p->colorOverLifetime = {{0, {1, 1, 1, 1}}, {1, {1, 0, 0, 0}}};
    p->startColor = {0.5f, 1, 1, 1};
    p->playOnAwake = false;
    p->object()->setActive(true);
    p->Emit(1);
    // Fifty steps of 0.01 s stop at half the lifetime, where both over-lifetime curves are midway.
    for (int i = 0; i < 50; ++i) p->Simulate(0.01f);
    ASSERT_EQ(p->particleCount(), 1);
    const Particle& q = p->particles()[0];
    EXPECT_NEAR(q.position.x, 2.0f, 1e-3f);  // 2 units/s for 0.5 s
    // Gravity pulls along world y despite the object's turn. The fall is about 1.23 units; the
    // tolerance covers the error of summing 0.01 s steps, roughly 0.025.
    EXPECT_NEAR(q.position.y, 2 - 0.5f * 9.81f * 0.25f, 0.03f);
    EXPECT_NEAR(q.size, 0.2f, 1e-4f);
    // Start colour and lifetime colour multiply: red is 0.5 x 1, green is 1 x 0.5.
    EXPECT_NEAR(q.color.r, 0.5f, 1e-4f);
    EXPECT_NEAR(q.color.g, 0.5f, 1e-4f);
    EXPECT_NEAR(q.color.a, 0.5f, 1e-4f);
}

TEST_F(ParticlesTest, RandomRangesStayInsideTheirBoundsAndRepeatPerSeed) {
    // Builds a new system per call, so equal results for equal seeds can't come from continuing
    // one random sequence.
    auto speeds = [&](int seed) {
        ParticleSystem* p = Make(1, false);
        p->startSpeed = Curve::Between(1, 3);
        p->shapeAngle = 0;
        p->seed = seed;
        p->object()->setActive(true);
        p->Emit(50);
        std::vector<float> out;
        for (const Particle& q : p->particles()) out.push_back(q.velocity.length());
        return out;
    };
    std::vector<float> a = speeds(4), b = speeds(4), c = speeds(5);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    // The starting values lie outside the range 1 to 3, so the first speed replaces both.
    float lo = 9, hi = 0;
    for (float s : a) {
        lo = std::min(lo, s);
        hi = std::max(hi, s);
    }
    EXPECT_GE(lo, 1.0f - 1e-5f);
    EXPECT_LE(hi, 3.0f + 1e-5f);
    // Bounds alone would also pass for a constant speed; this demands that the values spread over
    // more than half the range.
    EXPECT_GT(hi - lo, 1.0f);
}

TEST_F(ParticlesTest, AuthoredCurvesLoadFromAssets) {
    Json tree;
    ASSERT_TRUE(json::Parse(R"({"name": "Fx", "components": [{"type": "ParticleSystem",
        "fields": {"duration": 2, "bursts": [{"time": 0, "count": 6}],
                   "startSpeed": {"value": 1, "random": true, "valueMax": 4},
                   "sizeOverLifetime": {"keys": [{"time": 1, "value": 0},
                                                 {"time": 0, "value": 2, "ease": 0}]},
                   "colorOverLifetime": [{"time": 0, "color": "#ff000080"}]}}]})",
                            tree, nullptr));
    std::vector<AssetIssue> issues;
    Object* o = AssetLoader::Build(tree, nullptr, "test", issues);
    EXPECT_TRUE(issues.empty());
    auto* p = o->getComponent<ParticleSystem>();
    ASSERT_NE(p, nullptr);
    // The second argument picks the point between the two bounds: 1 + 0.5 x (4 - 1) = 2.5.
    EXPECT_FLOAT_EQ(p->startSpeed.Evaluate(0, 0.5f), 2.5f);
    // In time order the curve falls from 2 at 0 to 0 at 1, so a quarter of the way gives 1.5.
    EXPECT_FLOAT_EQ(p->sizeOverLifetime.Evaluate(0.25f), 1.5f);  // keys out of order
    // Past the last key the curve holds that key's value.
    EXPECT_FLOAT_EQ(p->sizeOverLifetime.Evaluate(3), 0);
    engine.step();
    EXPECT_EQ(p->particleCount(), 6);
    // The last hex pair, 80, is 128 of 255, and a single key keeps it constant over the particle's
    // life.
    EXPECT_NEAR(p->particles()[0].color.a, 128 / 255.0f, 1e-3f);
}

}  // namespace
}  // namespace sw
