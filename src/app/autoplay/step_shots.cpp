#include "app/autoplay/step_shots.h"

#include "app/autoplay/ad_on_screen.h"
#include "gameplay/game_manager.h"
#include "gameplay/gp_ui_manager.h"
#include "procedure/level_manager.h"
#include "procedure/step.h"

namespace sw {

namespace {

// The description fades in before a player reads it; a new step's tray and notice slide in;
// a finished step's result stays on screen through its completion effects. Step times count
// only while the level is in view (no description, no ad over it).
constexpr double kDescriptionRead = 0.4;
constexpr double kStepSettled = 0.9;
constexpr double kStepDoneShown = 0.3;
// The task list has ticked its rows by then (and the autoplayer has not pressed Okay); ticked
// under an ad, it is pictured as soon as it has come into view.
constexpr double kTasksTicked = 1.8;
constexpr double kListSettled = 0.3;

bool Shown(const Ref<Object>& o) {
    return o && o->activeInHierarchy();
}

bool AllTicked(const GP_UI_Manager& ui) {
    const Level_Manager* level = GameManager::Instance->current_Level.get();
    const size_t rows = level ? level->CompleteTaskList.size() : 0;
    for (size_t k = 0; k < rows && k < ui.taskTicks.size(); ++k)
        if (!Shown(ui.taskTicks[k])) return false;
    return true;
}

}  // namespace

std::string StepShots::Watch() {
    GameManager* gm = GameManager::Instance;
    GP_UI_Manager* ui = gm ? gm->ui_manager.get() : nullptr;
    if (!ui) return {};
    const double now = engine_.clock().unscaledTime;
    const double frame = lastNow_ < 0 ? 0 : now - lastNow_;
    lastNow_ = now;

    if (Shown(ui->description_Canvas)) {
        if (descriptionSince_ < 0) descriptionSince_ = now;
        if (!description_ && now - descriptionSince_ >= kDescriptionRead) {
            description_ = true;
            return "description";
        }
        return {};
    }

    const Step* step = gm->currentStep.get();
    const bool complete = Shown(ui->complete_Canvas);
    // A step left (or the level ended) before its done shot gets it now, even under an ad:
    // every step has both of its shots, each as the player saw that moment.
    if ((step != step_ || complete) && step_ && doneAt_ >= 0 && !doneShot_) {
        doneShot_ = true;
        return "step" + std::to_string(stepNumber_) + "-done";
    }

    const bool inView = !AdOnScreen(engine_);
    if (complete) {
        // The completion interstitial may come first: the list is read once it has closed.
        if (inView) completeShown_ += frame;
        if (!tasks_ && inView && !Shown(ui->completePanel) &&
            (completeShown_ >= kTasksTicked ||
             (completeShown_ >= kListSettled && AllTicked(*ui)))) {
            tasks_ = true;
            return "tasks";
        }
        return {};
    }

    if (step != step_) {
        step_ = step;
        shown_ = 0;
        reachedShot_ = false;
        doneAt_ = -1;
        doneShot_ = false;
        if (step) ++stepNumber_;
    }
    if (!step) return {};
    if (inView) shown_ += frame;
    if (step->completing() && doneAt_ < 0) doneAt_ = shown_;
    // Reached: once settled in view, or at the latest when the step begins completing.
    if (!reachedShot_ && ((inView && shown_ >= kStepSettled) || doneAt_ >= 0)) {
        reachedShot_ = true;
        return "step" + std::to_string(stepNumber_);
    }
    if (doneAt_ >= 0 && !doneShot_ && inView && shown_ - doneAt_ >= kStepDoneShown) {
        doneShot_ = true;
        return "step" + std::to_string(stepNumber_) + "-done";
    }
    return {};
}

}  // namespace sw
