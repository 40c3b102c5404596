/*
 * Turns a text of timed events into engine input, and finds the screen points that taps should
 * hit. InputScript::parse checks the text and stores the events in time order; feed, meant to be
 * called once per frame with the current time, sends those that are due. A tap looks up its target
 * only when it is due, through FindTapTarget or FindTapOpTarget, and is spread over two feed
 * calls: a press, then a release at the same point. Failed lookups are logged and kept in
 * failures_ while the script goes on.
 */
#include "platform/headless/script.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/core/classinfo.h"
#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/data/files.h"
#include "platform/draw/render.h"
#include "platform/os/os.h"
#include "platform/physics/physics2d.h"
#include "platform/time/datetime.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_events.h"

namespace sw {

// Reference points count y down from the top of a 1080 x 1920 picture, screen points count it up
// from the bottom. On a 540 x 960 screen, (540, 480) becomes (270, 720).
Vec2 ReferenceToScreen(Vec2 ref, Vec2 size) {
    return {ref.x * size.x / 1080.0f, (1920.0f - ref.y) * size.y / 1920.0f};
}

namespace {

// Points exactly on the edge count as on screen.
bool OnScreen(Vec2 p, Vec2 size) {
    return p.x >= 0 && p.y >= 0 && p.x <= size.x && p.y <= size.y;
}

// The centre of what a UI element shows: its box turned about its pivot and cut by its
// clip. False when nothing of it can be seen.
bool NodeCentre(const UiNode& n, Vec2 screenSize, Vec2& out) {
    const Rect f = n.frame.screen();
    // The corners may come in either order, so they are sorted first; otherwise a flipped box
    // would look empty.
    Rect r{{std::min(f.min.x, f.max.x), std::min(f.min.y, f.max.y)},
           {std::max(f.min.x, f.max.x), std::max(f.min.y, f.max.y)}};
    if (r.size().x <= 0 || r.size().y <= 0) return false;
    Vec2 c = r.center();
    if (n.angle != 0) {
        const float a = n.angle * kDegToRad, co = std::cos(a), si = std::sin(a);
        // The offset from the pivot is turned by the angle: at 90 degrees an offset of (10, 0)
        // becomes (0, 10).
        const Vec2 d = c - n.frame.origin;
        c = n.frame.origin + Vec2{d.x * co - d.y * si, d.x * si + d.y * co};
    }
    // A centre inside the clip is kept even if the box is partly cut. Otherwise the middle of the
    // remaining part is used: a box from x 0 to 100 clipped to 60 to 200 gives 80.
    if (n.clipped && !n.clip.contains(c)) {
        // r is still the unturned box, so cutting it would not describe what a turned element
        // shows.
        if (n.angle != 0) return false;
        r = {{std::max(r.min.x, n.clip.min.x), std::max(r.min.y, n.clip.min.y)},
             {std::min(r.max.x, n.clip.max.x), std::min(r.max.y, n.clip.max.y)}};
        if (r.size().x <= 0 || r.size().y <= 0) return false;
        c = r.center();
    }
    if (!OnScreen(c, screenSize)) return false;
    out = c;
    return true;
}

// Where the main camera shows a world object: the centre of its collider, else of its
// sprite. False when it has neither enabled or the camera does not show it.
bool WorldCentre(const Object* o, const Camera& cam, Vec2 screenSize, Vec2& out) {
    Vec2 w{};
    // A collider that is missing or disabled falls through to the sprite.
    if (auto* c = o->getComponent<Collider2D>(); c && c->isActiveAndEnabled()) {
        Vec2 lo, hi;
        c->bounds(lo, hi);
        w = (lo + hi) * 0.5f;
    } else if (auto* s = o->getComponent<SpriteRenderer>(); s && s->isActiveAndEnabled()) {
        w = s->bounds().center();
    } else {
        return false;
    }
    // The object's own depth goes into the projection, since the bounds give only x and y. out is
    // written even when the point is off screen, so callers must check the result.
    const Vec3 p = cam.WorldToScreenPoint(Vec3{w.x, w.y, o->position().z});
    out = {p.x, p.y};
    return OnScreen(out, screenSize);
}

void CollectNamed(Object* o, const std::string& name, std::vector<Object*>& out) {
    // An inactive object hides its whole subtree. A match does not end the descent, so children of
    // the same name are collected too.
    if (!o->activeSelf()) return;
    if (o->name == name) out.push_back(o);
    for (Object* c : o->children()) CollectNamed(c, name, out);
}

bool IsOperation(const std::string& op) {
    // It is enough that one registered class has the operation; whether a button is bound to it is
    // only known when the tap is due.
    for (const auto& [name, info] : ClassRegistry::all())
        if (info->findOp(op)) return true;
    return false;
}

}  // namespace

bool FindTapTarget(Engine& e, const std::string& name, TapTarget& out) {
    const Vec2 size = e.input().screenSize;
    const auto& nodes = UiSystem::of(e).layout();
    // The layout is walked from its end, so among visible elements of the same name the last one
    // wins. An element with no usable centre is passed over and the search goes on.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        if (it->object->name != name) continue;
        Vec2 c;
        if (NodeCentre(*it, size, c)) {
            out = {it->object, c};
            return true;
        }
    }
    // World objects are considered only when no UI element matched, and need a main camera to have
    // a screen point.
    const Camera* cam = Camera::main();
    if (!cam) return false;
    std::vector<Object*> named;
    for (Object* r : e.roots()) CollectNamed(r, name, named);
    bool found = false;
    for (Object* o : named) {
        Vec2 c;
        if (!WorldCentre(o, *cam, size, c)) continue;
        // Of several visible objects the one drawn above the others is kept. out changes only on a
        // match, so on failure the caller's value stays as it was.
        if (found && !DrawnAbove(o, out.object)) continue;
        out = {o, c};
        found = true;
    }
    return found;
}

