#include "app/autoplay/autoplayer.h"

#include <algorithm>
#include <cmath>

#include "gameplay/game_manager.h"
#include "gameplay/gp_ui_manager.h"
#include "platform/draw/render.h"
#include "platform/headless/script.h"
#include "platform/physics/physics2d.h"
#include "platform/time/time.h"
#include "procedure/input_thro_col.h"
#include "procedure/level_manager.h"
#include "procedure/step.h"
#include "procedure/sub_step.h"

namespace sw {

namespace {

// A player lifts the finger between taps; the game's tap limits are one a second.
constexpr double kTapInterval = 1.05;
// How far the finger travels in one frame while carrying a tool, in world units.
constexpr float kCarryStep = 0.45f;
// Rubbing: a stroke of this many world units, ten frames one way and two frames back.
constexpr float kRubStroke = 0.5f;
    if (PressStart() || PressResume()) return;
    AutoplayWant w = Considered(Decide());
    switch (w.kind) {
        case AutoplayWant::Kind::Wait: {
            GameManager* gm = GameManager::Instance;
            Step* step = gm ? gm->currentStep.get() : nullptr;
            if (held_ && (!Usable(held_) || !step || step->completing())) Release();
            break;
        }
        case AutoplayWant::Kind::Tap:
            if (held_) {
                Release();
                break;
            }
            if (engine_.clock().unscaledTime - lastTap_ >= kTapInterval) Tap(ToScreen(w.at));
            break;
        case AutoplayWant::Kind::Press: {
            if (held_) {
                Release();
                break;
            }
            GameManager* gm = GameManager::Instance;
            Step* step = gm ? gm->currentStep.get() : nullptr;
            const double now = engine_.clock().unscaledTime;
            if (readStep_.get() != step) {
                readStep_.reset(step);
                readUntil_ = now + kReadTime;
            }
            if (now >= readUntil_ && now - lastTap_ >= kTapInterval) Tap(w.screen);
            break;
        }
        case AutoplayWant::Kind::Reach:
        case AutoplayWant::Kind::Rub:
            Carry(w);
            break;
    }
}

bool Autoplayer::finished() const {
    GameManager* gm = GameManager::Instance;
    return gm && (gm->isFail || gm->isComplete || !gm->missingLevelPath.empty());
}

AutoplayResult Autoplayer::result() const {
    AutoplayResult r;
    r.frames = engine_.clock().frameCount;
    GameManager* gm = GameManager::Instance;
    if (!gm) return r;
    r.failed = gm->isFail;
    r.completed = gm->isComplete && !gm->isFail;
    r.timeLeft = gm->TotalTime;
    if (r.completed && gm->ui_manager) r.stars = gm->ui_manager->CalculatedTime;
    return r;
}

}  // namespace sw
