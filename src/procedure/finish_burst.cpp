/*
 * Plays a short pooled effect. `Play` takes a spare from the pool or builds one, and `Restart`
 * places it, rewinds its picture and particles, sounds the pop and sets a timer for `End`. `End`
 * offers the burst back to the pool and hides it, or destroys it when the pool does not accept it.
 * Because instances are reused, `Restart` must reset whatever the previous run changed.
 */
#include "procedure/finish_burst.h"

#include "platform/core/spare_pool.h"
#include "platform/draw/particles.h"
#include "platform/draw/render.h"
#include "platform/time/tween.h"
#include "procedure/level_host.h"

namespace sw {

namespace {

constexpr const char* kSparkle = "Sprites/UI/sparkle.svg";
constexpr const char* kGlint = "Sprites/UI/particle_sparkle.svg";
// The gameplay scene's tool clip for a pop.
constexpr int kPopClip = 3;
// Must outlast both visuals: the sparkle's fade ends at 0.25 + 0.3 = 0.55 s, and a glint lives at
// most 0.6 s.
constexpr float kLife = 1.0f;

}  // namespace

void FinishBurst::Describe(ClassBuilder<FinishBurst>& c) {
    c.base<Behaviour>();
    // `Restart` schedules `End` by this name, so the two strings must stay the same.
    c.op<&FinishBurst::End>("End");
}
SW_REGISTER(FinishBurst)

FinishBurst* FinishBurst::Play(Vec3 at, float size) {
    FinishBurst* burst = SparePool<FinishBurst>::instance().take();
    if (!burst) burst = Make();
    burst->Restart(at, size);
    return burst;
}

// All the bursts are taken out before any goes back. Giving each one back at once would let the
// next `take` return the same burst, and fewer than `kPrepared` would be made.
void FinishBurst::Prepare() {
    SparePool<FinishBurst>& pool = SparePool<FinishBurst>::instance();
    // Spares left by an earlier level went with its scene.
    FinishBurst* kept[kPrepared];
    for (FinishBurst*& b : kept) {
        b = pool.take();
        if (!b) b = Make();
        b->object()->setActive(false);
    }
    for (FinishBurst* b : kept) pool.give(b);
}

FinishBurst* FinishBurst::Make() {
    Object* o = Object::Create("FinishBurst");
    Object* star = Object::Create("Sparkle", o);
    auto* picture = star->addComponent<SpriteRenderer>();
    picture->sprite = SpriteRef{kSparkle};
    picture->sortingLayer = "Effects";
    picture->sortingOrder = 8;

    Object* glints = Object::Create("Glints", o);
    // Kept inactive while it is set up; with `playOnAwake` on, activation in `Restart` is what
    // starts the shower.
    glints->setActive(false);
    auto* p = glints->addComponent<ParticleSystem>();
    p->duration = 0.3f;
    p->looping = false;
    p->playOnAwake = true;
    p->startLifetime = Curve::Between(0.35f, 0.6f);
    p->startSpeed = Curve::Between(2, 4.5f);
    p->startSize = Curve::Between(0.18f, 0.36f);
    p->startRotation = Curve::Between(0, 90);
    p->rotationSpeed = Curve::Between(-220, 220);
    p->startColor = Color{1, 0.93f, 0.55f, 1};
    p->shapeAngle = 180;
    p->shapeRadius = 0.15f;
    p->bursts = {ParticleBurst{0, 16}};
    p->sizeOverLifetime.keys = {{0, 1}, {1, 0}};
    p->sprite = SpriteRef{kGlint};
    p->sortingLayer = "Effects";
    p->sortingOrder = 9;
    p->seed = 7;
    p->reserveRoom();

    auto* burst = o->addComponent<FinishBurst>();
    burst->picture_.reset(picture);
    burst->glints_.reset(p);
    return burst;
}

void FinishBurst::Restart(Vec3 at, float size) {
    Object* o = object();
    o->setPosition(Vec3{at.x, at.y, 0});
    o->setActive(true);
    if (SpriteRenderer* picture = picture_.get()) {
        Object* star = picture->object();
        Tweens::Kill(star);
        // The scale tween is keyed to the object and the fade to the component, so both are
        // killed. A leftover fade would go on dimming the picture just reset to full alpha.
        Tweens::Kill(static_cast<Component*>(picture));
        picture->setAlpha(1);
        // The sparkle picture is 256 px wide at 100 px a unit.
        const float full = size / 2.56f;
        // Starts at 30% of full size. For the default size 1.4, `full` is 1.4 / 2.56 = 0.547 and
        // the start is about 0.164.
        star->localScale = Vec3{full * 0.3f, full * 0.3f, 1};
        Tweens::Scale(star, Vec3{full, full, 1}, 0.22f).setEase(Ease::OutBack);
        Tweens::Fade(picture, 0, 0.3f).setDelay(0.25f);
    }
    if (ParticleSystem* p = glints_.get()) {
        // Every burst throws the same shower, as a new one would.
        p->Reseed();
        // Switching it off and on makes a reused system play again from the start.
        p->object()->setActive(false);
        p->object()->setActive(true);
    }

    if (LevelHost* host = LevelHost::Current()) {
        // The tool's own sound gives way to the pop.
        host->StopToolSfx();
        host->PlayToolSfx(kPopClip, 0.4f, false);
    }
    Invoke("End", kLife);
}

void FinishBurst::End() {
    // The result decides who keeps the object: once accepted it must stay alive for the next
    // `Play`, so it is only hidden.
    if (SparePool<FinishBurst>::instance().give(this))
        object()->setActive(false);
    else
        Object::Destroy(object());
}

}  // namespace sw
