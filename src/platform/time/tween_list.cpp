/*
 * Plays a list of authored moves by working out each entry's value from one shared running time,
 * apart from the tween system, of which it borrows only the easing and the types. Update hands the
 * frame's time to Advance, which takes an entry's start value through read once its delay is over,
 * then puts the eased value back through write. Progress is kept in state_, matched to tweens by
 * index, so reordering the entries mid-run would pair them with the wrong start values.
 */
#include "platform/time/tween_list.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace sw {

void TweenDesc::Describe(RecordBuilder<TweenDesc>& b) {
    b.field<&TweenDesc::kind>("kind");
    b.field<&TweenDesc::target>("target");
    b.field<&TweenDesc::to>("to");
    b.field<&TweenDesc::duration>("duration");
    b.field<&TweenDesc::delay>("delay");
    b.field<&TweenDesc::ease>("ease");
    b.field<&TweenDesc::loops>("loops");
    b.field<&TweenDesc::loopType>("loopType");
    b.field<&TweenDesc::relative>("relative");
}

void TweenList::Describe(ClassBuilder<TweenList>& c) {
    c.base<Behaviour>();
    c.field<&TweenList::tweens>("tweens");
    c.field<&TweenList::playOnEnable>("playOnEnable");
    c.field<&TweenList::useUnscaledTime>("useUnscaledTime");
    c.op<&TweenList::Restart>("Restart");
    c.op<&TweenList::Pause>("Pause");
    c.op<&TweenList::Play>("Play");
}
SW_REGISTER(TweenList)

Object* TweenList::targetOf(const TweenDesc& d) const {
    Object* t = d.target.get();
    return t ? t : object();
}

// The first component with an alpha wins; an object with several fades only that one.
static AlphaTarget* FadeTarget(Object* o) {
    for (Component* c : o->components())
        if (auto* a = dynamic_cast<AlphaTarget*>(c)) return a;
    return nullptr;
}

bool TweenList::read(const TweenDesc& d, float out[3]) const {
    Object* o = targetOf(d);
    Vec3 v{};
    switch (d.kind) {
        case TweenDesc::Kind::MoveLocal:
            v = o->localPosition;
            break;
        case TweenDesc::Kind::Move:
            v = o->position();
            break;
        case TweenDesc::Kind::RotateLocal:
            v = o->localEulerAngles;
            break;
        case TweenDesc::Kind::Scale:
            v = o->localScale;
            break;
        case TweenDesc::Kind::Fade:
            if (AlphaTarget* a = FadeTarget(o)) {
                v.x = a->alpha();
                break;
            }
            log::Warn("TweenList on '" + object()->name + "': '" + o->name +
                      "' has nothing to fade");
            return false;
        default:
            log::Warn("TweenList on '" + object()->name + "': unknown tween kind " +
                      std::to_string(static_cast<int>(d.kind)));
            return false;
    }
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
    return true;
}

void TweenList::write(const TweenDesc& d, const float f[3]) const {
    Object* o = targetOf(d);
    Vec3 v{f[0], f[1], f[2]};
    switch (d.kind) {
        case TweenDesc::Kind::MoveLocal:
            o->localPosition = v;
            break;
        case TweenDesc::Kind::Move:
            o->setPosition(v);
            break;
        case TweenDesc::Kind::RotateLocal:
            o->localEulerAngles = v;
            break;
        case TweenDesc::Kind::Scale:
            o->localScale = v;
            break;
        case TweenDesc::Kind::Fade:
            if (AlphaTarget* a = FadeTarget(o)) a->setAlpha(v.x);
            break;
    }
}

void TweenList::Restart() {
    // Rewind in reverse, so entries on one value leave it as the first one found it.
    for (size_t i = state_.size(); i-- > 0;)
        if (i < tweens.size() && state_[i].captured) write(tweens[i], state_[i].from);
    // captured stays set, so a replay runs between the same from and end values as the first run,
    // whatever has moved the target or changed the entry's `to` meanwhile.
    for (State& s : state_) s.done = false;
    state_.resize(tweens.size());
    elapsed_ = 0;
    playing_ = true;
    paused_ = false;
}

void TweenList::Pause() {
    if (playing_) paused_ = true;
}

void TweenList::Play() {
    if (!playing_) {
        Restart();
        return;
    }
    paused_ = false;
}

bool TweenList::isPlaying() const {
    if (!playing_ || paused_) return false;
    // An entry without a state yet counts as unfinished. Once all are done playing_ stays true, so
    // Play then only clears the pause; Restart is what replays the list.
    for (size_t i = 0; i < tweens.size(); ++i)
        if (i >= state_.size() || !state_[i].done) return true;
    return false;
}

void TweenList::OnEnable() {
    if (playOnEnable) Restart();
}

void TweenList::OnDisable() {
    Pause();
}

void TweenList::Update() {
    const Clock& c = object()->engine().clock();
    Advance(useUnscaledTime ? c.unscaledDeltaTime : c.deltaTime);
}

void TweenList::Advance(float dt) {
    if (!playing_ || paused_) return;
    elapsed_ += std::max(0.0f, dt);
    state_.resize(tweens.size());
    for (size_t i = 0; i < tweens.size(); ++i) {
        const TweenDesc& d = tweens[i];
        State& s = state_[i];
        if (s.done) continue;
        float local = elapsed_ - d.delay;
        if (local < 0) continue;
        if (!s.captured) {
            // Start values are taken when the entry starts, as a tween takes them.
            if (!read(d, s.from)) {
                // Done rather than retried, so a failed read logs its warning once per run and not
                // every frame.
                s.done = true;
                continue;
            }
            for (int k = 0; k < 3; ++k) {
                float to = k == 0 ? d.to.x : (k == 1 ? d.to.y : d.to.z);
                s.end[k] = d.relative ? s.from[k] + to : to;
            }
            if (d.kind == TweenDesc::Kind::Fade) {
                s.end[1] = s.from[1];
                s.end[2] = s.from[2];
            }
            s.captured = true;
        }
        float u;
        // Keeps the division below from a zero duration; such an entry jumps to its end once,
        // whatever its loops and loopType.
        if (d.duration <= 0) {
            u = 1;
            s.done = true;
        } else {
            // With duration 0.5, loops 3 and local 0.8, pass is 1 and u is 0.6, or 0.4 under Yoyo.
            // At local 1.5 pass reaches 3, so it is held at 2 with u at 1 and the entry lands on
            // its end value. With loops 2 the last Yoyo pass is odd, so the entry lands back on
            // its start. A loops of 0 plays once.
            float pass = std::floor(local / d.duration);
            if (d.loops >= 0 && pass >= std::max(1, d.loops)) {
                s.done = true;
                pass = static_cast<float>(std::max(1, d.loops) - 1);
                u = 1;
            } else {
                u = (local - pass * d.duration) / d.duration;
            }
            if (d.loopType == LoopType::Yoyo && static_cast<long>(pass) % 2 == 1) u = 1 - u;
        }
        float e = EaseValue(d.ease, u);
        float v[3];
        for (int k = 0; k < 3; ++k) v[k] = Lerp(s.from[k], s.end[k], e);
        // Entries write in list order, so when two running ones share a value the later one wins
        // the frame.
        write(d, v);
    }
}

}  // namespace sw
