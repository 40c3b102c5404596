/*
 * Turns JSON clips into sorted tracks and events, and plays them on an object and its children. A
 * clip is parsed once per path and shared; playing it resolves each track's path to a target kept
 * at the same index. Each LateUpdate moves the time on, writes the sampled pose to the targets and
 * then fires the events passed on the way. Event handlers may stop, pause or restart the playback,
 * so the state is checked again after each event and the step is abandoned if it changed.
 */
#include "platform/time/animation.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/draw/render.h"
#include "platform/ui/ui_graphic.h"

namespace sw {

bool AnimationAsset::Accepts(const std::string& p) {
    if (p.rfind("Animations/", 0) != 0) return false;
    return PrefabAsset::Accepts(p);
}

// ---- clips ----

namespace {

// The index of a name is cast to AnimationClip::Property, so the order here must match that enum,
// and the search in Parse counts on six entries.
const char* const kProperties[] = {"position", "rotation", "scale", "alpha", "active", "sprite"};

// Two numbers are enough, and z is then 0: [1, 2] gives (1, 2, 0). Nothing is written to out
// unless every element is valid.
bool ReadVec(const Json& v, Vec3& out) {
    if (!v.is_array() || v.size() < 2 || v.size() > 3) return false;
    float f[3] = {0, 0, 0};
    for (size_t i = 0; i < v.size(); ++i) {
        if (!ToFloat(v[i], f[i], kMaxAuthoredNumber)) return false;
    }
    out = {f[0], f[1], f[2]};
    return true;
}

// False means the key must be dropped, with the reason added to issues. Unknown members are
// reported too, but the key is kept.
bool ReadKey(const Json& k, AnimationClip::Property prop, AnimationClip::Key& out,
             const std::string& file, const std::string& path, std::vector<AssetIssue>& issues) {
    auto bad = [&](const std::string& sub, const std::string& what) {
        issues.push_back({file, path + sub, what});
        return false;
    };
    if (!k.is_object()) return bad("", "expected a key object");
    auto t = k.find("time");
    if (t == k.end() || !ToFloat(*t, out.time, kMaxAuthoredNumber) || out.time < 0)
        return bad("/time", "expected a time of 0 or more");
    if (auto e = k.find("ease"); e != k.end()) {
        // The range is checked before the cast so that no number outside the enum reaches
        // EaseValue; this relies on InOutBack being the highest easing.
        if (!e->is_number_integer() || e->get<int64_t>() < 0 ||
            e->get<int64_t>() > static_cast<int64_t>(Ease::InOutBack))
            return bad("/ease", "expected an easing number");
        out.ease = static_cast<Ease>(e->get<int64_t>());
    }
    auto v = k.find("value");
    if (v == k.end()) return bad("/value", "missing value");
    using P = AnimationClip::Property;
    switch (prop) {
        case P::Position:
        case P::Rotation:
        case P::Scale:
            if (!ReadVec(*v, out.v)) return bad("/value", "expected [x, y] or [x, y, z]");
            break;
        case P::Alpha:
            // Single values travel in v.x, so alpha can share the vector interpolation; active is
            // stored there as 1 or 0.
            if (!ToFloat(*v, out.v.x, kMaxAuthoredNumber))
                return bad("/value", "expected a number");
            break;
        case P::Active:
            if (!v->is_boolean()) return bad("/value", "expected true or false");
            out.v.x = v->get<bool>() ? 1.0f : 0.0f;
            break;
        case P::Sprite:
            if (!v->is_string() || !SpriteAsset::Accepts(v->get<std::string>()))
                return bad("/value", "expected a picture path");
            out.sprite = v->get<std::string>();
            if (!Resources::Exists(out.sprite))
                return bad("/value", "missing asset '" + out.sprite + "'");
            break;
    }
    for (auto it = k.begin(); it != k.end(); ++it)
        if (it.key() != "time" && it.key() != "value" && it.key() != "ease")
            issues.push_back({file, path + "/" + it.key(), "unknown key"});
    return true;
}

}  // namespace

// Only a top level that is not an object gives false, and out is then left untouched. Other faults
// are added to issues and the faulty part is skipped, so a clip with one bad track still plays the
// rest.
bool AnimationClip::Parse(const Json& j, const std::string& file, AnimationClip& out,
                          std::vector<AssetIssue>& issues) {
    if (!j.is_object()) {
        issues.push_back({file, "/", "expected a clip object"});
        return false;
    }
    out = {};
    out.name = file;
    // Latest time of any kept key or event, used as the length when the file gives none: keys up
    // to 0.5 and an event at 1.2 make a clip of 1.2. A valid "length" wins even if shorter, and
    // events beyond it do not fire.
    float last = 0;
    bool lengthGiven = false;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        const Json& v = it.value();
        if (key == "length") {
            float length = 0;
            if (!ToFloat(v, length, kMaxAuthoredNumber) || length < 0)
                issues.push_back({file, "/length", "expected a length of 0 or more"});
            else {
                out.length = length;
                lengthGiven = true;
            }
        } else if (key == "tracks") {
            if (!v.is_array()) {
                issues.push_back({file, "/tracks", "expected a list of tracks"});
                continue;
            }
            for (size_t i = 0; i < v.size(); ++i) {
                const Json& t = v[i];
                std::string p = "/tracks/" + std::to_string(i);
                if (!t.is_object()) {
                    issues.push_back({file, p, "expected a track object"});
                    continue;
                }
                Track track;
                if (auto pa = t.find("path"); pa != t.end()) {
                    if (!pa->is_string()) {
                        issues.push_back({file, p + "/path", "expected a child path"});
                        continue;
                    }
                    track.path = pa->get<std::string>();
                }
                auto pr = t.find("property");
                int found = -1;
                if (pr != t.end() && pr->is_string())
                    for (int k = 0; k < 6; ++k)
                        if (pr->get<std::string>() == kProperties[k]) found = k;
                if (found < 0) {
                    issues.push_back(
                        {file, p + "/property",
                         "expected position, rotation, scale, alpha, active or sprite"});
                    continue;
                }
                track.property = static_cast<Property>(found);
                auto ks = t.find("keys");
                if (ks == t.end() || !ks->is_array() || ks->empty()) {
                    issues.push_back({file, p + "/keys", "expected a list of keys"});
                    continue;
                }
                for (size_t k = 0; k < ks->size(); ++k) {
                    Key key;
                    if (ReadKey((*ks)[k], track.property, key, file,
                                p + "/keys/" + std::to_string(k), issues)) {
                        track.keys.push_back(key);
                        last = std::max(last, key.time);
                    }
                }
                for (auto x = t.begin(); x != t.end(); ++x)
                    if (x.key() != "path" && x.key() != "property" && x.key() != "keys")
                        issues.push_back({file, p + "/" + x.key(), "unknown key"});
                // The samplers search by time and need sorted keys. Stability keeps equal times in
                // file order, which allows jumps: of two keys at 0.5 inside a track, the first
                // ends the approach and the second starts the next stretch.
                std::stable_sort(track.keys.begin(), track.keys.end(),
                                 [](const Key& a, const Key& b) { return a.time < b.time; });
                // The samplers read the first and last key without checking, so a track with none
                // must not get through.
                if (!track.keys.empty()) out.tracks.push_back(std::move(track));
            }
        } else if (key == "events") {
            if (!v.is_array()) {
                issues.push_back({file, "/events", "expected a list of events"});
                continue;
            }
            for (size_t i = 0; i < v.size(); ++i) {
                const Json& e = v[i];
                std::string p = "/events/" + std::to_string(i);
                Event ev;
                // Presence is tested before each e["..."], because indexing a const object with a
                // missing key is not allowed.
                if (!e.is_object() || !e.contains("time") ||
                    !ToFloat(e["time"], ev.time, kMaxAuthoredNumber) || ev.time < 0 ||
                    !e.contains("op") || !e["op"].is_string() ||
                    e["op"].get<std::string>().empty()) {
                    issues.push_back({file, p, "an event needs a time of 0 or more and an op"});
                    continue;
                }
                ev.op = e["op"].get<std::string>();
                if (auto a = e.find("arg"); a != e.end()) {
                    // Checked in 64 bits before narrowing: an arg of 3000000000 does not fit an
                    // int, so the event is reported and dropped.
                    if (!a->is_number_integer() || a->get<int64_t>() < INT32_MIN ||
                        a->get<int64_t>() > INT32_MAX) {
                        issues.push_back({file, p + "/arg", "expected an int"});
                        continue;
                    }
                    ev.arg = a->get<int>();
                }
                for (auto x = e.begin(); x != e.end(); ++x)
                    if (x.key() != "time" && x.key() != "op" && x.key() != "arg")
                        issues.push_back({file, p + "/" + x.key(), "unknown key"});
                out.events.push_back(ev);
                last = std::max(last, ev.time);
            }
            // fireEvents stops at the first event past its window and so depends on this order.
            // Events at the same time fire in file order.
            std::stable_sort(out.events.begin(), out.events.end(),
                             [](const Event& a, const Event& b) { return a.time < b.time; });
        } else if (key != kGeneratedByKey) {  // the kit's note of which script wrote it
            issues.push_back({file, "/" + key, "unknown key"});
        }
    }
    if (!lengthGiven) out.length = last;
    return true;
}

