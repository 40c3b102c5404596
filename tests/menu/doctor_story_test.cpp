// The doctor's story of a first visit on the menu as the scene authors it: when it shows
// (with the menu's camera, bars and music held back), a player's tap that dismisses it for
// good and brings the menu and its music, and the launches after it.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "gameplay/sound_manager.h"
#include "menu_fixture.h"
#include "platform/audio/audio.h"
#include "platform/data/prefs.h"
#include "state/pref_keys.h"

namespace sw::test {
namespace {

Object* Named(Object* o, const std::string& name) {
    if (o->name == name) return o;
    for (Object* c : o->children())
        if (Object* f = Named(c, name)) return f;
    return nullptr;
}

class DoctorStoryTest : public MenuTest {
  protected:
    Object* Story() {
        for (Object* r : engine_.roots())
            if (Object* f = Named(r, "DoctorStory")) return f;
        return nullptr;
    }
    bool StoryShows() {
        Object* s = Story();
        return s && s->activeInHierarchy();
    }
    AudioSource* Music() const {
        auto* sounds = dynamic_cast<SoundManager*>(menu_->audiol_Manager.get());
        return sounds ? sounds->music_Source.get() : nullptr;
    }
    bool MusicOn() const {
        AudioSource* m = Music();
        return m && m->object()->activeInHierarchy() && m->isPlaying();
    }
    void TapAt(Vec2 screen) {
        engine_.input().push(InputSystem::EventKind::Press, screen);
        engine_.step();
        engine_.input().push(InputSystem::EventKind::Release, screen);
        engine_.step();
    }
    // A player's tap on the story, as the input script's `tap StoryPanel`.
    void TapStory() {
        TapTarget t;
        ASSERT_TRUE(FindTapTarget(engine_, "StoryPanel", t)) << "the story is not on screen";
        TapAt(t.screen);
    }
    // The first launch starts the services; each one after only opens the menu again.
    void Launch(const std::function<void(General_Manager&)>& before) {
        if (!g_) return Open(before);
        before(*g_);
        ASSERT_TRUE(engine_.scenes().loadNow(SceneManager::IndexOf("Menu")));
        engine_.step();
        menu_ = MenuUI_Manager::instance;
        ASSERT_TRUE(menu_);
    }
    void ExpectHome() {
        EXPECT_FALSE(StoryShows());
        EXPECT_TRUE(menu_->MainCam->object()->activeInHierarchy());
        EXPECT_TRUE(Shows(menu_->top_canvas));
        EXPECT_TRUE(Shows(menu_->menu_Canvas));
        EXPECT_TRUE(CanTapOp("Goto_ModeSelection"));
        EXPECT_TRUE(MusicOn());
    }
};

struct StoryCase {
    const char* name;
    std::optional<int> storyPlayed;  // none: the key was never written
    int isNextPressed;               // the gameplay scene's request
    bool musicMuted;
    bool shows;
};

const StoryCase kStoryCases[] = {
    {"fresh record", std::nullopt, 0, false, true},
    {"StoryPlayed 0", 0, 0, false, true},
    {"StoryPlayed below 0", -2, 0, false, true},
    {"music switched off", std::nullopt, 0, true, true},
    {"story dismissed before", 1, 0, false, false},
    {"back from a level", std::nullopt, 1, false, false},
    {"on to the next department", std::nullopt, 2, false, false},
};

TEST_F(DoctorStoryTest, ShowsOnAFirstVisitHomeAndATapBringsTheMenu) {
    for (const StoryCase& c : kStoryCases) {
        SCOPED_TRACE(c.name);
        Launch([&](General_Manager& g) {
            if (c.storyPlayed)
                Prefs::SetInt(pref_keys::StoryPlayed, *c.storyPlayed);
            else
                Prefs::DeleteKey(pref_keys::StoryPlayed);
            Prefs::SetInt(pref_keys::MusicMute, c.musicMuted ? 1 : 0);
            Prefs::SetInt(pref_keys::SfxMute, 0);
            g.isNextPressed = c.isNextPressed;
        });
        ASSERT_TRUE(menu_);
        Run(1.5);
        ASSERT_TRUE(Music());
        EXPECT_EQ(Music()->mute, c.musicMuted);
        if (!c.shows) {
            EXPECT_FALSE(StoryShows());
            EXPECT_TRUE(menu_->MainCam->object()->activeInHierarchy());
            EXPECT_TRUE(Shows(menu_->top_canvas));
            EXPECT_EQ(Shows(menu_->menu_Canvas), c.isNextPressed == 0);
            EXPECT_TRUE(MusicOn());
            TapTarget t;
            EXPECT_FALSE(FindTapTarget(engine_, "StoryPanel", t));
            continue;
        }
        // The story alone: nothing of the menu to see or press, no music yet.
        EXPECT_TRUE(StoryShows());
        EXPECT_FALSE(menu_->MainCam->object()->activeInHierarchy());
        EXPECT_FALSE(Shows(menu_->top_canvas));
        EXPECT_FALSE(Shows(menu_->menu_Canvas));
        EXPECT_FALSE(MusicOn());
        Capture(std::string("story_") + c.name);

        TapStory();
        ExpectHome();
        EXPECT_EQ(Music()->mute, c.musicMuted);
        EXPECT_EQ(Prefs::GetInt(pref_keys::StoryPlayed), 1);
        // On disk at once: a launch after the app was killed does not show it again.
        Prefs::Reset();
        EXPECT_EQ(Prefs::GetInt(pref_keys::StoryPlayed), 1);
        Capture(std::string("story_after_tap_") + c.name);
    }
}

TEST_F(DoctorStoryTest, ATapOverAMenuButtonOnlyDismissesTheStory) {
    Open([](General_Manager&) { Prefs::DeleteKey(pref_keys::StoryPlayed); });
    Run(0.5);
    ASSERT_TRUE(StoryShows());
    // The bottom bar stands beneath the story; its shop button's place takes the tap.
    TapTarget shop;
    ASSERT_TRUE(FindTapOpTarget(engine_, "ShopCanvas", shop));
    TapAt(shop.screen);
    Run(0.6);
    ExpectHome();
    EXPECT_FALSE(menu_->Shop_Canvas);
    EXPECT_FLOAT_EQ(CameraX(), menu_->cameraXPos[1]);
}

TEST_F(DoctorStoryTest, TheNextLaunchGoesStraightToTheMenu) {
    Open([](General_Manager&) { Prefs::DeleteKey(pref_keys::StoryPlayed); });
    Run(0.5);
    ASSERT_TRUE(StoryShows());
    TapStory();
    ExpectHome();
    // A new launch reads the store from disk and opens the menu again.
    Launch([](General_Manager&) { Prefs::Reset(); });
    Run(1.5);
    ExpectHome();
}

}  // namespace
}  // namespace sw::test
