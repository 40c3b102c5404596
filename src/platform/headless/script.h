// Scripted input for headless runs: one event per line, at a time in unscaled seconds,
// with points in the 1080x1920 portrait reference space (origin top left, y down):
//
//   # comment
//   0.50 press 540 960
//   0.60 move 560 1000
//   0.70 release 560 1000
//   1.00 back
//   2.00 focus lost
//   2.50 focus gained
//   3.00 pause
//   3.50 resume
//   9.00 quit
//   4.00 tap PauseButton           (the rest of the line is the name; it may hold spaces)
//   5.00 tap-op StartButton_Pressed
//   6.00 clock +24                 (the wall clock the game reads moves on 24 hours; -2.5 back)
//
// A tap presses at the centre of its target as the game looks at the moment it comes due and
// releases there a frame later, through the same pointer queue as press/release; the events
// after it wait until the frame with the release has run. A tap whose target is missing at
// that moment is logged with its line and kept in failures(); the run goes on.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace sw {

class Engine;
class Object;
class Component;

struct ScriptEvent {
    enum Kind {
        Press,
        Move,
        Release,
        Back,
        FocusLost,
        FocusGained,
        Pause,
        Resume,
        Quit,
        Tap,    // name: the object's name
        TapOp,  // name: the operation a button's click is bound to
        Clock,  // hours: how far the wall clock moves
    };
    double time = 0;
    Kind kind = Press;
    Vec2 point{};  // reference space
    std::string name;
    double hours = 0;
    int line = 0;
};

// Where a tap on a named thing lands: its object and the screen point (pixels, origin bottom
// left). Shared by scripts, tests and the autoplayer.
struct TapTarget {
    Object* object = nullptr;
    Vec2 screen{};
};

// The active, visible object of that name, topmost first, as pointer picking orders them: UI
// elements (under an active canvas, with an area whose centre is on screen) above world
// objects (with an enabled collider or sprite whose centre the main camera shows). The point
// is the centre of the element, of the collider's bounds, or of the sprite.
bool FindTapTarget(Engine& e, const std::string& name, TapTarget& out);
// The topmost active, interactable button whose authored click calls that operation.
bool FindTapOpTarget(Engine& e, const std::string& operation, TapTarget& out);
// The same among the buttons whose click passes that argument (level buttons share one
// operation and differ by their level's number).
bool FindTapOpTarget(Engine& e, const std::string& operation, std::optional<int> argument,
                     TapTarget& out);
// The same for the button whose click calls that operation on `target` with `argument`
// (the answer button of one answer).
bool FindCallTarget(Engine& e, const Component* target, const std::string& operation, int argument,
                    TapTarget& out);

class InputScript {
  public:
    // False with a message naming the line on the first bad line; nothing is kept then.
    bool parse(const std::string& text, std::string& error);
    bool load(const std::string& path, std::string& error);
    // Delivers every event due by `now` (unscaled seconds) to the engine.
    void feed(Engine& e, double now);
    bool finished() const { return next_ >= events_.size() && !releaseDue_; }
    double lastTime() const { return events_.empty() ? 0 : events_.back().time; }
    const std::vector<ScriptEvent>& events() const { return events_; }
    // One message per tap that found no target, with its line.
    const std::vector<std::string>& failures() const { return failures_; }

  private:
    bool tap(Engine& e, const ScriptEvent& ev);
    std::vector<ScriptEvent> events_;
    size_t next_ = 0;
    std::vector<std::string> failures_;
    bool releaseDue_ = false;
    Vec2 releaseAt_{};
};

// Reference space (top-left origin) to screen pixels (bottom-left origin).
Vec2 ReferenceToScreen(Vec2 ref, Vec2 screenSize);

}  // namespace sw