// The cache lasts as long as the process and is keyed by path, so later changes to a file are not
// picked up. Callers share one clip, hence the const.
std::shared_ptr<const AnimationClip> AnimationClip::Load(const std::string& assetPath) {
    static std::map<std::string, std::shared_ptr<const AnimationClip>> cache;
    if (auto it = cache.find(assetPath); it != cache.end()) return it->second;
    std::shared_ptr<const AnimationClip> result;
    if (auto j = Resources::LoadJson(assetPath)) {
        auto clip = std::make_shared<AnimationClip>();
        std::vector<AssetIssue> issues;
        // Issues alone do not reject the clip; they are logged and what could be parsed is used.
        if (Parse(*j, assetPath, *clip, issues)) result = clip;
        AssetLoader::LogIssues(issues);
    }
    // A null result is stored too, so a broken file is read and its issues logged only once.
    cache[assetPath] = result;
    return result;
}

// ---- the component ----

void Animation::Describe(ClassBuilder<Animation>& c) {
    c.base<Behaviour>();
    c.field<&Animation::clip>("clip");
    c.field<&Animation::playAutomatically>("playAutomatically");
    c.field<&Animation::loop>("loop");
    c.field<&Animation::speed>("speed");
    c.field<&Animation::useUnscaledTime>("useUnscaledTime");
    // Events find operations by these names among the object's own behaviours, and this component
    // is one of them. A clip event with the op "Pause" or "Stop" therefore acts on the animation
    // that fires it.
    c.op<&Animation::Play>("Play");
    c.op<&Animation::Pause>("Pause");
    c.op<&Animation::Resume>("Resume");
    c.op<&Animation::Stop>("Stop");
}
SW_REGISTER(Animation)

