#include "menu/skip_story_script.h"

#include "menu/menu_ui_manager.h"
#include "platform/data/prefs.h"
#include "state/pref_keys.h"

namespace sw {

void skipStoryScript::Describe(ClassBuilder<skipStoryScript>& c) {
    c.base<Behaviour>();
    c.field<&skipStoryScript::DoctoryStoryPanel>("DoctoryStoryPanel");
}
SW_REGISTER(skipStoryScript)

void skipStoryScript::OnPointerClick(const PointerEventData&) {
    MenuUI_Manager* menu = MenuUI_Manager::instance;
    if (Prefs::GetInt(pref_keys::StoryPlayed) <= 0) {
        if (menu && menu->MainCam) menu->MainCam->object()->setActive(true);
        if (DoctoryStoryPanel) DoctoryStoryPanel->setActive(false);
        Prefs::SetInt(pref_keys::StoryPlayed, 1);
        // Written at once: a phone kills the app more often than it quits it, and the story
        // is over for good.
        Prefs::Save();
        if (menu && menu->top_canvas) menu->top_canvas->setActive(true);
        if (menu && menu->menu_Canvas) menu->menu_Canvas->setActive(true);
    }
    if (menu) menu->PlaySound("Active_Music_Sound");
}

}  // namespace sw
