// A blinking face on a screen: the picture goes on for `OpenTime` and off for `CloseTime`, in
// unscaled time so faces still blink on a paused screen. A static face only waits.
#pragma once

#include "platform/ui/ui_graphic.h"

namespace sw {

class UI_Character_Anim : public Behaviour {
    SW_COMPONENT(UI_Character_Anim)

  public:
    static void Describe(ClassBuilder<UI_Character_Anim>& c);

    Ref<Image> target_Img;
    float CloseTime = 0.15f;
    float OpenTime = 3;
    bool isStatic = false;

    void StartEyeBlinking();
    void OnEnable() override;

  private:
    Routine Blink();
};

}  // namespace sw
