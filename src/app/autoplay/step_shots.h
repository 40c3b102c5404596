// When a level played by the autoplayer is worth a picture for its contact sheet: the
// description screen once it has been read, each step shortly after it is reached and after
// it is done, the complete screen with its task list, and (by the caller, at the end) the
// reward page. Watch() is called after every frame and names the shot due in that frame.
#pragma once

#include <string>

#include "platform/core/engine.h"
#include "platform/core/object.h"

namespace sw {

class Step;

class StepShots {
  public:
    explicit StepShots(Engine& e) : engine_(e) {}

    // The name of the shot due this frame ("description", "step3", "step3-done", "tasks"),
    // or empty when none is.
    std::string Watch();

  private:
    Engine& engine_;
    double lastNow_ = -1;
    bool description_ = false;
    double descriptionSince_ = -1;
    const Step* step_ = nullptr;
    int stepNumber_ = 0;
    double shown_ = 0;  // seconds the current step has been in view
    bool reachedShot_ = false;
    double doneAt_ = -1;  // shown_ when it began completing
    bool doneShot_ = false;
    double completeShown_ = 0;  // seconds the complete screen has been in view
    bool tasks_ = false;
};

}  // namespace sw
