// The demo scene's contact, pointer, sound, particle, tween and animation pieces, played as a
// player would: drag the sponge into the glowing zone.
#include <gtest/gtest.h>

#include "app/demo/demo_drop_zone.h"
#include "platform/audio/audio.h"
#include "platform/core/input.h"
#include "platform/core/scene.h"
#include "platform/draw/particles.h"
#include "platform/time/animation.h"

namespace sw {
namespace {

Object* Root(Engine& e, const std::string& name) {
    for (Object* r : e.roots())
        if (r->name == name) return r;
    return nullptr;
}

// World point to screen pixels under the demo camera (size 9.6 on a 1080 x 1920 screen).
Vec2 Screen(Vec2 world) {
    return {540 + world.x / 0.01f, 960 + world.y / 0.01f};
}

TEST(DemoDropTest, DraggingTheSpongeIntoTheZoneChimesAndSparklesOnce) {
    Engine engine;
    ASSERT_TRUE(engine.scenes().loadNow(SceneManager::IndexOf("Demo")));
    engine.step();
    Object* zone = Root(engine, "Drop Zone");
    Object* sponge = Root(engine, "Drag Sponge");
    ASSERT_TRUE(zone && sponge);
    auto* drop = zone->getComponent<DemoDropZone>();
    auto* sparks = zone->find("Sparks")->getComponent<ParticleSystem>();
    auto& in = engine.input();
    in.push(InputSystem::EventKind::Press, Screen({2.7f, -2.3f}));
    engine.step();
    // Carry it over in small moves; the grip offset (0.1, 0.1) stays.
    for (int i = 1; i <= 20; ++i) {
        float t = i / 20.0f;
        in.push(InputSystem::EventKind::Move,
                Screen({2.7f + (-2.9f - 2.7f) * t, -2.3f + (0.7f + 2.3f) * t}));
        engine.step();
    }
    EXPECT_NEAR(sponge->position().x, -3.0f, 1e-3f);
    EXPECT_NEAR(sponge->position().y, 0.6f, 1e-3f);
    in.push(InputSystem::EventKind::Release, Screen({-2.9f, 0.7f}));
    engine.stepFrames(5);
    EXPECT_EQ(drop->entries, 1);
    EXPECT_EQ(sparks->particleCount(), 24);
    const auto& played = engine.system<AudioSystem>().played();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].clip, "Sounds/chime.wav");
    EXPECT_EQ(played[0].source.get(), zone);
    // The zone pulses by its tween list; the star's clip sparkles at 1 s of each pass.
    EXPECT_NE(zone->localScale.x, 0.5f);
    Object* star = Root(engine, "Twinkle Star");
    auto* twinkle = star->getComponent<ParticleSystem>();
    EXPECT_TRUE(star->getComponent<Animation>()->isPlaying());
    EXPECT_EQ(twinkle->particleCount(), 0);
    engine.stepFrames(62 - 27);  // just past 1 s
    EXPECT_EQ(twinkle->particleCount(), 8);
}

}  // namespace
}  // namespace sw
