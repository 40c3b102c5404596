// The menu's loading screen before a level: it shows the doctor of the department the player
// is entering each time it comes up.
#pragma once

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/data/resources.h"
#include "platform/ui/ui_graphic.h"

namespace sw {

class LoadingScreen : public Behaviour {
    SW_COMPONENT(LoadingScreen)

  public:
    static void Describe(ClassBuilder<LoadingScreen>& c);

    Ref<Image> DoctorPhoto;
    std::vector<SpriteRef> doctors;  // by department

    void OnEnable() override;
};

}  // namespace sw
