// From a level back to the menu by each of the gameplay scene's ways out, pressed as a player
// would: the menu lands where the gameplay scene asked (isNextPressed 0 home, 1 the level
// screen over the department screen, 2 the department screen).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_gameplay.h"
#include "gameplay/game_manager.h"
#include "gameplay/gp_ui_manager.h"
#include "menu_fixture.h"

namespace sw::test {
namespace {

class MenuRoundTripTest : public MenuTest {
  protected:
    bool Until(const std::function<bool()>& pred, double limit) {
        const double end = Time::unscaledTimeD() + limit;
        while (!pred()) {
            if (Time::unscaledTimeD() > end) return false;
            engine_.step();
        }
        return true;
    }
    void Play(int mode, int level) {
        // A player in a level has been past the doctor's story of the first visit.
        Prefs::SetInt(pref_keys::StoryPlayed, 1);
        ASSERT_TRUE(StartGameplay(engine_, mode, level));
        g_ = General_Manager::Instance;
        g_->SaveData.M_Tutorials = true;
        engine_.step();
        ui_ = GP_UI_Manager::instance;
        ASSERT_TRUE(ui_);
        TapOp("StartButton_Pressed");
        ASSERT_TRUE(Until([&] { return ui_->PauseButton->activeInHierarchy(); }, 5));
    }
    void LandInTheMenu() {
        ASSERT_TRUE(Until([] { return SceneManager::ActiveSceneName() == "Menu"; }, 10));
        menu_ = MenuUI_Manager::instance;
        ASSERT_TRUE(menu_);
        Run(0.7);
        EXPECT_EQ(g_->isNextPressed, 0);
    }
    GP_UI_Manager* ui_ = nullptr;
};

TEST_F(MenuRoundTripTest, HomeFromTheFailScreenLandsOnTheMainMenu) {
    Play(0, 0);
    ui_->GameFail();
    ASSERT_TRUE(Until([&] { return ui_->fail_Canvas->activeInHierarchy(); }, 5));
    TapOp("Home");
    LandInTheMenu();
    EXPECT_EQ(Screens(), std::vector<std::string>{"MainMenuCanvas"});
    EXPECT_TRUE(Shows(menu_->menu_Canvas));
    EXPECT_FLOAT_EQ(CameraX(), menu_->cameraXPos[1]);
}

TEST_F(MenuRoundTripTest, HomeFromThePauseScreenLandsOnTheDepartmentsLevels) {
    Play(0, 1);
    TapOp("Paused");
    ASSERT_TRUE(Until([&] { return ui_->pasue_Canvas->activeInHierarchy(); }, 5));
    TapOp("BackPause");
    LandInTheMenu();
    EXPECT_EQ(Screens(), (std::vector<std::string>{"MainMenuCanvas", "Canvas_ModeSelection",
                                                   "Canvas_LevelSelction"}));
    EXPECT_TRUE(Shows(menu_->levelSelection_Canvas));
    EXPECT_TRUE(Shows(menu_->backBtn_obj));
    EXPECT_FLOAT_EQ(CameraX(), menu_->cameraXPos[2 + 0]);
    // Two backs walk down to the main menu.
    TapOp("BackBtnPressed");
    TapOp("BackBtnPressed");
    EXPECT_EQ(Screens(), std::vector<std::string>{"MainMenuCanvas"});
}

TEST_F(MenuRoundTripTest, NextOnADepartmentsLastLevelLandsOnTheDepartmentScreen) {
    Play(0, 2);
    g_->totalLevels = 3;  // as if FOOT ended at its third level
    g_->SaveData.gameMode_Data[0].levelsUnlocked = 3;
    GameManager::Instance->TotalTime = 30;
    ui_->GameComplete();
    ASSERT_TRUE(Until([&] { return ui_->completePanel->activeInHierarchy(); }, 10));
    TapOp("Next");
    ASSERT_TRUE(ui_->ModeCompleted->activeInHierarchy());
    TapOp("Close_MC");
    LandInTheMenu();
    EXPECT_EQ(Screens(), (std::vector<std::string>{"MainMenuCanvas", "Canvas_ModeSelection"}));
    EXPECT_TRUE(Shows(menu_->modeSelection_Canvas));
    EXPECT_FALSE(Shows(menu_->menu_Canvas));
    EXPECT_FLOAT_EQ(CameraX(), menu_->cameraXPos[2 + 1]);  // the department just unlocked
    EXPECT_FALSE(menu_->ModeLockedDoor[1]->activeSelf());
}

}  // namespace
}  // namespace sw::test
