// The first-time tutorial scene (assets/Scenes/Tutorial.json) as the splash hands a new player
// to it: which screens come, in which order, for each mix of the remote settings; the Next
// button's pause on every screen; the ads between the screens; and the way out to the menu
// with the tutorial marked as seen on disk.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "../state/temp_data_dir.h"
#include "app/app_services.h"
#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/core/scene.h"
#include "platform/data/eventlog.h"
#include "platform/data/files.h"
#include "platform/data/json.h"
#include "platform/data/prefs.h"
#include "platform/draw/video.h"
#include "platform/headless/script.h"
#include "platform/os/os.h"
#include "platform/services/steering.h"
#include "platform/time/time.h"
#include "services/ads_manager.h"
#include "services/analyics_manager.h"
#include "services/mediation_ads_controller.h"
#include "state/pref_keys.h"
#include "tutorial/ftue_manager.h"

namespace sw::test {
namespace {

// One run through the tutorial. The test walks screens and mrec with the same index, so both lists
// need the same length.
struct FlowCase {
    const char* name;
    const char* values;        // the remote settings the server holds
    std::vector<int> screens;  // the screens seen, in order (1..4)
    std::vector<bool> mrec;    // the MREC after each screen opened
    bool mrecBefore;           // the MREC was up on arrival
    int interstitials;         // shown on the way, the last press included
};

// GoogleTest calls this to print a parameter; without it a failure would show the struct as raw
// bytes.
void PrintTo(const FlowCase& c, std::ostream* os) {
    *os << c.name;
}

// The Show settings for steps 4, 6, 7 and 9 open screens 1, 2, 3 and 4. Steps 4 and 7 alone
// therefore give {1, 3}, skipping the screens between.
const FlowCase kFlows[] = {
    {"NoneOnEndsAtOnce", "{}", {}, {}, false, 0},
    {"AllFourInOrder",
     R"({"FTUE_Show_Step4": true, "FTUE_Show_Step6": true, "FTUE_Show_Step7": true,
         "FTUE_Show_Step9": true})",
     {1, 2, 3, 4},
     {false, false, false, false},
     false,
     0},
    {"OnlyTheClosingScreen", R"({"FTUE_Show_Step9": true})", {4}, {false}, false, 0},
    {"DoctorsAndDepartments",
     R"({"FTUE_Show_Step4": true, "FTUE_Show_Step7": true})",
     {1, 3},
     {false, false},
     false,
     0},
    {"CustomizationAlone", R"({"FTUE_Show_Step6": true})", {2}, {false}, false, 0},
    {"MrecAndInterstitialsWhereAsked",
     R"({"FTUE_Show_Step4": true, "FTUE_Show_Step6": true, "FTUE_Show_Step7": true,
         "FTUE_Show_Step9": true, "FTUE_Show_Step5": true, "FTUE_Show_Step8": true,
         "FTUE_Show_Step10": true, "FTUE_NLB_Show_Step4": true, "FTUE_NLB_Show_Step6": false,
         "FTUE_NLB_Show_Step7": true, "FTUE_NLB_Show_Step9": false})",
     {1, 2, 3, 4},
     {true, false, true, false},
     false,
     3},
    {"FirstMrecSettingOffLeavesTheMrecAsItWas",
     R"({"FTUE_Show_Step4": true, "FTUE_NLB_Show_Step4": false})",
     {1},
     {true},
     true,
     0},
    {"LaterMrecSettingOffHidesIt",
     R"({"FTUE_Show_Step7": true, "FTUE_NLB_Show_Step7": false})",
     {3},
     {false},
     true,
     0},
};

class TutorialFlowTest : public ::testing::TestWithParam<FlowCase> {
  protected:
    void SetUp() override { Application::setHeadless(true); }
    // The steering outlives a test, so it is put back to an empty object to keep one case's
    // settings out of the next.
    void TearDown() override { services::SetSteering(Json::object()); }

    void Run(double seconds) {
        // The small allowance stops rounding in the summed frame times from costing one extra
        // frame.
        const double end = Time::timeD() + seconds - 1e-6;
        while (Time::timeD() < end) engine_.step();
    }
    // Depth first, parent before children, whatever the active state. With duplicate names the
    // first in tree order wins.
    static Object* FindIn(Object* o, const std::string& name) {
        if (o->name == name) return o;
        for (Object* c : o->children())
            if (Object* f = FindIn(c, name)) return f;
        return nullptr;
    }
    Object* Find(const std::string& name) {
        for (Object* root : engine_.roots())
            if (Object* o = FindIn(root, name)) return o;
        return nullptr;
    }
    // A missing object counts as not shown, and so does one that is on under a parent that is off.
    bool Shows(const std::string& name) {
        Object* o = Find(name);
        return o && o->activeInHierarchy();
    }
    // Gives 0 when no screen is open. The expectation inside makes every call also check that
    // screens never overlap.
    int OpenScreen() {
        int open = 0;
        for (int k = 1; k <= 4; ++k)
            if (Shows("Screen" + std::to_string(k))) {
                EXPECT_EQ(open, 0) << "two screens at once";
                open = k;
            }
        return open;
    }
    // Counts the progress dots whose backs are on, or with filled only those whose first child is
    // on too. On the second of three screens that is 3 backs and 2 filled. Each visible back must
    // have a child when filled is asked for.
    int Count(const char* prefix, bool filled) {
        int n = 0;
        for (int k = 1; k <= 4; ++k) {
            Object* back = Find(prefix + std::to_string(k));
            if (!back || !back->activeSelf()) continue;
            n += filled ? back->children().front()->activeSelf() : 1;
        }
        return n;
    }
    // Press and release go in on separate frames, so the engine steps once with the button held. A
    // failed ASSERT here leaves only this helper; the calling test runs on.
    void TapNext() {
        TapTarget t;
        ASSERT_TRUE(FindTapTarget(engine_, "NextButton", t));
        engine_.input().push(InputSystem::EventKind::Press, t.screen);
        engine_.step();
        engine_.input().push(InputSystem::EventKind::Release, t.screen);
        engine_.step();
    }
    static MediationAds_Controller* Mediation() {
        return Ads_Manager::instance->mediation_ct.get();
    }

