// The menu scene (assets/Scenes/Menu.json) opened the way the game reaches it: the long-lived
// services first, the hand-over values of the scene before, then the scene. The department
// and level screens and the loading screen are stand-ins (a bare canvas of the right name) in
// an asset folder of the test's own that otherwise shows the shipped assets, so these tests
// see the menu's own navigation whatever those screens do on opening; its scene list holds
// the menu and the gameplay scene.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "../state/temp_data_dir.h"
#include "menu/menu_ui_manager.h"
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
#include "state/general_manager.h"
#include "state/pref_keys.h"
#include "state/screen_stack_report.h"

namespace sw::test {

class MenuAssets {
  public:
    MenuAssets() : shipped_(Resources::Root()) {
        namespace fs = std::filesystem;
        std::string tmpl = (fs::temp_directory_path() / "sw-menu-assets-XXXXXX").string();
        if (mkdtemp(tmpl.data())) dir_ = tmpl;
        for (const auto& e : fs::directory_iterator(shipped_)) {
            const std::string name = e.path().filename().string();
            if (name != "UI" && name != "Scenes")
                fs::create_directory_symlink(e.path(), fs::path(dir_) / name);
        }
        for (const char* folder : {"UI", "Scenes"}) {
            fs::create_directory(fs::path(dir_) / folder);
            if (fs::exists(fs::path(shipped_) / folder))
                for (const auto& e : fs::directory_iterator(fs::path(shipped_) / folder))
                    fs::create_symlink(e.path(), fs::path(dir_) / folder / e.path().filename());
        }
        for (const char* name : {"ModeSelection", "LevelSelction", "Loading"}) StandIn(name);
        // The two scenes these tests go between, by name.
        const std::string build = dir_ + "/Scenes/build.json";
        fs::remove(build);
        std::ofstream(build) << Json::array(
                                    {Json{{"name", "Menu"}, {"path", "Scenes/Menu"}},
                                     Json{{"name", "Gameplay"}, {"path", "Scenes/Gameplay"}}})
                                    .dump();
        Resources::SetRoot(dir_);
    }
    ~MenuAssets() {
        Resources::SetRoot(shipped_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    MenuAssets(const MenuAssets&) = delete;
    MenuAssets& operator=(const MenuAssets&) = delete;

    // A screen resource that does not parse, as a broken install would leave it.
    void Break(const std::string& name) {
        const std::string path = dir_ + "/UI/Canvas_" + name + ".json";
        std::filesystem::remove(path);
        std::ofstream(path) << "{ \"name\": \"Canvas_" << name << "\", ";
        Resources::ClearCache();
    }

  private:
    void StandIn(const std::string& name) {
        const std::string path = dir_ + "/UI/Canvas_" + name + ".json";
        std::filesystem::remove(path);
        std::ofstream(path)
            << Json{{"name", "Canvas_" + name},
                    {"components",
                     Json::array({Json{{"type", "Canvas"}, {"fields", {{"sortingOrder", 10}}}},
                                  Json{{"type", "CanvasScaler"}, {"fields", Json::object()}}})},
                    {"children", Json::array({Json{{"name", "Content"}}})}}
                   .dump();
    }
    std::string shipped_, dir_;
};

class MenuTest : public ::testing::Test {
  protected:
    // The menu's own paths, whatever network the machine has; ad tests steer again before
    // they open the scene.
    MenuTest() { services::SetSteering(Json{{"os", {{"offline", true}}}}); }
    ~MenuTest() override { services::SetSteering(Json::object()); }

    // `before` runs on the game state before the menu scene starts (the gameplay scene's
    // hand-over values, the record).
    void Open(const std::function<void(General_Manager&)>& before = nullptr) {
        ASSERT_TRUE(Resources::Instantiate("Prefabs/Services/Services"));
        engine_.step();
        g_ = General_Manager::Instance;
        ASSERT_TRUE(g_);
        // The record has been past the doctor's story of a first visit (tested on its own).
        Prefs::SetInt(pref_keys::StoryPlayed, 1);
        if (before) before(*g_);
        const int scene = SceneManager::IndexOf("Menu");
        ASSERT_GE(scene, 0);
        ASSERT_TRUE(engine_.scenes().loadNow(scene));
        engine_.step();
        menu_ = MenuUI_Manager::instance;
        ASSERT_TRUE(menu_);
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
        engine_.input().push(InputSystem::EventKind::Press, t.screen);
        engine_.step();
        engine_.input().push(InputSystem::EventKind::Release, t.screen);
        engine_.step();
    }
    bool CanTapOp(const std::string& op) {
        TapTarget t;
        return FindTapOpTarget(engine_, op, t);
    }
    std::vector<std::string> Screens() const { return ScreenStackReport::OpenScreens(); }
    static bool Shows(const Ref<Object>& o) { return o && o->activeInHierarchy(); }
    float CameraX() const { return menu_->MainCam->object()->localPosition.x; }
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
    MenuAssets assets_;
    Engine engine_;
    General_Manager* g_ = nullptr;
    MenuUI_Manager* menu_ = nullptr;
};

}  // namespace sw::test
