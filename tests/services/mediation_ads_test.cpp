// The ad network controller over the mediation stand-in, in the gameplay scene: the load
// back-off, what each outcome of the service does to the waiting callbacks, the ads drawn
// over the game taking the finger, and headless ads closing themselves.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../gameplay/gameplay_fixture.h"
#include "platform/os/os.h"
#include "platform/services/steering.h"
#include "services/ads_manager.h"
#include "services/mediation_ads_controller.h"

namespace sw::test {
namespace {

class MediationAdsTest : public GameplayFlowTest {
  protected:
    void SetUp() override { Application::setHeadless(true); }
    void TearDown() override { services::SetSteering(Json::object()); }

    // Opens FOOT 0 with the stand-in steered by `ads` and starts the service.
    void Start(const char* ads) {
        services::SetSteering(Json{{"ads", Json::parse(ads)}});
        Open(0, 0);
        ads_ = Ads_Manager::instance;
        ASSERT_TRUE(ads_);
        ct_ = ads_->mediation_ct.get();
        ASSERT_TRUE(ct_);
        ct_->InitializeMediation();
        RunUnscaled(1);
        ASSERT_TRUE(ct_->mediationInitialized);
        ads_->onAdSuccess = [this] { ++success_; };
        ads_->onAdFailed = [this] { ++failed_; };
    }
    // The stand-in's events for one format, in order.
    static std::vector<std::string> AdEvents(const std::string& format) {
        static const std::vector<std::string> kinds{
            "loaded", "load_failed", "displayed", "display_failed", "received_reward", "hidden"};
        std::vector<std::string> out;
        for (const Json& j : eventlog::ReadAll()) {
            const std::string call = j.value("call", "");
            if (j.value("service", "") == "ads" && j.value("format", "") == format &&
                std::find(kinds.begin(), kinds.end(), call) != kinds.end())
                out.push_back(call);
        }
        return out;
    }
    static std::vector<Json> Records(const std::string& call) {
        return eventlog::ReadCalls("ads", call);
    }
    Object* Overlay() const {
        for (Object* o : engine_.roots())
            if (o->name == "AdOverlay" && o->activeSelf()) return o;
        return nullptr;
    }

