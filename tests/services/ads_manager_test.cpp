// The ad break over the gameplay scene with the stand-ins steered by a services file: what
// the player sees (countdown panel, the ad) and which of the screen's callbacks runs, for each
// format and fault; the seven-second rest; app-open ads on a pinned clock; the memory gate.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include <nlohmann/json.hpp>

#include "../gameplay/gameplay_fixture.h"
#include "platform/data/files.h"
#include "platform/data/prefs.h"
#include "platform/os/memory.h"
#include "platform/os/os.h"
#include "platform/services/steering.h"
#include "services/ads_manager.h"
#include "services/mediation_ads_controller.h"

namespace sw::test {
namespace {

// Each test starts the gameplay scene through `Start` with a JSON steering text, drives
// `Ads_Manager` directly, then judges the result from three places: the scene's active root
// objects, the callback counters and the logged service calls. `Start` has to come first, because
// `ads_` is null until it has run. `Run` covers countdowns and delays, while `RunUnscaled` covers
// service start-up and the time an ad is on screen.
class AdsManagerTest : public GameplayFlowTest {
  protected:
    void SetUp() override { Application::setHeadless(true); }
    // The steering and the clock override are global state that outlives the fixture, so both are
    // put back here. A pinned clock or a zero fill would otherwise carry over into the next test
    // in the process.
    void TearDown() override {
        services::SetSteering(Json::object());
        DateTime::SetNowOverride(std::nullopt);
    }

    // FOOT 0 with the services steered by `file`; the services are started and the first
    // ads loaded. The machine's network is left out: "os.offline" is always said.
    void Start(const char* file, bool offline = false) {
        // Indexing "os" creates the object when the text has none and keeps its other keys when it
        // does. So "{}" becomes {"os": {"offline": false}}, and a "meminfo" path given by a test
        // survives.
        Json steering = Json::parse(file);
        steering["os"]["offline"] = offline;
        // Steering has to be in place before the scene opens, since start-up latency, start-up
        // failure and the first fills are decided while the services start.
        services::SetSteering(steering);
        Open(0, 0);
        ads_ = Ads_Manager::instance;
        ASSERT_TRUE(ads_);
        RunUnscaled(4);
    }
    // An inactive root counts as absent, so a null result means "not on screen" and not "never
    // created".
    Object* Root(const std::string& name) const {
        for (Object* o : engine_.roots())
            if (o->name == name && o->activeSelf()) return o;
        return nullptr;
    }
    // Uses `activeInHierarchy`, so a panel that is itself active under a hidden parent also counts
    // as not showing.
    Object* Panel() const {
        Object* p = ads_->ad_Break.get();
        return p && p->activeInHierarchy() ? p : nullptr;
    }
    static int Count(const std::string& service, const std::string& call) {
        return static_cast<int>(eventlog::ReadCalls(service, call).size());
    }