bool Animation::ensureClip() {
    // A changed path forces a load, and so does a missing clip. After a failure each further
    // attempt warns again, though the cache spares the file read.
    if (clip.path != loadedPath_ || !clip_) {
        loadedPath_ = clip.path;
        clip_ = clip.empty() ? nullptr : AnimationClip::Load(clip.path);
        if (!clip_)
            log::Warn("'" + object()->name + "': animation has no usable clip" +
                      (clip.empty() ? std::string() : " ('" + clip.path + "')"));
    }
    if (!clip_) return false;
    // Paths are resolved anew on each call, so children added or replaced since the last Play are
    // found.
    targets_.clear();
    for (const auto& t : clip_->tracks) {
        Object* o = t.path.empty() ? object() : object()->find(t.path);
        if (!o)
            log::Warn("animation '" + clip.path + "' on '" + object()->name + "': no child '" +
                      t.path + "'");
        // A missing child still takes a slot, because Sample pairs targets with tracks by index.
        targets_.emplace_back(o);
    }
    return true;
}

float Animation::length() const {
    return clip_ ? clip_->length : 0;
}

float Animation::normalizedTime() const {
    // Guards the division for a clip of no length and for the time before one is loaded.
    float len = length();
    return len > 0 ? time_ / len : 0;
}

