// The buttons of a menu screen that has no controller of its own yet: back through the
// menu's stack (or home, from a side panel), and the settings' credits and links.
#pragma once

#include "platform/core/behaviour.h"

namespace sw {

class MenuScreenRelay : public Behaviour {
    SW_COMPONENT(MenuScreenRelay)

  public:
    static void Describe(ClassBuilder<MenuScreenRelay>& c);

    // The screen hid the top bar on opening; back brings it again.
    bool showTopBar = false;

    void BackBtnPressed();
    void BackFromExit();
    void OpenCredits();
    void Open_RateLink();
    void Open_MoreGame();
    void Open_PrivacyLink();
    void Share();
};

}  // namespace sw
