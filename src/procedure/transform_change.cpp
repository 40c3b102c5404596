/*
 * Eases one object through a list of poses, closing a share of the remaining gap on each working
 * frame. AutoFrame and RubFrame both lead to PerformCoreOperation, which moves the enabled
 * channels, lets NextTarget pick the following pose and measures progress with WalkLeft. The work
 * ends by the timer in AutoFrame, by an arrival in ChannelReached or by the early pop in Finish;
 * each tests substepCompleted before SubStepCompleted runs, so one frame does not complete it
 * twice. index, the arrival flags and startMaxVal carry the walk from frame to frame.
 */
#include "procedure/transform_change.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/time/time.h"
#include "procedure/drag_input.h"
#include "procedure/finish_burst.h"
#include "procedure/level_host.h"
#include "procedure/step.h"

namespace sw {

void MyTransform::Describe(RecordBuilder<MyTransform>& r) {
    r.field<&MyTransform::position>("position");
    r.field<&MyTransform::rotation>("rotation");
    r.field<&MyTransform::scale>("scale");
}

void TransformChange::Describe(ClassBuilder<TransformChange>& c) {
    c.base<SubStep>();
    c.field<&TransformChange::OperationObject>("OperationObject");
    c.field<&TransformChange::_anim>("_anim");
    c.field<&TransformChange::Speed>("Speed");
    c.field<&TransformChange::Transforms>("Transforms");
    c.field<&TransformChange::isPositionChange>("isPositionChange");
    c.field<&TransformChange::isRotationChange>("isRotationChange");
    c.field<&TransformChange::isScaleChange>("isScaleChange");
    c.field<&TransformChange::activeObjetOnClick>("activeObjetOnClick");
    c.field<&TransformChange::showProgressBar>("showProgressBar");
    c.field<&TransformChange::indexNo>("indexNo");
    // Invoke and CancelInvoke find these methods by the registered string, so a rename has to
    // change the string here and at the call.
    c.op<&TransformChange::StartAfterDelay>("StartAfterDelay");
    c.op<&TransformChange::CheckHH_Status>("CheckHH_Status");
    c.op<&TransformChange::NoteEachTransForm>("NoteEachTransForm");
}
SW_REGISTER(TransformChange)

namespace {

float Distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}

}  // namespace

void TransformChange::OnEnable() {
    LevelHost* ui = Screens();
    if (showProgressBar && ui) {
        // With startMaxVal at 0, the next PerformCoreOperation takes the walk still left at that
        // moment as the full length of the bar.
        posDiff = rotDiff = scaleDiff = startMaxVal = 0;
        ui->ResetProgressBar();
        ui->ShowStepProgress(true);
        ShowStepToolIcon(ui);
    }
    if (isNoticetask && ui) ui->ShowNotice(TaskNotice);
}

void TransformChange::Start() {
    timer = TimeToComplete;
    // Update does nothing while this is false, so no input moves the object during the opening
    // delay.
    isDelayComplete = false;
    isClicked = false;
    ThingsDoneStart();
    Invoke("StartAfterDelay", Delay);
}

void TransformChange::OnDisable() {
    CancelInvoke("CheckHH_Status");
}

void TransformChange::StartAfterDelay() {
    ShowHintHandAfterDelay();
}

void TransformChange::CheckHH_Status() {
    RecheckHintHand(isCompleted);
}

void TransformChange::ShowTapObjects(bool shown) {
    if (activeObjetOnClick) activeObjetOnClick->setActive(shown);
}

void TransformChange::Update() {
    if (!isDelayComplete || isCompleted) return;
    RunInputFrame();
}

// Auto runs complete by the timer alone, whether or not the object got there.
void TransformChange::AutoFrame() {
    timer -= Time::deltaTime();
    // The frame that uses up the timer completes without moving: with 2 s to run and frames of 0.5
    // s, the object moves on three frames and the fourth ends the work.
    if (timer <= 0 && !substepCompleted) {
        SubStepCompleted();
        return;
    }
    PerformCoreOperation();
    if (playSFX) PlaySfx();
}

void TransformChange::RubFrame() {
    PerformCoreOperation();
    // The hint hand goes away on the first rub; Start clears isClicked to arm this again.
    if (!isClicked) {
        SetHintHandShown(false);
        isClicked = true;
    }
    if (playSFX) PlaySfx();
}

void TransformChange::TapAccepted() {
    if (playSFX) PlaySfx();
}

