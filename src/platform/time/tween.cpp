/*
 * Moves values over time: create() takes a pool slot, update() steps the live tweens once a frame,
 * and kill() gives the slot back. A slot is split over two lists at the same index, pool_ for what
 * each frame reads and cold_ for callbacks, sequence items and target links. Handles hold an id of
 * slot and generation, never a pointer. A sequence feeds time to its children through advance(),
 * while update() passes over them. Callbacks may create or kill tweens, so update() and
 * advanceSequence() fetch their pool pointers anew after running them.
 */
#include "platform/time/tween.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace sw {

// Elapsed time is summed from float steps; without this a 0.7 s tween at 60 fps could end a
// frame late on rounding alone.
constexpr float kEndTolerance = 1e-5f;

// ---- easing ----

static float OutBounce(float t) {
    // Four parabolas, each centred by the subtraction in its branch. n is d * d, so the first arc
    // reaches 1 at t = 1 / d. The second bottoms out at 0.75 and meets 1 at both edges, since n *
    // (0.5 / d)^2 is 0.25; the later arcs join the same way.
    const float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Inlined into the tweens' per-frame loop; EaseValue is the same for everyone else.
[[gnu::always_inline]] static inline float Eased(Ease e, float t) {
    // Clamps t and makes both ends exact, which apply() relies on when it compares the eased value
    // with 0 and 1.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    constexpr float pi = 3.14159265358979f;
    constexpr float c1 = 1.70158f, c2 = c1 * 1.525f, c3 = c1 + 1;
    constexpr float c4 = 2 * pi / 3, c5 = 2 * pi / 4.5f;
    switch (e) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
        case Ease::InElastic:
            return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * c4);
        case Ease::OutElastic:
            return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c4) + 1;
        case Ease::InOutElastic:
            return t < 0.5f
                       ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c5)) / 2
                       : (std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c5)) / 2 + 1;
        case Ease::InBack:
            // The back and elastic curves leave 0..1 on the way: this one dips to about -0.1 near
            // t = 0.42. Code that uses an eased value must not assume that range.
            return c3 * t * t * t - c1 * t * t;
        case Ease::OutBack:
            return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
        case Ease::InOutBack:
            return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c2 + 1) * 2 * t - c2)) / 2
                            : (std::pow(2 * t - 2, 2.0f) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
    }
    // Reached only by an Ease value that no case names; it moves linearly.
    return t;
}

float EaseValue(Ease e, float t) {
    return Eased(e, t);
}

// ---- handles ----

Tween& Tween::setDelay(float s) {
    // An empty handle has no system and an ended tween is not found, so a chain of setters on
    // either does nothing. A negative delay counts as none.
    if (auto* d = sys_ ? sys_->find(id_) : nullptr) d->delay = s < 0 ? 0 : s;
    return *this;
}
Tween& Tween::setEase(Ease e) {
    if (auto* d = sys_ ? sys_->find(id_) : nullptr) d->ease = e;
    return *this;
}
Tween& Tween::setLoops(int loops, LoopType type) {
    if (auto* d = sys_ ? sys_->find(id_) : nullptr) {
        // Zero would mean no play at all, so it becomes one. A negative count loops for ever.
        d->loops = loops == 0 ? 1 : loops;
        d->loopType = type;
    }
    return *this;
}
Tween& Tween::setUnscaled(bool u) {
    if (auto* d = sys_ ? sys_->find(id_) : nullptr) d->unscaled = u;
    return *this;
}
Tween& Tween::setRelative(bool r) {
    if (auto* d = sys_ ? sys_->find(id_) : nullptr) d->relative = r;
    return *this;
}
Tween& Tween::onComplete(SmallFunction<void()> fn) {
    if (auto* d = sys_ ? sys_->find(id_) : nullptr) sys_->cold(d).complete = std::move(fn);
    return *this;
}
Tween& Tween::onUpdate(SmallFunction<void(float)> fn) {
    if (auto* d = sys_ ? sys_->find(id_) : nullptr) {
        // hasStep mirrors whether step holds a function, so the frame loop can skip cold_. Change
        // the two together, as kill() does.
        d->hasStep = static_cast<bool>(fn);
        sys_->cold(d).step = std::move(fn);
    }
    return *this;
}
void Tween::kill() {
    if (sys_) sys_->kill(id_);
}
bool Tween::isActive() const {
    return sys_ && sys_->find(id_) != nullptr;
}

