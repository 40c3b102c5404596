// What the autoplayer does for each kind of sub-step. A kind registers one function that
// looks at a running sub-step and says what a player would do this frame: nothing, tap, or
// carry a tool to a point (and rub there). New kinds add a file with their move and leave
// the rest alone:
//
//   static const bool registered = AutoplayMoves::Add("SpriteFade", &SpriteFadeMove);
//
// A kind played in more than one way (a counter hit by relays, or fed by scissor drops) may
// register several moves; the first that wants something this frame is played.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/object.h"
#include "procedure/drag_input.h"

namespace sw {

class Step;
class SubStep;

struct AutoplayWant {
    enum class Kind {
        Wait,   // nothing to do this frame
        Tap,    // one press and release at `at`, at most once a second
        Press,  // the same at the screen point `screen` (a button on a canvas)
        Reach,  // carry `tool` until its tip lies on `target`
        Rub,    // as Reach, then keep moving it in `direction` over `target`
        Trace,  // press at the first point of `path`, drag through the rest, release
        Place,  // press `target` itself, carry it until it stands on `at`, let go
    };
    Kind kind = Kind::Wait;
    DragInput* tool = nullptr;
    Object* target = nullptr;  // Reach, Rub: what the tip goes to
    Vec3 at{};                 // Tap: world point
    DragDriection direction = DragDriection::Both;
    Vec2 screen{};           // Press: screen pixels, origin bottom left
    std::vector<Vec3> path;  // Trace: world points

    static AutoplayWant Wait() { return {}; }
    static AutoplayWant TapAt(Vec3 world) {
        AutoplayWant w;
        w.kind = Kind::Tap;
        w.at = world;
        return w;
    }
    static AutoplayWant PressAt(Vec2 screen) {
        AutoplayWant w;
        w.kind = Kind::Press;
        w.screen = screen;
        return w;
    }
    static AutoplayWant ReachWith(DragInput* t, Object* target) {
        AutoplayWant w;
        w.kind = Kind::Reach;
        w.tool = t;
        w.target = target;
        return w;
    }
    static AutoplayWant PlaceAt(Object* piece, Vec3 world) {
        AutoplayWant w;
        w.kind = Kind::Place;
        w.target = piece;
        w.at = world;
        return w;
    }
    static AutoplayWant RubWith(DragInput* t, Object* target) {
        AutoplayWant w = ReachWith(t, target);
        w.kind = Kind::Rub;
        w.direction = t ? t->dragDriection : DragDriection::Both;
        return w;
    }
    static AutoplayWant TraceThrough(std::vector<Vec3> points) {
        AutoplayWant w;
        w.kind = Kind::Trace;
        w.path = std::move(points);
        return w;
    }
};

// What a move may ask about the level around its sub-step.
class AutoplayView {
  public:
    virtual ~AutoplayView() = default;
    // A point on the patient away from the screens' buttons, for taps.
    virtual Vec3 patientPoint() const = 0;
    // The tool a sub-step is driven with: its relay's tool, its own, else the step's.
    virtual DragInput* toolFor(const SubStep& s) const = 0;
    // What the tool must touch to rub for this sub-step: its relay, else a main target of the
    // step, else the object the sub-step works on.
    virtual Object* rubTargetFor(const SubStep& s, Object* worksOn) const = 0;
    // Where the button that calls `operation(argument)` on `target` is drawn, as a player
    // sees it (active, interactable, on screen); false when there is none.
    virtual bool buttonFor(const Component& target, const std::string& operation, int argument,
                           Vec2& screen) const = 0;
};

class AutoplayMoves {
  public:
    using Move = AutoplayWant (*)(SubStep& s, const AutoplayView& v);
    // Registers a move of a sub-step class (by its registered class name).
    static bool Add(const std::string& className, Move move);
    // The moves for a sub-step: its own class's, else its nearest registered base's; null
    // for a kind nobody taught the autoplayer.
    static const std::vector<Move>* Find(const SubStep& s);
    // What to do for a sub-step: the first want of its moves; Wait when none wants anything.
    static AutoplayWant Play(SubStep& s, const AutoplayView& v);

  private:
    static std::map<std::string, std::vector<Move>>& table();
};

}  // namespace sw
