// The department screen through its own buttons on the real menu scene: browsing the six
// departments and its ends, what a locked and an unlocked department show, the level bar,
// unlocking with coins (exactly enough, one short) and with videos (short of the price, at it,
// past it, across a restart, a video closed early), the no-video popups and the free coins.
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <string>

#include "menu/achivement_stats.h"
#include "selection_fixture.h"
#include "services/ads_manager.h"
#include "state/game_data.h"

namespace sw::test {
namespace {

// These serve both as indices into the saved department data and as GameModes values. Emergency,
// 5, is the last of the six.
constexpr int kFoot = 0, kDerm = 1, kBrain = 2, kEmergency = 5;

TEST_F(SelectionTest, BrowsingWalksTheSixDepartmentsAndStopsAtEitherEnd) {
    Open();
    OpenDepartments();
    // The camera positions are offset by two from the departments: department d is at cam[d + 2],
    // so FOOT uses 2 and Emergency 7.
    const auto& cam = menu_->cameraXPos;
    Capture("dept_foot");

    // FOOT is the first: back does nothing but its click.
    TapOp("PrevDepartment");
    // The wait lets the camera finish its move, as its position is compared exactly afterwards.
    Run(0.6);
    EXPECT_EQ(mode_->index, kFoot);
    EXPECT_EQ(g_->selectedMode, GameModes::FOOT);
    EXPECT_FLOAT_EQ(menu_->MainCam->object()->localPosition.x, cam[2]);

    for (int d = 1; d <= kEmergency; ++d) {
        TapOp("NextDepartment");
        Run(0.6);
        SCOPED_TRACE(d);
        EXPECT_EQ(mode_->index, d);
        EXPECT_EQ(static_cast<int>(g_->selectedMode), d);
        EXPECT_FLOAT_EQ(menu_->MainCam->object()->localPosition.x, cam[static_cast<size_t>(d + 2)]);
        EXPECT_EQ(Words(mode_->Top_DepartmentName), Dept(d).name + " Department");
        // Whatever its name suggests, this label is expected to hold the department's index with a
        // leading zero, 01 to 05 in this loop.
        EXPECT_EQ(Words(mode_->TotalLevelsCompleted_Top), "0" + std::to_string(d));
        EXPECT_EQ(Words(mode_->doctorlockedname),
                  mode_->doctorlockedinfo[static_cast<size_t>(d)].DoctorName);
        EXPECT_EQ(mode_->TopDepartmentImg->sprite, mode_->TopDepImagesList[static_cast<size_t>(d)]);
    }
    // Emergency is the last: on does nothing.
    TapOp("NextDepartment");
    Run(0.6);
    // The index must not wrap round to FOOT, and the camera must stay where it was.
    EXPECT_EQ(mode_->index, kEmergency);
    EXPECT_EQ(g_->selectedMode, GameModes::Emergency);
    EXPECT_FLOAT_EQ(menu_->MainCam->object()->localPosition.x, cam[7]);
}

TEST_F(SelectionTest, AfterADepartmentsLastLevelTheScreenOpensOnTheNextWithItsDoctor) {
    Open([](General_Manager& g) {
        // These values are set before the menu loads. They make it open directly on the department
        // screen, so the test never goes through OpenDepartments.
        g.isNextPressed = 2;
        g.selectedMode = GameModes::DERMOTOLOGY;
        g.SaveData.gameMode_Data[kDerm].isUnlocked = true;
    });
    Run(0.6);
    // The pointer is taken from the singleton by hand, because this test skips the usual opening
    // step.
    mode_ = ModeSelection_Manager::instance;
    ASSERT_TRUE(mode_);
    EXPECT_TRUE(Shows(menu_->modeSelection_Canvas));
    EXPECT_EQ(mode_->index, kDerm);
    EXPECT_EQ(Words(mode_->Top_DepartmentName), "DERMOTOLOGY Department");
    EXPECT_EQ(Words(mode_->doctorlockedname), mode_->doctorlockedinfo[kDerm].DoctorName);
    EXPECT_EQ(mode_->doctorlockedimg->sprite, mode_->doctorlockedinfo[kDerm].DoctorImage);
    // The department was unlocked in the record above, so its door must be open as soon as the
    // screen appears.
    EXPECT_FALSE(Shows(menu_->ModeLockedDoor[kDerm]));
    EXPECT_FLOAT_EQ(menu_->MainCam->object()->localPosition.x, menu_->cameraXPos[2 + kDerm]);
}

TEST_F(SelectionTest, ALockedDepartmentShowsItsDoorLockedAndPlayAsUnlock) {
    Open([](General_Manager& g) {
        // The stars 3 and 2 add up to the 5 expected below. The total of 27 is three stars for
        // each of nine levels.
        g.SaveData.gameMode_Data[kFoot].stars[0] = 3;
        g.SaveData.gameMode_Data[kFoot].stars[1] = 2;
        g.SaveData.gameMode_Data[kFoot].levelsUnlocked = 3;
    });
    OpenDepartments();
    EXPECT_FALSE(Shows(menu_->ModeLockedDoor[kFoot]));
    // Index 0 of the button texts and sprites is the open state, and index 1, checked further
    // down, the locked one.
    EXPECT_EQ(Words(mode_->playtext), mode_->btn_State[0]);
    EXPECT_EQ(mode_->NextButton->sprite, mode_->Next_BtnSprites[0]);
    EXPECT_EQ(Words(mode_->StartCount), "5");
    EXPECT_EQ(Words(mode_->TotalStars), "27");
    // The figure shown is the number of open levels, which the record sets to 3.
    EXPECT_EQ(Words(mode_->CompleteLevels_Top), "3");
    EXPECT_EQ(Words(mode_->TotalLevels_Top), "9");

    BrowseTo(kDerm);
    Capture("dept_derm_locked");
    EXPECT_TRUE(Shows(menu_->ModeLockedDoor[kDerm]));
    EXPECT_EQ(Words(mode_->playtext), mode_->btn_State[1]);
    EXPECT_EQ(mode_->NextButton->sprite, mode_->Next_BtnSprites[1]);

    // Play on a locked department opens the unlock panel with its prices; back closes it.
    TapOp("OpenLevelSelection");
    Run(0.1);
    ASSERT_TRUE(Shows(mode_->unlockPanel));
    Capture("unlock_panel");
    EXPECT_EQ(Words(mode_->coinsToUnlock_txt), std::to_string(mode_->gameModes[kDerm].price_Coins));
    // The first number is the videos watched so far, the second the price in videos.
    EXPECT_EQ(Words(mode_->videosToUnlock_txt), "0");
    EXPECT_EQ(Words(mode_->TotalVideoUnlock), std::to_string(mode_->gameModes[kDerm].price_Videos));
    EXPECT_EQ(Words(mode_->LockedDepartmentName), mode_->LockedDepartmentList[kDerm]);
    // Play on a locked department must stop at the unlock panel and not reach the levels.
    EXPECT_FALSE(Shows(menu_->levelSelection_Canvas));
    // With the panel open, back closes only the panel. The department screen stays, as the last
    // check shows.
    TapOp("BackBtnPressed");
    EXPECT_FALSE(Shows(mode_->unlockPanel));
    EXPECT_TRUE(Shows(menu_->modeSelection_Canvas));
}

// The bar's x scale once it has grown (1 s), by open levels and level count.
struct BarCase {
    const char* name;
    int levelsUnlocked, totalLevels;
    float scale;
};

// GoogleTest finds this overload by argument lookup and prints the case's name in a failure, where
// it would otherwise dump the struct's bytes.
void PrintTo(const BarCase& c, std::ostream* os) {
    *os << c.name;
}

class DepartmentBarOnScreenTest : public SelectionTest,
                                  public ::testing::WithParamInterface<BarCase> {};

TEST_P(DepartmentBarOnScreenTest, GrowsToTheShareOfOpenLevelsWithinTheBar) {
    const BarCase& c = GetParam();
    Open([&](General_Manager& g) {
        g.SaveData.gameMode_Data[kFoot].levelsUnlocked = c.levelsUnlocked;
    });
    OpenDepartments();
    // The level count is changed after the screen has been drawn, so the bar is still the old one.
    // Browsing away and back makes the screen work it out anew.
    mode_->gameModes[kFoot].totalLevels = c.totalLevels;
    BrowseTo(kDerm);
    BrowseTo(kFoot);
    // The bar takes a second to grow, so an earlier look would catch it part of the way.
    Run(1.1);
    const float x = mode_->filler->localScale.x;
    // The case with no levels would give infinity if the share were a plain division by zero.
    EXPECT_TRUE(std::isfinite(x));
    EXPECT_NEAR(x, c.scale, 1e-4);
}

// The expected scale is the open share less 0.18, but not below 0. One of five gives 0.2 - 0.18 =
// 0.02 and nine of nine gives 0.82. One of nine is 0.11, which would go negative and so stays at
// 0. A count of zero levels also gives 0.
INSTANTIATE_TEST_SUITE_P(Cases, DepartmentBarOnScreenTest,
                         ::testing::Values(BarCase{"OneOfFive", 1, 5, 0.02f},
                                           BarCase{"NineOfNine", 9, 9, 0.82f},
                                           BarCase{"OneOfNineStaysEmpty", 1, 9, 0},
                                           BarCase{"NoLevelsShowsEmpty", 1, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The menu scene's own achievements, where the department screen counts its unlocks.
Achivement_Stats* Achievements() {
    // EXPECT is used because ASSERT cannot stand in a function that returns a value. A null result
    // is passed on, and Progress copes with it.
    EXPECT_TRUE(Achivement_Stats::Instance);
    return Achivement_Stats::Instance;
}

// Returns the progress of the first goal in the category. A null pointer or a missing category
// gives -1, which matches neither the 0 nor the 1 the tests expect.
float Progress(const Achivement_Stats* a, Achievement_Type t) {
    if (!a) return -1;
    for (const Achive_Data& d : a->Data)
        if (d.Category == t) return d.Current;
    return -1;
}

struct CoinCase {
    const char* name;
    int department;
    // With 0 the balance is exactly the price and with 1 it is one coin short. The underscore is
    // there because short is a keyword.
    int short_;  // coins below the price
    bool unlocks;
};

void PrintTo(const CoinCase& c, std::ostream* os) {
    *os << c.name;
}

class CoinUnlockOnScreenTest : public SelectionTest,
                               public ::testing::WithParamInterface<CoinCase> {};

TEST_P(CoinUnlockOnScreenTest, UnlocksWithEnoughCoinsAndOtherwiseSaysNotEnough) {
    const CoinCase& c = GetParam();
    // The price is read from the shared game data because the balance must be set before the menu,
    // and with it the department screen, exists.
    const int price = GameData::Shared().modes()[static_cast<size_t>(c.department)].price_Coins;
    Open([&](General_Manager& g) { g.SaveData.totalCoins = price - c.short_; });
    Achivement_Stats* achievements = Achievements();
    OpenDepartments();
    BrowseTo(c.department);
    TapOp("OpenLevelSelection");
    TapOp("UnlockWithCash");
    Run(0.6);
    Capture(std::string("unlock_coins_") + c.name);

    const std::string name = GameModesName(GameModes(c.department));
    // The cases use only these two departments. A case for another one needs its own achievement
    // type here, or it would be checked against the brain goal.
    const Achievement_Type type =
        c.department == kDerm ? Achievement_Type::Dermatology_Mode : Achievement_Type::Brain_Mode;
    EXPECT_EQ(Dept(c.department).isUnlocked, c.unlocks);
    if (c.unlocks) {
        // A winning case starts with exactly the price, so paying it leaves nothing.
        EXPECT_EQ(g_->SaveData.totalCoins, 0);
        EXPECT_EQ(Popup(), "Unlocked / Department Unlocked / you sucessfully unlocked \n " + name +
                               "Department");
        EXPECT_EQ(menu_->Notification_Image->sprite, menu_->Placement_Notification_Image[2]);
        EXPECT_FALSE(Shows(mode_->unlockPanel));
        EXPECT_FALSE(Shows(menu_->ModeLockedDoor[static_cast<size_t>(c.department)]));
        EXPECT_EQ(Words(mode_->playtext), mode_->btn_State[0]);
        const auto spent = Analytics("spend_virtual_currency");
        ASSERT_EQ(spent.size(), 1u);
        EXPECT_EQ(spent[0]["params"]["value"], price);
        // The department's tag is looked for in the whole text of the parameters, so the check
        // does not depend on which key holds it.
        EXPECT_NE(spent[0]["params"].dump().find("ModeUnlock" + std::to_string(c.department)),
                  std::string::npos);
        // Only a successful unlock counts towards the achievement, and it counts once.
        EXPECT_FLOAT_EQ(Progress(achievements, type), 1);
        // Now play opens its levels.
        TapOp("CloseNotificationPanal");
        TapOp("OpenLevelSelection");
        Run(0.1);
        EXPECT_TRUE(Shows(menu_->levelSelection_Canvas));
    } else {
        EXPECT_EQ(g_->SaveData.totalCoins, price - c.short_);
        EXPECT_EQ(Popup(), "Not Enough / you need more gold coins / Please visit shop & buy now.");
        EXPECT_EQ(menu_->Notification_Image->sprite, menu_->Placement_Notification_Image[5]);
        // A refused purchase leaves the panel open and the door locked, and the balance is
        // untouched.
        EXPECT_TRUE(Shows(mode_->unlockPanel));
        EXPECT_TRUE(Shows(menu_->ModeLockedDoor[static_cast<size_t>(c.department)]));
        EXPECT_TRUE(Analytics("spend_virtual_currency").empty());
        // A failed attempt has unlocked nothing, so it is no step towards the achievement.
        EXPECT_FLOAT_EQ(Progress(achievements, type), 0);
    }
}

// The cases sit on both sides of the limit: the exact price unlocks and one coin less does not.
// The 1000 in BrainNoCoins stands for an empty balance, so it has to follow the brain department's
// price if that changes.
INSTANTIATE_TEST_SUITE_P(Cases, CoinUnlockOnScreenTest,
                         ::testing::Values(CoinCase{"DermExactlyThePrice", kDerm, 0, true},
                                           CoinCase{"DermOneCoinShort", kDerm, 1, false},
                                           CoinCase{"BrainExactlyThePrice", kBrain, 0, true},
                                           CoinCase{"BrainNoCoins", kBrain, 1000, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelectionTest, DuringTheFirstTimeFlowTheUnlockPanelClosesByItsOwnButton) {
    // False means that the first-time flow is still to be completed.
    Open([](General_Manager& g) { g.SaveData.M_Tutorials = false; });
    OpenDepartments();
    EXPECT_TRUE(Shows(mode_->M_Tutorials));
    // The general back button is hidden during this flow, which is why the panel needs a close
    // button of its own.
    EXPECT_FALSE(Shows(menu_->backBtn_obj));
    BrowseTo(kDerm);
    TapOp("OpenLevelSelection");
    ASSERT_TRUE(Shows(mode_->unlockPanel));
    EXPECT_FALSE(CanTapOp("BackBtnPressed"));
    TapOp("CloseUnlockPanel");
    EXPECT_FALSE(Shows(mode_->unlockPanel));
    // Closing by this button must also clear the menu's record of its open window, not just hide
    // the panel.
    EXPECT_FALSE(menu_->window);
    EXPECT_TRUE(Shows(menu_->modeSelection_Canvas));
}

// Online, with rewarded videos that load at once and last a second.
class VideoUnlockTest : public SelectionTest {
  protected:
    void OpenOnline(const std::function<void(General_Manager&)>& before = nullptr,
                    Json ads = Json::object()) {
        // These two values are set over whatever the caller passed, while its other keys, such as
        // an early close, are kept.
        ads["rewarded_length"] = 1;
        ads["load_latency"] = 0.1;
        // The steering is set before the menu opens, so the ad service starts up with it.
        services::SetSteering(Json{{"os", {{"offline", false}}}, {"ads", ads}});
        Open(before);
        // Three seconds are ample for a video with a load time of 0.1 s to be ready before the
        // first tap.
        RunUnscaled(3);
        achievements_ = Achievements();
        OpenDepartments();
    }
    // One video asked for on the unlock panel and the break run to its end.
    void WatchUnlockVideo() {
        TapOp("UnlockWithVideo");
        // Four seconds cover the one-second video and its answer. The helper checks nothing
        // itself, so it also serves for a video that is closed early.
        RunUnscaled(4);
    }
    Achivement_Stats* achievements_ = nullptr;
};

TEST_F(VideoUnlockTest, TheThirdOfThreeVideosUnlocksAndEachCounts) {
    OpenOnline();
    ASSERT_TRUE(Ads_Manager::instance->IsRewardedAdAvailable());
    BrowseTo(kDerm);
    // The loop below is written for a price of three, so another price must stop the test here and
    // not produce misleading failures later.
    ASSERT_EQ(mode_->gameModes[kDerm].price_Videos, 3);
    TapOp("OpenLevelSelection");
    for (int n = 1; n <= 2; ++n) {
        WatchUnlockVideo();
        SCOPED_TRACE(n);
        EXPECT_EQ(Dept(kDerm).videosWatched, n);
        // The panel's counter has to follow each video while the panel stays open.
        EXPECT_EQ(Words(mode_->videosToUnlock_txt), std::to_string(n));
        EXPECT_FALSE(Dept(kDerm).isUnlocked);
        EXPECT_TRUE(Shows(mode_->unlockPanel));
        // No popup appears for a video that is short of the price. The first one comes with the
        // unlock.
        EXPECT_EQ(Popup(), "");
        // A video short of the price has unlocked nothing.
        EXPECT_FLOAT_EQ(Progress(achievements_, Achievement_Type::Dermatology_Mode), 0);
    }
    WatchUnlockVideo();
    EXPECT_TRUE(Dept(kDerm).isUnlocked);
    EXPECT_FALSE(Shows(mode_->unlockPanel));
    EXPECT_EQ(Popup(),
              "Congratulations / New Mode Unlocked / Now you can enjoy next department surgries !");
    EXPECT_FALSE(Shows(menu_->ModeLockedDoor[kDerm]));
    // The event is logged once for the unlock, not once for each of the three videos.
    EXPECT_EQ(Analytics("RA_DERMOTOLOGY").size(), 1u);
    EXPECT_FLOAT_EQ(Progress(achievements_, Achievement_Type::Dermatology_Mode), 1);
    // The breaks alternated their rewarded indices.
    std::vector<int> indices;
    for (const Json& j : eventlog::ReadCalls("ads", "ShowAdBreak"))
        indices.push_back(j.value("index", -1));
    // Three videos give three breaks, so the alternation shows as 3, 2 and back to 3.
    EXPECT_EQ(indices, (std::vector<int>{3, 2, 3}));
}

TEST_F(VideoUnlockTest, ACountAlreadyPastThePriceUnlocksWithTheNextVideo) {
    // Five watched videos are already above the price, but the department stays locked until
    // another one is seen. The count then goes to 6, so the unlock must test for at least the
    // price. A test for equality would never succeed.
    OpenOnline([](General_Manager& g) { g.SaveData.gameMode_Data[kDerm].videosWatched = 5; });
    BrowseTo(kDerm);
    TapOp("OpenLevelSelection");
    EXPECT_EQ(Words(mode_->videosToUnlock_txt), "5");
    WatchUnlockVideo();
    EXPECT_TRUE(Dept(kDerm).isUnlocked);
    EXPECT_EQ(Dept(kDerm).videosWatched, 6);
    EXPECT_EQ(Popup(),
              "Congratulations / New Mode Unlocked / Now you can enjoy next department surgries !");
}

TEST_F(VideoUnlockTest, TheCountSurvivesARestartAndOneMoreVideoUnlocks) {
    OpenOnline([](General_Manager& g) { g.SaveData.gameMode_Data[kDerm].videosWatched = 1; });
    BrowseTo(kDerm);
    TapOp("OpenLevelSelection");
    WatchUnlockVideo();
    EXPECT_EQ(Dept(kDerm).videosWatched, 2);
    // Leaving the game saves; the next start reads the record back from the file.
    g_->OnApplicationFocus(false);
    // The record in memory is overwritten with a fresh one, so a count of 2 further down can only
    // have come from the file.
    g_->SaveData = GameData::Shared().FreshRecord();
    ASSERT_TRUE(g_->LoadDataFromJson());
    // Loading the scene again replaces the menu's objects, so the menu pointer is fetched anew
    // before it is used.
    ASSERT_TRUE(engine_.scenes().loadNow(1));
    engine_.step();
    menu_ = MenuUI_Manager::instance;
    OpenDepartments();
    BrowseTo(kDerm);
    TapOp("OpenLevelSelection");
    EXPECT_EQ(Words(mode_->videosToUnlock_txt), "2");
    // The two saved videos and this one make up the price of three.
    WatchUnlockVideo();
    EXPECT_TRUE(Dept(kDerm).isUnlocked);
}

TEST_F(VideoUnlockTest, AVideoClosedBeforeItsEndCountsNothing) {
    // The steering makes the video close before its end. The break still runs, but without a
    // reward.
    OpenOnline(nullptr, Json{{"rewarded_early_close", true}});
    BrowseTo(kDerm);
    TapOp("OpenLevelSelection");
    WatchUnlockVideo();
    EXPECT_EQ(Dept(kDerm).videosWatched, 0);
    EXPECT_FALSE(Dept(kDerm).isUnlocked);
    // The panel stays open and the count at 0, so the player is where they were before the tap.
    EXPECT_TRUE(Shows(mode_->unlockPanel));
}

TEST_F(VideoUnlockTest, FreeCoinsPayAHundredForAWatchedVideo) {
    OpenOnline([](General_Manager& g) { g.SaveData.totalCoins = 40; });
    // This button is on the department screen itself, so neither a choice of department nor the
    // unlock panel is needed.
    TapOp("WatchAdForReward");
    RunUnscaled(4);
    // The starting balance of 40 plus the reward of 100.
    EXPECT_EQ(g_->SaveData.totalCoins, 140);
    EXPECT_EQ(Popup(), "Congratulations / You Have Earned 100 coins / ");
    EXPECT_EQ(menu_->Notification_Image->sprite, menu_->Placement_Notification_Image[4]);
    const auto earned = Analytics("earn_virtual_currency");
    ASSERT_EQ(earned.size(), 1u);
    EXPECT_EQ(earned[0]["params"]["source"], "Mode_FreeCoins");
    // The screen's own counter runs up to the new balance.
    Run(1.6);
    // The label is read only after its run-up has finished, while the record already held the full
    // amount above.
    EXPECT_EQ(Words(mode_->coinsTxt), "140");
}

// Without a video to show, each button says why and nothing changes.
struct NoVideoCase {
    const char* name;
    bool offline;
    // The name of the call behind the button to tap. It also decides whether the unlock panel has
    // to be opened first.
    const char* op;
    const char* popup;
    // Index into the popup pictures: 0 goes with no internet and 1 with no video.
    int picture;
};

void PrintTo(const NoVideoCase& c, std::ostream* os) {
    *os << c.name;
}

class NoVideoTest : public SelectionTest, public ::testing::WithParamInterface<NoVideoCase> {};

TEST_P(NoVideoTest, SaysWhyAndChangesNothing) {
    const NoVideoCase& c = GetParam();
    // A fill of 0 means that no rewarded video ever becomes available, even online. In the offline
    // cases the missing network is what the popup reports.
    services::SetSteering(Json{{"os", {{"offline", c.offline}}}, {"ads", {{"rewarded_fill", 0}}}});
    Open([](General_Manager& g) { g.SaveData.totalCoins = 10; });
    RunUnscaled(3);
    OpenDepartments();
    BrowseTo(kDerm);
    // The unlock button is on the unlock panel, so that has to be opened, while the free coins
    // button can be tapped at once. The conversion to a string compares the text and not the
    // pointers.
    if (std::string(c.op) == "UnlockWithVideo") TapOp("OpenLevelSelection");
    TapOp(c.op);
    RunUnscaled(3);
    EXPECT_EQ(Popup(), c.popup);
    EXPECT_EQ(menu_->Notification_Image->sprite,
              menu_->Placement_Notification_Image[static_cast<size_t>(c.picture)]);
    EXPECT_EQ(Dept(kDerm).videosWatched, 0);
    EXPECT_EQ(g_->SaveData.totalCoins, 10);
    // The refusal has to come before any break is requested, so the log must hold none.
    EXPECT_TRUE(eventlog::ReadCalls("ads", "ShowAdBreak").empty());
}

// Each button is tried offline and online without a video. The popup texts are compared letter for
// letter, and the two no-video texts are separate strings, one for each button.
INSTANTIATE_TEST_SUITE_P(
    Cases, NoVideoTest,
    ::testing::Values(NoVideoCase{"UnlockOffline", true, "UnlockWithVideo",
                                  "Oops! / No Internet / Please Connect your device", 0},
                      NoVideoCase{"UnlockNoVideo", false, "UnlockWithVideo",
                                  "Oops! / No Vide Avialable / Please Connect your device", 1},
                      NoVideoCase{"FreeCoinsOffline", true, "WatchAdForReward",
                                  "Oops! / No Internet / Please Connect your device", 0},
                      NoVideoCase{"FreeCoinsNoVideo", false, "WatchAdForReward",
                                  "Oops! / No Video Avialable / Please Connect your device", 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sw::test
