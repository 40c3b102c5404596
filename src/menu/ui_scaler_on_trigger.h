// The centre zone of the department strip: a department button that scrolls into it grows and
// unfolds its head (its label); one that leaves shrinks and folds it again. The zone and the
// buttons carry box colliders on their UI rectangles, the zone's a trigger.
#pragma once

#include <vector>

#include "menu/mode_button.h"
#include "platform/physics/physics2d.h"

namespace sw {

class UIScaler_OnTrigger : public Behaviour {
    SW_COMPONENT(UIScaler_OnTrigger)

  public:
    static void Describe(ClassBuilder<UIScaler_OnTrigger>& c);

    std::vector<Ref<Object>> Item_List;             // the buttons, with their colliders
    std::vector<Ref<sw::Mode_Button>> Mode_Button;  // the same buttons' heads, same order

    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;

  private:
    void Pose(Collider2D* other, float scale, float headY);
};

}  // namespace sw
