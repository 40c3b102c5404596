// The level screen through its own buttons on the real menu scene: the grid's locked,
// completed and next-to-play levels with their stars, the star total and bar (a department
// without stars included), the hand-over to the gameplay scene with or without an
// interstitial, the drop-down star guide, back, and the free coins.
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "gameplay/game_manager.h"
#include "procedure/level_manager.h"
#include "selection_fixture.h"
#include "services/ads_manager.h"

namespace sw::test {
namespace {

class LevelScreenTest : public SelectionTest {
  protected:
    // FOOT with `levels` levels, the record's stars and open levels as given.
    void OpenFoot(int levels, int unlocked, std::vector<int> stars) {
        Open([&](General_Manager& g) {
            auto& foot = g.SaveData.gameMode_Data[0];
            foot.levelsUnlocked = unlocked;
            foot.stars = stars;
        });
        OpenDepartments();
        mode_->gameModes[0].totalLevels = levels;
        OpenLevels();
    }
    const LevelsUI& Tile(int i) const { return levels_->levelsUIElements[static_cast<size_t>(i)]; }
    int EarnedStars(int i) const {
        int n = 0;
        for (const auto& s : Tile(i).stars) n += s->sprite == levels_->StarEarnedSprite;
        return n;
    }
};

TEST_F(LevelScreenTest, LevelsAreCompleteNextToPlayOrLockedWithTheirStars) {
    OpenFoot(5, 3, {3, 5, 0, 2, 0, 0, 0, 0, 0});
    Capture("level_grid");
    EXPECT_EQ(Words(levels_->CurrentLeveName), "FOOT DEPARTMENT");
    EXPECT_EQ(levels_->DepartmentIconPlaceholder->sprite, levels_->Icons[0]);
    struct Want {
        const char* label;
        bool interactable;
        SpriteRef face, status;
        int stars;
    };
    const auto& L = *levels_;
    const Want want[] = {
        {"Complete", true, L.LevelPlayedBtnSprite, L.levelsPlayed, 3},
        // Five stored stars show as three.
        {"Complete", true, L.LevelPlayedBtnSprite, L.levelsPlayed, 3},
        {"Level-3", true, L.levelUnLock_bg, L.levelToPlay, 0},
        {"Locked", false, L.levelLock_bg, L.levelsLocked, 2},
        {"Locked", false, L.levelLock_bg, L.levelsLocked, 0},
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const LevelsUI& t = Tile(i);
        const Want& w = want[i];
        EXPECT_TRUE(t.levelBtn->object()->activeInHierarchy());
        EXPECT_EQ(Words(t.levelNo_Txt), w.label);
        EXPECT_EQ(t.levelBtn->interactable, w.interactable);
        EXPECT_EQ(t.levelBtn_Img->sprite, w.face);
        EXPECT_EQ(t.levelStatus_Img->sprite, w.status);
        EXPECT_EQ(EarnedStars(i), w.stars);
        EXPECT_EQ(Shows(t.UnlockedLevelStarParent), w.interactable);
        EXPECT_EQ(Shows(t.LockedLevelStarParent), !w.interactable);
    }
    for (int i = 5; i < 9; ++i) EXPECT_FALSE(Tile(i).levelBtn->object()->activeInHierarchy()) << i;

    // Only the next level pulses, between 1 and 1.2.
    float lo = 2, hi = 0;
    for (int f = 0; f < 120; ++f) {
        engine_.step();
        const float s = Tile(2).levelBtn->object()->localScale.x;
        lo = std::min(lo, s);
        hi = std::max(hi, s);
        EXPECT_FLOAT_EQ(Tile(1).levelBtn->object()->localScale.x, 1);
    }
    EXPECT_GT(hi, 1.15f);
    EXPECT_LT(lo, 1.05f);

    // The stars of the first five levels, against every level's three.
    EXPECT_EQ(Words(levels_->EarnedStarTxt), "8");
    EXPECT_EQ(Words(levels_->TotalStarTxt), "27");
    EXPECT_NEAR(levels_->Filler->localScale.x, 8.0f / 27, 1e-4);

    // A locked level cannot be pressed, and asked for directly it loads nothing.
    Tap("Level4");
    levels_->LoadLevel(3);
    engine_.step();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Menu");
    EXPECT_TRUE(Analytics("On_LvL_Sel").empty());
}

TEST_F(LevelScreenTest, ADepartmentWithoutStarsToEarnShowsAnEmptyBar) {
    OpenFoot(3, 1, {});
    EXPECT_EQ(Words(levels_->EarnedStarTxt), "0");
    EXPECT_EQ(Words(levels_->TotalStarTxt), "0");
    EXPECT_EQ(levels_->starPercentage, 0);
    const float x = levels_->Filler->localScale.x;
    EXPECT_TRUE(std::isfinite(x));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(EarnedStars(0), 0);
    EXPECT_EQ(Words(Tile(0).levelNo_Txt), "Level-1");
}

TEST_F(LevelScreenTest, BackRevealsTheDepartmentScreenAndTheBarRegrowsOnReturn) {
    OpenFoot(9, 2, {3, 3, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_FALSE(Shows(menu_->environment));
    TapOp("BackBtnPressed");
    EXPECT_TRUE(Shows(menu_->modeSelection_Canvas));
    EXPECT_FALSE(Shows(menu_->levelSelection_Canvas));
    EXPECT_TRUE(Shows(menu_->environment));
    Run(1.1);
    EXPECT_FLOAT_EQ(levels_->Filler->localScale.x, 0);
    TapOp("OpenLevelSelection");
    Run(1);
    const float mid = levels_->Filler->localScale.x;
    EXPECT_GT(mid, 0);
    EXPECT_LT(mid, 6.0f / 27);
    Run(1.1);
    EXPECT_NEAR(levels_->Filler->localScale.x, 6.0f / 27, 1e-4);
}

TEST_F(LevelScreenTest, TheStarGuideDropsAndComesBackWhereItWas) {
    OpenFoot(9, 1, {});
    Object* panel = levels_->TopPanel.get();
    const float up = panel->localPosition.y;
    TapOp("TopDownPanleDown");
    Run(0.6);
    EXPECT_FLOAT_EQ(panel->localPosition.y, up - 450);
    EXPECT_FALSE(Shows(menu_->backBtn_obj));
    Capture("level_star_guide");
    // Down, it covers its button: a tap on the guide itself pulls it up.
    TapOp("TopDownPanleDown");
    Run(0.6);
    EXPECT_FLOAT_EQ(panel->localPosition.y, up);
    EXPECT_TRUE(Shows(menu_->backBtn_obj));
    // Two presses while it moves still leave it up where it started.
    TapOp("TopDownPanleDown");
    TapOp("TopDownPanleDown");
    Run(0.6);
    EXPECT_FLOAT_EQ(panel->localPosition.y, up);
    EXPECT_FALSE(levels_->IsPanelActive);
}

TEST_F(LevelScreenTest, AnOpenLevelIsHandedToTheGameplaySceneBehindTheLoadingScreen) {
    OpenFoot(9, 3, {3, 2, 0, 0, 0, 0, 0, 0, 0});
    Tap("Level2");
    Run(0.5);
    EXPECT_EQ(g_->selectedMode, GameModes::FOOT);
    EXPECT_EQ(g_->currentLevelNo, 1);
    EXPECT_EQ(g_->totalLevels, 9);
    EXPECT_EQ(Analytics("On_LvL_Sel").size(), 1u);
    EXPECT_EQ(Analytics("OnLoadingScreen").size(), 1u);
    EXPECT_EQ(Ads_Manager::instance->currentBan_pos, Position::Top);
    EXPECT_FALSE(Ads_Manager::instance->bannerAdshowing);
    ASSERT_EQ(SceneManager::ActiveSceneName(), "Gameplay");
    ASSERT_TRUE(GameManager::Instance && GameManager::Instance->current_Level);
    EXPECT_EQ(ScreenStackReport::OpenScreens(), std::vector<std::string>{});
    // Offline: no ad came first.
    EXPECT_TRUE(eventlog::ReadCalls("ads", "ShowAdBreak").empty());
}

// Online with interstitials ready: which break comes before the level, if any.
struct AdCase {
    const char* name;
    bool firstTime;  // the first-time flow is on
    bool lvlComp;    // the alternation flag before the choice
    Json ads;
    int index;  // -1: no break
};

void PrintTo(const AdCase& c, std::ostream* os) {
    *os << c.name;
}

class LevelAdTest : public LevelScreenTest, public ::testing::WithParamInterface<AdCase> {};

TEST_P(LevelAdTest, TheLevelLoadsAfterTheBreakWhateverItsEnd) {
    const AdCase& c = GetParam();
    Json ads = c.ads;
    ads["interstitial_length"] = 1;
    ads["load_latency"] = 0.1;
    services::SetSteering(Json{{"os", {{"offline", false}}}, {"ads", ads}});
    OpenFoot(9, 2, {});
    g_->SaveData.M_Tutorials = !c.firstTime;
    RunUnscaled(3);
    ASSERT_TRUE(Ads_Manager::instance->IsInterstitialAvialable());
    Ads_Manager::instance->lvlComp = c.lvlComp;
    Tap("Level1");
    std::vector<int> indices;
    for (const Json& j : eventlog::ReadCalls("ads", "ShowAdBreak"))
        indices.push_back(j.value("index", -1));
    if (c.index < 0) {
        EXPECT_TRUE(indices.empty());
    } else {
        EXPECT_EQ(indices, std::vector<int>{c.index});
        EXPECT_EQ(Ads_Manager::instance->lvlComp, !c.lvlComp);
        // The menu waits behind the loading screen for the break; another level asked for
        // meanwhile changes nothing.
        ASSERT_EQ(SceneManager::ActiveSceneName(), "Menu");
        levels_->LoadLevel(1);
        EXPECT_EQ(g_->currentLevelNo, 0);
        EXPECT_EQ(Analytics("On_LvL_Sel").size(), 1u);
        EXPECT_EQ(eventlog::ReadCalls("ads", "ShowAdBreak").size(), 1u);
    }
    RunUnscaled(6);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Gameplay");
    EXPECT_EQ(g_->currentLevelNo, 0);
    const auto& loads = engine_.scenes().history();
    EXPECT_EQ(std::count(loads.begin(), loads.end(), 2), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelAdTest,
    ::testing::Values(AdCase{"FirstOfAPairUsesOne", false, false, Json::object(), 1},
                      AdCase{"SecondOfAPairUsesZero", false, true, Json::object(), 0},
                      AdCase{"FailedAdStillLoads", false, false,
                             Json{{"interstitial_display_failure", true}}, 1},
                      AdCase{"FirstTimeFlowShowsNone", true, false, Json::object(), -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelScreenTest, FreeCoinsPayFiveHundredForAWatchedVideo) {
    services::SetSteering(Json{{"os", {{"offline", false}}},
                               {"ads", {{"rewarded_length", 1}, {"load_latency", 0.1}}}});
    OpenFoot(9, 1, {});
    RunUnscaled(3);
    TapOp("WatchAdForReward");
    RunUnscaled(4);
    EXPECT_EQ(g_->SaveData.totalCoins, 500);
    EXPECT_EQ(Popup(), "Congratulations / You Have Earned 500 Coins: / ");
    const auto earned = Analytics("earn_virtual_currency");
    ASSERT_EQ(earned.size(), 1u);
    EXPECT_EQ(earned[0]["params"]["source"], "Lvl_FreeCoins");
}

TEST_F(LevelScreenTest, DuringTheFirstTimeFlowThePointerShowsAndBackDoesNot) {
    Open([](General_Manager& g) { g.SaveData.M_Tutorials = false; });
    OpenDepartments();
    OpenLevels();
    EXPECT_TRUE(Shows(levels_->L_Tutorials));
    EXPECT_FALSE(Shows(menu_->backBtn_obj));
}

TEST_F(LevelScreenTest, BackFromALevelLandsOnItsGridThenItsDepartment) {
    // The gameplay scene left FOOT's second level for the menu.
    Open([](General_Manager& g) {
        g.isNextPressed = 1;
        g.selectedMode = GameModes::FOOT;
        g.totalLevels = 9;
        g.currentLevelNo = 1;
        g.SaveData.gameMode_Data[0].levelsUnlocked = 3;
        g.SaveData.gameMode_Data[0].stars[0] = 3;
        g.SaveData.gameMode_Data[0].stars[1] = 1;
    });
    Run(2.1);
    levels_ = LevelSelection_Manager::instance;
    ASSERT_TRUE(levels_);
    EXPECT_TRUE(Shows(menu_->levelSelection_Canvas));
    EXPECT_EQ(Words(Tile(2).levelNo_Txt), "Level-3");
    EXPECT_EQ(EarnedStars(1), 1);
    EXPECT_EQ(Words(levels_->EarnedStarTxt), "4");
    TapOp("BackBtnPressed");
    engine_.step();
    mode_ = ModeSelection_Manager::instance;
    ASSERT_TRUE(mode_);
    EXPECT_TRUE(Shows(menu_->modeSelection_Canvas));
    EXPECT_EQ(mode_->index, 0);
    EXPECT_EQ(Words(mode_->Top_DepartmentName), "FOOT Department");
    EXPECT_EQ(Words(mode_->CompleteLevels_Top), "3");
    // And on from there, as from the main menu.
    TapOp("OpenLevelSelection");
    EXPECT_TRUE(Shows(menu_->levelSelection_Canvas));
}

}  // namespace
}  // namespace sw::test
