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
#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"

namespace sw {

class Engine;

struct ScriptEvent {
    enum Kind { Press, Move, Release, Back, FocusLost, FocusGained, Pause, Resume, Quit };
    double time = 0;
    Kind kind = Press;
    Vec2 point{};  // reference space
};

class InputScript {
  public:
    // False with a message naming the line on the first bad line; nothing is kept then.
    bool parse(const std::string& text, std::string& error);
    bool load(const std::string& path, std::string& error);
    // Delivers every event due by `now` (unscaled seconds) to the engine.
    void feed(Engine& e, double now);
    bool finished() const { return next_ >= events_.size(); }
    double lastTime() const { return events_.empty() ? 0 : events_.back().time; }
    const std::vector<ScriptEvent>& events() const { return events_; }

  private:
    std::vector<ScriptEvent> events_;
    size_t next_ = 0;
};

// Reference space (top-left origin) to screen pixels (bottom-left origin).
Vec2 ReferenceToScreen(Vec2 ref, Vec2 screenSize);

}  // namespace sw
