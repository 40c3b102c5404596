/*
 * Holds what the sub-step kinds share: object lists switched at start and completion, the hint
 * hand, and one input rule. A kind calls `RunInputFrame` each frame, which turns the input type
 * into calls to the virtual hooks, and these lead by default to `PerformCoreOperation`.
 * `substepCompleted` records the end of the work, but the parent's count changes only when the
 * kind reports. Delayed calls go by operation name.
 */
#include "procedure/sub_step.h"

#include "platform/core/fields.h"
#include "platform/core/input.h"
#include "platform/time/time.h"
#include "procedure/drag_input.h"
#include "procedure/helping_hand.h"
#include "procedure/input_thro_col.h"
#include "procedure/level_host.h"
#include "procedure/level_manager.h"
#include "procedure/multiple_objects_action.h"
#include "procedure/step.h"
#include "state/general_manager.h"

namespace sw {

void SubStep::Describe(ClassBuilder<SubStep>& c) {
    c.base<Behaviour>();
    c.field<&SubStep::Delay>("Delay");
    c.field<&SubStep::DelayToActivateSubStep>("DelayToActivateSubStep");
    c.field<&SubStep::TimeToComplete>("TimeToComplete");
    c.field<&SubStep::CanActivateObjectOnStart>("CanActivateObjectOnStart");
    c.field<&SubStep::ObjectToActivate_OnStart>("ObjectToActivate_OnStart");
    c.field<&SubStep::CanActivateObjectOnComplete>("CanActivateObjectOnComplete");
    c.field<&SubStep::ObjectToActivate>("ObjectToActivate");
    c.field<&SubStep::CanDisableObjectOnStart>("CanDisableObjectOnStart");
    c.field<&SubStep::ObjectToDisable>("ObjectToDisable");
    c.field<&SubStep::CanDisableObjectOnComplete>("CanDisableObjectOnComplete");
    c.field<&SubStep::ObjectToDisable_onComplete>("ObjectToDisable_onComplete");
    c.field<&SubStep::_parent>("_parent");
    c.field<&SubStep::IsHelpHand>("IsHelpHand");
    c.field<&SubStep::changeScale>("changeScale");
    c.field<&SubStep::FromPos>("FromPos");
    c.field<&SubStep::ToPos>("ToPos");
    c.field<&SubStep::playSFX>("playSFX");
    c.field<&SubStep::loopSFX>("loopSFX");
    c.field<&SubStep::clipIndex>("clipIndex");
    c.field<&SubStep::duration>("duration");
    c.field<&SubStep::inputType>("inputType");
    c.field<&SubStep::dragInput>("dragInput");
    c.field<&SubStep::dragColInput>("dragColInput");
    c.field<&SubStep::multipleClickTime>("multipleClickTime");
    c.field<&SubStep::isCount>("isCount");
    c.field<&SubStep::LastTask>("LastTask");
    c.field<&SubStep::isVfxOnHit>("isVfxOnHit");
    c.field<&SubStep::vfxOnHit>("vfxOnHit");
    c.field<&SubStep::MultiObjAction>("MultiObjAction");
    c.field<&SubStep::isNoticetask>("isNoticetask");
    c.field<&SubStep::TaskNotice>("TaskNotice");
    c.field<&SubStep::LastStep>("LastStep");
    // `HideVfx` and `ClickPressed` are also invoked by these names after a delay, so a rename must
    // change the string in both places.
    c.op<&SubStep::DisableEventSystem>("DisableEventSystem");
    c.op<&SubStep::HideVfx>("HideVfx");
    c.op<&SubStep::ClickPressed>("ClickPressed");
}

namespace {
void SetAll(const std::vector<Ref<Object>>& objects, bool active) {
    for (const Ref<Object>& o : objects)
        if (o) o->setActive(active);
}
}  // namespace

// Disabling comes first, so an object in both start lists ends up active. `SubStepCompleted` works
// the other way round: an object in both of its lists ends up inactive.
void SubStep::ThingsDoneStart() {
    if (CanDisableObjectOnStart) SetAll(ObjectToDisable, false);
    if (CanActivateObjectOnStart) SetAll(ObjectToActivate_OnStart, true);
    if (LastStep) DisableEventSystem();
}

void SubStep::SubStepCompleted() {
    if (General_Manager::Instance) General_Manager::Instance->CancelHaptics();
    substepCompleted = true;
    if (CanActivateObjectOnComplete) SetAll(ObjectToActivate, true);
    if (CanDisableObjectOnComplete) SetAll(ObjectToDisable_onComplete, false);
}

void SubStep::DisableEventSystem() {
    if (LevelHost* host = LevelHost::Current()) host->DisableEventSystem();
}

// Moves the one shared effect to the target, so a new hit takes it away from the last. Emission is
// switched back on each time because `HideVfx` turns it off a second later.
void SubStep::ShowParticleEff(Object* target) {
    if (!vfxOnHit || !target) return;
    vfxOnHit->object()->setPosition(target->position());
    vfxOnHit->emissionEnabled = true;
    vfxOnHit->Play();
    Invoke("HideVfx", 1);
}

void SubStep::HideVfx() {
    if (vfxOnHit && vfxOnHit->emissionEnabled) vfxOnHit->emissionEnabled = false;
}

SW_REGISTER(SubStep)

LevelHost* SubStep::Screens() {
    return LevelHost::Current();
}

void SubStep::SetHintHandShown(bool shown) {
    if (LevelHost* host = LevelHost::Current()) host->SetHintHandShown(shown);
}

void SubStep::ShowStepToolIcon(LevelHost* ui) {
    Level_Manager* lvl = ui ? ui->CurrentLevel() : nullptr;
    if (lvl) ui->ShowStepToolIcon(lvl->GetCurrentTaskIcon());
}

// Ask before reporting: with three sub-steps and two reports counted, 2 + 1 equals 3 and this is
// true. After the report it would be false. Without a parent it is false.
bool SubStep::IsFinalReport() const {
    const Step* step = _parent.get();
    return step && step->substepcompleted + 1 == static_cast<int>(step->_subSteps.size());
}

void SubStep::ShowHintHandAfterDelay() {
    isDelayComplete = true;
    if (!IsHelpHand) return;
    if (LevelHost* host = LevelHost::Current())
        host->ActiveHelpingHand({FromPos.x, FromPos.y}, {ToPos.x, ToPos.y}, changeScale);
    InvokeRepeating("CheckHH_Status", 4, 4);
}

// Clearing `isClicked` lets the next accepted tap hide the hand again. Once the work is completed
// the hand stays as it is.
void SubStep::RecheckHintHand(bool completed) {
    if (isClicked && !completed) {
        SetHintHandShown(true);
        isClicked = false;
    }
}

// A set relay is used even if it has no tool; `dragInput` is not a second choice then, so callers
// must allow for null.
DragInput* SubStep::tool() const {
    return dragColInput ? dragColInput->Draginput.get() : dragInput.get();
}

bool SubStep::rubbing() const {
    return dragColInput ? dragColInput->IsDrag : (dragInput && dragInput->isDragging);
}

Vec3 SubStep::WorkPoint(Vec3 fallback) const {
    return dragColInput ? dragColInput->object()->position() : fallback;
}

void SubStep::ClickPressed() {
    isMClickPressed = false;
    ShowTapObjects(false);
}

void SubStep::RunInputFrame() {
    General_Manager* general = General_Manager::Instance;
    switch (inputType) {
        case InputType::Auto:
            if (!stepStarted) {
                stepStarted = true;
                if (general) general->Vibrate();
            }
            AutoFrame();
            break;
        case InputType::Click:
            // The default hook only changes the type to Auto, so the work starts on the next
            // frame.
            ClickFrame();
            break;
        case InputType::Drag:
            if (dragInput && dragInput->isDragging && !substepCompleted && general)
                general->VibrateContinuously();
            if (rubbing()) {
                // The tool's effect (spray mist, water) shows while it works, whatever it
                // touches; the tool hides it on release and when it leaves the target.
                if (DragInput* t = tool(); t && Input::GetMouseButton(0))
                    t->SetParticlesShown(true);
                RubFrame();
            }
            break;
        case InputType::MClick:
            if (Input::GetMouseButtonDown()) {
                const float now = Time::unscaledTime();
                // Only accepted taps move the time forward. With a delay of 1, taps at 10.0, 10.6
                // and 11.2 s are taken, refused and taken, the last being 1.2 s after the first. A
                // refused tap also ends this frame before any work.
                if (now - m_LastPressTime < m_PressDelay) return;
                m_LastPressTime = now;
                if (general) general->Vibrate();
                isMClickPressed = true;
                Invoke("ClickPressed", multipleClickTime);
                ShowTapObjects(true);
                // The hand is hidden on the first tap only, until `RecheckHintHand` clears the
                // flag.
                if (!isClicked) {
                    SetHintHandShown(false);
                    isClicked = true;
                }
                TapAccepted();
            }
            // Outside the tap branch, so work goes on every frame of the burst, starting with the
            // frame of the tap itself.
            if (isMClickPressed) PerformCoreOperation();
            break;
    }
}

}  // namespace sw
