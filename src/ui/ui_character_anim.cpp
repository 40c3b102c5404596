/*
 * Enabling the object starts an endless coroutine that switches the image on and off; with the
 * default times one round takes about 3.15 s.
 */
#include "ui/ui_character_anim.h"

#include "platform/core/fields.h"

namespace sw {

void UI_Character_Anim::Describe(ClassBuilder<UI_Character_Anim>& c) {
    c.base<Behaviour>();
    c.field<&UI_Character_Anim::target_Img>("target_Img");
    c.field<&UI_Character_Anim::CloseTime>("CloseTime");
    c.field<&UI_Character_Anim::OpenTime>("OpenTime");
    c.field<&UI_Character_Anim::isStatic>("isStatic");
    c.op<&UI_Character_Anim::StartEyeBlinking>("StartEyeBlinking");
}
SW_REGISTER(UI_Character_Anim)

void UI_Character_Anim::OnEnable() {
    StartEyeBlinking();
}

void UI_Character_Anim::StartEyeBlinking() {
    // A routine is started only while the object is active in the hierarchy.
    if (object()->activeInHierarchy()) StartRoutine(Blink());
}

Routine UI_Character_Anim::Blink() {
    for (;;) {
        // Read again on each round, so a change to isStatic takes effect once the current blink is
        // over.
        if (!isStatic) {
            if (target_Img) target_Img->setEnabled(true);
            co_await WaitUnscaled{OpenTime};
            if (target_Img) target_Img->setEnabled(false);
            co_await WaitUnscaled{CloseTime};
        }
        // Also keeps a face with no times from spinning within one frame.
        co_await NextFrame{};
    }
}

}  // namespace sw
