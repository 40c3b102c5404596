/*
 * Routes a press to a single receiver, passing `id` as the answer or choice number where one is
 * needed. The press counts only while play is not halted and a collider lies under the pointer.
 */
#include "procedure/sprite_click_check.h"

#include "platform/core/input.h"
#include "platform/physics/physics2d.h"
#include "procedure/level_host.h"
#include "procedure/press_correct_item.h"
#include "procedure/selection_panel.h"

namespace sw {

void Sprite_Click_Check::Describe(ClassBuilder<Sprite_Click_Check>& c) {
    c.base<Behaviour>();
    c.field<&Sprite_Click_Check::id>("id");
    c.field<&Sprite_Click_Check::isPressCorrectItem>("isPressCorrectItem");
    c.field<&Sprite_Click_Check::PressCorrectItemManager>("PressCorrectItemManager");
    c.field<&Sprite_Click_Check::isSelectionPanel>("isSelectionPanel");
    c.field<&Sprite_Click_Check::selectionManager>("selectionManager");
    c.field<&Sprite_Click_Check::isOverride>("isOverride");
    c.field<&Sprite_Click_Check::obj>("obj");
}
SW_REGISTER(Sprite_Click_Check)

void Sprite_Click_Check::OnMouseDown() {
    // With no current host there is nothing to halt play, so the press goes through.
    if (LevelHost* host = LevelHost::Current(); host && host->IsGamePlayHalted()) return;
    const Vec3 at = Input::mouseWorldPosition();
    if (!Physics2D::OverlapPoint({at.x, at.y})) return;
    // The order is a priority: with both flags set, only the object is shown. A set flag whose
    // reference is empty uses up the press and does not fall through to the next receiver.
    if (isOverride) {
        if (obj) obj->setActive(true);
    } else if (isSelectionPanel) {
        if (selectionManager) selectionManager->SelectItem(id);
    } else if (PressCorrectItemManager) {
        PressCorrectItemManager->AnswerButtonPressed(id);
    }
}

}  // namespace sw