namespace {

// Shared search for buttons: bound decides whether a single onClick call counts, and one such call
// is enough. Buttons that are inactive, not interactable or without a visible centre are skipped,
// and the last match in the layout wins.
template <class Bound>
bool FindButton(Engine& e, Bound bound, TapTarget& out) {
    const Vec2 size = e.input().screenSize;
    const auto& nodes = UiSystem::of(e).layout();
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        const Button* b = it->object->getComponent<Button>();
        if (!b || !b->isActiveAndEnabled() || !b->interactable) continue;
        bool calls = false;
        for (const UiCall& call : b->onClick) calls = calls || bound(call);
        Vec2 c;
        if (calls && NodeCentre(*it, size, c)) {
            out = {it->object, c};
            return true;
        }
    }
    return false;
}

}  // namespace

bool FindTapOpTarget(Engine& e, const std::string& operation, TapTarget& out) {
    // A call whose target is gone or was never set does not count, even if its operation matches.
    return FindButton(
        e, [&](const UiCall& call) { return call.operation == operation && call.target.get(); },
        out);
}

bool FindTapOpTarget(Engine& e, const std::string& operation, std::optional<int> argument,
                     TapTarget& out) {
    return FindButton(
        e,
        [&](const UiCall& call) {
            // Without an argument any value matches; with one, the call must carry exactly that
            // number.
            return call.operation == operation && call.target.get() &&
                   (!argument || call.argument == *argument);
        },
        out);
}

bool FindCallTarget(Engine& e, const Component* target, const std::string& operation, int argument,
                    TapTarget& out) {
    return FindButton(
        e,
        [&](const UiCall& call) {
            // The null test matters: a null target would otherwise equal the empty target of an
            // unbound call.
            return call.operation == operation && call.argument == argument && target &&
                   call.target.get() == target;
        },
        out);
}