Sequence& Sequence::append(Tween t) {
    auto* s = sys_ ? sys_->find(id_) : nullptr;
    auto* c = t.sys_ ? t.sys_->find(t.id_) : nullptr;
    // A tween can belong to one sequence only; a second one would feed it time twice.
    if (!s || !c || c->inSequence) return *this;
    c->inSequence = true;
    // The length is worked out now, so a delay or loop count set on the child later does not move
    // the items after it. Delay 0.5, duration 1 and 3 loops make 3.5. An endless child counts as
    // one play.
    float len = c->delay + c->duration * static_cast<float>(c->loops < 0 ? 1 : c->loops);
    auto& sc = sys_->cold(s);
    sc.items.push_back({TweenSystem::Item::Play, t.id_, sc.seqLength, len, 0, {}, false});
    sc.seqLength += len;
    return *this;
}
Sequence& Sequence::join(Tween t) {
    auto* s = sys_ ? sys_->find(id_) : nullptr;
    auto* c = t.sys_ ? t.sys_->find(t.id_) : nullptr;
    if (!s || !c || c->inSequence) return *this;
    c->inSequence = true;
    auto& sc = sys_->cold(s);
    // Starts together with the item added last, of whatever type. After append of 1 s and join of
    // 2 s, both start at 0 and the next append starts at 2.
    float start = sc.items.empty() ? 0 : sc.items.back().start;
    float len = c->delay + c->duration * static_cast<float>(c->loops < 0 ? 1 : c->loops);
    sc.items.push_back({TweenSystem::Item::Play, t.id_, start, len, 0, {}, false});
    sc.seqLength = std::max(sc.seqLength, start + len);
    return *this;
}
Sequence& Sequence::appendInterval(float seconds) {
    if (auto* s = sys_ ? sys_->find(id_) : nullptr) {
        auto& sc = sys_->cold(s);
        sc.items.push_back({TweenSystem::Item::Interval, 0, sc.seqLength, seconds, 0, {}, false});
        sc.seqLength += seconds;
    }
    return *this;
}
Sequence& Sequence::appendCallback(SmallFunction<void()> fn) {
    if (auto* s = sys_ ? sys_->find(id_) : nullptr) {
        auto& sc = sys_->cold(s);
        // Takes no time: it sits at the current end of the sequence, and an item appended next has
        // the same start and runs after it in list order.
        sc.items.push_back(
            {TweenSystem::Item::Callback, 0, sc.seqLength, 0, 0, std::move(fn), false});
    }
    return *this;
}
Sequence& Sequence::onComplete(SmallFunction<void()> fn) {
    handle().onComplete(std::move(fn));
    return *this;
}
Sequence& Sequence::setUnscaled(bool u) {
    // The sequence's time step is what its children are fed, so this decides for them too. Their
    // own flag is read only in update(), which passes over them.
    handle().setUnscaled(u);
    return *this;
}
void Sequence::kill() {
    handle().kill();
}
bool Sequence::isActive() const {
    return handle().isActive();
}

// ---- factories ----

static TweenSystem& Sys() {
    return Engine::current().tweens();
}

static Tween Make(TweenSystem::Kind k, Object* o, Component* c, Vec3 to, float duration) {
    float t[3] = {to.x, to.y, to.z};
    // A null target gives an empty handle, so callers can go on chaining setters.
    if (!o && !c) return {};
    return Sys().handle(Sys().create(k, o, c, t, duration));
}

