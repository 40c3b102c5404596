/*
 * Scales a department button and its head over a quarter of a second when the button's collider
 * enters or leaves the zone; both events go through Pose with their own target sizes.
 */
#include "menu/ui_scaler_on_trigger.h"

#include "platform/core/fields.h"
#include "platform/time/tween.h"

namespace sw {

void UIScaler_OnTrigger::Describe(ClassBuilder<UIScaler_OnTrigger>& c) {
    c.base<Behaviour>();
    c.field<&UIScaler_OnTrigger::Item_List>("Item_List");
    c.field<&UIScaler_OnTrigger::Mode_Button>("Mode_Button");
}
SW_REGISTER(UIScaler_OnTrigger)

namespace {
constexpr float kPoseTime = 0.25f;
}  // namespace

void UIScaler_OnTrigger::OnTriggerEnter2D(Collider2D* other) {
    Pose(other, 1.1f, 1);
}

void UIScaler_OnTrigger::OnTriggerExit2D(Collider2D* other) {
    Pose(other, 0.8f, 0);
}

// The button is found by matching the collider's object against Item_List, and the same index
// picks its head, so both lists must keep the same order. A collider not listed changes nothing; a
// missing head still lets the button scale.
void UIScaler_OnTrigger::Pose(Collider2D* other, float scale, float headY) {
    if (!other) return;
    for (size_t i = 0; i < Item_List.size(); ++i) {
        Object* item = Item_List[i].get();
        if (!item || item != other->object()) continue;
        // A button passing through quickly: the newest pose replaces the one still running.
        Tweens::Kill(item);
        Tweens::Scale(item, scale, kPoseTime);
        if (i < Mode_Button.size() && Mode_Button[i] && Mode_Button[i]->buttonHead) {
            Object* head = Mode_Button[i]->buttonHead.get();
            Tweens::Kill(head);
            Tweens::ScaleY(head, headY, kPoseTime);
        }
        return;
    }
}

}  // namespace sw
