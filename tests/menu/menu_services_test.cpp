// What the menu hub does with coins, the popup, the ads, the daily-reward badge, links,
// reminders and taps, through the real menu scene and the services' stand-ins.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "menu_fixture.h"
#include "platform/core/input.h"
#include "platform/time/datetime.h"
#include "services/ads_manager.h"
#include "services/notifications_manager.h"

namespace sw::test {
namespace {

// Runs the real menu scene and checks its effects in three places: the saved record, the objects
// on screen and the service calls read back from the event log. Each test opens the menu, with the
// record edited first where it matters, then calls the menu's methods or taps its buttons and
// steps the engine so that timed work can happen. The log keeps growing through a test, so the
// counts are running totals. Steering and the clock override therefore have to be set before the
// menu opens, as its start already reads them.
int Count(const std::string& service, const std::string& call) {
    return static_cast<int>(eventlog::ReadCalls(service, call).size());
}

TEST_F(MenuTest, CoinsAddAndDeductOnTheCounterWithTheirEvents) {
    // Balance and lifetime earnings start at different values so that they can be told apart: 40 +
    // 500 - 200 leaves 340 coins, while earnings go from 1000 to 1500 because spending does not
    // lower them.
    Open([](General_Manager& g) {
        g.SaveData.totalCoins = 40;
        g.SaveData.TotalEarningInGame = 1000;
    });
    EXPECT_EQ(menu_->totalCoins_text->text, "40");
    EXPECT_TRUE(menu_->AddCoins(500, "DR_Claim"));
    EXPECT_TRUE(menu_->DeductCoins(200, "ModeUnlock1"));
    EXPECT_EQ(menu_->totalCoins_text->text, "340");
    EXPECT_EQ(g_->SaveData.totalCoins, 340);
    EXPECT_EQ(g_->SaveData.TotalEarningInGame, 1500);
    const auto earned = Analytics("earn_virtual_currency");
    const auto spent = Analytics("spend_virtual_currency");
    ASSERT_EQ(earned.size(), 1u);
    ASSERT_EQ(spent.size(), 1u);
    // The whole object is compared, so an extra or missing parameter fails too.
    EXPECT_EQ(earned[0]["params"],
              (Json{{"virtual_currency_name", "Coins"}, {"value", 500}, {"source", "DR_Claim"}}));
    EXPECT_EQ(spent[0]["params"]["value"], 200);
    EXPECT_EQ(spent[0]["params"]["virtual_currency_name"], "Coins");

    // More than the balance, or a negative amount, moves nothing and reports nothing.
    EXPECT_FALSE(menu_->DeductCoins(341, "ModeUnlock2"));
    EXPECT_FALSE(menu_->DeductCoins(-10, "ModeUnlock2"));
    EXPECT_FALSE(menu_->AddCoins(-10, "FreeGift"));
    // 341 was one coin over the balance and the 340 taken further down is exactly the balance, so
    // the two calls pin the limit from both sides.
    EXPECT_EQ(g_->SaveData.totalCoins, 340);
    EXPECT_EQ(g_->SaveData.TotalEarningInGame, 1500);
    EXPECT_EQ(menu_->totalCoins_text->text, "340");
    EXPECT_EQ(Analytics("earn_virtual_currency").size(), 1u);
    EXPECT_EQ(Analytics("spend_virtual_currency").size(), 1u);
    // The whole balance can go.
    EXPECT_TRUE(menu_->DeductCoins(340, "Shop"));
    EXPECT_EQ(menu_->totalCoins_text->text, "0");
}

TEST_F(MenuTest, ThePopupPopsWithItsThreeLinesAndClosesByItsButton) {
    Open();
    // The size is asserted first because entry 2 is indexed right after.
    ASSERT_EQ(menu_->Placement_Notification_Image.size(), 6u);
    menu_->ShowNotificationPanal("Unlocked", "Department Unlocked", "you sucessfully unlocked",
                                 menu_->Placement_Notification_Image[2]);
    EXPECT_TRUE(Shows(menu_->notification_Canvas));
    // Read before the engine steps again, so the popup still has its starting scale of 0; the
    // growth to 1 needs the half second run next.
    EXPECT_FLOAT_EQ(menu_->notification_popup->localScale.x, 0);
    Run(0.55);
    EXPECT_FLOAT_EQ(menu_->notification_popup->localScale.x, 1);
    EXPECT_EQ(menu_->notificationTop->text, "Unlocked");
    EXPECT_EQ(menu_->notificationMiddle->text, "Department Unlocked");
    EXPECT_EQ(menu_->notificationBottom->text, "you sucessfully unlocked");
    EXPECT_EQ(menu_->Notification_Image->sprite, menu_->Placement_Notification_Image[2]);
    Capture("popup");
    // The popup lies over the menu: its button is the one a tap reaches.
    TapOp("CloseNotificationPanal");
    EXPECT_FALSE(Shows(menu_->notification_Canvas));
}

TEST_F(MenuTest, SceneStartShowsTheBannerAndSchedulesTheRemindersOncePerRun) {
    // With 9 in the record, the 1 expected later can only come from the menu writing the field.
    Open([](General_Manager& g) { g.SaveData.CrntEvnt = 9; });
    ASSERT_TRUE(NotificationsManager::Instance);
    // Opening the menu only hides the banner; the call that shows it comes within the next 1.05
    // seconds of game time.
    EXPECT_EQ(Count("ads", "Hide_Banner"), 1);
    EXPECT_EQ(Count("ads", "Show_BottomBanner"), 0);
    Run(1.05);
    EXPECT_EQ(Count("ads", "Show_BottomBanner"), 1);
    EXPECT_TRUE(Ads_Manager::instance->bannerAdshowing);
    EXPECT_EQ(g_->SaveData.CrntEvnt, 1);
    EXPECT_TRUE(NotificationsManager::Instance->isNotificationSend);
    // The number of reminders is not fixed here, only that there are some; the reload below is
    // compared with this total.
    const int scheduled = Count("notifications", "SendWithId");
    EXPECT_GT(scheduled, 0);
    // The menu again, later in the run: nothing more is scheduled.
    ASSERT_TRUE(SceneManager::LoadScene("Menu"));
    Run(1.5);
    EXPECT_EQ(Count("notifications", "SendWithId"), scheduled);
    // Two menu events prove that the second load really ran the menu's start again, so the
    // unchanged reminder count is not just a scene that failed to reload.
    EXPECT_EQ(Analytics("On_Menu").size(), 2u);
}

// Online with the stand-ins' defaults: every interstitial loads.
class MenuAdsTest : public MenuTest {
  protected:
    // The services are steered online before the menu creates them, and four unscaled seconds
    // leave time for an interstitial to load. Without one ready, the break counts in these tests
    // would say nothing about the press counters.
    void OpenOnline() {
        services::SetSteering(Json{{"os", {{"offline", false}}}});
        Open([](General_Manager& g) { g.SaveData.M_Tutorials = true; });
        RunUnscaled(4);
        ASSERT_TRUE(Ads_Manager::instance->IsInterstitialAvialable());
        EXPECT_TRUE(menu_->IsInternetConnection());
        EXPECT_TRUE(menu_->isInternet);
    }
    // Counts a break by its entry with index 0, so further entries with a higher index do not
    // count it twice. An entry without an index reads as -1 and is left out.
    static int Breaks() {
        int n = 0;
        for (const Json& j : eventlog::ReadCalls("ads", "ShowAdBreak"))
            if (j.value("index", -1) == 0) ++n;
        return n;
    }
    // Past the break, its ad and the rest after it.
    void Rest() { RunUnscaled(20); }
};

TEST_F(MenuAdsTest, EveryThirdHomeOrBackPressAttemptsAnInterstitial) {
    OpenOnline();
    // Home is press 1, the settings screen's back button press 2 and the back call after it press
    // 3, which starts the break and sets the count to 0. Opening the settings does not count.
    // After the rest, back and home make 1 and 2, and the last home is the third again.
    menu_->HomeButton();
    menu_->Goto_Settings();
    TapOp("BackBtn");
    EXPECT_EQ(Breaks(), 0);
    menu_->BackBtnPressed();  // nothing left to go back to; the press still counts
    EXPECT_EQ(Breaks(), 1);
    EXPECT_EQ(menu_->InstertitialCount, 0);
    Rest();
    menu_->BackBtnPressed();
    menu_->HomeButton();
    EXPECT_EQ(Breaks(), 1);
    menu_->HomeButton();
    EXPECT_EQ(Breaks(), 2);
}

TEST_F(MenuAdsTest, EverySecondOpeningOfTheExitScreenAttemptsOne) {
    OpenOnline();
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        menu_->Goto_Exit();
        // Taken straight after the call, before any engine step, so the attempt has to be made by
        // opening the exit screen itself. Openings 2 and 4 raise the total, which gives 0, 1, 1,
        // 2.
        seen.push_back(Breaks());
        EXPECT_TRUE(Shows(menu_->exit_Canvas));
        EXPECT_FALSE(Ads_Manager::instance->bannerAdshowing);
        // The ad, when one came, covers the screen until it closes.
        Rest();
        TapOp("BackBtn");
        EXPECT_TRUE(Shows(menu_->menu_Canvas));
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 1, 2}));
    // Back from the exit screen is no home-or-back press.
    EXPECT_EQ(menu_->InstertitialCount, 0);
}

