// A finished piece of work pops a burst; once it has played out it waits hidden and the next
// finish plays it again, looking as a new one would.
#include <gtest/gtest.h>

#include <vector>

#include "../state/temp_data_dir.h"
#include "platform/core/engine.h"
#include "platform/draw/particles.h"
#include "platform/draw/render.h"
#include "procedure/finish_burst.h"

namespace sw::test {
namespace {

int Bursts(Engine& e, bool activeOnly) {
    int n = 0;
    for (const Object* o : e.roots())
        if (o->name == "FinishBurst" && (!activeOnly || o->activeInHierarchy())) ++n;
    return n;
}

// The glints' places and the sparkle's size and alpha a few frames after a burst starts.
struct Look {
    std::vector<Vec3> glints;
    float scale = 0, alpha = 0;
};

Look LookAfter(Engine& e, FinishBurst* b, int frames) {
    e.stepFrames(frames);
    Look l;
    for (const Particle& p : b->object()->getComponentInChildren<ParticleSystem>()->particles())
        l.glints.push_back(p.position);
    const auto* star = b->object()->getComponentInChildren<SpriteRenderer>();
    l.scale = star->object()->localScale.x;
    l.alpha = star->alpha();
    return l;
}

TEST(FinishBurst, PlayedAgainReusesTheHiddenOneAndLooksTheSame) {
    TempDataDir data;
    Engine e;
    e.renderEnabled = false;
    FinishBurst* first = FinishBurst::Play(Vec3{1, 2, 0});
    const Look a = LookAfter(e, first, 6);
    ASSERT_FALSE(a.glints.empty());
    e.stepFrames(70);  // past its life
    EXPECT_EQ(Bursts(e, true), 0) << "a burst hides once played out";
    EXPECT_EQ(Bursts(e, false), 1);

    FinishBurst* second = FinishBurst::Play(Vec3{1, 2, 0});
    EXPECT_EQ(second, first) << "the hidden burst is played again";
    EXPECT_EQ(Bursts(e, false), 1) << "no new objects";
    const Look b = LookAfter(e, second, 6);
    ASSERT_EQ(b.glints.size(), a.glints.size());
    for (size_t i = 0; i < a.glints.size(); ++i) {
        EXPECT_FLOAT_EQ(b.glints[i].x, a.glints[i].x) << i;
        EXPECT_FLOAT_EQ(b.glints[i].y, a.glints[i].y) << i;
    }
    EXPECT_FLOAT_EQ(b.scale, a.scale);
    EXPECT_FLOAT_EQ(b.alpha, a.alpha) << "the sparkle shows again after fading out";
}

TEST(FinishBurst, ManyAtOnceAndAFreshSceneStillPlay) {
    TempDataDir data;
    Engine e;
    e.renderEnabled = false;
    // More at once than are kept: the ones past the pool's room are freed when over.
    for (int i = 0; i < 20; ++i) FinishBurst::Play(Vec3{static_cast<float>(i), 0, 0});
    e.stepFrames(2);
    EXPECT_EQ(Bursts(e, true), 20);
    e.stepFrames(70);
    EXPECT_EQ(Bursts(e, true), 0);
    EXPECT_EQ(Bursts(e, false), 16);

    // Hidden bursts go with their scene; the next finish makes a new one.
    e.destroySceneObjects();
    EXPECT_EQ(Bursts(e, false), 0);
    FinishBurst::Play(Vec3{0, 0, 0});
    e.step();
    EXPECT_EQ(Bursts(e, true), 1);
}

}  // namespace
}  // namespace sw::test
