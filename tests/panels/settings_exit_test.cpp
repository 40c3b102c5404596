// The menu's settings and exit screens (UI/Canvas_Settings, UI/Canvas_Exit) pressed as a
// finger would: each switch flips its stored preference and its mark, the gameplay scene
// starts with the switch as left, and the exit panel quits with the record on disk or goes
// back to the menu with the banner.
#include <gtest/gtest.h>

#include <string>

#include "../menu/menu_fixture.h"
#include "gameplay/sound_manager.h"
#include "gameplay/sounds_gp.h"
#include "panels/panel_fun_call.h"
#include "platform/audio/audio.h"
#include "platform/data/files.h"
#include "platform/data/prefs.h"
#include "platform/os/os.h"
#include "services/ads_manager.h"
#include "state/pref_keys.h"
#include "state/vibration_generic.h"

namespace sw::test {
namespace {

class SettingsPanelTest : public MenuTest {
  protected:
    Panel_FunCall* Settings() {
        for (Object* c : menu_->object()->children())
            if (c->name == "Canvas_Settings") return c->getComponent<Panel_FunCall>();
        return nullptr;
    }
};

struct SwitchCase {
    const char* button;  // the switch's object
    const char* op;
    Ref<Object> Panel_FunCall::*mark;
    const char* key;
    int offValue;  // the stored value once switched off
};

TEST_F(SettingsPanelTest, EachSwitchFlipsItsPreferenceItsMarkAndTheGameplayScene) {
    const SwitchCase cases[] = {
        {"MusicSwitch", "Music_ButtonPressed", &Panel_FunCall::musicOnImg, pref_keys::MusicMute, 1},
        {"SoundSwitch", "Sfx_ButtonPressed", &Panel_FunCall::SfxOnImg, pref_keys::SfxMute, 1},
        {"VibrationSwitch", "Haptics_ButtonPressed", &Panel_FunCall::hapticsOnImg,
         pref_keys::Haptics, 0},
    };
    Open();
    TapOp("Goto_Settings");
    Panel_FunCall* s = Settings();
    ASSERT_TRUE(s);
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.button);
        EXPECT_TRUE(Shows(s->*c.mark));
        TapOp(c.op);
        EXPECT_FALSE(Shows(s->*c.mark));
        EXPECT_EQ(Prefs::GetInt(c.key, -1), c.offValue);
    }
    SoundManager* menuSound = SoundManager::instance;
    ASSERT_TRUE(menuSound);
    EXPECT_TRUE(menuSound->music_Source->mute);
    EXPECT_TRUE(menuSound->sfx_Source->mute);
    EXPECT_FALSE(VibrationGeneric::HapticsEnabled());

    // Closed and opened again, the marks show what is stored.
    TapOp("BackBtn");
    EXPECT_EQ(Screens(), std::vector<std::string>{"MainMenuCanvas"});
    TapOp("Goto_Settings");
    for (const SwitchCase& c : cases) EXPECT_FALSE(Shows(s->*c.mark)) << c.button;
    // One switch back on: only its mark returns.
    TapOp("Music_ButtonPressed");
    EXPECT_TRUE(Shows(s->musicOnImg));
    EXPECT_FALSE(Shows(s->SfxOnImg));
    EXPECT_EQ(Prefs::GetInt(pref_keys::MusicMute, -1), 0);

    // The gameplay scene starts with the switches as the menu left them.
    ASSERT_TRUE(engine_.scenes().loadNow(SceneManager::IndexOf("Gameplay")));
    engine_.step();
    Sounds_GP* gp = Sounds_GP::instance;
    ASSERT_TRUE(gp);
    EXPECT_FALSE(gp->music_Source->mute);
    EXPECT_TRUE(gp->sfx_Source->mute);
    EXPECT_FALSE(VibrationGeneric::HapticsEnabled());
}

TEST_F(SettingsPanelTest, ExitQuitsWithTheRecordSaved) {
    Open([](General_Manager& g) { g.SaveData.totalCoins = 345; });
    TapOp("Goto_Exit");
    EXPECT_EQ(Screens(), (std::vector<std::string>{"MainMenuCanvas", "Canvas_Exit"}));
    EXPECT_FALSE(Application::quitRequested());
    TapOp("Exit");
    EXPECT_TRUE(Application::quitRequested());
    // The host ends the run: the quit handlers write the record.
    engine_.sendQuit();
    Application::resetQuit();
    std::string bytes;
    ASSERT_TRUE(files::ReadWhole(data_.file("SaveData.json"), bytes));
    EXPECT_EQ(Json::parse(bytes).value("totalCoins", 0), 345);
}

TEST_F(SettingsPanelTest, StayGoesBackToTheMenuWithTheBanner) {
    Open();
    TapOp("Goto_Exit");
    ASSERT_FALSE(Ads_Manager::instance->bannerAdshowing);
    TapOp("BackBtn");
    EXPECT_EQ(Screens(), std::vector<std::string>{"MainMenuCanvas"});
    EXPECT_TRUE(Ads_Manager::instance->bannerAdshowing);
    EXPECT_FALSE(Application::quitRequested());
}

}  // namespace
}  // namespace sw::test
