/*
 * Carries a step from its set-up to the hand-over to the level. A click or a direct call starts
 * the sub-steps, each switched on by its own routine after its delay; they report through
 * SubStepsCompleted, and CountReport tallies them a frame later. The report that makes the set
 * complete moves the tray out and calls StepCompleted, and HandOver informs the level after a
 * pause. `completing_` and `handOverStarted_` keep this ending from running twice.
 */
#include "procedure/step.h"

#include "platform/core/fields.h"
#include "platform/core/input.h"
#include "procedure/character_manager.h"
#include "procedure/drag_input.h"
#include "procedure/level_host.h"
#include "procedure/level_manager.h"
#include "procedure/stroke_guide.h"
#include "procedure/sub_step.h"

namespace sw {

void Step::Describe(ClassBuilder<Step>& c) {
    c.base<Behaviour>();
    c.field<&Step::_input>("_input");
    c.field<&Step::TrayObjectPlaceHolder>("TrayObjectPlaceHolder");
    c.field<&Step::IsHelpHand>("IsHelpHand");
    c.field<&Step::changeScale>("changeScale");
    c.field<&Step::FromPos>("FromPos");
    c.field<&Step::ToPos>("ToPos");
    c.field<&Step::HandSpeed>("HandSpeed");
    c.field<&Step::isExpressionChange>("isExpressionChange");
    c.field<&Step::faceExpression>("faceExpression");
    c.field<&Step::isEyeExpressionChange>("isEyeExpressionChange");
    c.field<&Step::eyeStatus>("eyeStatus");
    c.field<&Step::_subSteps>("_subSteps");
    c.field<&Step::ObjToChangeStatus>("ObjToChangeStatus");
    c.field<&Step::threshold>("threshold");
    c.field<&Step::isNoticetask>("isNoticetask");
    c.field<&Step::TaskNotice>("TaskNotice");
    c.field<&Step::LastSubTask>("LastSubTask");
    c.field<&Step::showCompleteParticles>("showCompleteParticles");
    c.field<&Step::TrayMove>("TrayMove");
    c.field<&Step::DisableToolOnOUT>("DisableToolOnOUT");
    c.field<&Step::Placeholder>("Placeholder");
    c.field<&Step::speed>("speed");
    c.field<&Step::delayIn>("delayIn");
    c.field<&Step::delayOut>("delayOut");
    c.field<&Step::SCALE>("SCALE");
    c.field<&Step::FROM>("FROM");
    c.field<&Step::TO>("TO");
    c.field<&Step::EnableTrigger>("EnableTrigger");
    c.field<&Step::TRIGGER_POS>("TRIGGER_POS");
    c.field<&Step::ChangeToolTransform>("ChangeToolTransform");
    c.field<&Step::TOOL_POS>("TOOL_POS");
    c.field<&Step::TOOL_ROT>("TOOL_ROT");
    c.field<&Step::TOOL_SCALE>("TOOL_SCALE");
    c.field<&Step::OFFSET_POS>("OFFSET_POS");
    c.field<&Step::OFFSET_ROT>("OFFSET_ROT");
    c.field<&Step::OFFSET_SCALE>("OFFSET_SCALE");
    c.field<&Step::isDragInputParticles>("isDragInputParticles");
    c.field<&Step::DragInputParticles>("DragInputParticles");
    c.field<&Step::ObjToDisable>("ObjToDisable");
    c.field<&Step::DragToolToDisable>("DragToolToDisable");
    c.op<&Step::ProceedToSubSteps>("ProceedToSubSteps");
    c.op<&Step::SingleSubSteps>("SingleSubSteps");
    c.op<&Step::SubStepsCompleted>("SubStepsCompleted");
    c.op<&Step::StepCompleted>("StepCompleted");
    c.op<&Step::ActivateHand>("ActivateHand");
    c.op<&Step::RevertCharacterExpression>("RevertCharacterExpression");
}

// Null when there is no host or the host has no level, so callers test the result.
Level_Manager* Step::level() const {
    const LevelHost* host = LevelHost::Current();
    return host ? host->CurrentLevel() : nullptr;
}

void Step::OnEnable() {
    LevelHost* host = LevelHost::Current();
    Level_Manager* lvl = level();
    if (lvl && lvl->DragTool) lvl->DragTool->object()->setActive(false);
    if (host) host->SetCurrentStep(this);
    if (isNoticetask && host) host->ShowNotice(TaskNotice);
    if (MovesIn(TrayMove)) {
        if (lvl) {
            // A step without its own tool transform sets the neutral one, or the values of an
            // earlier step would stay in force.
            if (ChangeToolTransform)
                lvl->ChangeToolTransform(TOOL_POS, TOOL_ROT, TOOL_SCALE);
            else
                lvl->ChangeToolTransform({}, {}, {1, 1, 1});
        }
        // Hidden while the tray travels; ActivateHand shows it again.
        if (Placeholder) Placeholder->setActive(false);
        if (isDragInputParticles && lvl && lvl->DragTool)
            lvl->DragTool->particles = DragInputParticles;
    }
}

void Step::OnLoaded() {
    if (!StrokeGuide::Wanted(*this)) return;
    // A copy of a step brings its guide along.
    StrokeGuide* guide = object()->getComponent<StrokeGuide>();
    if (!guide) guide = object()->addComponent<StrokeGuide>();
    // The guide is prepared at load but stays idle until Start switches it on.
    guide->setEnabled(false);
    guide->Follow(this);
    guide_.reset(guide);
}

void Step::Start() {
    // A guide prepared by OnLoaded only needs enabling; if there is none and the step wants one,
    // it is made now.
    if (StrokeGuide* guide = guide_.get())
        guide->setEnabled(true);
    else if (StrokeGuide::Wanted(*this))
        object()->addComponent<StrokeGuide>()->Follow(this);
    Level_Manager* lvl = level();
    if (lvl && lvl->Trigger) {
        // Written even when the step has no use for the trigger, so that an earlier step's setting
        // does not linger.
        lvl->Trigger->setActive(EnableTrigger);
        lvl->Trigger->localPosition = TRIGGER_POS;
    }
    if (MovesIn(TrayMove)) {
        if (lvl) lvl->TrayMoveIn(FROM, TO, SCALE, speed, delayIn);
        // `speed` serves as a duration in seconds here: with speed 1 and delayIn 0.5, the hand
        // comes after 1.5 s, when the tray has arrived.
        Invoke("ActivateHand", speed + delayIn);
    } else {
        ActivateHand();
    }
    if (lvl && lvl->DragTool) {
        if (ChangeToolTransform)
            lvl->DragTool->AssignStartTransformValuesForTool(TOOL_POS, TOOL_ROT, TOOL_SCALE);
        else
            lvl->DragTool->AssignStartTransformValuesForTool({}, {}, {1, 1, 1});
        lvl->DragTool->AssignOffsetValuesForTool(OFFSET_POS, OFFSET_ROT, OFFSET_SCALE);
    }
    wait1 = Wait{0.35f};
    if (isEyeExpressionChange && lvl && lvl->characterManager) {
        if (eyeStatus == EyeStatus::blink)
            lvl->characterManager->StartBlinking();
        else if (lvl->characterManager->isActiveAndEnabled())
            lvl->characterManager->CloseEyes();
    }
}

void Step::ActivateHand() {
    if (Placeholder) Placeholder->setActive(true);
    LevelHost* host = IsHelpHand ? LevelHost::Current() : nullptr;
    if (host)
        host->ActiveHelpinhHand({FromPos.x, FromPos.y}, {ToPos.x, ToPos.y}, changeScale, HandSpeed);
}

void Step::Update() {
    // Any press on the screen, halted or not.
    if (_input == InputType::Click && Input::GetMouseButtonDown(0)) ProceedToSubSteps();
}

void Step::ShowExpression() {
    if (!isExpressionChange) return;
    if (Level_Manager* lvl = level()) lvl->ChangeCharacterExpressions(faceExpression);
    Invoke("RevertCharacterExpression", 4);
}

// The face returns to the fixed `confuse`, not to whatever it showed before the change.
void Step::RevertCharacterExpression() {
    if (!isExpressionChange) return;
    if (Level_Manager* lvl = level()) lvl->ChangeCharacterExpressions(FaceStatus::confuse);
}

void Step::ProceedToSubSteps() {
    if (completing_) return;
    if (LevelHost* host = LevelHost::Current()) host->DisableHelpinhHand();
    // With no sub-steps no report would ever arrive, so the step completes directly. This path
    // skips CountReport, and with it the tray's way out and the completion sound.
    if (_subSteps.empty()) {
        StepCompleted();
        return;
    }
    if (TrayObjectPlaceHolder) TrayObjectPlaceHolder->setActive(false);
    for (size_t i = 0; i < _subSteps.size(); ++i) StartSubStep(static_cast<int>(i));
    ShowExpression();
}

// Starts one sub-step by index. An index out of range starts none, though the hand and tray object
// are still hidden and the expression still changes. The step completes only when the reports
// match the full list, not this one sub-step.
void Step::SingleSubSteps(int Indx) {
    if (completing_) return;
    if (LevelHost* host = LevelHost::Current()) host->DisableHelpinhHand();
    if (TrayObjectPlaceHolder) TrayObjectPlaceHolder->setActive(false);
    if (Indx >= 0 && Indx < static_cast<int>(_subSteps.size())) StartSubStep(Indx);
    ShowExpression();
}

void Step::StartSubStep(int index) {
    StartRoutine(ActivateAfterDelay(index));
}

Routine Step::ActivateAfterDelay(int index) {
    float d = 0;
    if (SubStep* s = _subSteps[static_cast<size_t>(index)].get()) d = s->DelayToActivateSubStep;
    // Even no delay waits for the next frame.
    if (d > 0)
        co_await Wait{d};
    else
        co_await NextFrame{};
    // Looked up again because the sub-step may have been destroyed during the wait.
    if (SubStep* s = _subSteps[static_cast<size_t>(index)].get()) s->object()->setActive(true);
}

void Step::SubStepsCompleted() {
    StartRoutine(CountReport());
}

Routine Step::CountReport() {
    // The frame's pause lets the reporting sub-step finish its own completion code before the step
    // acts on it.
    co_await NextFrame{};
    // Reports keep counting while the step completes; the threshold test below uses the
    // count this report made, as later reports may arrive during the waits.
    const int count = ++substepcompleted;
    // Equality lets in just the report that fills the set: with three sub-steps the third enters,
    // a fourth would not. `completing_` also bars it when StepCompleted was called by another
    // route.
    if (count == static_cast<int>(_subSteps.size()) && !completing_) {
        // Set before the waits below, so a press while the tray leaves does not start the
        // sub-steps again.
        completing_ = true;
        Level_Manager* lvl = level();
        if (MovesOut(TrayMove)) {
            if (ObjToDisable) ObjToDisable->setActive(false);
            if (DragToolToDisable) DragToolToDisable->setEnabled(false);
            if (lvl) lvl->TrayMoveOut(FROM, speed, delayOut, !DisableToolOnOUT);
            // The wait covers the tray's delay and travel, so the step is not completed while the
            // tray is still moving.
            const float out = speed + delayOut;
            if (out > 0)
                co_await Wait{out};
            else
                co_await NextFrame{};
            // The level may have changed during the wait, so the earlier pointer is not reused.
            lvl = level();
        }
        if (isDragInputParticles) {
            if (DragInputParticles) {
                DragInputParticles->object()->setActive(false);
                DragInputParticles->emissionEnabled = false;
            }
            // The tool is shared through the level; clearing its reference keeps this step's
            // particles from being used by the next.
            if (lvl && lvl->DragTool) lvl->DragTool->particles = nullptr;
        }
        StepCompleted();
        LevelHost* host = LevelHost::Current();
        if (showCompleteParticles && host) host->ShowParticlesOnTaskCompletion(true);
        if (host) host->PlayRandomStepCompleteSound();
        // This must stay shorter than the pause in HandOver. Once that deactivates the object,
        // this routine would stop at its wait and the lines below would not run.
        co_await Wait{0.2f};
        if ((host = LevelHost::Current())) host->ShowStepProgress(false);
    }
    // Tested for each report, not just the last. With threshold 2 of 3 the objects toggle on the
    // second report; with 3 of 3 they toggle only after the completion waits above.
    if (count == threshold)
        for (const Ref<Object>& o : ObjToChangeStatus)
            if (o) o->setActive(!o->activeSelf());
}

void Step::StepCompleted() {
    // `completing_` cannot serve as the guard here, because CountReport has already set it by the
    // time it calls this.
    if (handOverStarted_) return;
    completing_ = true;
    handOverStarted_ = true;
    StartRoutine(HandOver());
    LevelHost* host = LevelHost::Current();
    if (isNoticetask && host) host->DisableNotice();
}

Routine Step::HandOver() {
    // Three waits of 0.35 s hold the hand-over back for about 1.05 s.
    co_await wait1;
    co_await wait1;
    co_await wait1;
    // Deactivating our own object stops this routine at its next wait; there is none, so
    // everything below still runs.
    if (!LastSubTask) object()->setActive(false);
    // The level is told even when LastSubTask has kept this object active.
    if (Level_Manager* lvl = level()) lvl->StepCompleted();
    if (LevelHost* host = LevelHost::Current()) host->ShowParticlesOnTaskCompletion(false);
}

SW_REGISTER(Step)

}  // namespace sw