TEST_F(MenuTest, WithNoAdToShowTheThirdPressStillStartsTheCountAgain) {
    Open([](General_Manager& g) { g.SaveData.M_Tutorials = true; });
    EXPECT_FALSE(menu_->IsInternetConnection());
    for (int i = 0; i < 3; ++i) menu_->HomeButton();
    EXPECT_EQ(menu_->InstertitialCount, 0);
    EXPECT_EQ(Count("ads", "ShowAdBreak"), 0);
    // A fourth press giving 1 shows that the count started over at the third, even though no break
    // was logged.
    menu_->HomeButton();
    EXPECT_EQ(menu_->InstertitialCount, 1);
}

struct ClaimCase {
    // Becomes the suffix of the generated test's name, so it must be unique and hold only letters
    // and digits.
    const char* name;
    std::string claimTime;
    bool claimable;
};

class DailyRewardBadgeTest : public MenuTest, public ::testing::WithParamInterface<ClaimCase> {
  protected:
    // The override is static and outlives the test object, so it is cleared here, where a failed
    // assertion cannot skip it.
    ~DailyRewardBadgeTest() override { DateTime::SetNowOverride(std::nullopt); }
};

TEST_P(DailyRewardBadgeTest, ShowsExactlyWhenTheNextClaimIsDue) {
    // Noon at an offset of 60 minutes, which is 11:00 UTC. It is pinned before the menu opens, so
    // the start already sees this time.
    DateTime::SetNowOverride(DateTime::FromParts(2026, 3, 10, 12, 0, 0, 60));
    const ClaimCase& c = GetParam();
    Open([&](General_Manager& g) {
        g.SaveData.M_Tutorials = true;
        // Despite its name, the field acts as the moment from which the next claim is due: a time
        // in the past or equal to now can be claimed, a later one cannot.
        g.SaveData.DR_LastClaimTime = c.claimTime;
    });
    EXPECT_EQ(menu_->CheckDailyRewardAvailability(), c.claimable);
    // Back on the main menu, before the daily screen was ever made, refreshes the badge.
    menu_->dailyReward_alert->setActive(!c.claimable);
    // The badge has just been put in the wrong state, so the last check passes only if the way
    // back to the main menu sets it anew.
    menu_->Goto_Settings();
    menu_->BackBtnPressed();
    EXPECT_EQ(Shows(menu_->dailyReward_alert), c.claimable);
}