Tween Tweens::MoveLocal(Object* o, Vec3 to, float d) {
    return Make(TweenSystem::Kind::MoveLocal, o, nullptr, to, d);
}
Tween Tweens::Move(Object* o, Vec3 to, float d) {
    return Make(TweenSystem::Kind::MoveWorld, o, nullptr, to, d);
}
Tween Tweens::MoveLocalX(Object* o, float to, float d) {
    // Single-value kinds carry their number in the first element; capture() and apply() read only
    // that one for them.
    return Make(TweenSystem::Kind::MoveLocalX, o, nullptr, {to, 0, 0}, d);
}
Tween Tweens::MoveLocalY(Object* o, float to, float d) {
    return Make(TweenSystem::Kind::MoveLocalY, o, nullptr, {to, 0, 0}, d);
}
Tween Tweens::RotateLocal(Object* o, Vec3 to, float d) {
    return Make(TweenSystem::Kind::RotateLocal, o, nullptr, to, d);
}
Tween Tweens::Scale(Object* o, Vec3 to, float d) {
    return Make(TweenSystem::Kind::Scale, o, nullptr, to, d);
}
Tween Tweens::Scale(Object* o, float to, float d) {
    return Scale(o, Vec3{to, to, to}, d);
}
Tween Tweens::ScaleX(Object* o, float to, float d) {
    return Make(TweenSystem::Kind::ScaleX, o, nullptr, {to, 0, 0}, d);
}
Tween Tweens::ScaleY(Object* o, float to, float d) {
    return Make(TweenSystem::Kind::ScaleY, o, nullptr, {to, 0, 0}, d);
}
Tween Tweens::Fade(Component* c, float to, float d) {
    // Tested once here because capture() and apply() use the result of the same cast directly. A
    // null component fails the cast too, and is logged.
    if (!dynamic_cast<AlphaTarget*>(c)) {
        log::Error("fade asked of a component that has no colour");
        return {};
    }
    return Make(TweenSystem::Kind::Fade, nullptr, c, {to, 0, 0}, d);
}
Tween Tweens::Float(Component* owner, SmallFunction<float()> get, SmallFunction<void(float)> set,
                    float to, float d) {
    Tween t = Make(TweenSystem::Kind::Float, nullptr, owner, {to, 0, 0}, d);
    if (auto* x = Sys().find(t.id())) {
        Sys().cold(x).get = std::move(get);
        Sys().cold(x).set = std::move(set);
    }
    return t;
}
Tween Tweens::Value(Object* owner, float from, float to, float d,
                    SmallFunction<void(float)> onStep) {
    Tween t = Make(TweenSystem::Kind::Value, owner, nullptr, {to, 0, 0}, d);
    if (auto* x = Sys().find(t.id())) {
        // The caller gives the start, so capture() leaves it alone and ignores relative for this
        // kind. apply() writes nothing; the number reaches the caller through step.
        x->from[0] = from;
        x->hasStep = static_cast<bool>(onStep);
        Sys().cold(x).step = std::move(onStep);
    }
    return t;
}
Sequence Tweens::MakeSequence(Object* owner) {
    float t[3] = {};
    // The duration stays 0 because a sequence's length grows in seqLength as items are added.
    // Without an owner it is in no target list, so killing by target cannot reach it.
    uint64_t id = Sys().create(TweenSystem::Kind::Sequence, owner, nullptr, t, 0);
    return Sequence(&Sys(), id);
}
int Tweens::Kill(const Object* target) {
    return Sys().killTarget(target);
}
int Tweens::Kill(const Component* target) {
    return Sys().killTarget(target);
}

// ---- system ----

TweenSystem::TweenSystem(Engine& e) : engine_(e) {
    // Room for the tweens a level has running at once, so play never grows these lists.
    pool_.reserve(kRoom);
    cold_.reserve(kRoom);
    free_.reserve(kRoom);
    order_.reserve(kRoom);
}

static uint64_t MakeId(size_t slot, uint32_t gen) {
    // The slot is stored plus one, so id 0 never names a tween. Slot 4 in generation 2 has 5 in
    // the low half and 2 in the high half.
    return (static_cast<uint64_t>(gen) << 32) | static_cast<uint64_t>(slot + 1);
}

