/*
 * Passes button presses on a menu screen to the one live MenuUI_Manager, so the screen needs no
 * reference to it. Each operation looks the manager up at the press and does nothing when there is
 * none. Only back decides something itself: it picks home or the stack by where this object sits
 * in the tree.
 */
#include "menu/menu_screen_relay.h"

#include "menu/menu_ui_manager.h"
#include "platform/core/fields.h"

namespace sw {

void MenuScreenRelay::Describe(ClassBuilder<MenuScreenRelay>& c) {
    c.base<Behaviour>();
    c.field<&MenuScreenRelay::showTopBar>("showTopBar");
    c.op<&MenuScreenRelay::BackBtnPressed>("BackBtnPressed");
    c.op<&MenuScreenRelay::BackFromExit>("BackFromExit");
    c.op<&MenuScreenRelay::OpenCredits>("OpenCredits");
    c.op<&MenuScreenRelay::Open_RateLink>("Open_RateLink");
    c.op<&MenuScreenRelay::Open_MoreGame>("Open_MoreGame");
    c.op<&MenuScreenRelay::Open_PrivacyLink>("Open_PrivacyLink");
    c.op<&MenuScreenRelay::Share>("Share");
}

void MenuScreenRelay::BackBtnPressed() {
    MenuUI_Manager* menu = MenuUI_Manager::instance;
    if (!menu) return;
    // A side panel is not on the stack: its way back is home.
    if (menu->currentObj && object()->isChildOf(menu->currentObj)) {
        menu->HomeButton();
        return;
    }
    menu->BackBtnPressed();
    // Comes after the manager's own back step, which does not touch the top bar. The home branch
    // has returned by now, so a side panel leaves the bar as it was, whatever showTopBar says.
    if (showTopBar && menu->top_canvas) menu->top_canvas->setActive(true);
}

void MenuScreenRelay::BackFromExit() {
    if (MenuUI_Manager::instance) MenuUI_Manager::instance->BackFromExit();
}

void MenuScreenRelay::OpenCredits() {
    if (MenuUI_Manager::instance) MenuUI_Manager::instance->OpenCredits();
}

void MenuScreenRelay::Open_RateLink() {
    if (MenuUI_Manager::instance) MenuUI_Manager::instance->Open_RateLink();
}

void MenuScreenRelay::Open_MoreGame() {
    if (MenuUI_Manager::instance) MenuUI_Manager::instance->Open_MoreGame();
}

void MenuScreenRelay::Open_PrivacyLink() {
    if (MenuUI_Manager::instance) MenuUI_Manager::instance->Open_PrivacyLink();
}

void MenuScreenRelay::Share() {
    if (MenuUI_Manager::instance) MenuUI_Manager::instance->Share();
}

SW_REGISTER(MenuScreenRelay)

}  // namespace sw
