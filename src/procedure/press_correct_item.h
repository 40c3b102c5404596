// The item quiz: items are presented one after another and for each the player taps the
// matching answer; the indicator flashes green for a right answer and red for a wrong one.
// Items either slide in and out or are enlarged in place.
#pragma once

#include <vector>

#include "platform/core/fields.h"
#include "platform/draw/render.h"
#include "procedure/sub_step.h"

namespace sw {

struct ItemsOnDisplay {
    Ref<Object> item_Sprite;  // the presented item
    int item_Id = 0;          // the answer that matches it

    static void Describe(RecordBuilder<ItemsOnDisplay>& r) {
        r.field<&ItemsOnDisplay::item_Sprite>("item_Sprite");
        r.field<&ItemsOnDisplay::item_Id>("item_Id");
    }
};

class PressCorrectItem : public SubStep {
    SW_COMPONENT(PressCorrectItem)

  public:
    static void Describe(ClassBuilder<PressCorrectItem>& c);

    std::vector<ItemsOnDisplay> itemsOnDisplay;
    Ref<SpriteRenderer> answer_indicator;
    int totalItems = 0;      // runtime
    int stepsCompleted = 0;  // the item being asked
    bool items_sliding = false;
    Vec2 targetPos{};
    Vec2 slideOutPos{};
    Ref<Object> current_item, prev_item;  // runtime, enlarging mode

    // The asked item has arrived and waits for its answer.
    bool itemShown = false;

    void AnswerButtonPressed(int i);
    void SubStepCompleted() override;

    void Start() override;

  private:
    void PresentFirstItem();
    void ReportToStep();
    void Present(int index, float delay);
};

}  // namespace sw