void Animation::Play() {
    if (!ensureClip()) return;
    playing_ = true;
    paused_ = false;
    time_ = 0;
    // Events at time 0 do not fire here; this flag makes the next advance include them.
    atStart_ = true;
    // Tells a fireEvents call that is still running that one of its handlers started a new run.
    ++playCount_;
    // Shows the first pose at once instead of at the next LateUpdate.
    Sample(0);
}

void Animation::Pause() {
    // Ignored when nothing is playing.
    if (playing_) paused_ = true;
}
void Animation::Resume() {
    paused_ = false;
}
// The time and the pose stay where they are; nothing returns to the start.
void Animation::Stop() {
    playing_ = false;
    paused_ = false;
}

void Animation::setNormalizedTime(float t) {
    // A clip already loaded is used with its current targets; a changed path is taken up by Play.
    if (!clip_ && !ensureClip()) return;
    // On a clip of 2 seconds, 0.25 moves to 0.5. Events jumped over do not fire, and the playing
    // and paused states are unchanged.
    time_ = Clamp01(t) * length();
    atStart_ = time_ <= 0;
    Sample(time_);
}

void Animation::OnEnable() {
    // The empty check avoids ensureClip's warning for a component that has no clip set.
    if (playAutomatically && !clip.empty()) Play();
}

void Animation::OnDisable() {
    // Since playback is stopped, not paused, enabling again starts from 0, and only with
    // playAutomatically set.
    Stop();
}

void Animation::LateUpdate() {
    const Clock& c = object()->engine().clock();
    advance(useUnscaledTime ? c.unscaledDeltaTime : c.deltaTime);
}

namespace {

Vec3 SampleVec(const std::vector<AnimationClip::Key>& keys, float t) {
    // Outside the keys the nearest one holds. Past these two returns t lies strictly between the
    // first and last key, so the search below finds a neighbour on both sides.
    if (t <= keys.front().time) return keys.front().v;
    if (t >= keys.back().time) return keys.back().v;
    auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                 [](float x, const AnimationClip::Key& k) { return x < k.time; });
    const auto& b = *next;
    const auto& a = *(next - 1);
    float span = b.time - a.time;
    // The easing belongs to the key being approached, so the first key's is unused. With linear
    // keys of 0 at time 0 and 10 at time 1, t = 0.25 gives 2.5.
    float u = EaseValue(b.ease, span > 0 ? (t - a.time) / span : 1.0f);
    return Vec3::Lerp(a.v, b.v, u);
}

const AnimationClip::Key& StepKey(const std::vector<AnimationClip::Key>& keys, float t) {
    auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                 [](float x, const AnimationClip::Key& k) { return x < k.time; });
    return next == keys.begin() ? keys.front() : *(next - 1);
}

}  // namespace

void Animation::Sample(float t) {
    if (!clip_) return;
    for (size_t i = 0; i < clip_->tracks.size() && i < targets_.size(); ++i) {
        Object* o = targets_[i].get();
        // Covers both a child that was not found and a reference that has since become empty; the
        // other tracks go on.
        if (!o) continue;
        const auto& track = clip_->tracks[i];
        using P = AnimationClip::Property;
        switch (track.property) {
            case P::Position:
                o->localPosition = SampleVec(track.keys, t);
                break;
            case P::Rotation:
                o->localEulerAngles = SampleVec(track.keys, t);
                break;
            case P::Scale:
                o->localScale = SampleVec(track.keys, t);
                break;
            case P::Alpha: {
                float a = SampleVec(track.keys, t).x;
                for (Component* c : o->components())
                    if (auto* f = dynamic_cast<AlphaTarget*>(c)) {
                        f->setAlpha(a);
                        break;
                    }
                break;
            }
            case P::Active:
                o->setActive(StepKey(track.keys, t).v.x != 0);
                break;
            case P::Sprite: {
                const std::string& s = StepKey(track.keys, t).sprite;
                // A SpriteRenderer is preferred, and an Image is changed only when there is none.
                if (auto* r = o->getComponent<SpriteRenderer>())
                    r->sprite.path = s;
                else if (auto* img = o->getComponent<Image>())
                    img->sprite.path = s;
                break;
            }
        }
    }
}