    // Borrowed from the manager's singleton in `Start`; the fixture never deletes it.
    Ads_Manager* ads_ = nullptr;
    // Counters and not flags, so a callback that runs twice fails the test just as one that never
    // runs.
    int success_ = 0;
    int failed_ = 0;
};

// One break and its full expected outcome. `success` and `failed` are exact call counts, and 0
// with 0 means the break ends without running either callback. `failed` can only be above zero
// when `withFailed` is set.
struct BreakCase {
    const char* name;
    const char* file;
    bool offline;
    // In the rows below, 0, 1, 4 and 6 lead to an interstitial and 2 and 3 to a rewarded video. 5
    // shows no ad but still succeeds, and 9, which has no format, fails.
    int index;
    bool withFailed;  // the screen hands in a failure callback
    bool panel;       // the countdown panel comes up
    const char* ad;   // the full-screen ad that follows, or nullptr
    int success;
    int failed;
};

class ServiceAdBreakTest : public AdsManagerTest,
                           public ::testing::WithParamInterface<BreakCase> {};

TEST_P(ServiceAdBreakTest, CountdownThenTheChosenAdThenTheScreensCallback) {
    const BreakCase& c = GetParam();
    Start(c.file, c.offline);
    OnAdFailed failed;
    // Without `withFailed` the callback stays empty, which matters offline: index 0 with a
    // callback reports failure, while index 4 without one goes on to success.
    if (c.withFailed) failed = [this] { ++failed_; };
    ads_->ShowAdBreak(
        c.index, [this] { ++success_; }, failed);

    // Offline rows skip this block, because the break is answered with no countdown at all.
    if (c.panel) {
        ASSERT_TRUE(Panel());
        EXPECT_EQ(ads_->counter_Txt->text, "1");
        Capture(std::string("ad_break_") + c.name + "_1");
        Run(1.1);
        ASSERT_TRUE(Panel()) << "the panel stays up for 1.25 s";
        EXPECT_EQ(ads_->counter_Txt->text, "0");
        EXPECT_FALSE(Root("AdOverlay")) << "no ad before the countdown ends";
        // 1.1 s and 0.2 s make 1.3 s, just past the panel's 1.25 s.
        Run(0.2);
    }
    EXPECT_FALSE(Panel());
    engine_.step();
    EXPECT_EQ(Root("AdOverlay") != nullptr, c.ad != nullptr);
    if (c.ad) Capture(std::string("ad_break_") + c.name + "_ad");
    // Ads close themselves headless: the interstitial after a few seconds, the video at its end.
    RunUnscaled(20);
    EXPECT_FALSE(Root("AdOverlay"));
    EXPECT_EQ(success_, c.success);
    EXPECT_EQ(failed_, c.failed);
    // Holds for the 0 and 0 rows too: a break that runs no callback must still stop waiting.
    EXPECT_FALSE(ads_->awaitingAnswer()) << "no screen is left waiting";
}

// A video watched to its end runs both callbacks, hence 1 and 1, while one closed early runs only
// the failure. An interstitial that can't be filled or displayed still counts as success, so the
// player goes on; a rewarded video in the same position pays nothing.
INSTANTIATE_TEST_SUITE_P(
    FormatsAndFaults, ServiceAdBreakTest,
    ::testing::Values(
        BreakCase{"InterstitialA", "{}", false, 0, false, true, "interstitial", 1, 0},
        BreakCase{"InterstitialB", "{}", false, 1, false, true, "interstitial", 1, 0},
        BreakCase{"InterstitialC", "{}", false, 6, false, true, "interstitial", 1, 0},
        BreakCase{"PauseInterstitial", "{}", false, 4, false, true, "interstitial", 1, 0},
        BreakCase{"InterstitialNoFill", R"({"ads": {"interstitial_fill": 0}})", false, 0, false,
                  true, nullptr, 1, 0},
        BreakCase{"InterstitialDisplayFailure",
                  R"({"ads": {"interstitial_display_failure": true}})", false, 1, false, true,
                  nullptr, 1, 0},
        BreakCase{"RewardedWatched", "{}", false, 2, true, true, "rewarded", 1, 1},
        BreakCase{"RewardedB", "{}", false, 3, true, true, "rewarded", 1, 1},
        BreakCase{"RewardedClosedEarly", R"({"ads": {"rewarded_early_close": true}})", false, 3,
                  true, true, "rewarded", 0, 1},
        BreakCase{"RewardedNoFill", R"({"ads": {"rewarded_fill": 0}})", false, 2, true, true,
                  nullptr, 0, 1},
        BreakCase{"RewardedDisplayFailure", R"({"ads": {"rewarded_display_failure": true}})", false,
                  2, false, true, nullptr, 0, 0},
        BreakCase{"NoAdIndex", "{}", false, 5, true, true, nullptr, 1, 0},
        BreakCase{"UnknownIndex", "{}", false, 9, true, true, nullptr, 0, 1},
        BreakCase{"OfflineWithFailure", "{}", true, 0, true, false, nullptr, 0, 1},
        BreakCase{"OfflineInterstitialGoesOn", "{}", true, 4, false, false, nullptr, 1, 0},
        BreakCase{"OfflineRewardedPaysNothing", "{}", true, 3, false, false, nullptr, 0, 0},
        BreakCase{"MediationNeverStarted", R"({"ads": {"init_latency": 600}})", false, 2, true,
                  true, nullptr, 0, 1}),
    [](const ::testing::TestParamInfo<BreakCase>& info) { return info.param.name; });

// With no rewarded fill the first break ends without paying, and its success callback must not
// stay behind. If it did, the interstitial's close in the second break would run it and `success_`
// would be 1.
TEST_F(AdsManagerTest, ARewardFromAnEarlierVideoIsNotPaidByALaterInterstitial) {
    Start(R"({"ads": {"rewarded_fill": 0}})");
    ads_->ShowAdBreak(
        2, [this] { ++success_; }, nullptr);
    Run(1.5);
    ads_->ShowAdBreak(0, nullptr, nullptr);  // no callback of its own
    Run(1.5);
    RunUnscaled(8);
    EXPECT_EQ(success_, 0);
}

TEST_F(AdsManagerTest, AnotherAdClosingDuringARewardedBreakPaysNothingBeforeItsVideo) {
    Start(R"({"app_open": {"fill": 0}})");
    ads_->ShowAdBreak(
        3, [this] { ++success_; }, nullptr);
    // Back from the background mid-countdown: no app-open ad, an interstitial is ready.
    engine_.sendPause(true);
    engine_.sendPause(false);
    Run(0.5);
    ads_->GiveReward();  // as an interstitial's close would
    EXPECT_EQ(success_, 0);
    Run(1);
    ASSERT_TRUE(Root("AdOverlay")) << "the break's video";
    RunUnscaled(20);
    EXPECT_EQ(success_, 1) << "paid once, for the video";
    // The return from the background falls inside a running break, so its own ad is skipped and
    // logged instead of being shown over the break.
    EXPECT_EQ(Count("ads", "foreground_ad_skipped"), 1);
}

// Index 5 shows no ad, leaving only the rest to measure. The first break's timer is due at 7 s and
// the second's at 10 s; the checks at 7.5 s and 10.1 s tell them apart. If the older timer still
// counted, ads would be available at 7.5 s.
TEST_F(AdsManagerTest, AnOlderPacingTimerDoesNotEndANewerBreaksRest) {
    Start("{}");
    EXPECT_TRUE(ads_->isAdAvailableToWatch);
    ads_->ShowAdBreak(5, nullptr, nullptr);
    EXPECT_FALSE(ads_->isAdAvailableToWatch);
    Run(3);
    ads_->ShowAdBreak(5, nullptr, nullptr);
    Run(4.5);  // 7.5 s after the first break, 4.5 s after the second
    EXPECT_FALSE(ads_->isAdAvailableToWatch);
    Run(2.6);  // 7.1 s after the second
    EXPECT_TRUE(ads_->isAdAvailableToWatch);
}

TEST_F(AdsManagerTest, StartingUpAgainRegistersNothingTwice) {
    Start("{}");
    // Taken after `Start`, so that only initializations caused by the repeated calls would show as
    // a difference.
    const int inits = Count("app_open", "initialize");
    for (int i = 0; i < 3; ++i) {
        ads_->InitilizeAllAds();
        ads_->InitializeAppOpenSdk();
    }
    RunUnscaled(1);
    EXPECT_EQ(Count("app_open", "initialize"), inits);
    EXPECT_EQ(Count("ads", "initialized"), 1);
    // One trip to the background and back. A handler registered again by each repeated start-up
    // would answer this single return several times.
    engine_.sendPause(true);
    engine_.sendPause(false);
    Run(0.5);
    EXPECT_EQ(Count("ads", "ShowAppOpenAd"), 1) << "one answer to one return";
    RunUnscaled(5);
    EXPECT_EQ(Count("ads", "app_open_revenue"), 1);
}

// Both flags false means the return shows no ad at all, which is a valid outcome and not the same
// as falling back to an interstitial.
struct ReturnCase {
    const char* name;
    const char* file;
    double hoursAway;
    bool appOpenShown;
    bool interstitialShown;
};

class ReturnToAppTest : public AdsManagerTest, public ::testing::WithParamInterface<ReturnCase> {};

// The clock is pinned before `Start`, so the app-open ad is loaded at exactly `t0`, and then moved
// on before the return. The limit lies at 4 hours, 14400 s: 3.99 h is 14364 s and still fresh,
// 4.01 h is 14436 s and expired.
TEST_P(ReturnToAppTest, AppOpenAdWhileFreshElseAnInterstitial) {
    const ReturnCase& c = GetParam();
    const DateTime t0 = DateTime::FromParts(2026, 3, 1, 10, 0, 0);
    DateTime::SetNowOverride(t0);
    Start(c.file);
    // A baseline, so that only interstitials asked for by the return are counted.
    const int interstitials = Count("ads", "ShowInterstitial");
    DateTime::SetNowOverride(t0.AddSeconds(c.hoursAway * 3600));
    engine_.sendPause(true);
    engine_.sendPause(false);
    Run(0.2);
    EXPECT_FALSE(Root("AppOpenAd")) << "the choice is carried out 0.25 s later";
    Run(0.2);
    engine_.step();
    EXPECT_EQ(Root("AppOpenAd") != nullptr, c.appOpenShown);
    if (c.appOpenShown) Capture(std::string("app_open_") + c.name);
    EXPECT_EQ(Count("ads", "ShowInterstitial") > interstitials, c.interstitialShown);
    if (c.appOpenShown) {
        RunUnscaled(4);
        EXPECT_FALSE(Root("AppOpenAd")) << "closes itself headless";
        EXPECT_TRUE(ads_->isAppOpenLoaded()) << "the next one is fetched on close";
    }
}

// Only the missing fill falls back to an interstitial. An expired ad, a failed service and one
// still starting show nothing.
INSTANTIATE_TEST_SUITE_P(
    Clock, ReturnToAppTest,
    ::testing::Values(ReturnCase{"Fresh", "{}", 3.99, true, false},
                      ReturnCase{"Expired", "{}", 4.01, false, false},
                      ReturnCase{"NoAppOpenFill", R"({"app_open": {"fill": 0}})", 0, false, true},
                      ReturnCase{"ServiceFailedToStart", R"({"app_open": {"init_failure": true}})",
                                 0, false, false},
                      ReturnCase{"ServiceStillStarting", R"({"app_open": {"init_latency": 600}})",
                                 0, false, false}),
    [](const ::testing::TestParamInfo<ReturnCase>& info) { return info.param.name; });

struct MeminfoCase {
    const char* name;
    const char* text;
    // Empty when the text gives no usable figure, which is kept apart from a reading of 0 kB.
    std::optional<long long> kb;
};

class MeminfoTest : public ::testing::TestWithParam<MeminfoCase> {};

TEST_P(MeminfoTest, TheAvailableLineIsFoundWhateverItsCaseAndBlanks) {
    EXPECT_EQ(os::ParseMemAvailableKb(GetParam().text), GetParam().kb);
}

// Blanks are ignored inside the name and inside the number, so "358 400" reads as 358400.
// `MemFree` is no substitute: a text that has it but no available line gives no figure.
INSTANTIATE_TEST_SUITE_P(
    Texts, MeminfoTest,
    ::testing::Values(MeminfoCase{"Kernel",
                                  "MemTotal:       16318412 kB\nMemFree:         1022976 kB\n"
                                  "MemAvailable:    9231480 kB\nBuffers:          412345 kB\n",
                                  9231480},
                      MeminfoCase{"CaseAndBlanks", "  mem Available :  358 400 kB", 358400},
                      MeminfoCase{"NoAvailableLine", "MemTotal: 16318412 kB\nMemFree: 1022976 kB\n",
                                  std::nullopt},
                      MeminfoCase{"NoDigits", "MemAvailable: lots", std::nullopt},
                      MeminfoCase{"Empty", "", std::nullopt}),
    [](const ::testing::TestParamInfo<MeminfoCase>& info) { return info.param.name; });

// With no "meminfo" path steered, the reading comes from the running machine, so only its presence
// and sign can be checked.
TEST(MemoryGateTest, TheMachinesOwnFigureIsRead) {
    services::SetSteering(Json::object());
    const std::optional<long long> kb = os::AvailableMemoryKb();
    ASSERT_TRUE(kb) << "/proc/meminfo has a MemAvailable line on any current kernel";
    EXPECT_GT(*kb, 0);
}

// The threshold is in MB and the file in kB: 350 * 1024 = 358400, equal to the figure and
// therefore low, while 349 * 1024 = 357376 lies below it and is enough. The default of 500 MB is
// 512000 kB, so -1 is low as well.
TEST_F(AdsManagerTest, LowMemoryIsAtOrBelowTheThresholdAndAnUnreportedFigureIsEnough) {
    Start("{}");
    const std::string file = files::DataPath("meminfo");
    // The temporary stream closes at the end of its statement, so the text is on disk before the
    // steering points to it. "offline" is repeated because each call hands over a whole new
    // steering object.
    auto steerTo = [&](const char* text) {
        std::ofstream(file) << text;
        services::SetSteering(Json{{"os", {{"offline", false}, {"meminfo", file}}}});
    };
    steerTo("MemTotal: 4000000 kB\nMemAvailable: 358400 kB\n");  // exactly 350 MB
    EXPECT_TRUE(ads_->IsLowMemory(350));
    EXPECT_FALSE(ads_->IsLowMemory(349));
    EXPECT_TRUE(ads_->IsLowMemory(-1)) << "-1 is the 500 MB default";
    steerTo("MemTotal: 4000000 kB\n");
    EXPECT_FALSE(ads_->IsLowMemory(350)) << "no MemAvailable line: memory counts as enough";
    // A file that can't be opened is treated like one without the line: enough memory.
    services::SetSteering(Json{{"os", {{"offline", false}, {"meminfo", "/nonexistent"}}}});
    EXPECT_FALSE(ads_->IsLowMemory(350));
}

// The file is written before `Start`, since the gate acts when the first ad would be loaded. The
// zero count shows that no load was even asked for, as opposed to one that came back empty.
TEST_F(AdsManagerTest, LowMemoryKeepsTheAppOpenAdAway) {
    const std::string file = dir_.path() + "/meminfo";
    std::ofstream(file) << "MemAvailable: 51200 kB\n";  // 50 MB
    Start((R"({"os": {"meminfo": ")" + file + R"("}})").c_str());
    EXPECT_FALSE(ads_->isAppOpenLoaded());
    EXPECT_EQ(Count("app_open", "load"), 0);
}

}  // namespace
}  // namespace sw::test

