// Particle effects, simulated in game time in world space (a particle keeps going where it
// was sent when the emitter moves; the emitter's scale does not size particles).
//
// A system runs in cycles of `duration` seconds. While playing it emits `rateOverTime`
// particles a second (the rate curve read over the cycle) and each burst's count when the
// cycle reaches the burst's time; a looping system starts the next cycle at once, otherwise
// it stops emitting after one and stops playing when its last particle dies. Particles leave
// the emitter's position (within `shapeRadius`) inside a cone of `shapeAngle` degrees either
// side of the emitter's up direction, fall with `gravityModifier` times 9.81 units/s²,
// and change size and colour over their life (`sizeOverLifetime` multiplies the start size,
// `colorOverLifetime` the start colour, both read at age / lifetime).
//
// Drawing: the system is a Renderer (layer and order like sprites); the renderer draws each
// live particle from particles() as `sprite` (a plain square without one), centred on its
// position, `size` units wide, tinted by its colour, turned by its rotation.
#pragma once

#include <vector>

#include "platform/core/random.h"
#include "platform/draw/render.h"
#include "platform/time/curve.h"

namespace sw {

struct ParticleBurst {
    float time = 0;  // seconds into the cycle
    int count = 10;
    static void Describe(RecordBuilder<ParticleBurst>& b);
};

struct Particle {
    Vec3 position{};
    Vec2 velocity{};
    float size = 1;  // world units
    Color color{};
    float rotation = 0;  // degrees
    float age = 0;
    float lifetime = 1;
    float startSize = 1;
    Color startColor{};
    float spin = 0;  // degrees a second
};

class ParticleSystem : public Renderer {
    SW_COMPONENT(ParticleSystem)

  public:
    static void Describe(ClassBuilder<ParticleSystem>& c);

    float duration = 1;
    bool looping = false;
    bool playOnAwake = true;
    Curve startLifetime = Curve::Constant(1);
    Curve startSpeed = Curve::Constant(3);
    Curve startSize = Curve::Constant(0.2f);
    Curve startRotation = Curve::Constant(0);
    Curve rotationSpeed = Curve::Constant(0);
    Color startColor{};
    float gravityModifier = 0;
    int maxParticles = 500;
    bool emissionEnabled = true;
    Curve rateOverTime = Curve::Constant(0);
    std::vector<ParticleBurst> bursts;
    float shapeAngle = 25;
    float shapeRadius = 0;
    Curve sizeOverLifetime = Curve::Constant(1);
    std::vector<ColorKey> colorOverLifetime;
    SpriteRef sprite;
    int seed = 0;  // 0: the same fixed stream every run

    // Starts a new cycle (keeping live particles); Play on a playing system does nothing.
    void Play();
    // Stops emitting; live particles play out unless `clear`.
    void Stop(bool clear = false);
    void Clear();
    // The next emission starts the seed's stream from its beginning again.
    void Reseed() { seeded_ = false; }
    // Emits n particles now, playing or not.
    void Emit(int n);
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    float time() const { return cycleTime_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    // Advances the simulation by dt seconds (the per-frame handler calls it with the frame's
    // game time).
    void Simulate(float dt);

    // Room for the most it may hold, so emitting never grows the list: taken when built from
    // a level, and by effects made in code before they play.
    void reserveRoom();
    void OnLoaded() override;
    void OnEnable() override;
    void Update() override;

  private:
    void emitOne();
    void runCycle(float from, float to);
    std::vector<Particle> particles_;
    Rng rng_;
    bool seeded_ = false;
    bool playing_ = false;
    bool emitting_ = false;
    float cycleTime_ = 0;
    float rateCarry_ = 0;
};

}  // namespace sw