// Fires the events after from, up to and including to. An event exactly at from belongs to the
// previous step and is skipped unless includeFrom is set: steps 0.4..0.5 and 0.5..0.6 fire an
// event at 0.5 once. False tells advance to leave the playback state alone.
bool Animation::fireEvents(float from, float to, bool includeFrom) {
    if (!clip_) return true;
    const uint32_t run = playCount_;
    std::shared_ptr<const AnimationClip> keep = clip_;  // a handler may swap the clip
    for (const auto& e : keep->events) {
        if (e.time > to) break;
        if (e.time < from || (e.time == from && !includeFrom)) continue;
        // Gathered before any is called (a handler may add components); on the stack, as an
        // object has few behaviours that answer one operation.
        constexpr size_t kFew = 8;
        Behaviour* few[kFew];
        size_t count = 0;
        std::vector<Behaviour*> more;
        for (Component* c : object()->components())
            if (!c->destroyPending() && c->classInfo().derivesFrom(Behaviour::StaticClass()) &&
                c->classInfo().findOp(e.op)) {
                auto* b = static_cast<Behaviour*>(c);
                if (count < kFew)
                    few[count++] = b;
                else
                    more.push_back(b);
            }
        // A missing operation is only logged; playback and later events continue.
        if (count == 0)
            log::Error("animation '" + clip.path + "' on '" + object()->name +
                       "': no behaviour has the operation '" + e.op + "'");
        for (size_t i = 0; i < count; ++i) few[i]->classInfo().findOp(e.op)->call(few[i], e.arg);
        for (Behaviour* b : more) b->classInfo().findOp(e.op)->call(b, e.arg);
        // The handler has called Play or Stop. After Play the time already belongs to the new run
        // and must not be overwritten.
        if (run != playCount_ || !playing_) return false;
        if (paused_) {
            // Hold at the event; the rest of the pass comes after Resume.
            time_ = e.time;
            Sample(time_);
            return false;
        }
    }
    return true;
}

void Animation::advance(float dt) {
    if (!playing_ || paused_ || !clip_) return;
    const float len = length();
    float from = time_;
    // A negative speed holds the animation in place, as time never runs backwards.
    float to = time_ + std::max(0.0f, dt * speed);
    bool first = atStart_;
    // Cleared before any handler runs, so a Play called from one can set it again without this
    // step undoing it.
    atStart_ = false;
    if (len <= 0) {
        // A clip of no length is one instant: its events fire once.
        Sample(0);
        // When looping, the clip stays in the playing state, but its events do not repeat because
        // first is false from the next step on.
        if (fireEvents(0, 0, first) && !loop) playing_ = false;
        return;
    }
    // A long frame can cover several passes. With a length of 1 and a step from 0.9 to 2.25, the
    // pass ends at 1, a full pass follows, and the last one stops at 0.25; the events of each are
    // fired in order.
    while (true) {
        if (to < len || !loop) {
            float end = std::min(to, len);
            // Time and pose are set before the events, so handlers see the state at the end of the
            // step.
            time_ = end;
            Sample(end);
            if (!fireEvents(from, end, first)) return;
            // Ends only after the last events were handled. If one paused the clip at its end, the
            // next step after Resume comes through here and finishes it.
            if (to >= len) playing_ = false;
            return;
        }
        // Looping past the end: finish this pass, then start the next one at 0.
        time_ = len;
        Sample(len);
        if (!fireEvents(from, len, first)) return;
        to -= len;
        from = 0;
        // Lets events at time 0 fire again at the start of each new pass.
        first = true;
        time_ = 0;
    }
}

}  // namespace sw
