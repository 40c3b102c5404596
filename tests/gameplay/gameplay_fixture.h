// The gameplay scene (assets/Scenes/Gameplay.json) opened on a FOOT level the way the command
// line opens it, with the helpers the gameplay tests share: stepping, tapping a UI element as a
// finger would, the analytics events sent, and captures of what a test reaches.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "../state/temp_data_dir.h"
#include "app/app_gameplay.h"
#include "gameplay/game_manager.h"
#include "gameplay/gp_ui_manager.h"
#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/core/scene.h"
#include "platform/data/eventlog.h"
#include "platform/data/json.h"
#include "platform/headless/capture.h"
#include "platform/services/steering.h"
#include "platform/time/time.h"
#include "platform/ui/ui.h"
#include "procedure/level_manager.h"
#include "state/general_manager.h"

namespace sw::test {

inline constexpr double kFrame = 1.0 / 60.0;

class GameplayFlowTest : public ::testing::Test {
  protected:
    // The screens' own paths, whatever network the machine has; ad tests steer the services
    // before they open the scene.
    GameplayFlowTest() { services::SetSteering(Json{{"os", {{"offline", true}}}}); }
    ~GameplayFlowTest() override { services::SetSteering(Json::object()); }

    void Open(int mode, int level) {
        ASSERT_TRUE(StartGameplay(engine_, mode, level));
        g_ = General_Manager::Instance;
        gm_ = GameManager::Instance;
        ASSERT_TRUE(g_ && gm_);
        ui_ = gm_->ui_manager.get();
        ASSERT_TRUE(ui_);
        opened_ = Time::timeD();
    }
    void Run(double seconds) {
        const double end = Time::timeD() + seconds - 1e-6;
        while (Time::timeD() < end) engine_.step();
    }
    // By the real clock, which runs on while the game's is stopped (ads, the pause screen).
    void RunUnscaled(double seconds) {
        const double end = Time::unscaledTimeD() + seconds - 1e-6;
        while (Time::unscaledTimeD() < end) engine_.step();
    }
    bool Until(const std::function<bool()>& pred, double limit) {
        const double end = Time::timeD() + limit;
        while (!pred()) {
            if (Time::timeD() > end) return false;
            engine_.step();
        }
        return true;
    }
    // Taps the middle of a UI element, as a finger would.
    void Tap(const Object* o) {
        ASSERT_TRUE(o && o->activeInHierarchy()) << (o ? o->name : "null");
        const Rect r = o->getComponent<RectTransform>()->screenRect();
        const Vec2 at{(r.min.x + r.max.x) / 2, (r.min.y + r.max.y) / 2};
        engine_.input().push(InputSystem::EventKind::Press, at);
        engine_.step();
        engine_.input().push(InputSystem::EventKind::Release, at);
        engine_.step();
    }
    Object* Find(const std::string& path) const {
        Object* o = ui_->object()->find(path);
        EXPECT_TRUE(o) << path;
        return o;
    }
    void StartPlay() {
        engine_.step();
        Tap(Find("DescriptionCanvas/Panel/StartButton"));
    }
    std::vector<std::string> Events(const std::string& name) {
        std::vector<std::string> out;
        for (const Json& j : eventlog::ReadAll())
            if (j.value("service", "") == "analytics" && j.value("name", "") == name)
                out.push_back(j.dump());
        return out;
    }
    // Set SW_GAMEPLAY_CAPTURE to a folder to look at the screens a test reaches.
    void Capture(const std::string& name) {
        const char* dir = std::getenv("SW_GAMEPLAY_CAPTURE");
        if (!dir) return;
        FrameCapture capture(engine_, 540, 960);
        capture.draw();
        EXPECT_TRUE(capture.savePng(std::string(dir) + "/" + name + ".png"));
    }
    GameModeData& Foot() { return g_->SaveData.gameMode_Data[0]; }
    const Level_Manager& Level() const { return *gm_->current_Level; }
    // The level's coins and its performance share for a star count.
    int LevelCoins(int stars) const {
        return Level().coinsReward + stars * (Level().performanceReward / 3);
    }
    // What the level does after its last step.
    void Complete(float timeLeft) {
        gm_->TotalTime = timeLeft;
        ui_->GameComplete();
    }

    test::TempDataDir dir_;
    Engine engine_;
    General_Manager* g_ = nullptr;
    GameManager* gm_ = nullptr;
    GP_UI_Manager* ui_ = nullptr;
    double opened_ = 0;
};

}  // namespace sw::test
