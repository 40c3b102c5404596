// Live particles appear in headless frames where the system is.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/draw/particles.h"
#include "platform/draw/render.h"
#include "platform/headless/capture.h"

namespace sw::test {
namespace {

// Counts how many pixels of a headless frame differ from a background colour, so one burst of red
// sparks can be measured before it is emitted, while it lives and after it has expired. The
// comparison takes whole 32-bit pixels, and rows are reached through the pitch because they may be
// padded.
int PixelsUnlike(SDL_Surface* s, Uint32 bg) {
    int n = 0;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) n += row[x] != bg;
    }
    SDL_UnlockSurface(s);
    return n;
}

TEST(ParticlesDrawTest, BurstIsDrawnAndFadesAway) {
    Engine engine;
    FrameCapture cap(engine, 90, 160);
    ASSERT_TRUE(cap.ok());
    Object::Create("Camera")->addComponent<Camera>()->orthographicSize = 2;
    auto* ps = Object::Create("Sparks")->addComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->startColor = {1, 0, 0, 1};
    ps->startSize = Curve::Constant(0.3f);
    ps->startSpeed = Curve::Constant(0.5f);
    ps->startLifetime = Curve::Constant(0.5f);
    engine.step();
    cap.draw();
    // The corner is sampled while no particle exists, so it holds the plain background that all
    // three counts compare against.
    Uint32 bg = static_cast<Uint32*>(cap.surface()->pixels)[0];
    EXPECT_EQ(PixelsUnlike(cap.surface(), bg), 0);
    ps->Emit(12);
    engine.step();
    cap.draw();
    EXPECT_GT(PixelsUnlike(cap.surface(), bg), 20);
    // 45 frames of 1/60 s make 0.75 s, beyond the 0.5 s lifetime.
    engine.stepFrames(45);  // past their lifetime
    cap.draw();
    EXPECT_EQ(PixelsUnlike(cap.surface(), bg), 0);
}

}  // namespace
}  // namespace sw::test
