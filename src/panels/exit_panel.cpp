/*
 * Handles the quit confirmation's buttons: quit the application, play a click, or return to the
 * menu and bring the bottom banner back.
 */
#include "panels/exit_panel.h"

#include "gameplay/sound_manager.h"
#include "menu/menu_ui_manager.h"
#include "platform/core/fields.h"
#include "platform/os/os.h"
#include "services/ads_manager.h"

namespace sw {

void ExitPanel::Describe(ClassBuilder<ExitPanel>& c) {
    c.base<Behaviour>();
    c.field<&ExitPanel::Panel>("Panel");
    c.op<&ExitPanel::Exit>("Exit");
    c.op<&ExitPanel::ClickSound>("ClickSound");
    c.op<&ExitPanel::BackBtn>("BackBtn");
}

void ExitPanel::Exit() {
    Application::Quit();
}

void ExitPanel::ClickSound() {
    if (SoundManager* s = SoundManager::instance) s->PlayButtonClickSound();
}

// The menu and the ads manager are checked separately, so the banner is still requested when there
// is no menu.
void ExitPanel::BackBtn() {
    if (MenuUI_Manager* m = MenuUI_Manager::instance) m->BackFromExit();
    if (Ads_Manager* a = Ads_Manager::instance) {
        a->bannerAdshowing = true;
        a->Show_BottomBanner();
    }
}

SW_REGISTER(ExitPanel)

}  // namespace sw
