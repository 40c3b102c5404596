// The menu's loading screen before a level: made from "UI/Canvas_Loading" on its first
// showing, it pictures the doctor of the department the player is entering every time it
// comes up, covering the menu.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../state/temp_data_dir.h"
#include "app/app_services.h"
#include "menu/menu_ui_manager.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/headless/capture.h"
#include "platform/services/steering.h"
#include "startup/loading_screen.h"
#include "state/general_manager.h"

namespace sw::test {
namespace {

TEST(LoadingScreenTest, ShowsTheDoctorOfTheDepartmentEachTimeItComesUp) {
    TempDataDir dir;
    services::SetSteering(Json{{"os", {{"offline", true}}}});
    Engine engine;
    ASSERT_TRUE(StartServices(engine));
    ASSERT_TRUE(engine.scenes().loadNow(SceneManager::IndexOf("Menu")));
    engine.step();
    MenuUI_Manager* hub = MenuUI_Manager::instance;
    ASSERT_TRUE(hub);
    General_Manager& g = *General_Manager::Instance;
    const char* const expected[] = {"doctor_0", "doctor_1", "doctor_2", "doctor_0"};
    LoadingScreen* screen = nullptr;
    for (int mode = 0; mode < 4; ++mode) {
        g.selectedMode = static_cast<GameModes>(mode);
        hub->ShowLoadingScreen();
        engine.step();
        Object* canvas = hub->loading_Canvas.get();
        ASSERT_TRUE(canvas && canvas->activeInHierarchy());
        if (screen) {
            EXPECT_EQ(canvas->getComponent<LoadingScreen>(), screen) << "made again";
        }
        screen = canvas->getComponent<LoadingScreen>();
        ASSERT_TRUE(screen && screen->DoctorPhoto);
        EXPECT_NE(screen->DoctorPhoto->sprite.path.find(expected[mode]), std::string::npos)
            << "department " << mode << ": " << screen->DoctorPhoto->sprite.path;
        if (const char* out = std::getenv("SW_GAMEPLAY_CAPTURE"); out && mode == 1) {
            FrameCapture capture(engine, 540, 960);
            capture.draw();
            EXPECT_TRUE(capture.savePng(std::string(out) + "/loading_screen.png"));
        }
        // The gameplay scene would replace the menu here; hidden, it is shown afresh next time.
        canvas->setActive(false);
    }
    services::SetSteering(Json::object());
}

}  // namespace
}  // namespace sw::test