uint64_t TweenSystem::create(Kind k, Object* o, Component* c, const float* to, float duration) {
    size_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = pool_.size();
        pool_.emplace_back();
        cold_.emplace_back();
        // Every slot can be free at once: room for that now, so a kill never grows the list.
        free_.reserve(pool_.capacity());
    }
    Data& d = pool_[slot];
    // The generation must outlive the reset: if it went back to its default, an old handle could
    // match the new tween in this slot.
    uint32_t gen = d.gen;
    d = Data{};
    d.gen = gen;
    d.alive = true;
    d.kind = k;
    d.target = o ? static_cast<void*>(o) : static_cast<void*>(c);
    // Reset field by field: the sequence list keeps its storage for the next sequence.
    Cold& cd = cold_[slot];
    cd.complete = nullptr;
    cd.step = nullptr;
    cd.get = nullptr;
    cd.set = nullptr;
    cd.items.clear();
    cd.seqLength = 0;
    cd.nextSameTarget = 0;
    if (d.target) {
        // Puts the tween at the front of its target's list, which is linked through cold_ by slot
        // plus one, with 0 as the end.
        uint32_t& head = byTarget_[d.target];
        cd.nextSameTarget = head;
        head = static_cast<uint32_t>(slot + 1);
    }
    d.duration = duration < 0 ? 0 : duration;
    // A tween made by a callback inside update() is passed over by update() for the rest of that
    // frame.
    d.fresh = updating_;
    anyFresh_ = anyFresh_ || updating_;
    for (int i = 0; i < 3; ++i) d.to[i] = to[i];
    uint64_t id = MakeId(slot, gen);
    // Slots are reused, so their order in the pool says nothing about age; this list keeps
    // creation order.
    order_.push_back(id);
    return id;
}

static_assert(sizeof(TweenSystem::Data) <= 64, "a tween's per-frame part fits a cache line");

TweenSystem::Data* TweenSystem::find(uint64_t id) {
    // Use the pointer only until the next create(), which may grow the pool and move it.
    uint64_t slot = (id & 0xffffffffu);
    if (slot == 0 || slot > pool_.size()) return nullptr;
    Data& d = pool_[slot - 1];
    if (!d.alive || d.gen != static_cast<uint32_t>(id >> 32)) return nullptr;
    return &d;
}

void TweenSystem::kill(uint64_t id) {
    Data* d = find(id);
    if (!d) return;
    size_t slot = (id & 0xffffffffu) - 1;
    Cold& cd = cold_[slot];
    // Unlinking comes first, while the slot still holds its target and its link to the next tween.
    unlinkTarget(slot);
    d->alive = false;
    // From here every handle to this tween is stale. The slot is marked dead before the children
    // are killed, so the recursion cannot come back to it.
    d->gen++;
    anyEnded_ = true;
    d->hasStep = false;
    // The completion callback is dropped without being called. A tween that ends by itself moves
    // it out before it gets here.
    cd.complete = nullptr;
    cd.step = nullptr;
    cd.get = nullptr;
    cd.set = nullptr;
    free_.push_back(static_cast<uint32_t>(slot));
    // The slot is free but not reused until we return, so its list stays put meanwhile.
    for (size_t i = 0; i < cd.items.size(); ++i)
        if (cd.items[i].type == Item::Play) kill(cd.items[i].child);
    cd.items.clear();
}

void TweenSystem::unlinkTarget(size_t slot) {
    Data& d = pool_[slot];
    if (!d.target) return;
    uint32_t* head = byTarget_.find(d.target);
    if (!head) return;
    const auto me = static_cast<uint32_t>(slot + 1);
    // link points at whichever field names the current entry, so the head and later entries are
    // removed alike. With entries 3, 1, 2, removing 1 writes 2 into the link of 3.
    uint32_t* link = head;
    while (*link && *link != me) link = &cold_[*link - 1].nextSameTarget;
    if (*link) *link = cold_[slot].nextSameTarget;
    // An empty list must lose its entry, since killTarget() stops only when none is found.
    if (*head == 0) byTarget_.erase(d.target);
    cold_[slot].nextSameTarget = 0;
}

