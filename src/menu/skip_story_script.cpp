#include "menu/skip_story_script.h"

#include "menu/menu_ui_manager.h"
#include "platform/data/prefs.h"

namespace sw {

void skipStoryScript::Describe(ClassBuilder<skipStoryScript>& c) {
    c.base<Behaviour>();
    c.field<&skipStoryScript::DoctoryStoryPanel>("DoctoryStoryPanel");
}
SW_REGISTER(skipStoryScript)

void skipStoryScript::OnPointerClick(const PointerEventData&) {
    MenuUI_Manager* menu = MenuUI_Manager::instance;
    if (Prefs::GetInt("StoryPlayed") <= 0) {
        if (menu && menu->MainCam) menu->MainCam->object()->setActive(true);
        if (DoctoryStoryPanel) DoctoryStoryPanel->setActive(false);
        Prefs::SetInt("StoryPlayed", 1);
        if (menu && menu->top_canvas) menu->top_canvas->setActive(true);
        if (menu && menu->menu_Canvas) menu->menu_Canvas->setActive(true);
    }
    if (menu && menu->audiol_Manager) menu->audiol_Manager->CallOperation("Active_Music_Sound");
}

}  // namespace sw
