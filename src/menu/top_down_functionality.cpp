/*
 * Each press sends the panel the other way between its start height and the marker's. Start has to
 * record startpos before the first press. IsPanelActive flips when a move begins, not when it
 * ends, so a press during the slide already asks for the opposite direction.
 */
#include "menu/top_down_functionality.h"

#include "platform/core/fields.h"
#include "platform/time/tween.h"

namespace sw {

void TopDownFunctionality::Describe(ClassBuilder<TopDownFunctionality>& c) {
    c.base<Behaviour>();
    c.field<&TopDownFunctionality::TopPanel>("TopPanel");
    c.field<&TopDownFunctionality::DownPos>("DownPos");
    c.field<&TopDownFunctionality::IsPanelActive>("IsPanelActive");
    c.op<&TopDownFunctionality::TopDownPanleDown>("TopDownPanleDown");
}

void TopDownFunctionality::Start() {
    if (TopPanel) startpos = TopPanel->position();
}

void TopDownFunctionality::TopDownPanleDown() {
    if (!TopPanel) return;
    if (IsPanelActive) {
        Tweens::MoveLocalY(TopPanel.get(), startpos.y, kMoveTime);
        IsPanelActive = false;
    } else if (DownPos) {
        Tweens::MoveLocalY(TopPanel.get(), DownPos->position().y, kMoveTime);
        IsPanelActive = true;
    }
}

SW_REGISTER(TopDownFunctionality)

}  // namespace sw
