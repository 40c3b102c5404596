/*
 * Runs a thread-drawing gesture from press to drag to release, with `isStart` marking a thread in
 * hand and `isEnd` a finished one. Each drag frame moves the line's free end to the pointer;
 * coming near enough to the end point goes to `Finish`, and an earlier release puts the free end
 * back. `Finish` marks the sub-step done before it reports to the parent step.
 */
#include "procedure/stitches_controller.h"

#include <cmath>

#include "platform/core/input.h"
#include "procedure/level_host.h"
#include "procedure/step.h"
#include "state/general_manager.h"

namespace sw {

namespace {
void Buzz() {
    if (General_Manager::Instance) General_Manager::Instance->Vibrate();
}
}  // namespace

void StitchesController::Describe(ClassBuilder<StitchesController>& c) {
    c.base<SubStep>();
    c.field<&StitchesController::lineRenderer>("lineRenderer");
    c.field<&StitchesController::startPos>("startPos");
    c.field<&StitchesController::endPos>("endPos");
    c.field<&StitchesController::collider_start>("collider_start");
    c.field<&StitchesController::cutImg>("cutImg");
    c.field<&StitchesController::cutCloseSprite>("cutCloseSprite");
    c.op<&StitchesController::PlaySfx>("PlaySfx");
}
SW_REGISTER(StitchesController)

void StitchesController::Start() {
    if (lineRenderer && startPos) {
        lineRenderer->useWorldSpace = true;
        lineRenderer->start = startPos->position();
        lineRenderer->end = startPos->position();
    }
    cam.reset(Camera::main());
}

bool StitchesController::Halted() {
    const LevelHost* host = LevelHost::Current();
    return host && host->IsGamePlayHalted();
}

void StitchesController::OnMouseDown() {
    if (isEnd || Halted()) return;
    isStart = true;
    Buzz();
}

void StitchesController::OnMouseDrag() {
    if (!isStart || isEnd || Halted() || !lineRenderer) return;
    Vec3 p = Input::mouseWorldPosition();
    p.z = 0;
    lineRenderer->end = p;
    if (!endPos) return;
    const Vec3 e = endPos->position();
    // The reach is a square, tested per axis. With the end point at (2, 1), a pointer at (2.08,
    // 0.93) finishes, while (2.08, 1.12) does not, as 0.12 is over 0.1.
    if (std::fabs(p.x - e.x) <= kReach && std::fabs(p.y - e.y) <= kReach) Finish();
}

void StitchesController::OnMouseUp() {
    // There is no halt test here, so a thread let go during a halt still snaps back.
    if (!isStart) return;
    isStart = false;
    Buzz();
    if (!isEnd && lineRenderer && startPos) lineRenderer->end = startPos->position();
}

void StitchesController::OnLoaded() {
    // Room for the closed cut's path, so closing it in play copies without allocating.
    if (SpriteRenderer* cut = cutImg.get()) cut->sprite.path.reserve(cutCloseSprite.path.size());
}

// Needs `lineRenderer` and `endPos` set, which `OnMouseDrag` has checked. Clearing `isStart` makes
// the coming release return early.
void StitchesController::Finish() {
    isStart = false;
    isEnd = true;
    if (collider_start) collider_start->setEnabled(false);
    lineRenderer->end = endPos->position();
    if (cutImg) cutImg->sprite = cutCloseSprite;
    SubStep::SubStepCompleted();
    PlaySfx();
    if (isCount)
        if (Step* step = _parent.get()) step->SubStepsCompleted();
}

void StitchesController::PlaySfx() {
    if (LevelHost* host = LevelHost::Current()) host->PlayToolSfx(clipIndex, duration, loopSFX);
}

}  // namespace sw