// Works on a local list and replaces the stored script only at the end, so a text with an error
// leaves the previous events and progress in place. The error names the first bad line, counted
// from 1 with blank and comment lines included.
bool InputScript::parse(const std::string& text, std::string& error) {
    std::vector<ScriptEvent> out;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // A hash starts a comment anywhere in the line, so object names containing one cannot be
        // tapped by name.
        auto hash = line.find('#');
        if (hash != std::string::npos) line.resize(hash);
        std::istringstream ls(line);
        std::string word;
        double t;
        if (!(ls >> t)) {
            // Lines with only blanks are skipped; the carriage return is included for texts with
            // Windows line endings.
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            error = "line " + std::to_string(number) + ": expected a time";
            return false;
        }
        if (!std::isfinite(t) || t < 0) {
            error = "line " + std::to_string(number) + ": time must be a number of seconds >= 0";
            return false;
        }
        ScriptEvent e;
        e.time = t;
        // If nothing follows the time, word stays empty and ends up as an unknown event below.
        ls >> word;
        bool point = false;
        if (word == "press")
            e.kind = ScriptEvent::Press, point = true;
        else if (word == "move")
            e.kind = ScriptEvent::Move, point = true;
        else if (word == "release")
            e.kind = ScriptEvent::Release, point = true;
        else if (word == "back")
            e.kind = ScriptEvent::Back;
        else if (word == "pause")
            e.kind = ScriptEvent::Pause;
        else if (word == "resume")
            e.kind = ScriptEvent::Resume;
        else if (word == "quit")
            e.kind = ScriptEvent::Quit;
        else if (word == "tap") {
            e.kind = ScriptEvent::Tap;
            // The name is the rest of the line, so it may contain spaces: "1.5 tap Play Button"
            // looks for "Play Button".
            std::getline(ls, e.name);
            const auto from = e.name.find_first_not_of(" \t");
            const auto to = e.name.find_last_not_of(" \t\r");
            // With only a carriage return left, from is 0 and to is npos; the length then wraps
            // round to 0 and the name is empty, as it should be.
            e.name = from == std::string::npos ? "" : e.name.substr(from, to - from + 1);
            if (e.name.empty()) {
                error = "line " + std::to_string(number) + ": 'tap' needs an object name";
                return false;
            }
        } else if (word == "tap-op") {
            e.kind = ScriptEvent::TapOp;
            if (!(ls >> e.name)) {
                error = "line " + std::to_string(number) + ": 'tap-op' needs an operation";
                return false;
            }
            // A misspelt operation is caught here, before the run starts. This needs the classes
            // to be registered before parsing.
            if (!IsOperation(e.name)) {
                error = "line " + std::to_string(number) + ": no behaviour has an operation '" +
                        e.name + "'";
                return false;
            }
        } else if (word == "clock") {
            e.kind = ScriptEvent::Clock;
            // The sign is optional and fractions are allowed; the limit is a million hours either
            // way.
            if (!(ls >> e.hours) || !std::isfinite(e.hours) || std::fabs(e.hours) > 1e6) {
                error = "line " + std::to_string(number) + ": 'clock' needs hours (+24, -1.5)";
                return false;
            }
        } else if (word == "focus") {
            std::string what;
            ls >> what;
            if (what == "lost")
                e.kind = ScriptEvent::FocusLost;
            else if (what == "gained")
                e.kind = ScriptEvent::FocusGained;
            else {
                error = "line " + std::to_string(number) + ": 'focus' needs 'lost' or 'gained'";
                return false;
            }
        } else {
            error = "line " + std::to_string(number) + ": unknown event '" + word + "'";
            return false;
        }
        if (point) {
            float x, y;
            if (!(ls >> x >> y) || !std::isfinite(x) || !std::isfinite(y)) {
                error = "line " + std::to_string(number) + ": '" + word + "' needs a point x y";
                return false;
            }
            e.point = {x, y};
        }
        e.line = number;
        std::string extra;
        // Leftover words are an error, so a line such as "2 back now" is refused instead of being
        // half obeyed.
        if (ls >> extra) {
            error = "line " + std::to_string(number) + ": unexpected '" + extra + "'";
            return false;
        }
        out.push_back(e);
    }
    // Lines may be written in any order. The stable sort keeps events of equal time in the order
    // of the text, so a press and a move at the same second stay that way round.
    std::stable_sort(out.begin(), out.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.time < b.time; });
    events_ = std::move(out);
    // A new script starts from its first event, without failures or a pending release from the old
    // one.
    next_ = 0;
    failures_.clear();
    releaseDue_ = false;
    return true;
}