int TweenSystem::killTarget(const void* target) {
    int n = 0;
    for (;;) {
        // Looked up again each round, because killing a sequence also ends its children, which may
        // be in this same list. Those children are not added to the count.
        const uint32_t* head = byTarget_.find(target);
        if (!head) return n;
        const size_t slot = *head - 1;
        kill(MakeId(slot, pool_[slot].gen));
        ++n;
    }
}

size_t TweenSystem::activeCount() const {
    size_t n = 0;
    for (const auto& d : pool_)
        if (d.alive) ++n;
    return n;
}

void TweenSystem::capture(Data& d) {
    // Runs once, at the first step after the delay, so a tween starts from the value found then,
    // not the one at creation. Later loops reuse that start.
    Object* o = d.object();
    switch (d.kind) {
        case Kind::MoveLocal:
            d.from[0] = o->localPosition.x, d.from[1] = o->localPosition.y,
            d.from[2] = o->localPosition.z;
            break;
        case Kind::MoveWorld: {
            Vec3 p = o->position();
            d.from[0] = p.x, d.from[1] = p.y, d.from[2] = p.z;
            break;
        }
        case Kind::MoveLocalX:
            d.from[0] = o->localPosition.x;
            break;
        case Kind::MoveLocalY:
            d.from[0] = o->localPosition.y;
            break;
        case Kind::RotateLocal:
            d.from[0] = o->localEulerAngles.x, d.from[1] = o->localEulerAngles.y,
            d.from[2] = o->localEulerAngles.z;
            break;
        case Kind::Scale:
            d.from[0] = o->localScale.x, d.from[1] = o->localScale.y, d.from[2] = o->localScale.z;
            break;
        case Kind::ScaleX:
            d.from[0] = o->localScale.x;
            break;
        case Kind::ScaleY:
            d.from[0] = o->localScale.y;
            break;
        case Kind::Fade:
            // Fade() refused components that are no AlphaTarget, so the cast gives a pointer here.
            d.from[0] = dynamic_cast<AlphaTarget*>(d.component())->alpha();
            break;
        case Kind::Float:
            // Without a getter the tween starts from 0.
            d.from[0] = cold(&d).get ? cold(&d).get() : 0;
            break;
        case Kind::Value:
        case Kind::Sequence:
            break;
    }
    if (d.relative && d.kind != Kind::Value)
        for (int i = 0; i < 3; ++i) d.to[i] += d.from[i];
}

[[gnu::always_inline]] inline void TweenSystem::apply(Data& d, float e) {
    // At e of exactly 0 or 1 the stored end is copied, as the interpolation could miss it by
    // rounding. Other values may lie outside 0..1 and overshoot the target.
    float v[3];
    for (int i = 0; i < 3; ++i)
        v[i] = e == 1 ? d.to[i] : (e == 0 ? d.from[i] : d.from[i] + (d.to[i] - d.from[i]) * e);
    Object* o = d.object();
    switch (d.kind) {
        case Kind::MoveLocal:
            o->localPosition = {v[0], v[1], v[2]};
            break;
        case Kind::MoveWorld:
            o->setPosition({v[0], v[1], v[2]});
            break;
        case Kind::MoveLocalX:
            o->localPosition.x = v[0];
            break;
        case Kind::MoveLocalY:
            o->localPosition.y = v[0];
            break;
        case Kind::RotateLocal:
            o->localEulerAngles = {v[0], v[1], v[2]};
            break;
        case Kind::Scale:
            o->localScale = {v[0], v[1], v[2]};
            break;
        case Kind::ScaleX:
            o->localScale.x = v[0];
            break;
        case Kind::ScaleY:
            o->localScale.y = v[0];
            break;
        case Kind::Fade:
            dynamic_cast<AlphaTarget*>(d.component())->setAlpha(v[0]);
            break;
        case Kind::Float:
            if (cold(&d).set) cold(&d).set(v[0]);
            break;
        case Kind::Value:
        case Kind::Sequence:
            break;
    }
}