// Called once for each channel within tolerance of its target, so on the last target a single
// enabled channel is enough to complete player-driven work. On earlier targets it does nothing and
// the arrival flags decide.
void TransformChange::ChannelReached() {
    const bool byPlayer = inputType == InputType::Drag || inputType == InputType::MClick;
    if (byPlayer && index >= static_cast<int>(Transforms.size()) - 1 && !substepCompleted)
        SubStepCompleted();
}

void TransformChange::PerformCoreOperation() {
    Object* o = OperationObject.get();
    if (!o || Transforms.empty()) {
        // This runs on every working frame, so the flag limits the warning to one per component.
        if (!warnedEmpty_)
            log::Warn(object()->name + ": transform change without an object or targets");
        warnedEmpty_ = true;
        return;
    }
    // index is a public field and may be out of range; the empty list was turned away above, so
    // the upper bound is at least 0.
    index = std::clamp(index, 0, static_cast<int>(Transforms.size()) - 1);
    const MyTransform& t = Transforms[static_cast<size_t>(index)];
    // Speed 3 at a 0.02 s frame gives k = 0.06, so a gap of 10 shrinks to 9.4, then 8.836. The
    // clamp stops a long frame from overshooting: k = 1 lands exactly on the target.
    const float k = Clamp01(Speed * Time::deltaTime());

    if (isPositionChange) {
        Vec3 p = o->localPosition;
        Vec2 now{p.x + (t.position.x - p.x) * k, p.y + (t.position.y - p.y) * k};
        o->localPosition = {now.x, now.y, 0};
        posDiff = Distance(now, t.position);
        // Easing by a share closes in without quite arriving, hence the tolerance. A gap of 10 at
        // k = 0.06 takes 112 frames to fall to 0.01.
        if (posDiff <= 0.01f) {
            pos = true;
            ChannelReached();
        }
    }
    if (isRotationChange) {
        const Quat target = Quat::FromEuler(t.rotation);
        const Quat now = Quat::Nlerp(o->localRotation(), target, k);
        o->localEulerAngles = now.ToEuler();
        rotDiff = Quat::Angle(now, target);
        if (rotDiff <= 1) {
            rot = true;
            ChannelReached();
        }
    }
    if (isScaleChange) {
        Vec3 s = o->localScale;
        Vec2 now{s.x + (t.scale.x - s.x) * k, s.y + (t.scale.y - s.y) * k};
        o->localScale = {now.x, now.y, 0};
        scaleDiff = Distance(now, t.scale);
        if (scaleDiff <= 0.01f) {
            scal = true;
            ChannelReached();
        }
    }
    // The flags stay set until all enabled channels have arrived, so a fast channel waits for a
    // slow one. A disabled channel compares false with false and holds nothing up.
    if (pos == isPositionChange && rot == isRotationChange && scal == isScaleChange) {
        pos = rot = scal = false;
        NextTarget();
    }
    total = WalkLeft();
    // Captured once as the length of the walk. With 200 at the start and 50 left, progress is 1 -
    // 50 / 200 = 0.75.
    if (startMaxVal == 0) startMaxVal = total;
    // A range of 0 (already at the first target) reads as done.
    progress_ = std::max(progress_, startMaxVal > 0 ? Clamp01(1 - total / startMaxVal) : 1.0f);
    // substepCompleted is tested again because ChannelReached may have completed the work earlier
    // in this same call.
    if (inputType == InputType::Drag && _anim == AnimType::Once && !substepCompleted &&
        progress_ >= kNearlyDone)
        Finish();
    if (showProgressBar && !substepCompleted) UpdateProgressBar();
}

// Needs a live OperationObject and an index within Transforms; PerformCoreOperation checks both
// before calling. For Once, an object at x = 0 with targets at 10 and 25 has 10 + 15 = 25 left.
// Yoyo and Repeat have no end, so they count the current leg alone.
float TransformChange::WalkLeft() const {
    const Object* o = OperationObject.get();
    const size_t from = static_cast<size_t>(index);
    const size_t to = _anim == AnimType::Once ? Transforms.size() : from + 1;
    float posLeft = 0, rotLeft = 0, scaleLeft = 0;
    Vec2 p{o->localPosition.x, o->localPosition.y};
    Quat r = o->localRotation();
    Vec2 sc{o->localScale.x, o->localScale.y};
    for (size_t i = from; i < to; ++i) {
        const MyTransform& t = Transforms[i];
        const Quat tr = Quat::FromEuler(t.rotation);
        posLeft += Distance(p, t.position);
        rotLeft += Quat::Angle(r, tr);
        scaleLeft += Distance(sc, t.scale);
        p = t.position;
        r = tr;
        sc = t.scale;
    }
    float left = 0;
    // Distances and angles are compared as plain numbers: 3 units of travel beside a turn of 90
    // gives 90, and the turn then drives the progress.
    if (isPositionChange) left = std::max(left, posLeft);
    if (isRotationChange) left = std::max(left, rotLeft);
    if (isScaleChange) left = std::max(left, scaleLeft);
    return left;
}

