#include "panels/first_visit_story.h"

#include "gameplay/sound_manager.h"
#include "menu/menu_ui_manager.h"
#include "platform/data/prefs.h"
#include "state/general_manager.h"
#include "state/pref_keys.h"

namespace sw {

void FirstVisitStory::Describe(ClassBuilder<FirstVisitStory>& c) {
    c.base<Behaviour>();
    c.field<&FirstVisitStory::StoryPanel>("StoryPanel");
}
SW_REGISTER(FirstVisitStory)

void FirstVisitStory::Awake() {
    // Read before the menu's start hands the gameplay scene's request back to 0: a menu opened
    // on level or department selection is no first visit, and the dismiss would bring the
    // home screen over it.
    const General_Manager* g = General_Manager::Instance;
    show_ = Prefs::GetInt(pref_keys::StoryPlayed) <= 0 && (!g || g->isNextPressed == 0);
}

void FirstVisitStory::Start() {
    MenuUI_Manager* menu = MenuUI_Manager::instance;
    if (!show_ || !StoryPanel || !menu) {
        if (StoryPanel) StoryPanel->setActive(false);
        return;
    }
    if (menu->MainCam) menu->MainCam->object()->setActive(false);
    if (menu->top_canvas) menu->top_canvas->setActive(false);
    if (menu->menu_Canvas) menu->menu_Canvas->setActive(false);
    // The music waits for the tap, which starts it.
    if (auto* sounds = dynamic_cast<SoundManager*>(menu->audiol_Manager.get());
        sounds && sounds->music_Source)
        sounds->music_Source->object()->setActive(false);
    StoryPanel->setActive(true);
}

}  // namespace sw