    Ads_Manager* ads_ = nullptr;
    MediationAds_Controller* ct_ = nullptr;
    int success_ = 0;
    int failed_ = 0;
};

TEST(MediationBackOffTest, RetriesWaitTwiceAsLongEachTimeUpTo64Seconds) {
    const float expected[] = {2, 4, 8, 16, 32, 64, 64, 64};
    for (int attempt = 1; attempt <= 8; ++attempt)
        EXPECT_FLOAT_EQ(MediationAds_Controller::RetryDelay(attempt), expected[attempt - 1])
            << attempt;
}

TEST_F(MediationAdsTest, FailedInterstitialLoadsRetryOnTheBackOffAndALoadResetsIt) {
    Start(R"({"interstitial_load_failure": true, "load_latency": 0})");
    Run(2 + 4 + 8 + 16 + 32 + 64 + 64 + 1);
    std::vector<double> after, loadsAt;
    for (const Json& j : Records("interstitial_retry")) after.push_back(j.value("after", 0.0));
    EXPECT_EQ(after, (std::vector<double>{2, 4, 8, 16, 32, 64, 64, 64}));
    for (const Json& j : Records("LoadInterstitial")) loadsAt.push_back(j.value("time", 0.0));
    ASSERT_EQ(loadsAt.size(), 8u);
    for (size_t i = 1; i < loadsAt.size(); ++i)
        EXPECT_NEAR(loadsAt[i] - loadsAt[i - 1], after[i - 1], 0.05) << i;
    // The service fills again: the next retry loads, and the count starts over.
    services::SetSteering(Json{{"ads", {{"load_latency", 0}}}});
    Run(65);
    EXPECT_TRUE(ct_->Is_Int_Avail());
    EXPECT_EQ(ct_->interstitialretryAttempt, 0);
}

struct OutcomeCase {
    const char* name;
    const char* ads;  // the "ads" section
    bool rewarded;
    std::vector<std::string> events;  // the format's events after start-up
    int success;                      // the waiting success callback ran
    int failed;
};

class MediationOutcomeTest : public MediationAdsTest,
                             public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(MediationOutcomeTest, EachOutcomeRunsOnlyTheCallbacksItEarns) {
    const OutcomeCase& c = GetParam();
    Start(c.ads);
    const char* format = c.rewarded ? "rewarded" : "interstitial";
    if (c.rewarded) {
        ct_->ShowRewardedAd();
    } else {
        ct_->ShowInterstitialAd();
    }
    RunUnscaled(20);
    EXPECT_EQ(AdEvents(format), c.events);
    EXPECT_EQ(success_, c.success);
    EXPECT_EQ(failed_, c.failed);
    EXPECT_FALSE(Overlay());
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, MediationOutcomeTest,
    ::testing::Values(
        OutcomeCase{
            "InterstitialWatched", "{}", false, {"loaded", "displayed", "hidden", "loaded"}, 1, 0},
        OutcomeCase{"InterstitialNoFill",
                    R"({"interstitial_fill": 0})",
                    false,
                    {"load_failed", "load_failed", "load_failed", "load_failed"},
                    0,
                    0},
        OutcomeCase{"InterstitialDisplayFailure",
                    R"({"interstitial_display_failure": true})",
                    false,
                    {"loaded", "display_failed", "loaded"},
                    1,
                    0},
        OutcomeCase{"Offline",
                    R"({"offline": true})",
                    false,
                    {"load_failed", "load_failed", "load_failed", "load_failed"},
                    0,
                    0},
        OutcomeCase{"RewardedWatched",
                    R"({"rewarded_length": 6})",
                    true,
                    {"loaded", "displayed", "received_reward", "hidden", "loaded"},
                    1,
                    1},
        OutcomeCase{
            "RewardedRewardDeliveredTwice",
            R"({"rewarded_length": 6, "rewarded_reward_twice": true})",
            true,
            {"loaded", "displayed", "received_reward", "received_reward", "hidden", "loaded"},
            1,
            1},
        OutcomeCase{"RewardedEarlyClose",
                    R"({"rewarded_length": 6, "early_close": true})",
                    true,
                    {"loaded", "displayed", "hidden", "loaded"},
                    0,
                    1},
        OutcomeCase{"RewardedDisplayFailure",
                    R"({"rewarded_display_failure": true})",
                    true,
                    {"loaded", "display_failed"},
                    0,
                    0},
        OutcomeCase{"RewardedNoFill",
                    R"({"rewarded_fill": 0})",
                    true,
                    {"load_failed", "load_failed"},
                    0,
                    0}),
    [](const ::testing::TestParamInfo<OutcomeCase>& info) { return info.param.name; });

TEST_F(MediationAdsTest, AShownAdsRevenueReachesAttributionWithItsAdInformation) {
    Start(R"({"rewarded_length": 6})");
    ct_->ShowRewardedAd();
    RunUnscaled(10);
    const std::vector<Json> revenue = eventlog::ReadCalls("attribution", "LogAdRevenue");
    // The rewarded video's own report (a banner may come back after it and report too).
    ASSERT_FALSE(revenue.empty());
    EXPECT_EQ(revenue[0]["values"].value("ad_format", ""), "REWARDED") << revenue[0].dump();
    EXPECT_GT(revenue[0].value("revenue", 0.0), 0.0);
}

// A reward that was not earned stays unpaid, whatever closes next.
class MediationUnpaidTest : public MediationAdsTest,
                            public ::testing::WithParamInterface<const char*> {};

TEST_P(MediationUnpaidTest, AnUnwatchedVideosRewardIsNeverPaidByALaterInterstitial) {
    Start(GetParam());
    int reward = 0, after = 0;
    ads_->onAdSuccess = [&] { ++reward; };
    ct_->ShowRewardedAd();
    RunUnscaled(10);
    ASSERT_TRUE(ct_->Is_Int_Avail());
    ct_->ShowInterstitialAd();  // say, on return to the app: no new callback
    RunUnscaled(10);
    EXPECT_EQ(reward, 0);
    ads_->onAdSuccess = [&] { ++after; };
    ct_->ShowInterstitialAd();
    RunUnscaled(10);
    EXPECT_EQ(after, 1);  // a callback of its own still runs
}

INSTANTIATE_TEST_SUITE_P(Faults, MediationUnpaidTest,
                         ::testing::Values(R"({"rewarded_length": 6, "early_close": true})",
                                           R"({"rewarded_display_failure": true})"));

TEST_F(MediationAdsTest, AFullScreenAdTakesTheTapMeantForTheGameBeneathIt) {
    Start(R"({"interstitial_length": 4, "interstitial_close_after": 1})");
    StartPlay();
    Run(2);
    // Play's start put the banner at the top, over the pause button; this is about the
    // full-screen ad, so the banner goes to the bottom.
    ads_->Show_BottomBanner();
    ct_->ShowInterstitialAd();
    RunUnscaled(0.5);
    Object* overlay = Overlay();
    ASSERT_TRUE(overlay);
    Object* pause = ui_->PauseButton.get();
    ASSERT_TRUE(pause && pause->activeInHierarchy());
    // The close button is not there yet; the pause button under the ad does nothing.
    EXPECT_FALSE(overlay->find("AdClose")->activeSelf());
    Tap(pause);
    EXPECT_FALSE(Find("PauseCanvas/Panel")->activeInHierarchy());
    EXPECT_EQ(Records("clicked").size(), 0u);  // the bare backdrop took it
    Tap(overlay->find("AdCard"));
    RunUnscaled(0.1);
    EXPECT_EQ(Records("clicked").size(), 1u);
    // The player closes it once the button shows, before its end.
    RunUnscaled(1);
    Tap(overlay->find("AdClose"));
    RunUnscaled(0.1);
    EXPECT_FALSE(Overlay());
    ASSERT_EQ(Records("hidden").size(), 1u);
    EXPECT_LT(Records("hidden")[0].value("time", 0.0) - Records("displayed")[0].value("time", 0.0),
              3.0);
    EXPECT_EQ(success_, 1);
    Tap(pause);
    EXPECT_TRUE(Find("PauseCanvas/Panel")->activeInHierarchy());
}

struct AutoCloseCase {
    const char* name;
    const char* ads;
    bool rewarded;
    double length;
};

class MediationAutoCloseTest : public MediationAdsTest,
                               public ::testing::WithParamInterface<AutoCloseCase> {};

TEST_P(MediationAutoCloseTest, HeadlessAdsCloseThemselvesAtTheirNominalLength) {
    const AutoCloseCase& c = GetParam();
    Start(c.ads);
    Time::setTimeScale(0);  // the ad plays on real time, whatever the game's clock does
    if (c.rewarded) {
        ct_->ShowRewardedAd();
    } else {
        ct_->ShowInterstitialAd();
    }
    RunUnscaled(c.length + 1);
    ASSERT_EQ(Records("displayed").size(), 1u);
    ASSERT_EQ(Records("hidden").size(), 1u);
    const double shown = Records("displayed")[0].value("time", 0.0);
    EXPECT_NEAR(Records("hidden")[0].value("time", 0.0) - shown, c.length, 0.05);
    if (c.rewarded) {
        ASSERT_EQ(Records("received_reward").size(), 1u);
        EXPECT_NEAR(Records("received_reward")[0].value("time", 0.0) - shown, c.length, 0.05);
    }
    Time::setTimeScale(1);
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, MediationAutoCloseTest,
    ::testing::Values(AutoCloseCase{"InterstitialDefault", "{}", false, 3},
                      AutoCloseCase{"InterstitialSteered", R"({"interstitial_length": 5})", false,
                                    5},
                      AutoCloseCase{"RewardedDefault", "{}", true, 15},
                      AutoCloseCase{"RewardedSteered", R"({"rewarded_length": 8})", true, 8}),
    [](const ::testing::TestParamInfo<AutoCloseCase>& info) { return info.param.name; });

// Each format over the game, drawn as a capture draws it: the strips at their place, the
// full-screen ads over everything. SW_GAMEPLAY_CAPTURE keeps the pictures.
TEST_F(MediationAdsTest, EachFormatIsDrawnOverTheGame) {
    Start(R"({"rewarded_length": 30, "interstitial_length": 30})");
    StartPlay();
    Run(1);
    auto pixel = [this](int x, int y) {
        FrameCapture capture(engine_, 540, 960);
        capture.draw();
        SDL_Surface* s = capture.surface();
        Uint8 r, g, b;
        SDL_GetRGB(static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x], s->format, &r, &g,
                   &b);
        return std::array<int, 3>{r, g, b};
    };
    const std::array<int, 3> strip{219, 224, 235}, card{247, 247, 242};
    auto near = [](std::array<int, 3> a, std::array<int, 3> b) {
        for (int i = 0; i < 3; ++i)
            if (std::abs(a[i] - b[i]) > 3) return false;
        return true;
    };
    ads_->bannerAdshowing = true;
    ads_->currentBan_pos = Position::Bottom;  // play's start asked for it at the top
    ct_->ShowBanner();
    engine_.step();
    Capture("ad_banner");
    EXPECT_TRUE(near(pixel(20, 955), strip));
    ct_->HideBanner();
    ct_->ShowLargeBanner();
    engine_.step();
    Capture("ad_mrec");
    EXPECT_TRUE(near(pixel(270, 900), strip));
    EXPECT_FALSE(near(pixel(20, 955), strip));
    ct_->HideLargeBanner(false);
    ct_->ShowInterstitialAd();
    RunUnscaled(2.5);
    Capture("ad_interstitial");
    EXPECT_TRUE(near(pixel(270, 480), card));
    Tap(Overlay()->find("AdClose"));
    RunUnscaled(0.5);
    ct_->ShowRewardedAd();
    RunUnscaled(1);
    Capture("ad_rewarded");
    EXPECT_TRUE(near(pixel(270, 480), card));
}

}  // namespace
}  // namespace sw::test
