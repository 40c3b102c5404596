// The menu scene with the shipped department and level screens, opened the way the game
// reaches it (the long-lived services first, the record, then the scene), for the tests that
// browse, unlock and pick levels through the real buttons; the shipped build list takes a
// chosen level to the gameplay scene.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "../state/temp_data_dir.h"
#include "menu/level_selection_manager.h"
#include "menu/menu_ui_manager.h"
#include "menu/mode_selection_manager.h"
#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/core/scene.h"
#include "platform/data/eventlog.h"
#include "platform/data/json.h"
#include "platform/data/prefs.h"
#include "platform/data/resources.h"
#include "platform/headless/capture.h"
#include "platform/headless/script.h"
#include "platform/services/steering.h"
#include "platform/time/time.h"
#include "platform/ui/ui_text.h"
#include "state/general_manager.h"
#include "state/pref_keys.h"
#include "state/screen_stack_report.h"

namespace sw::test {

class SelectionTest : public ::testing::Test {
  protected:
    // Offline unless a test steers the services before it opens the menu.
    SelectionTest() { services::SetSteering(Json{{"os", {{"offline", true}}}}); }
    ~SelectionTest() override { services::SetSteering(Json::object()); }

    // `before` edits the game state (the record, the hand-over values) before the menu starts.
    void Open(const std::function<void(General_Manager&)>& before = nullptr) {
        ASSERT_TRUE(Resources::Instantiate("Prefabs/Services/Services"));
        engine_.step();
        g_ = General_Manager::Instance;
        ASSERT_TRUE(g_);
        g_->SaveData.M_Tutorials = true;
        // The record has been past the doctor's story of a first visit (tested on its own).
        Prefs::SetInt(pref_keys::StoryPlayed, 1);
        if (before) before(*g_);
        ASSERT_EQ(SceneManager::IndexOf("Menu"), 1);
        ASSERT_TRUE(engine_.scenes().loadNow(1));
        engine_.step();
        menu_ = MenuUI_Manager::instance;
        ASSERT_TRUE(menu_);
    }
    // The department screen from the main menu's play button, the camera at its room.
    void OpenDepartments() {
        TapOp("Goto_ModeSelection");
        Run(0.6);
        mode_ = ModeSelection_Manager::instance;
        ASSERT_TRUE(mode_);
        ASSERT_TRUE(Shows(menu_->modeSelection_Canvas));
    }
    // Browses with the screen's own arrows to department d.
    void BrowseTo(int d) {
        for (int n = 0; n < 6 && mode_->index != d; ++n)
            TapOp(mode_->index < d ? "NextDepartment" : "PrevDepartment");
        ASSERT_EQ(mode_->index, d);
        Run(0.6);
    }
    void OpenLevels() {
        TapOp("OpenLevelSelection");
        Run(2.1);
        levels_ = LevelSelection_Manager::instance;
        ASSERT_TRUE(levels_);
        ASSERT_TRUE(Shows(menu_->levelSelection_Canvas));
    }
    void Run(double seconds) {
        const double end = Time::timeD() + seconds - 1e-6;
        while (Time::timeD() < end) engine_.step();
    }
    void RunUnscaled(double seconds) {
        const double end = Time::unscaledTimeD() + seconds - 1e-6;
        while (Time::unscaledTimeD() < end) engine_.step();
    }
    // Presses the button bound to the operation as a finger would (the input script's tap-op).
    void TapOp(const std::string& op) {
        TapTarget t;
        ASSERT_TRUE(FindTapOpTarget(engine_, op, t)) << "no button for " << op;
        Press(t.screen);
    }
    bool CanTapOp(const std::string& op) {
        TapTarget t;
        return FindTapOpTarget(engine_, op, t);
    }
    void Tap(const std::string& name) {
        TapTarget t;
        ASSERT_TRUE(FindTapTarget(engine_, name, t)) << "nothing named " << name;
        Press(t.screen);
    }
    void Press(Vec2 at) {
        engine_.input().push(InputSystem::EventKind::Press, at);
        engine_.step();
        engine_.input().push(InputSystem::EventKind::Release, at);
        engine_.step();
    }
    static bool Shows(const Ref<Object>& o) { return o && o->activeInHierarchy(); }
    static std::string Words(const Ref<Text>& t) { return t ? t->text : "<none>"; }
    std::string Popup() const {
        if (!Shows(menu_->notification_Canvas)) return "";
        return Words(menu_->notificationTop) + " / " + Words(menu_->notificationMiddle) + " / " +
               Words(menu_->notificationBottom);
    }
    GameModeData& Dept(int d) { return g_->SaveData.gameMode_Data[static_cast<size_t>(d)]; }
    static std::vector<Json> Analytics(const std::string& name) {
        std::vector<Json> out;
        for (const Json& j : eventlog::ReadAll())
            if (j.value("service", "") == "analytics" && j.value("name", "") == name)
                out.push_back(j);
        return out;
    }
    // Set SW_MENU_CAPTURE to a folder to look at the screens a test reaches.
    void Capture(const std::string& name) {
        const char* dir = std::getenv("SW_MENU_CAPTURE");
        if (!dir) return;
        FrameCapture capture(engine_, 540, 960);
        capture.draw();
        EXPECT_TRUE(capture.savePng(std::string(dir) + "/" + name + ".png"));
    }

    TempDataDir data_;
    Engine engine_;
    General_Manager* g_ = nullptr;
    MenuUI_Manager* menu_ = nullptr;
    ModeSelection_Manager* mode_ = nullptr;
    LevelSelection_Manager* levels_ = nullptr;
};

}  // namespace sw::test