// The callback may kill its own tween; it is moved out for the call so that never frees
// the function while it runs.
void TweenSystem::callStep(uint64_t id, float value) {
    // The tween must be alive on entry; the callers have just used it.
    Data* d = find(id);
    SmallFunction<void(float)> fn = std::move(cold(d).step);
    fn(value);
    // Put back only if the tween survived and the callback did not install another step function
    // meanwhile.
    if ((d = find(id)) && !cold(d).step) cold(d).step = std::move(fn);
}

bool TweenSystem::advance(uint64_t id, float dt) {
    // True means the tween ended in the course of this call. An id already dead gives false, so a
    // sequence also checks whether its child can still be found.
    Data* d = find(id);
    if (!d) return false;
    if (d->kind == Kind::Sequence) return advanceSequence(id, dt);
    if (d->delay > 0) {
        d->delay -= dt;
        if (d->delay > 0) return false;
        // The part of the frame beyond the delay goes into the move: with delay 0.1 and dt 0.25,
        // the tween moves by 0.15.
        dt = -d->delay;
        d->delay = 0;
    }
    if (!d->started) {
        capture(*d);
        d->started = true;
    }
    d->elapsed += dt;
    // One long frame can pass several loops. With duration 1, 3 loops and elapsed 2.5, two rounds
    // take off 1 each and the third play is posed at 0.5.
    for (;;) {
        if (d->duration > 0 && d->elapsed < d->duration - kEndTolerance) {
            float t = d->elapsed / d->duration;
            // Playing backwards runs the same easing in reverse, so the way back retraces the way
            // out.
            float e = EaseValue(d->ease, d->backwards ? 1 - t : t);
            apply(*d, e);
            if (d->hasStep) {
                // A Value tween reports its number; the other kinds report the eased progress.
                float value = d->kind == Kind::Value ? Lerp(d->from[0], d->to[0], e) : e;
                callStep(id, value);
            }
            return false;
        }
        d->loopsDone++;
        bool more = d->loops < 0 || d->loopsDone < d->loops;
        if (more && d->duration > 0) {
            // The end tolerance can finish a play slightly early, which would leave a tiny
            // negative time without the max.
            d->elapsed = std::max(0.0f, d->elapsed - d->duration);
            if (d->loopType == LoopType::Yoyo) d->backwards = !d->backwards;
            continue;
        }
        // Land exactly on the end of the last play.
        float end = d->backwards ? 0.0f : 1.0f;
        // A yoyo with an even number of loops ends backwards, and so lands on its start value.
        apply(*d, end);
        if (d->hasStep) {
            callStep(id, d->kind == Kind::Value ? (end == 1 ? d->to[0] : d->from[0]) : end);
            d = find(id);
            if (!d) return true;
        }
        if (more) {  // zero-length tween looping forever: one step a frame
            d->elapsed = 0;
            return false;
        }
        // Moved out because kill() clears it. Killing before the call means the callback sees this
        // tween as inactive and may start another, even in the same slot.
        auto done = std::move(cold(d).complete);
        kill(id);
        if (done) done();
        return true;
    }
}

