/*
 * Fades a picture by changing the running opacity in `Alpha.a` and writing the whole colour back.
 * Update runs the shared input frame until a rubbed fade has little left; from then on FinishFrame
 * carries it to the end without the player. Both paths end in SubStepCompleted, whose isCompleted
 * flag stops Update and opens the report to the parent step.
 */
#include "procedure/sprite_fade.h"

#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/time/time.h"
#include "procedure/drag_input.h"
#include "procedure/finish_burst.h"
#include "procedure/level_host.h"
#include "procedure/step.h"

namespace sw {

void SpriteFade::Describe(ClassBuilder<SpriteFade>& c) {
    c.base<SubStep>();
    c.field<&SpriteFade::OperationObject>("OperationObject");
    c.field<&SpriteFade::fadeSpeed>("fadeSpeed");
    c.field<&SpriteFade::fade>("fade");
    c.field<&SpriteFade::isActivevateobjOnClick>("isActivevateobjOnClick");
    c.field<&SpriteFade::activeObjetOnClick>("activeObjetOnClick");
    c.field<&SpriteFade::showProgressBar>("showProgressBar");
    c.op<&SpriteFade::StartAfterDelay>("StartAfterDelay");
    c.op<&SpriteFade::CheckHH_Status>("CheckHH_Status");
}
SW_REGISTER(SpriteFade)

namespace {

void SetAll(const std::vector<Ref<Object>>& objects, bool active) {
    for (const Ref<Object>& o : objects)
        if (o) o->setActive(active);
}

}  // namespace

void SpriteFade::OnEnable() {
    LevelHost* ui = Screens();
    if (showProgressBar && ui) {
        ShowStepToolIcon(ui);
        // Reset before it is shown, so the bar does not appear with an earlier fill.
        ui->ResetProgressBar();
        ui->ShowStepProgress(true);
    }
    if (isNoticetask && ui) ui->ShowNotice(TaskNotice);
}

void SpriteFade::Start() {
    isDelayComplete = false;
    Invoke("StartAfterDelay", Delay);
    ThingsDoneStart();
    // The fade goes on from the picture's own opacity: one that starts at 0.5 and fades out is
    // already half way.
    if (OperationObject)
        Alpha = OperationObject->color;
    else
        log::Warn(object()->name + ": sprite fade without a picture");
}

void SpriteFade::OnDisable() {
    CancelInvoke("CheckHH_Status");
}

void SpriteFade::StartAfterDelay() {
    ShowHintHandAfterDelay();
}

void SpriteFade::CheckHH_Status() {
    RecheckHintHand(isCompleted);
}

void SpriteFade::ShowTapObjects(bool shown) {
    SetAll(activeObjetOnClick, shown);
}

void SpriteFade::Update() {
    // Nothing fades, by input or by itself, until the start delay is over.
    if (!isDelayComplete || isCompleted) return;
    if (finishing_) {
        FinishFrame();
        return;
    }
    RunInputFrame();
}

float SpriteFade::Progress() const {
    if (isCompleted) return 1;
    if (!started()) return 0;
    // Progress follows the direction: a fade-out at opacity 0.3 reports 0.7, a fade-in at 0.3
    // reports 0.3.
    return fade == Fade::In ? Alpha.a : 1 - Alpha.a;
}

// The last stretch of a rubbed fade runs by itself, then the patch sparkles.
void SpriteFade::FinishFrame() {
    float& a = Alpha.a;
    const float step = Time::deltaTime() * finishRate_;
    const bool in = fade == Fade::In;
    a = Clamp01(in ? a + step : a - step);
    if (OperationObject) OperationObject->color = Alpha;
    LevelHost* ui = showProgressBar ? Screens() : nullptr;
    if (ui) ui->FillProgressBar(in ? a : 1 - a);
    if (in ? a >= 0.99f : a <= 0.001f) {
        // Without a picture the burst plays at this sub-step's own object.
        const Object* picture = OperationObject ? OperationObject->object() : object();
        FinishBurst::Play(WorkPoint(picture->position()));
        SubStepCompleted();
    }
}

// A tap anywhere on the screen starts the fade, which runs as Auto from the next frame.
void SpriteFade::ClickFrame() {
    if (!Input::GetMouseButtonDown()) return;
    inputType = InputType::Auto;
    if (IsHelpHand) SetHintHandShown(false);
    if (isActivevateobjOnClick) SetAll(activeObjetOnClick, true);
}

void SpriteFade::PerformCoreOperation() {
    if (playSFX) PlaySfx();
    LevelHost* ui = showProgressBar ? Screens() : nullptr;
    float& a = Alpha.a;
    // At the default speed of 5 the opacity changes by 0.5 a second, so a full fade takes 2 s.
    const float step = Time::deltaTime() * fadeSpeed / 10;
    switch (fade) {
        case Fade::In:
            a += step;
            if (ui) ui->FillProgressBar(a);
            if (a >= 0.99f && !isCompleted) SubStepCompleted();
            break;
        case Fade::Out:
            a -= step;
            if (ui) ui->FillProgressBar(1 - a);
            if (a <= 0.001f && !isCompleted) SubStepCompleted();
            break;
        // The instant kinds reach their end value and complete in the first call.
        case Fade::InInstant:
            a = 1;
            if (!isCompleted) SubStepCompleted();
            break;
        case Fade::OutInstant:
            a = 0;
            if (!isCompleted) SubStepCompleted();
            break;
    }
    // This also runs after SubStepCompleted above, so the final opacity still reaches the picture.
    // The clamp takes back a last step that went past 0 or 1.
    a = Clamp01(a);
    if (OperationObject) OperationObject->color = Alpha;
    // Opacity still to go. A rubbed fade-in at 0.88 has 0.12 left, which is within 0.15, so
    // FinishFrame takes over at 0.12 / 0.25 = 0.48 a second.
    const float left = fade == Fade::In ? 1 - a : a;
    if (inputType == InputType::Drag && !isCompleted && (fade == Fade::In || fade == Fade::Out) &&
        left <= kNearlyDone) {
        finishing_ = true;
        finishRate_ = left / kFinishTime;
    }
    if (inputType == InputType::Drag)
        if (DragInput* t = tool()) t->PlayToolAnim();
}

void SpriteFade::PlaySfx() {
    if (LevelHost* host = LevelHost::Current()) host->PlayToolSfx(clipIndex, duration, loopSFX);
}

void SpriteFade::SubStepCompleted() {
    LevelHost* ui = Screens();
    // A looping sound does not end by itself, so the finished fade has to stop it.
    if (loopSFX && ui) ui->StopToolSfx();
    // Set ahead of the reports, so code that they reach already sees this fade as finished.
    isCompleted = true;
    SubStep::SubStepCompleted();
    Step* step = _parent.get();
    // Asked once, so the bar and the tool follow the same answer: with LastTask set both stay
    // until the final report, otherwise they go now.
    const bool final = IsFinalReport();
    if (showProgressBar && ui && (!LastTask || final)) ui->ShowStepProgress(false);
    // A sub-step that is not counted neither reports to the step nor sends the tool back.
    if (isCount) {
        if (inputType == InputType::Drag && (!LastTask || final))
            if (DragInput* t = tool()) t->MoveToolToStartPos();
        if (step) step->SubStepsCompleted();
    }
    if (isNoticetask && ui) ui->DisableNotice();
}

}  // namespace sw
