/*
 * Forwards button presses to whichever manager singleton exists and keeps the three switch marks
 * in step with the stored settings. Describe binds each handler to the name it is called by. The
 * managers are looked up at each press and a missing one is skipped, so the same class serves menu
 * and gameplay panels. The switch handlers change the setting first, then redraw the marks from
 * storage through ShowMarks.
 */
#include "panels/panel_fun_call.h"

#include "gameplay/gp_ui_manager.h"
#include "gameplay/sound_manager.h"
#include "gameplay/sound_switches.h"
#include "menu/menu_ui_manager.h"
#include "platform/core/fields.h"
#include "platform/data/prefs.h"
#include "state/general_manager.h"
#include "state/pref_keys.h"
#include "state/vibration_generic.h"

namespace sw {

// The strings are the keys by which fields are loaded and operations called, so changing one
// breaks data that uses the old spelling.
void Panel_FunCall::Describe(ClassBuilder<Panel_FunCall>& c) {
    c.base<Behaviour>();
    c.field<&Panel_FunCall::isSettingsScreen>("isSettingsScreen");
    c.field<&Panel_FunCall::musicOnImg>("musicOnImg");
    c.field<&Panel_FunCall::SfxOnImg>("SfxOnImg");
    c.field<&Panel_FunCall::hapticsOnImg>("hapticsOnImg");
    c.op<&Panel_FunCall::RateUs>("RateUs");
    c.op<&Panel_FunCall::More>("More");
    c.op<&Panel_FunCall::BAckButtonFromSettingSound>("BAckButtonFromSettingSound");
    c.op<&Panel_FunCall::Music_ButtonPressed>("Music_ButtonPressed");
    c.op<&Panel_FunCall::Sfx_ButtonPressed>("Sfx_ButtonPressed");
    c.op<&Panel_FunCall::Haptics_ButtonPressed>("Haptics_ButtonPressed");
    c.op<&Panel_FunCall::Privacy>("Privacy");
    c.op<&Panel_FunCall::Cradit>("Cradit");
    c.op<&Panel_FunCall::share>("share");
    c.op<&Panel_FunCall::GameRestart>("GameRestart");
    c.op<&Panel_FunCall::HomeScene>("HomeScene");
    c.op<&Panel_FunCall::BackBtn>("BackBtn");
    c.op<&Panel_FunCall::ShowUTMAD>("ShowUTMAD");
}

namespace {

void Click() {
    if (SoundManager* s = SoundManager::instance) s->PlayButtonClickSound();
}

void SetActive(const Ref<Object>& o, bool on) {
    if (Object* p = o.get()) p->setActive(on);
}

}  // namespace

// Redraws the marks at each enabling, since the settings may have changed meanwhile; panels that
// leave isSettingsScreen false skip it.
void Panel_FunCall::OnEnable() {
    if (isSettingsScreen) ShowMarks();
}

// A mute key that was never stored reads as 0, so music and effects show as on by default; only
// the value 1 hides a mark.
void Panel_FunCall::ShowMarks() {
    SetActive(musicOnImg, Prefs::GetInt(pref_keys::MusicMute, 0) != 1);
    SetActive(SfxOnImg, Prefs::GetInt(pref_keys::SfxMute, 0) != 1);
    SetActive(hapticsOnImg, VibrationGeneric::HapticsEnabled());
}

void Panel_FunCall::RateUs() {
    // The flag is cleared even when no menu manager is there to open the link.
    if (General_Manager* g = General_Manager::Instance) g->SaveData.isshowRateUs = false;
    if (MenuUI_Manager* m = MenuUI_Manager::instance) m->Open_RateLink();
}

void Panel_FunCall::More() {
    if (MenuUI_Manager* m = MenuUI_Manager::instance) m->Open_MoreGame();
}

void Panel_FunCall::BAckButtonFromSettingSound() {
    Click();
}

// The marks follow the stored switch, so they cannot drift from it.
void Panel_FunCall::Music_ButtonPressed() {
    // Without a sound manager the stored switch is flipped directly, so the button still works.
    if (SoundManager* s = SoundManager::instance)
        s->MusicButtonPressed();
    else
        sound_switches::Toggle(nullptr, pref_keys::MusicMute);
    ShowMarks();
}

void Panel_FunCall::Sfx_ButtonPressed() {
    if (SoundManager* s = SoundManager::instance)
        s->SfxButtonPressed();
    else
        sound_switches::Toggle(nullptr, pref_keys::SfxMute);
    ShowMarks();
}

void Panel_FunCall::Haptics_ButtonPressed() {
    VibrationGeneric::UpdateHapticsStatus();
    ShowMarks();
}

void Panel_FunCall::Privacy() {
    if (MenuUI_Manager* m = MenuUI_Manager::instance) m->Open_PrivacyLink();
    Click();
}

void Panel_FunCall::Cradit() {
    if (MenuUI_Manager* m = MenuUI_Manager::instance) m->OpenCredits();
    Click();
}

void Panel_FunCall::share() {
    if (MenuUI_Manager* m = MenuUI_Manager::instance) m->Share();
    Click();
}

void Panel_FunCall::GameRestart() {
    if (GP_UI_Manager* g = GP_UI_Manager::instance) g->Restart();
}

void Panel_FunCall::HomeScene() {
    if (GP_UI_Manager* g = GP_UI_Manager::instance) g->Home();
}

void Panel_FunCall::BackBtn() {
    if (MenuUI_Manager* m = MenuUI_Manager::instance) {
        m->BackBtnPressed();
        // Comes after the back step, so the canvas ends up active whatever that step did to it.
        SetActive(m->top_canvas, true);
    }
    Click();
}

void Panel_FunCall::ShowUTMAD() {
    if (MenuUI_Manager* m = MenuUI_Manager::instance) m->BackBtnPressed();
}

SW_REGISTER(Panel_FunCall)

}  // namespace sw