namespace sw::test {
namespace {

// Only the backdrop on the banner's current side may be active, so moving the banner has to switch
// the other one off. The break uses index 5, which shows that even a break without an ad clears
// both.
TEST_F(AdsManagerTest, TheBannerGoesWhereAskedOverItsBackdropAndABreakTakesBothAway) {
    Start("{}");
    Object* top = ads_->bannerBG_Top.get();
    Object* bottom = ads_->bannerBG_Bottom.get();
    ASSERT_TRUE(top && bottom);
    ads_->Show_BottomBanner();
    EXPECT_EQ(ads_->currentBan_pos, Position::Bottom);
    EXPECT_TRUE(bottom->activeSelf());
    EXPECT_FALSE(top->activeSelf());
    ads_->Show_TopBanner();
    EXPECT_EQ(ads_->currentBan_pos, Position::Top);
    EXPECT_TRUE(top->activeSelf());
    EXPECT_FALSE(bottom->activeSelf());
    ads_->ShowAdBreak(5, nullptr, nullptr);
    EXPECT_FALSE(top->activeSelf());
    EXPECT_FALSE(bottom->activeSelf());
}

// The day keys are reckoned from three minutes past the current time: 23:58 on 30 January becomes
// 00:01 on the 31st, so the first key is "31" and not "30". The following keys run over the
// month's end, with "01" next and "06" for the seventh.
TEST_F(AdsManagerTest, AFirstStartOfflineStillWritesTheFirstRunKeysAndStartsNoService) {
    const DateTime t0 = DateTime::FromParts(2026, 1, 30, 23, 58, 0);
    DateTime::SetNowOverride(t0);
    Start("{}", true);
    EXPECT_EQ(Prefs::GetInt("newUser"), 1);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Prefs::GetInt("DailyReward", -1), 0);
    EXPECT_EQ(Prefs::GetString("nextDay0"), "31");  // three minutes on, past midnight
    EXPECT_EQ(Prefs::GetString("nextDay1"), "01");
    EXPECT_EQ(Prefs::GetString("nextDay6"), "06");
    EXPECT_EQ(Count("app_open", "initialize"), 0);
    EXPECT_EQ(Count("ads", "Initialize"), 0);
}

}  // namespace
}  // namespace sw::test