    // Declared before the engine so that it is destroyed after it: the data directory exists for
    // the engine's whole life.
    TempDataDir dir_;
    Engine engine_;
};

TEST_P(TutorialFlowTest, ShowsTheScreensTheSettingsAskForThenGoesToTheMenu) {
    const FlowCase& c = GetParam();
    // The case's settings are spliced in as the value of "values", and the closing braces end
    // "remote" and the whole object. Zero latencies let one second of running cover the fetch and
    // the ad loading.
    services::SetSteering(Json::parse(std::string(R"({"os": {"offline": false},
        "ads": {"init_latency": 0, "load_latency": 0, "length": 1},
        "remote": {"fetchLatency": 0, "values": )") +
                                      c.values + "}}"));
    // Starts as not seen, so the 1 read at the end can only come from this run.
    Prefs::SetInt(pref_keys::FTUE_Enable, 0);
    ASSERT_TRUE(StartServices(engine_));
    Run(1);  // as after the splash: the settings fetched, the ads ready
    ASSERT_TRUE(Mediation()->mediationInitialized);
    // Set before the scene loads, so the tutorial finds the MREC in this state on arrival.
    Mediation()->largeBannerShowing = c.mrecBefore;
    ASSERT_TRUE(engine_.scenes().loadNow(SceneManager::IndexOf("Tutorial")));
    engine_.step();

    // One dot is expected per screen that is switched on, not one for each of the four.
    const int on = static_cast<int>(c.screens.size());
    for (size_t k = 0; k < c.screens.size(); ++k) {
        SCOPED_TRACE("screen " + std::to_string(k + 1) + " of the run");
        // Stops the test if the tutorial left early, since the later checks need its objects.
        ASSERT_EQ(SceneManager::ActiveSceneName(), "Tutorial");
        EXPECT_EQ(OpenScreen(), c.screens[k]);
        EXPECT_EQ(Count("DotBack", false), on);
        EXPECT_EQ(Count("DotBack", true), static_cast<int>(k) + 1);
        // With the first screen's MREC setting off, a banner that was up stays up; on screen 3 the
        // same setting takes it down.
        EXPECT_EQ(Mediation()->largeBannerShowing, c.mrec[k]);
        // The Next button comes back after its pause, the first screen included.
        EXPECT_FALSE(Shows("NextButton"));
        // Looking at 5.9 s and again at 6.1 s brackets the pause at about six seconds.
        Run(5.9);
        EXPECT_FALSE(Shows("NextButton"));
        Run(0.2);
        ASSERT_TRUE(Shows("NextButton"));
        TapNext();
    }
    // The menu loads behind its loading screen.
    for (int i = 0; i < 120 && SceneManager::ActiveSceneName() != "Menu"; ++i) engine_.step();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Menu");
    // Holds even for the case whose only screen kept the MREC up, so leaving the tutorial must
    // hide it.
    EXPECT_FALSE(Mediation()->largeBannerShowing);
    // Counted from the event log in this test's own data directory, so earlier tests add nothing.
    EXPECT_EQ(static_cast<int>(eventlog::ReadCalls("ads", "ShowInterstitial").size()),
              c.interstitials);
    // Marked as seen on disk, not only in memory.
    Prefs::Reset();
    // The fallback is 0, so a value that was never written fails here.
    EXPECT_EQ(Prefs::GetInt(pref_keys::FTUE_Enable, 0), 1);
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Tutorial, TutorialFlowTest, ::testing::ValuesIn(kFlows),
                         [](const auto& info) { return std::string(info.param.name); });

// The closing video plays wherever its screen is reached from, screen 3 or not.
TEST_F(TutorialFlowTest, ClosingVideoPlaysWithoutTheDepartmentsScreen) {
    // A TEST_F on this fixture has no parameter, so GetParam() must not be called here and the
    // settings are written out.
    services::SetSteering(Json::parse(R"({"os": {"offline": false},
        "remote": {"fetchLatency": 0, "values": {"FTUE_Show_Step9": true}}})"));
    ASSERT_TRUE(StartServices(engine_));
    Run(1);
    ASSERT_TRUE(engine_.scenes().loadNow(SceneManager::IndexOf("Tutorial")));
    engine_.step();
    ASSERT_EQ(OpenScreen(), 4);
    Run(1);
    VideoPlayer* player = Find("VideoPlayer")->getComponent<VideoPlayer>();
    EXPECT_TRUE(player->isPlaying());
    EXPECT_GT(player->frameCount(), 0);
    EXPECT_GE(player->frame(), 0);
    EXPECT_TRUE(Shows("Video"));
    FTUE_Manager* m = Find("FTUE_Manager")->getComponent<FTUE_Manager>();
    // Both are 4 although a single screen is switched on, so neither is a count of the screens in
    // this run.
    EXPECT_EQ(m->screenNo, 4);
    EXPECT_EQ(m->activeSteps, 4);
}

}  // namespace
}  // namespace sw::test