bool TweenSystem::advanceSequence(uint64_t id, float dt) {
    // Called only from advance(), which has already found the id alive.
    Data* d = find(id);
    if (d->delay > 0) {
        d->delay -= dt;
        if (d->delay > 0) return false;
        dt = -d->delay;
        d->delay = 0;
    }
    d->elapsed += dt;
    float elapsed = d->elapsed;
    // Items that a callback adds during this pass are not visited in it.
    size_t n = cold(d).items.size();
    bool allDone = true;
    for (size_t i = 0; i < n; ++i) {
        // The item before may have run callbacks that killed this sequence or moved the pool.
        d = find(id);
        if (!d) return false;
        Item& it = cold(d).items[i];
        if (it.done) continue;
        float local = elapsed - it.start;
        if (local < 0) {
            allDone = false;
            continue;
        }
        switch (it.type) {
            case Item::Play: {
                // The child gets only the time it has not had yet. For one starting at 1.0, a
                // sequence going from 0.9 to 1.15 feeds 0.15; at 1.25 it feeds another 0.1.
                float feed = local - it.fed;
                it.fed = local;
                uint64_t child = it.child;
                bool finished = advance(child, feed);
                // The child's callbacks may have grown the pool or this item list, so d and it are
                // both out of date here.
                d = find(id);
                if (!d) return false;
                // A child killed from elsewhere counts as done, or the sequence would wait for it
                // for ever. An endless child does keep the sequence from completing, though later
                // items still start on time.
                if (finished || !find(child))
                    cold(d).items[i].done = true;
                else
                    allDone = false;
                break;
            }
            case Item::Interval:
                if (local >= it.length - kEndTolerance)
                    it.done = true;
                else
                    allDone = false;
                break;
            case Item::Callback: {
                // Marked before the call, so it runs once; it must not be used after fn(), which
                // can free or move the list.
                it.done = true;
                // Moved out: the call may end the sequence, which drops its list.
                auto fn = std::move(it.fn);
                if (fn) fn();
                break;
            }
        }
    }
    d = find(id);
    if (!d) return false;
    // The time is checked as well: if the only child of a 1 s sequence is killed at 0.2,
    // completion still waits for 1 s. A sequence with no items completes on its first step.
    if (!allDone || elapsed < cold(d).seqLength - kEndTolerance) return false;
    auto done = std::move(cold(d).complete);
    kill(id);
    if (done) done();
    return true;
}

void TweenSystem::update() {
    updating_ = true;
    // The frame's steps are set before any phase runs; nothing in a phase changes them.
    const float scaledDt = engine_.clock().deltaTime;
    const float unscaledDt = engine_.clock().unscaledDeltaTime;
    // In creation order, so of two tweens on one value the newer writes last and wins.
    const size_t n = order_.size();
    const uint64_t* order = order_.data();
    Data* pool = pool_.data();
    size_t poolSize = pool_.size();
    for (size_t i = 0; i < n; ++i) {
        const uint64_t id = order[i];
        // The lookup is written out here to use the cached pointers. Children of sequences are
        // passed over, or they would move twice a frame.
        const uint64_t slot = id & 0xffffffffu;  // as find() reads it
        if (slot == 0 || slot > poolSize) continue;
        Data& d = pool[slot - 1];
        if (!d.alive || d.gen != static_cast<uint32_t>(id >> 32) || d.inSequence || d.fresh)
            continue;
        const float dt = d.unscaled ? unscaledDt : scaledDt;
        // Most frames of most tweens are a plain step in the middle of a move of an object's
        // own field: taken here, with the same arithmetic as advance(), which handles the rest.
        if (d.kind <= Kind::ScaleY && d.started && !(d.delay > 0) && !d.hasStep && d.duration > 0) {
            // Stored only if the step stays short of the end. Otherwise advance() adds dt itself,
            // and storing it here would count it twice.
            const float elapsed = d.elapsed + dt;
            if (elapsed < d.duration - kEndTolerance) {
                d.elapsed = elapsed;
                const float t = elapsed / d.duration;
                // The cached pointers are kept after this call, so a kind whose apply() runs
                // callbacks must be declared after ScaleY.
                apply(d, Eased(d.ease, d.backwards ? 1 - t : t));
                continue;
            }
        }
        advance(id, dt);
        // Its callbacks may have made tweens, which can move both lists.
        order = order_.data();
        pool = pool_.data();
        poolSize = pool_.size();
    }
    // A pass over every tween only in a frame where some tween ended.
    if (anyEnded_)
        order_.erase(std::remove_if(order_.begin(), order_.end(),
                                    [this](uint64_t id) { return find(id) == nullptr; }),
                     order_.end());
    // Kills made between frames set this too; their ids stay in order_ until the next update()
    // removes them.
    anyEnded_ = false;
    if (anyFresh_)
        for (auto& d : pool_) d.fresh = false;
    anyFresh_ = false;
    // Cleared last, so tweens made from here on are not fresh and take their first step in the
    // next update().
    updating_ = false;
}

}  // namespace sw
