// Plays a running level as a player would, through the pointer only: it reads the level's
// structure (which tool goes to which target, which way to rub, where and when to tap),
// presses start on the description screen and feeds press, move and release events before
// each frame. What to do for each sub-step kind comes from AutoplayMoves.
#pragma once

#include <cstdint>
#include <vector>

#include "app/autoplay/autoplay_moves.h"
#include "platform/core/engine.h"
#include "platform/core/input.h"

namespace sw {

class Step;

struct AutoplayResult {
    bool completed = false;
    bool failed = false;
    int stars = 0;
    float timeLeft = 0;
    int64_t frames = 0;
    double wallMs = 0;
};

class Autoplayer : public AutoplayView {
  public:
    // An unhurried player reads each notice and looks for the next target before moving, and
    // carries tools at a third of the quick player's speed.
    explicit Autoplayer(Engine& e, bool unhurried = false) : engine_(e), unhurried_(unhurried) {}

    // This frame's pointer events; call before each engine step.
    void BeforeFrame();
    // The level has completed or failed.
    bool finished() const;
    AutoplayResult result() const;

    // After the level: taps the button bound to `operation` once it is on screen and may be
    // pressed (the complete screen's "OkayButtonPressed" opens the reward page). True once
    // tapped; an ad over it is closed first. Call it instead of BeforeFrame.
    bool TapButtonAfterLevel(const std::string& operation);

    Vec3 patientPoint() const override;
    DragInput* toolFor(const SubStep& s) const override;
    Object* rubTargetFor(const SubStep& s, Object* worksOn) const override;
    bool buttonFor(const Component& target, const std::string& operation, int argument,
                   Vec2& screen) const override;

  private:
    AutoplayWant Decide() const;
    // The unhurried player's pause before a new step or target: Wait until it has looked.
    AutoplayWant Considered(const AutoplayWant& w);
    // A full-screen ad is up: lets go of what it holds, then closes the ad as a player does
    // once its close control shows (a rewarded video once it has paid); false when none is up.
    bool CloseAd();
    bool PressStart();
    // Taps resume on the pause screen (a focus loss opens it); false when it is not up.
    bool PressResume();
    // Taps the topmost active, interactable button bound to operation; false if none.
    bool TapOperation(const std::string& operation);
    void Tap(Vec2 screen);
    void Carry(const AutoplayWant& w);
    // Drags a piece (an object of its own, not a tool) to a point and lets go there.
    void Place(const AutoplayWant& w);
    void Release();
    // One frame of dragging the finger along w.path; lifts it at the last point.
    void Trace(const AutoplayWant& w);
    void EndTrace();
    void PointerTo(Vec2 screen, float maxStep);
    DragInput* StepTool() const;
    Vec2 ToScreen(Vec3 world) const;
    Vec3 ToWorld(Vec2 screen) const;

    Engine& engine_;
    Ref<DragInput> held_;
    Ref<Object> placing_;  // the piece under the finger
    Ref<Object> rubTarget_;
    Vec2 pointer_{};
    Vec2 anchor_{};  // pointer position with the tip on the rub target
    bool anchored_ = false;
    bool pendingRelease_ = false;
    int rubFrame_ = 0;
    double lastTap_ = -1e9;
    double startAt_ = -1;
    double adCloseSeen_ = -1;  // when the up ad's close control was first seen
    // Buttons of a new step are pressed once a player has read its notice.
    Ref<Step> readStep_;
    double readUntil_ = 0;
    bool unhurried_ = false;
    const Step* lastStep_ = nullptr;
    const void* looking_ = nullptr;  // the step or target last looked at
    double lookedAt_ = 0;
    bool tracing_ = false;
    std::vector<Vec2> trace_;  // screen points of the path being drawn
    size_t traceNext_ = 0;
};

}  // namespace sw