// The last stretch of a pull: the object pops to its last pose and the work is done.
void TransformChange::Finish() {
    Object* o = OperationObject.get();
    const MyTransform& t = Transforms.back();
    if (isPositionChange) o->localPosition = {t.position.x, t.position.y, 0};
    if (isRotationChange) o->localEulerAngles = t.rotation;
    if (isScaleChange) o->localScale = {t.scale.x, t.scale.y, 0};
    index = static_cast<int>(Transforms.size()) - 1;
    progress_ = 1;
    if (showProgressBar)
        if (LevelHost* ui = Screens()) ui->FillProgressBar(1);
    // The pop shows where the tool holds the work (the tweezers' tip on the splinter).
    Vec3 at = o->position();
    // A child of the tool tagged "ToolHit" sets the spot, the last one if several match; with no
    // tool or no such child the burst plays at the object.
    if (const DragInput* t = tool())
        for (const Object* part : t->object()->children())
            if (part->tag == "ToolHit") at = part->position();
    FinishBurst::Play(at);
    SubStepCompleted();
}

// Once stays on the last target and Repeat wraps to 0. Yoyo spends an extra pass on each end
// because turning round keeps the index: three targets, starting at 0 with isAnimForward false,
// give 0, 0, 1, 2, 2, 1, 0, 0.
void TransformChange::NextTarget() {
    const int last = static_cast<int>(Transforms.size()) - 1;
    switch (_anim) {
        case AnimType::Once:
            index = std::min(index + 1, last);
            break;
        case AnimType::Repeat:
            index = index + 1 > last ? 0 : index + 1;
            break;
        case AnimType::Yoyo:
            if (isAnimForward) {
                if (++index > last) {
                    index = last;
                    isAnimForward = false;
                }
            } else if (--index < 0) {
                index = 0;
                isAnimForward = true;
            }
            break;
    }
}

void TransformChange::UpdateProgressBar() {
    LevelHost* ui = Screens();
    if (!ui) return;
    ui->ShowStepProgress(true);
    ShowStepToolIcon(ui);
    // The bar measures the whole walk and never goes back.
    ui->FillProgressBar(progress_);
}

void TransformChange::PlaySfx() {
    LevelHost* sounds = LevelHost::Current();
    if (!sounds) return;
    // A looping sound is requested on every call, while a single one plays once and oneshot then
    // blocks it.
    if (loopSFX) {
        sounds->PlayToolSfx(clipIndex, duration, true);
    } else if (!oneshot) {
        oneshot = true;
        sounds->PlayToolSfx(clipIndex, duration, false);
    }
}

void TransformChange::SubStepCompleted() {
    LevelHost* ui = Screens();
    if (loopSFX && ui) ui->StopToolSfx();
    SubStep::SubStepCompleted();
    Step* step = _parent.get();
    // The bar stays up after a last task unless this is the final report.
    if (showProgressBar && ui && (!LastTask || IsFinalReport())) ui->ShowStepProgress(false);
    if (isCount && step) step->SubStepsCompleted();
    isCompleted = true;
    SetHintHandShown(false);
    if (isNoticetask && ui) ui->DisableNotice();
}

void TransformChange::NoteEachTransForm() {
    if (indexNo < 0) return;
    // Growing the list fills any gap with default poses: indexNo 4 on a list of two makes five
    // entries, with 2 and 3 at zero position and rotation and scale 1.
    if (static_cast<size_t>(indexNo) >= Transforms.size())
        Transforms.resize(static_cast<size_t>(indexNo) + 1);
    Object* o = object();
    Vec3 e = o->eulerAngles();
    auto wrap = [](float d) {
        // fmod keeps the sign of its input, so negative angles need a full turn added: -90 becomes
        // 270, and 450 becomes 90.
        float r = std::fmod(d, 360.0f);
        return r < 0 ? r + 360.0f : r;
    };
    MyTransform& t = Transforms[static_cast<size_t>(indexNo)];
    t.position = {o->localPosition.x, o->localPosition.y};
    t.rotation = {wrap(e.x), wrap(e.y), wrap(e.z)};
    t.scale = {o->localScale.x, o->localScale.y};
}

}  // namespace sw
