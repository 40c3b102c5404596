// The menu hub's navigation through the real menu scene: where the scene lands for each way
// the gameplay scene can come back, the screen stack and back (the same screen twice, one
// entry left, the overlay windows), the side panels and home.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "menu/achivement_stats.h"
#include "menu_fixture.h"

namespace sw::test {
namespace {

// Each test starts the menu scene through the fixture's Open, whose callback sets the saved record
// and the hand-over values before the scene loads, since the landing screen is chosen as the scene
// starts. The tests then tap buttons by operation name or call the menu's methods directly.
// Afterwards they compare the open-screen stack with which canvases are active, so a screen left
// showing without a stack entry, or the reverse, is caught. Camera slides and panel moves take
// time, so their end positions are read only after Run has stepped the engine long enough. The
// landing cases share one parameterised body, and the other tests each build their own starting
// state.
struct LandingCase {
    const char* name;
    // 1 lands on the level list and 2 on the departments; 0 and an unknown value such as 7 both
    // give the main menu.
    int isNextPressed;
    // Listed from the bottom of the stack to the top, so the last name is the screen the player
    // sees.
    std::vector<std::string> screens;
    bool mainMenu, bottomBar, backButton;
    // Stop 0 belongs to the doctor panel and stop 1 to the main menu; departments start at 2, so
    // BRAIN stands at 2 + 2 = 4 and DERMOTOLOGY at 2 + 1 = 3.
    int cameraStop;  // index into cameraXPos
};

// MenuTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class MenuLandingTest : public MenuTest, public ::testing::WithParamInterface<LandingCase> {};

// Runs once per LandingCase. BRAIN is selected in every row, but only the rows that land on the
// departments or levels expect the camera at its stop; the main menu rows expect stop 1 whatever
// the department.
TEST_P(MenuLandingTest, OpensTheScreenTheGameplaySceneAskedFor) {
    const LandingCase& c = GetParam();
    Open([&](General_Manager& g) {
        g.SaveData.M_Tutorials = true;
        g.selectedMode = GameModes::BRAIN;
        g.isNextPressed = c.isNextPressed;
        // Set to true so that finding it false after the landing proves the menu cleared it.
        g.IsPlayedBonusLevel = true;
    });
    Run(0.7);
    Capture(std::string("landing_") + c.name);
    EXPECT_EQ(Screens(), c.screens);
    EXPECT_EQ(Shows(menu_->menu_Canvas), c.mainMenu);
    EXPECT_EQ(Shows(menu_->BottomButtons), c.bottomBar);
    EXPECT_EQ(Shows(menu_->backBtn_obj), c.backButton);
    EXPECT_FLOAT_EQ(CameraX(), menu_->cameraXPos[static_cast<size_t>(c.cameraStop)]);
    // The hand-over value is used up by the landing, so a later opening of the menu does not
    // repeat it. The Home row starts at 0 already; the other three rows are the ones that prove
    // the reset.
    EXPECT_EQ(g_->isNextPressed, 0);
    EXPECT_FALSE(g_->IsPlayedBonusLevel);
    EXPECT_EQ(Analytics("On_Menu").size(), 1u);
    // The department screen's unlocks count towards the achievements kept in the menu too.
    ASSERT_TRUE(Achivement_Stats::Instance);
    EXPECT_FALSE(Achivement_Stats::Instance->Data.empty());
    // The top screen is the one showing.
    EXPECT_TRUE(Shows(menu_->temp.back()));
    // With the level list on top, the department screen is on the stack but hidden, waiting for
    // back to reveal it.
    if (c.isNextPressed == 1) {
        EXPECT_FALSE(Shows(menu_->modeSelection_Canvas));
    }
}

// The last argument names each run after its row. GoogleTest needs these names unique and made of
// letters and digits, so a new row's name must have no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    EachWayBack, MenuLandingTest,
    ::testing::Values(
        LandingCase{"Home", 0, {"MainMenuCanvas"}, true, true, false, 1},
        LandingCase{"LevelSelection",
                    1,
                    {"MainMenuCanvas", "Canvas_ModeSelection", "Canvas_LevelSelction"},
                    false,
                    false,
                    true,
                    2 + 2},
        LandingCase{"DepartmentSelection",
                    2,
                    {"MainMenuCanvas", "Canvas_ModeSelection"},
                    false,
                    false,
                    true,
                    2 + 2},
        LandingCase{"UnknownValueIsHome", 7, {"MainMenuCanvas"}, true, true, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuTest, BackFromALevelsSelectionRevealsTheDepartmentsThenTheMainMenu) {
    Open([](General_Manager& g) {
        g.SaveData.M_Tutorials = true;
        g.selectedMode = GameModes::KNEE;
        g.isNextPressed = 1;
    });
    Run(0.7);
    TapOp("BackBtnPressed");
    EXPECT_EQ(Screens(), (std::vector<std::string>{"MainMenuCanvas", "Canvas_ModeSelection"}));
    EXPECT_TRUE(Shows(menu_->modeSelection_Canvas));
    EXPECT_FALSE(Shows(menu_->levelSelection_Canvas));
    EXPECT_TRUE(Shows(menu_->environment));
    TapOp("BackBtnPressed");
    // The stack changes with the tap, but the camera still has to travel from the department's
    // stop back to stop 1.
    Run(0.6);
    EXPECT_EQ(Screens(), std::vector<std::string>{"MainMenuCanvas"});
    EXPECT_TRUE(Shows(menu_->menu_Canvas));
    EXPECT_TRUE(Shows(menu_->BottomButtons));
    EXPECT_FALSE(Shows(menu_->backBtn_obj));
    EXPECT_FLOAT_EQ(CameraX(), menu_->cameraXPos[1]);
}

TEST_F(MenuTest, StackedScreensOpenOnceAndBackWalksDownTheStack) {
    Open([](General_Manager& g) { g.SaveData.M_Tutorials = true; });
    TapOp("Goto_Settings");
    ASSERT_TRUE(menu_->settings_Canvas);
    EXPECT_FALSE(Shows(menu_->menu_Canvas));
    EXPECT_FALSE(Shows(menu_->BottomButtons));
    EXPECT_EQ(Analytics("ON_Setting").size(), 1u);
    Capture("settings");
    TapOp("Cradit");
    EXPECT_EQ(Screens(),
              (std::vector<std::string>{"MainMenuCanvas", "Canvas_Settings", "Canvas_Credits"}));
    EXPECT_FALSE(Shows(menu_->settings_Canvas));
    // Kept only to compare addresses at the end: reopening must show this same object again, not a
    // second copy.
    const Object* settings = menu_->settings_Canvas;
    TapOp("BackBtn");
    EXPECT_TRUE(Shows(menu_->settings_Canvas));
    EXPECT_FALSE(Shows(menu_->credits_Canvas));
    TapOp("BackBtn");
    EXPECT_EQ(Screens(), std::vector<std::string>{"MainMenuCanvas"});
    EXPECT_TRUE(Shows(menu_->menu_Canvas));
    EXPECT_TRUE(Shows(menu_->BottomButtons));
    // Opened again, the screen is the one made the first time.
    TapOp("Goto_Settings");
    EXPECT_EQ(menu_->settings_Canvas.get(), settings);
    EXPECT_TRUE(Shows(menu_->settings_Canvas));
}

TEST_F(MenuTest, TheSameScreenTwiceOnTheStackTakesTwoBacks) {
    Open([](General_Manager& g) { g.SaveData.M_Tutorials = true; });
    menu_->Goto_FreeGift();
    menu_->Goto_FreeGift();
    EXPECT_EQ(Screens(),
              (std::vector<std::string>{"MainMenuCanvas", "Canvas_FreeGift", "Canvas_FreeGift"}));
    // The stack goes from menu, gift, gift to menu, gift. The entry removed and the one revealed
    // are the same canvas, so hiding the old top must not leave the new top hidden.
    menu_->BackBtnPressed();
    EXPECT_TRUE(Shows(menu_->freeGift_Canvas));
    EXPECT_FALSE(Shows(menu_->menu_Canvas));
    menu_->BackBtnPressed();
    EXPECT_FALSE(Shows(menu_->freeGift_Canvas));
    EXPECT_TRUE(Shows(menu_->menu_Canvas));
    EXPECT_EQ(Screens(), std::vector<std::string>{"MainMenuCanvas"});
}

TEST_F(MenuTest, BackWithOnlyTheMainMenuLeftChangesNothing) {
    Open();
    menu_->BackBtnPressed();
    menu_->BackFromExit();
    // One more frame, so that a change put off until the next update would show up in the checks
    // below.
    engine_.step();
    EXPECT_EQ(Screens(), std::vector<std::string>{"MainMenuCanvas"});
    EXPECT_TRUE(Shows(menu_->menu_Canvas));
    EXPECT_TRUE(Shows(menu_->BottomButtons));
}

TEST_F(MenuTest, OverlayWindowsCloseWithBackWithoutTouchingTheStack) {
    Open([](General_Manager& g) { g.SaveData.M_Tutorials = true; });
    TapOp("Goto_PlayerProfile");
    ASSERT_TRUE(Shows(menu_->playerProfile_Canvas));
    EXPECT_TRUE(Shows(menu_->menu_Canvas));  // the profile lies over the main menu
    menu_->BackBtnPressed();
    EXPECT_FALSE(Shows(menu_->playerProfile_Canvas));
    EXPECT_EQ(Screens(), std::vector<std::string>{"MainMenuCanvas"});
    EXPECT_TRUE(Shows(menu_->menu_Canvas));

    // The shop over the profile takes its place; back closes the shop alone.
    menu_->Goto_PlayerProfile();
    // Only one overlay is up at a time and the replaced one is not remembered, which is why back
    // from the shop shows the main menu and not the profile.
    menu_->Goto_Shop();
    EXPECT_FALSE(Shows(menu_->playerProfile_Canvas));
    EXPECT_TRUE(Shows(menu_->shop_Canvas));
    menu_->BackBtnPressed();
    EXPECT_FALSE(Shows(menu_->shop_Canvas));
    EXPECT_FALSE(Shows(menu_->playerProfile_Canvas));
    EXPECT_TRUE(Shows(menu_->menu_Canvas));
    EXPECT_EQ(Screens(), std::vector<std::string>{"MainMenuCanvas"});
}

TEST_F(MenuTest, SidePanelsSlideAlongTheCameraRowAndHomeLeavesThem) {
    Open([](General_Manager& g) { g.SaveData.M_Tutorials = true; });
    TapOp("DoctorCanvas");
    Run(0.6);
    ASSERT_TRUE(Shows(menu_->Doctor_Canvas));
    EXPECT_EQ(menu_->currentObj.get(), menu_->Doctor_Canvas.get());
    EXPECT_FLOAT_EQ(CameraX(), menu_->cameraXPos[0]);
    EXPECT_FALSE(Shows(menu_->menu_Canvas));
    EXPECT_FALSE(Shows(menu_->Play));
    EXPECT_TRUE(Shows(menu_->Home));
    EXPECT_EQ(Analytics("On_Doc_Sel").size(), 1u);
    // The bar lights the pressed button alone.
    EXPECT_EQ(menu_->Allbuttons[2]->sprite, menu_->setImages[1]);
    EXPECT_EQ(menu_->Allbuttons[0]->sprite, menu_->setImages[0]);
    Capture("doctor_panel");

    // A second panel replaces the first, which slides out and then hides.
    TapOp("ShopCanvas");
    ASSERT_TRUE(Shows(menu_->Shop_Canvas));
    // Just after the tap the old panel is still active because it is sliding out; by 0.3 seconds
    // later it must be hidden. Meanwhile currentObj names the new panel.
    EXPECT_TRUE(Shows(menu_->Doctor_Canvas));
    Run(0.3);
    EXPECT_FALSE(Shows(menu_->Doctor_Canvas));
    EXPECT_EQ(menu_->currentObj.get(), menu_->Shop_Canvas.get());
    // The shop's own copy is not the overlay window's.
    EXPECT_FALSE(menu_->shop_Canvas);

    TapOp("HomeButton");
    Run(0.6);
    EXPECT_FALSE(Shows(menu_->Shop_Canvas));
    EXPECT_FALSE(menu_->currentObj);
    EXPECT_TRUE(Shows(menu_->menu_Canvas));
    EXPECT_TRUE(Shows(menu_->Play));
    EXPECT_FALSE(Shows(menu_->Home));
    EXPECT_FLOAT_EQ(CameraX(), menu_->cameraXPos[1]);
    // The panel's first child is the part that slides. Leaving it at startPos.x while hidden is
    // what lets the next opening slide in from there to 0.
    EXPECT_FLOAT_EQ(menu_->Shop_Canvas->child(0)->localPosition.x, menu_->startPos.x);

    // Opened again, the panel slides in from its start to the middle.
    TapOp("ShopCanvas");
    Run(0.3);
    EXPECT_FLOAT_EQ(menu_->Shop_Canvas->child(0)->localPosition.x, 0);
}

TEST_F(MenuTest, TheDepartmentScreenFollowsTheSelectedRoomAndHidesTheBackButtonFirstTime) {
    Open([](General_Manager& g) {
        g.SaveData.M_Tutorials = false;
        g.selectedMode = GameModes::DERMOTOLOGY;
    });
    EXPECT_TRUE(Shows(menu_->Tutorials));
    EXPECT_EQ(Analytics("tutorial_start").size(), 1u);
    TapOp("Goto_ModeSelection");
    Run(0.6);
    EXPECT_EQ(Screens(), (std::vector<std::string>{"MainMenuCanvas", "Canvas_ModeSelection"}));
    EXPECT_FALSE(Shows(menu_->backBtn_obj));
    EXPECT_FALSE(Shows(menu_->Tutorials));
    EXPECT_FLOAT_EQ(CameraX(), menu_->cameraXPos[2 + 1]);
    // The argument is an index into cameraXPos, not a department number, so 2 + 2 moves the camera
    // one stop on from DERMOTOLOGY's 2 + 1.
    menu_->NextDepartment(2 + 2);
    Run(0.6);
    EXPECT_FLOAT_EQ(CameraX(), menu_->cameraXPos[2 + 2]);
    // Out of the row: the camera stays.
    menu_->PrevDepartment(99);
    Run(0.6);
    EXPECT_FLOAT_EQ(CameraX(), menu_->cameraXPos[2 + 2]);
}

TEST_F(MenuTest, AchievementsHideTheTopBarUntilTheirBackButton) {
    Open([](General_Manager& g) { g.SaveData.M_Tutorials = true; });
    TapOp("Goto_Achievements");
    EXPECT_TRUE(Shows(menu_->achievement_Canvas));
    // This screen hides the top bar as well as the main menu, so back has to restore both.
    EXPECT_FALSE(Shows(menu_->top_canvas));
    EXPECT_FALSE(Shows(menu_->menu_Canvas));
    TapOp("BackBtnPressed");
    EXPECT_TRUE(Shows(menu_->top_canvas));
    EXPECT_TRUE(Shows(menu_->menu_Canvas));
    EXPECT_EQ(Screens(), std::vector<std::string>{"MainMenuCanvas"});
}

TEST_F(MenuTest, TheLoadingScreenShowsOverEverything) {
    Open();
    menu_->ShowLoadingScreen();
    ASSERT_TRUE(menu_->loading_Canvas);
    EXPECT_TRUE(Shows(menu_->loading_Canvas));
    EXPECT_EQ(menu_->loading_Canvas->name, "Canvas_Loading");
    EXPECT_EQ(Analytics("OnLoadingScreen").size(), 1u);
    // Not a stacked screen.
    EXPECT_EQ(Screens(), std::vector<std::string>{"MainMenuCanvas"});
}

TEST_F(MenuTest, AScreenThatDoesNotLoadLeavesThePlayerWhereTheyWere) {
    // Both screens are broken before Open because the landing with isNextPressed at 1 asks for the
    // level screen while the scene starts.
    assets_.Break("Settings");
    assets_.Break("LevelSelction");
    Open([](General_Manager& g) {
        g.SaveData.M_Tutorials = true;
        g.isNextPressed = 1;
    });
    // Back from a level without its level screen: the department screen instead.
    EXPECT_EQ(Screens(), (std::vector<std::string>{"MainMenuCanvas", "Canvas_ModeSelection"}));
    EXPECT_TRUE(Shows(menu_->modeSelection_Canvas));
    TapOp("BackBtnPressed");
    TapOp("Goto_Settings");
    // A failed load leaves the reference empty and adds nothing to the stack, and the main menu
    // and bottom bar stay up, so the player is not left on a blank screen.
    EXPECT_FALSE(menu_->settings_Canvas);
    EXPECT_EQ(Screens(), std::vector<std::string>{"MainMenuCanvas"});
    EXPECT_TRUE(Shows(menu_->menu_Canvas));
    EXPECT_TRUE(Shows(menu_->BottomButtons));
    // The other screens still open.
    TapOp("Goto_FreeGift");
    EXPECT_TRUE(Shows(menu_->freeGift_Canvas));
}

TEST_F(MenuTest, TopBarButtonsPulseWhenPressed) {
    Open();
    Object* pill = menu_->TopButtonsAnimations[0];
    menu_->TopButtonsAnimation(0);
    // The pulse peaks at 1.2 about 0.1 seconds in and is back to exactly 1 by 0.25 seconds. The
    // peak is checked with a tolerance because Run stops on a whole frame.
    Run(0.1);
    EXPECT_NEAR(pill->localScale.x, 1.2f, 1e-3);
    Run(0.15);
    EXPECT_FLOAT_EQ(pill->localScale.x, 1.0f);
}

}  // namespace
}  // namespace sw::test
