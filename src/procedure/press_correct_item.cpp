/*
 * Asks for the items in list order, with stepsCompleted as the index of the one being asked. Start
 * waits a second and has PresentFirstItem bring in the first item; from then on each right answer
 * in AnswerButtonPressed advances the index and calls Present for the next. The last right answer
 * completes the sub-step, and the step is told a second later through ReportToStep.
 */
#include "procedure/press_correct_item.h"

#include "platform/core/log.h"
#include "platform/time/tween.h"
#include "procedure/answer_flash.h"
#include "procedure/level_host.h"
#include "procedure/step.h"

namespace sw {

void PressCorrectItem::Describe(ClassBuilder<PressCorrectItem>& c) {
    c.base<SubStep>();
    c.field<&PressCorrectItem::itemsOnDisplay>("itemsOnDisplay");
    c.field<&PressCorrectItem::answer_indicator>("answer_indicator");
    c.field<&PressCorrectItem::stepsCompleted>("stepsCompleted");
    c.field<&PressCorrectItem::items_sliding>("items_sliding");
    c.field<&PressCorrectItem::targetPos>("targetPos");
    c.field<&PressCorrectItem::slideOutPos>("slideOutPos");
    c.op<&PressCorrectItem::AnswerButtonPressed>("AnswerButtonPressed");
    c.op<&PressCorrectItem::PresentFirstItem>("PresentFirstItem");
    c.op<&PressCorrectItem::ReportToStep>("ReportToStep");
}
SW_REGISTER(PressCorrectItem)

namespace {
constexpr float kEnlarged = 1.2f;
constexpr float kMove = 0.5f;
}  // namespace

void PressCorrectItem::Start() {
    totalItems = static_cast<int>(itemsOnDisplay.size());
    ThingsDoneStart();
    // stepsCompleted is a stored field, so this covers a start value at or past the end as well as
    // an empty list.
    if (stepsCompleted >= totalItems) {
        // Nothing to ask: waiting for answers that can never come would hold the level.
        log::Warn(object()->name + ": quiz with no items to ask; it completes at once");
        SubStepCompleted();
        return;
    }
    Invoke("PresentFirstItem", 1);
}

void PressCorrectItem::PresentFirstItem() {
    Present(items_sliding ? 0 : stepsCompleted, 0);
}

void PressCorrectItem::Present(int index, float delay) {
    // The index is not checked here, so the caller must pass one inside itemsOnDisplay.
    Object* item = itemsOnDisplay[static_cast<size_t>(index)].item_Sprite.get();
    if (!item) {
        // An entry without an object has no tween to wait for, so it counts as shown at once.
        itemShown = true;
        return;
    }
    Ref<PressCorrectItem> self(this);
    auto shown = [self] {
        if (PressCorrectItem* q = self.get()) q->itemShown = true;
    };
    if (items_sliding) {
        // The item keeps its own z; only x and y come from targetPos.
        Tweens::MoveLocal(item, Vec3{targetPos.x, targetPos.y, item->localPosition.z}, kMove)
            .setDelay(delay)
            .onComplete(shown);
    } else {
        prev_item = current_item;
        current_item.reset(item);
        Tweens::Scale(item, kEnlarged, kMove).setDelay(delay).onComplete(shown);
    }
}

void PressCorrectItem::AnswerButtonPressed(int i) {
    // Before Start has run totalItems is 0, so early taps are dropped here, as are taps after the
    // last answer.
    if (stepsCompleted >= totalItems) return;
    // Taken before the index advances, so it still means the answered item afterwards. With item 1
    // asked, a right answer makes stepsCompleted 2, yet asked remains item 1 while Present gets 2.
    const ItemsOnDisplay& asked = itemsOnDisplay[static_cast<size_t>(stepsCompleted)];
    if (i == asked.item_Id) {
        ++stepsCompleted;
        itemShown = false;
        FlashAnswer(answer_indicator.get(), true);
        Object* answered = asked.item_Sprite.get();
        if (stepsCompleted >= totalItems) {
            SubStepCompleted();
        } else if (items_sliding) {
            if (answered)
                Tweens::MoveLocal(
                    answered, Vec3{slideOutPos.x, slideOutPos.y, answered->localPosition.z}, kMove)
                    .setDelay(0.15f);
            // The two slides overlap: the answered item leaves from 0.15 to 0.65 seconds, and the
            // next one arrives from 0.5 to 1.0.
            Present(stepsCompleted, 0.5f);
        } else {
            Present(stepsCompleted, 0);
            if (answered) Tweens::Scale(answered, 1.0f, kMove);
        }
    } else {
        // A wrong answer leaves stepsCompleted alone, so the same item stays asked and the player
        // can try again.
        FlashAnswer(answer_indicator.get(), false);
    }
    if (LevelHost* host = Screens()) host->PlayButtonClickSound();
}

void PressCorrectItem::SubStepCompleted() {
    SubStep::SubStepCompleted();
    Invoke("ReportToStep", 1);
}

void PressCorrectItem::ReportToStep() {
    if (Step* step = _parent.get()) step->SubStepsCompleted();
}

}  // namespace sw
