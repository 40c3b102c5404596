// A tappable picture in the patient scene: a press on its collider answers the item quiz,
// makes the one-time choice, or (override) shows an object.
#pragma once

#include "platform/core/behaviour.h"

namespace sw {

class PressCorrectItem;
class SelectionPanel;

class Sprite_Click_Check : public Behaviour {
    SW_COMPONENT(Sprite_Click_Check)

  public:
    static void Describe(ClassBuilder<Sprite_Click_Check>& c);

    int id = 0;
    bool isPressCorrectItem = false;  // stored only
    Ref<PressCorrectItem> PressCorrectItemManager;
    bool isSelectionPanel = false;
    Ref<SelectionPanel> selectionManager;
    bool isOverride = false;
    Ref<Object> obj;

    void OnMouseDown() override;
};

}  // namespace sw
