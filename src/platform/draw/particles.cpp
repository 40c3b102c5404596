/*
 * Keeps a set of particles alive from frame to frame and sends out new ones from a steady rate and
 * from timed bursts. Update hands the frame's time to Simulate, which first ages and moves the
 * live particles and then walks the emission cycle through runCycle, Emit and emitOne, so a new
 * particle stays at its starting point until the next step. emitting_ says that the cycle is
 * running, while playing_ lasts until the particles are gone as well. cycleTime_ and rateCarry_
 * carry the place in the cycle and the unspent part of a particle between steps.
 */
#include "platform/draw/particles.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"

namespace sw {

void ParticleBurst::Describe(RecordBuilder<ParticleBurst>& b) {
    b.field<&ParticleBurst::time>("time");
    b.field<&ParticleBurst::count>("count");
}

void ParticleSystem::Describe(ClassBuilder<ParticleSystem>& c) {
    c.base<Renderer>();
    c.field<&ParticleSystem::duration>("duration");
    c.field<&ParticleSystem::looping>("looping");
    c.field<&ParticleSystem::playOnAwake>("playOnAwake");
    c.field<&ParticleSystem::startLifetime>("startLifetime");
    c.field<&ParticleSystem::startSpeed>("startSpeed");
    c.field<&ParticleSystem::startSize>("startSize");
    c.field<&ParticleSystem::startRotation>("startRotation");
    c.field<&ParticleSystem::rotationSpeed>("rotationSpeed");
    c.field<&ParticleSystem::startColor>("startColor");
    c.field<&ParticleSystem::gravityModifier>("gravityModifier");
    c.field<&ParticleSystem::maxParticles>("maxParticles");
    c.field<&ParticleSystem::emissionEnabled>("emissionEnabled");
    c.field<&ParticleSystem::rateOverTime>("rateOverTime");
    c.field<&ParticleSystem::bursts>("bursts");
    c.field<&ParticleSystem::shapeAngle>("shapeAngle");
    c.field<&ParticleSystem::shapeRadius>("shapeRadius");
    c.field<&ParticleSystem::sizeOverLifetime>("sizeOverLifetime");
    c.field<&ParticleSystem::colorOverLifetime>("colorOverLifetime");
    c.field<&ParticleSystem::sprite>("sprite");
    c.field<&ParticleSystem::seed>("seed");
    c.op<&ParticleSystem::Play>("Play");
    c.op<&ParticleSystem::Clear>("Clear");
    c.op<&ParticleSystem::Emit>("Emit");
}
SW_REGISTER(ParticleSystem)

void ParticleSystem::Play() {
    // The test is on emitting_, not playing_, so an effect whose cycle has ended can start again
    // while its last particles are still fading.
    if (emitting_) return;
    playing_ = emitting_ = true;
    cycleTime_ = 0;
    rateCarry_ = 0;
}

void ParticleSystem::Stop(bool clear) {
    emitting_ = false;
    // The list is emptied before the check below, so a clearing stop ends playing_ at once;
    // otherwise Simulate lowers it when the last particle dies.
    if (clear) Clear();
    if (particles_.empty()) playing_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Emit(int n) {
    for (int i = 0; i < n; ++i) emitOne();
}

void ParticleSystem::reserveRoom() {
    // At most 1000 places are taken up front; with a larger maxParticles the list grows while
    // emitting.
    particles_.reserve(static_cast<size_t>(std::clamp(maxParticles, 0, 1000)));
}

void ParticleSystem::OnLoaded() {
    reserveRoom();
}

void ParticleSystem::OnEnable() {
    // Each activation starts the effect afresh (a tool's sparks shown again).
    Stop(true);
    // One made in code that did not take its room yet takes it on its first showing.
    reserveRoom();
    // The Stop above has lowered emitting_; without it Play would return early and the old cycle
    // would run on.
    if (playOnAwake) Play();
}

void ParticleSystem::Update() {
    Simulate(object()->engine().clock().deltaTime);
}

void ParticleSystem::emitOne() {
    // At the limit a particle is dropped, not kept for later, and a negative maxParticles counts
    // as 0.
    if (static_cast<int>(particles_.size()) >= std::max(0, maxParticles)) return;
    if (!seeded_) {
        rng_.Seed(seed ? static_cast<uint64_t>(seed) : Rng::kDefaultSeed);
        seeded_ = true;
    }
    // During a step cycleTime_ still holds the start of the stretch being run, so the start curves
    // are read there.
    const float t = duration > 0 ? Clamp01(cycleTime_ / duration) : 0;
    Particle p;
    p.position = object()->position();
    // The square root evens out the density: a draw of 0.25 lands at half the radius, and that
    // inner disc holds a quarter of the area.
    if (shapeRadius > 0) {
        // Uniform over the disc.
        float r = shapeRadius * std::sqrt(rng_.Value());
        float a = rng_.Range(0.0f, 360.0f) * kDegToRad;
        p.position.x += r * std::cos(a);
        p.position.y += r * std::sin(a);
    }
    Vec3 up = object()->rotation().Rotate({0, 1, 0});
    // An emitter whose up points straight along z has no direction in the plane, so 90 degrees
    // (world up) stands in. With a shapeAngle of 25 the headings then run from 65 to 115.
    float heading = (up.x == 0 && up.y == 0) ? 90.0f : std::atan2(up.y, up.x) * kRadToDeg;
    heading += rng_.Range(-shapeAngle, shapeAngle);
    float speed = startSpeed.Evaluate(t, rng_.Value());
    p.velocity = {std::cos(heading * kDegToRad) * speed, std::sin(heading * kDegToRad) * speed};
    // Simulate divides age by lifetime, so it must stay above zero.
    p.lifetime = std::max(1e-3f, startLifetime.Evaluate(t, rng_.Value()));
    p.startSize = std::max(0.0f, startSize.Evaluate(t, rng_.Value()));
    p.size = p.startSize * sizeOverLifetime.Evaluate(0);
    p.rotation = startRotation.Evaluate(t, rng_.Value());
    p.spin = rotationSpeed.Evaluate(t, rng_.Value());
    // The particle keeps its own copy, so a later change of the system's startColor leaves it as
    // it is.
    p.startColor = startColor;
    Color k = EvaluateGradient(colorOverLifetime, 0);
    p.color = {startColor.r * k.r, startColor.g * k.g, startColor.b * k.b, startColor.a * k.a};
    particles_.push_back(p);
}

// Emits what falls in one stretch of the cycle. A burst at 0.5 goes off in the stretch 0.48 to
// 0.50, and not again in 0.50 to 0.52, because its time must lie after the start.
void ParticleSystem::runCycle(float from, float to) {
    if (!emissionEnabled) return;
    // A burst goes off once the cycle reaches its time; one at 0 with the cycle's start.
    for (const ParticleBurst& b : bursts)
        if ((b.time > from || (from == 0 && b.time <= 0)) && b.time <= to) Emit(b.count);
    float rate = rateOverTime.Evaluate(duration > 0 ? from / duration : 0, rng_.Value());
    if (rate <= 0) return;
    // Fractions are saved up: at 10 a second and 0.016 s steps each step adds 0.16, so the seventh
    // reaches 1.12, emits one particle and keeps 0.12.
    rateCarry_ += rate * (to - from);
    int n = static_cast<int>(std::floor(rateCarry_));
    rateCarry_ -= static_cast<float>(n);
    Emit(n);
}

void ParticleSystem::Simulate(float dt) {
    // Written as a negation so that NaN, like a negative step, becomes 0.
    if (!(dt > 0)) dt = 0;
    const float g = -9.81f * gravityModifier;
    // Survivors are packed to the front in their old order; w never passes i, so no unread
    // particle is overwritten.
    size_t w = 0;
    for (size_t i = 0; i < particles_.size(); ++i) {
        Particle p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) continue;
        p.velocity.y += g * dt;
        p.position.x += p.velocity.x * dt;
        p.position.y += p.velocity.y * dt;
        p.rotation += p.spin * dt;
        float life = p.age / p.lifetime;
        p.size = p.startSize * sizeOverLifetime.Evaluate(life);
        Color k = EvaluateGradient(colorOverLifetime, life);
        p.color = {p.startColor.r * k.r, p.startColor.g * k.g, p.startColor.b * k.b,
                   p.startColor.a * k.a};
        particles_[w++] = p;
    }
    particles_.resize(w);

    if (emitting_) {
        // A cycle shorter than a frame still gets each of its passes.
        const float len = std::max(duration, 1e-3f);
        float from = cycleTime_, to = cycleTime_ + dt;
        // A step may cross the end of a cycle. With a duration of 1, a cycleTime_ of 0.9 and a dt
        // of 0.3, a looping system runs 0.9 to 1, then 0 to 0.2.
        while (emitting_) {
            if (to < len) {
                runCycle(from, to);
                cycleTime_ = to;
                break;
            }
            runCycle(from, len);
            if (!looping) {
                emitting_ = false;
                cycleTime_ = len;
                break;
            }
            to -= len;
            from = 0;
            cycleTime_ = 0;
        }
    }
    if (!emitting_ && particles_.empty()) playing_ = false;
}

}  // namespace sw
