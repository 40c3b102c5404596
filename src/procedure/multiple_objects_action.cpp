/*
 * Gathers hits on numbered targets into one completion. CheckCompletion marks the target and
 * starts its tweens, each tween's end goes to EffectEnded, and the last one for that target calls
 * Task_Count. When the count reaches completeCount, SubStepCompleted follows half a second later.
 * hit_ and effectsRunning_ run parallel to operation_Objects, and Track must have sized them
 * before they are indexed.
 */
#include "procedure/multiple_objects_action.h"

#include "platform/core/log.h"
#include "platform/time/tween.h"
#include "procedure/drag_input.h"
#include "procedure/input_thro_col.h"
#include "procedure/level_host.h"
#include "procedure/step.h"
#include "state/general_manager.h"

namespace sw {

void MultipleObjectsAction::Describe(ClassBuilder<MultipleObjectsAction>& c) {
    c.base<SubStep>();
    c.field<&MultipleObjectsAction::actionType>("actionType");
    c.field<&MultipleObjectsAction::teagetpos>("teagetpos");
    c.field<&MultipleObjectsAction::operation_Objects>("operation_Objects");
    c.field<&MultipleObjectsAction::isPointer>("isPointer");
    c.field<&MultipleObjectsAction::IsActive>("IsActive");
    c.field<&MultipleObjectsAction::pointer_Objects>("pointer_Objects");
    c.field<&MultipleObjectsAction::isTransform>("isTransform");
    c.field<&MultipleObjectsAction::isFade>("isFade");
    c.field<&MultipleObjectsAction::targetFadeValue>("targetFadeValue");
    c.field<&MultipleObjectsAction::timeToFinishAnim>("timeToFinishAnim");
    c.op<&MultipleObjectsAction::Task_Count>("Task_Count");
    c.op<&MultipleObjectsAction::SubStepCompleted>("SubStepCompleted");
    c.op<&MultipleObjectsAction::DelayComplete>("DelayComplete");
}
SW_REGISTER(MultipleObjectsAction)

void MultipleObjectsAction::OnEnable() {
    // Start compares this count with zero to complete an empty counter, so it has to be filled in
    // beforehand.
    completeCount = static_cast<int>(operation_Objects.size());
    Track();
    if (isNoticetask)
        if (LevelHost* ui = Screens()) ui->ShowNotice(TaskNotice);
}

void MultipleObjectsAction::Start() {
    Invoke("DelayComplete", Delay);
    ThingsDoneStart();
    if (completeCount == 0) SubStepCompleted();
}

void MultipleObjectsAction::DelayComplete() {
    isDelayComplete = true;
}

void MultipleObjectsAction::CheckCompletion(int id) {
    // The negative test comes first because a negative id cast to size_t would turn into a huge
    // number.
    if (id < 0 || static_cast<size_t>(id) >= operation_Objects.size()) {
        log::Warn(object()->name + ": no target " + std::to_string(id) + " to count");
        return;
    }
    const auto i = static_cast<size_t>(id);
    Track();
    // A repeated hit ends here, before the vibration, the tweens and the sound.
    if (hit_[i]) return;
    hit_[i] = true;
    // pointer_Objects may be shorter than the target list; a target without a pointer still plays
    // its own effects.
    Object* pointer = i < pointer_Objects.size() ? pointer_Objects[i].get() : nullptr;
    if (General_Manager::Instance) General_Manager::Instance->Vibrate();
    SpriteRenderer* picture = operation_Objects[i].get();
    if (IsActive && picture) picture->object()->setActive(true);
    if (isPointer && pointer) pointer->setActive(false);
    // The tweens may outlast this component, so their callbacks hold a Ref and check it instead of
    // capturing this.
    Ref<MultipleObjectsAction> self(this);
    auto ended = [self, i] {
        if (MultipleObjectsAction* m = self.get()) m->EffectEnded(i);
    };
    const bool moves = isTransform && picture, fades = isFade && picture;
    // Set before the tweens start, so a callback finds the right number. A target that moves and
    // fades starts at 2: the first end leaves 1, the second reaches 0 and counts it once.
    effectsRunning_[i] = (moves ? 1 : 0) + (fades ? 1 : 0);
    if (moves)
        Tweens::MoveLocal(picture->object(), Vec3{teagetpos.x, teagetpos.y, 0}, timeToFinishAnim)
            .onComplete(ended);
    if (fades) Tweens::Fade(picture, targetFadeValue, timeToFinishAnim).onComplete(ended);
    if (isVfxOnHit && vfxOnHit && pointer) {
        vfxOnHit->object()->localPosition = pointer->position();
        vfxOnHit->emissionEnabled = true;
        vfxOnHit->Play();
        Invoke("HideVfx", 1);
    }
    if (playSFX)
        if (LevelHost* host = LevelHost::Current()) host->PlayToolSfx(clipIndex, duration, loopSFX);
}

void MultipleObjectsAction::Track() {
    // Sized once: a hit may come before the counter's first enable, and re-enabling it
    // forgets nothing.
    if (hit_.size() == operation_Objects.size()) return;
    hit_.resize(operation_Objects.size(), false);
    effectsRunning_.resize(operation_Objects.size(), 0);
}

void MultipleObjectsAction::EffectEnded(size_t target) {
    if (target < effectsRunning_.size() && --effectsRunning_[target] == 0) Task_Count();
}

void MultipleObjectsAction::Task_Count() {
    // The test is for equality, so a count beyond the total does not schedule completion again.
    if (++taskCompleted == completeCount) Invoke("SubStepCompleted", 0.5f);
}

void MultipleObjectsAction::SubStepCompleted() {
    if (completed_) return;
    // Set before the step is told, so a call that comes back in while the step reacts returns at
    // the guard.
    completed_ = true;
    if (Step* step = _parent.get()) step->SubStepsCompleted();
    SubStep::SubStepCompleted();
    if (inputType == InputType::Drag) {
        if (DragInput* t = tool()) t->MoveToolToStartPos();
    }
    if (isNoticetask)
        if (LevelHost* ui = Screens()) ui->DisableNotice();
}

}  // namespace sw