// The second case is the same instant as the pinned noon, written in UTC, so it checks both the
// comparison across offsets and that the exact moment counts as due. Text that does not parse, or
// none, means no claim.
INSTANTIATE_TEST_SUITE_P(
    ClaimTimes, DailyRewardBadgeTest,
    ::testing::Values(ClaimCase{"Yesterday", "2026-03-09T12:00:00.0000000+01:00", true},
                      ClaimCase{"ThisVeryMoment", "2026-03-10T11:00:00.0000000Z", true},
                      ClaimCase{"InAMinute", "2026-03-10T12:01:00.0000000+01:00", false},
                      ClaimCase{"Unreadable", "10/03/2026 12:00", false},
                      ClaimCase{"Empty", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuTest, LinksOpenOnlyTheGamesOwnAndShareHandsOverTheStorePage) {
    Open([](General_Manager& g) { g.SaveData.M_Tutorials = true; });
    TapOp("Goto_Settings");
    TapOp("RateUs");
    EXPECT_FALSE(g_->SaveData.isshowRateUs);
    TapOp("Privacy");
    TapOp("share");
    // Only the rating and privacy taps open a link, in that order; sharing goes through its own
    // call and leaves this list at two.
    const auto opened = eventlog::ReadCalls("os", "OpenURL");
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0]["url"], menu_->rateUs_Link);
    EXPECT_EQ(opened[1]["url"], menu_->privacy_Link);
    EXPECT_FALSE(opened[0].value("refused", false));
    const auto shared = eventlog::ReadCalls("os", "ShareText");
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(shared[0]["text"], menu_->rateUs_Link);
    // A link changed after the start (by anything but the scene) is not the game's own.
    menu_->more_Link = "https://elsewhere.example.org/";
    menu_->Open_MoreGame();
    const auto last = eventlog::ReadCalls("os", "OpenURL");
    ASSERT_EQ(last.size(), 3u);
    // A refused link is still logged, so the list grows to three and only the flag tells it from
    // an opened one.
    EXPECT_TRUE(last[2].value("refused", false));
}

