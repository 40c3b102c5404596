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
    completeCount = static_cast<int>(operation_Objects.size());
    if (isNoticetask)
        if (LevelHost* ui = Screens()) ui->ShowNotice(TaskNotice);
}

void MultipleObjectsAction::Start() {
    Invoke("DelayComplete", Delay);
    ThingsDoneStart();
}

void MultipleObjectsAction::DelayComplete() {
    isDelayComplete = true;
}

void MultipleObjectsAction::CheckCompletion(int id) {
    if (id < 0 || static_cast<size_t>(id) >= operation_Objects.size()) {
        log::Warn(object()->name + ": no target " + std::to_string(id) + " to count");
        return;
    }
    const auto i = static_cast<size_t>(id);
    Object* pointer = i < pointer_Objects.size() ? pointer_Objects[i].get() : nullptr;
    if (General_Manager::Instance) General_Manager::Instance->Vibrate();
    SpriteRenderer* picture = operation_Objects[i].get();
    if (IsActive && picture) picture->object()->setActive(true);
    if (isPointer && pointer) pointer->setActive(false);
    Ref<MultipleObjectsAction> self(this);
    auto counted = [self] {
        if (MultipleObjectsAction* m = self.get()) m->Task_Count();
    };
    if (isTransform && picture)
        Tweens::MoveLocal(picture->object(), Vec3{teagetpos.x, teagetpos.y, 0}, timeToFinishAnim)
            .onComplete(counted);
    if (isFade && picture)
        Tweens::Fade(picture, targetFadeValue, timeToFinishAnim).onComplete(counted);
    if (isVfxOnHit && vfxOnHit && pointer) {
        vfxOnHit->object()->localPosition = pointer->position();
        vfxOnHit->emissionEnabled = true;
        vfxOnHit->Play();
        Invoke("HideVfx", 1);
    }
    if (playSFX)
        if (LevelHost* host = LevelHost::Current()) host->PlayToolSfx(clipIndex, duration, loopSFX);
}

void MultipleObjectsAction::Task_Count() {
    if (++taskCompleted == completeCount) Invoke("SubStepCompleted", 0.5f);
}

void MultipleObjectsAction::SubStepCompleted() {
    if (completed_) return;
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