bool InputScript::load(const std::string& path, std::string& error) {
    std::string text;
    if (!files::ReadWhole(path, text)) {
        error = "cannot read " + path;
        return false;
    }
    return parse(text, error);
}

bool InputScript::tap(Engine& e, const ScriptEvent& ev) {
    TapTarget t;
    const bool byName = ev.kind == ScriptEvent::Tap;
    if (byName ? FindTapTarget(e, ev.name, t) : FindTapOpTarget(e, ev.name, t)) {
        // The point is remembered so that the release lands where the press did, even if the
        // target moves in between.
        e.input().push(InputSystem::EventKind::Press, t.screen);
        releaseDue_ = true;
        releaseAt_ = t.screen;
        return true;
    }
    std::string message =
        "input script line " + std::to_string(ev.line) + ": " +
        (byName ? "tap '" + ev.name + "': no active, visible object of that name"
                : "tap-op '" + ev.name + "': no active, interactable button bound to it");
    log::Error(message);
    // Kept as well as logged, so the failures can be examined after the run.
    failures_.push_back(std::move(message));
    return false;
}

void InputScript::feed(Engine& e, double now) {
    InputSystem& in = e.input();
    if (releaseDue_) {
        // The press has had its frame; what follows waits for the release's frame.
        in.push(InputSystem::EventKind::Release, releaseAt_);
        releaseDue_ = false;
        // Events already due wait for the next call. With a tap and a back both at 1.0, the calls
        // send press, release and back in turn.
        return;
    }
    // The tolerance covers rounding in summed frame times: ten steps of 0.1 add up to slightly
    // less than 1, yet an event at 1 should be sent then.
    while (next_ < events_.size() && events_[next_].time <= now + 1e-9) {
        // The position moves on before the event is handled, so a failed tap is not tried again.
        const ScriptEvent& ev = events_[next_++];
        if (ev.kind == ScriptEvent::Tap || ev.kind == ScriptEvent::TapOp) {
            // A successful tap ends this call; a failed one pressed nothing, so the next due event
            // follows at once.
            if (tap(e, ev)) return;
            continue;
        }
        // Points are converted when sent, not when parsed, so they follow the screen size of the
        // moment.
        Vec2 p = ReferenceToScreen(ev.point, in.screenSize);
        switch (ev.kind) {
            case ScriptEvent::Press:
                in.push(InputSystem::EventKind::Press, p);
                break;
            case ScriptEvent::Move:
                in.push(InputSystem::EventKind::Move, p);
                break;
            case ScriptEvent::Release:
                in.push(InputSystem::EventKind::Release, p);
                break;
            case ScriptEvent::Back:
                in.push(InputSystem::EventKind::Back);
                break;
            case ScriptEvent::FocusLost:
                e.sendFocus(false);
                break;
            case ScriptEvent::Clock:
                // Hours become seconds: -1.5 is passed as -5400.
                DateTime::ShiftNow(ev.hours * 3600.0);
                break;
            case ScriptEvent::FocusGained:
                e.sendFocus(true);
                break;
            case ScriptEvent::Pause:
                e.sendPause(true);
                break;
            case ScriptEvent::Resume:
                e.sendPause(false);
                break;
            case ScriptEvent::Quit:
                Application::Quit();
                break;
            // Taps are dealt with before the switch and do not reach it.
            case ScriptEvent::Tap:
            case ScriptEvent::TapOp:
                break;
        }
    }
}

}  // namespace sw