TEST_F(MenuTest, EveryTapBurstsParticlesWhereTheFingerWent) {
    Open();
    ParticleSystem* p = menu_->clickParticle;
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->emissionEnabled);
    const Vec2 at{300, 700};  // the lobby, clear of every button
    // Pushed as raw input instead of through a button, since the burst must follow a tap that hits
    // nothing; the event takes effect on the next step.
    engine_.input().push(InputSystem::EventKind::Press, at);
    engine_.step();
    EXPECT_TRUE(p->emissionEnabled);
    EXPECT_TRUE(p->isPlaying());
    // The tap is in screen units and the particles are placed in the world, so the camera converts
    // the point first. Depth is not compared.
    const Vec3 world = menu_->MainCam->ScreenToWorldPoint(at);
    EXPECT_NEAR(p->object()->position().x, world.x, 1e-4);
    EXPECT_NEAR(p->object()->position().y, world.y, 1e-4);
    engine_.input().push(InputSystem::EventKind::Release, at);
    Run(0.3);
    EXPECT_FALSE(p->emissionEnabled);
}

TEST_F(MenuTest, DoorsShowTheirChainsWhileTheirDepartmentIsLocked) {
    Open([](General_Manager& g) {
        // Everything is locked first, so the result does not depend on what a new record has open.
        // Doors 1, 2, 4 and 5 must then show their chains.
        for (auto& m : g.SaveData.gameMode_Data) m.isUnlocked = false;
        g.SaveData.gameMode_Data[0].isUnlocked = true;
        g.SaveData.gameMode_Data[3].isUnlocked = true;
    });
    ASSERT_EQ(menu_->ModeLockedDoor.size(), 6u);
    for (size_t d = 0; d < 6; ++d)
        EXPECT_EQ(menu_->ModeLockedDoor[d]->activeSelf(), d != 0 && d != 3) << d;
}

}  // namespace
}  // namespace sw::test
