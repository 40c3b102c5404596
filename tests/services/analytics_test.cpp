// Analytics and remote settings through the real manager and the stand-ins, steered the way a
// person steers them: a services file, or the same JSON handed over directly.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "../state/temp_data_dir.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/data/eventlog.h"
#include "platform/data/files.h"
#include "platform/services/remote_config.h"
#include "platform/services/steering.h"
#include "services/analyics_manager.h"
#include "state/general_manager.h"

namespace sw {
namespace {

// Run converts seconds to frames at this rate, so the latencies steered in JSON line up with the
// waits in these tests only while one engine step advances the clock by 1/60 of a second.
constexpr double kFrame = 1.0 / 60.0;

// Start sets up a run, Run moves its clock forward, and the tests then compare three views of the
// result: the manager's fields, the captured log lines and the calls recorded in the event log.
// The parameterised suites below derive from this fixture and use the same helpers.
class AnalyticsTest : public ::testing::Test {
  protected:
    // The sink captures this, and lines_ is destroyed before engine_, so the sink is cleared here
    // while every member still exists. Otherwise a message logged during engine teardown would be
    // appended to a dead vector. Steering is set through a free function and outlives the fixture,
    // so it is emptied to keep one test's faults out of the next.
    ~AnalyticsTest() override {
        log::SetSink(nullptr);
        services::SetSteering(Json::object());
    }
    // The services as the first screen holds them; `steering` as the services file would.
    void Start(const char* steering = "{}") {
        // Steering and sink are in place before the components are created, so whatever the
        // managers read or log on creation or in their first step is already steered and captured.
        services::SetSteering(Json::parse(steering));
        log::SetSink([this](log::Level, std::string_view m) { lines_.emplace_back(m); });
        Object* o = Object::Create("Services");
        game_ = o->addComponent<General_Manager>();
        analytics_ = o->addComponent<AnalyicsManager>();
        engine_.step();
    }
    // Adding 0.5 rounds to the nearest whole frame, so a quotient that floating point leaves just
    // under a whole number does not lose a step. Run(1.9) is 114 steps and Run(0.2) is 12.
    // Successive calls add up, on top of the one step Start has already taken.
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) engine_.step();
    }
    // Matches a substring of any line captured since Start installed the sink. A test that builds
    // its services without Start captures nothing, so this would return false there.
    bool Logged(const std::string& text) const {
        for (const std::string& l : lines_)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    // Declared before engine_, so the directory exists before the engine is built and is removed
    // only after the engine is gone.
    test::TempDataDir dir_;
    Engine engine_;
    // These two pointers only observe components created through Object. Start fills both; tests
    // that create the services themselves set analytics_ alone and leave game_ null.
    General_Manager* game_ = nullptr;
    AnalyicsManager* analytics_ = nullptr;
    std::vector<std::string> lines_;
};

TEST_F(AnalyticsTest, TheNineteenDefaultsAreRegisteredInOrderAndStandWithoutAServer) {
    Start();
    const std::vector<Json> defaults = eventlog::ReadCalls("remote", "SetDefaults");
    // One recorded call means the defaults were registered in a single batch, and the assertion
    // protects the indexing that follows.
    ASSERT_EQ(defaults.size(), 1u);
    const Json& d = defaults[0]["defaults"];
    std::vector<std::string> keys;
    for (auto it = d.begin(); it != d.end(); ++it) keys.push_back(it.key());
    // The expected order is not alphabetical: sorted keys would put FTUE_AB_Show_Step10 first. The
    // comparison therefore depends on Json keeping keys in insertion order, both when the log is
    // written and when it is read back.
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "FTUE_Show", "FTUE_Show_Step3", "FTUE_Show_Step4", "FTUE_Show_Step5",
                        "FTUE_Show_Step6", "FTUE_Show_Step7", "FTUE_Show_Step8", "FTUE_Show_Step9",
                        "FTUE_Show_Step10", "FTUE_NLB_Show_Step4", "FTUE_NLB_Show_Step6",
                        "FTUE_NLB_Show_Step7", "FTUE_NLB_Show_Step9", "FTUE_AB_Show_Step10",
                        "GamePlayIntAD", "Next_Button_Timer", "Loading_Time", "GamePlayIntADTimer",
                        "INT_Show_Steps"}));
    EXPECT_EQ(d["FTUE_Show"], false);
    EXPECT_EQ(d["Next_Button_Timer"], 1);
    EXPECT_EQ(d["Loading_Time"], 20);
    EXPECT_EQ(d["GamePlayIntADTimer"], 60);
    EXPECT_EQ(d["INT_Show_Steps"], 4);
    Run(2);
    EXPECT_TRUE(analytics_->analyticsInitialized);
    // With no values steered the fetch still counts as a success, and it must leave the registered
    // defaults in the fields.
    EXPECT_TRUE(Logged("Fetched Successfully..."));
    EXPECT_FALSE(analytics_->FTUE_Show);
    EXPECT_EQ(analytics_->Loading_Time, 20);
    EXPECT_EQ(analytics_->showAdAfterSteps, 4);
    EXPECT_EQ(eventlog::ReadCalls("remote", "Fetch").size(), 1u);
}

TEST_F(AnalyticsTest, TheServicesFileSteersTheFetchedValuesAfterTheirLatency) {
    // The file has to be written before LoadSteering runs. Going through the data path exercises
    // the file route, where the other tests hand parsed JSON to SetSteering.
    ASSERT_TRUE(files::WriteAtomic(
        files::DataPath("services.json"),
        R"({"remote": {"fetchLatency": 2, "values": {"FTUE_Show": true, "Loading_Time": 30,
            "INT_Show_Steps": 0, "GamePlayIntAD": true}}})"));
    ASSERT_TRUE(services::LoadSteering(""));
    // Start is not used because it would replace the loaded steering with its own argument.
    Object* o = Object::Create("Services");
    o->addComponent<General_Manager>();
    analytics_ = o->addComponent<AnalyicsManager>();
    engine_.step();
    // With the step above this makes 115 frames, about 1.92 seconds, just short of the 2 second
    // latency. The later Run(0.2) brings it to 127 frames, about 2.12 seconds, just past it.
    Run(1.9);
    // Until the fetch has been stored screens see the defaults.
    EXPECT_FALSE(analytics_->FTUE_Show);
    EXPECT_EQ(analytics_->Loading_Time, 20);
    // Pending shows that the fetch is under way, so the defaults seen above are not simply the
    // result of no fetch having been made.
    EXPECT_EQ(remote_config::Info().status, remote_config::LastFetchStatus::Pending);
    Run(0.2);
    EXPECT_TRUE(analytics_->FTUE_Show);
    EXPECT_TRUE(analytics_->GamePlayIntAD);
    EXPECT_EQ(analytics_->Loading_Time, 30);
    // Zero is a real setting here. It must replace the default of 4 and not be taken for a missing
    // value.
    EXPECT_EQ(analytics_->showAdAfterSteps, 0);
    EXPECT_EQ(remote_config::Info().status, remote_config::LastFetchStatus::Success);
    // Once per run: scene changes and later frames ask nothing more.
    engine_.destroySceneObjects();
    Run(5);
    EXPECT_EQ(eventlog::ReadCalls("remote", "Fetch").size(), 1u);
}

// The name becomes part of the test's name, so it must be unique in the suite and use only letters
// and digits. logLine is matched as a substring, which lets the throttled case leave out the end
// time that follows its text.
struct FetchCase {
    const char* name;
    const char* steering;
    const char* logLine;
};

// WithParamInterface adds GetParam without bringing in a second Test base, so the fixture's
// helpers stay usable.
class FetchOutcomeTest : public AnalyticsTest, public ::testing::WithParamInterface<FetchCase> {};

TEST_P(FetchOutcomeTest, AFailedFetchIsLoggedAndTheDefaultsStand) {
    Start(GetParam().steering);
    Run(2);
    EXPECT_TRUE(Logged(GetParam().logLine)) << GetParam().logLine;
    EXPECT_FALSE(Logged("Fetched Successfully..."));
    // A failed fetch does not undo initialisation: events can still be sent while the settings
    // stay at their defaults.
    EXPECT_TRUE(analytics_->analyticsInitialized);
    EXPECT_FALSE(analytics_->FTUE_Show);
    EXPECT_EQ(analytics_->Loading_Time, 20);
    EXPECT_EQ(analytics_->showAdAfterSteps, 4);
    EXPECT_EQ(remote_config::Info().status, remote_config::LastFetchStatus::Failure);
}

// Each case also steers a value that differs from its default, Loading_Time 5 against 20 or
// FTUE_Show true against false, so applying values despite the failure would be noticed.
INSTANTIATE_TEST_SUITE_P(
    Faults, FetchOutcomeTest,
    ::testing::Values(
        FetchCase{"Error", R"({"remote": {"fetchFails": true, "values": {"Loading_Time": 5}}})",
                  "Fetch Failed For Unknown Reason..."},
        FetchCase{"Throttled",
                  R"({"remote": {"throttled": true, "throttledFor": 60,
                      "values": {"FTUE_Show": true}}})",
                  "Fetch Throttled Until "}),
    [](const ::testing::TestParamInfo<FetchCase>& info) { return info.param.name; });

// The pointer to member lets one test body check whichever int setting a row names.
struct RangeCase {
    const char* name;
    const char* values;  // the server's "values"
    int AnalyicsManager::*field;
    int expected;
};

class RemoteRangeTest : public AnalyticsTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(RemoteRangeTest, ANumberIsTakenOnlyWhenItFitsItsSetting) {
    const RangeCase& c = GetParam();
    // The values text must be a complete JSON object, since the closing braces added here end only
    // "remote" and the outer object. The temporary string lives until Start returns, so its
    // c_str() stays valid for the call.
    Start((std::string(R"({"remote": {"fetchLatency": 0, "values": )") + c.values + "}}").c_str());
    Run(0.1);
    // A number out of range does not fail the fetch. Without this check, the rows that expect a
    // default would also pass if no answer had ever arrived.
    ASSERT_TRUE(Logged("Fetched Successfully..."));
    EXPECT_EQ(analytics_->*c.field, c.expected);
}

// Several rows would expose a plain narrowing to 32 bits: -4294967296 would become 0, 2147483648
// would turn negative and 9223372036854775807 would become -1, where the defaults 4, 1 and 60 are
// expected. Loading_Time has tighter limits: 0 and 60 are taken, while -1 and 61 leave it at 20.
INSTANTIATE_TEST_SUITE_P(
    Values, RemoteRangeTest,
    ::testing::Values(
        RangeCase{"StepsTaken", R"({"INT_Show_Steps": 7})", &AnalyicsManager::showAdAfterSteps, 7},
        RangeCase{"StepsNegativeTurnsBreaksOff", R"({"INT_Show_Steps": -3})",
                  &AnalyicsManager::showAdAfterSteps, -3},
        RangeCase{"StepsBeyondIntKeepsDefault", R"({"INT_Show_Steps": 1000000000000})",
                  &AnalyicsManager::showAdAfterSteps, 4},
        RangeCase{"StepsFarBelowIntKeepsDefault", R"({"INT_Show_Steps": -4294967296})",
                  &AnalyicsManager::showAdAfterSteps, 4},
        RangeCase{"TimerAtIntMax", R"({"Next_Button_Timer": 2147483647})",
                  &AnalyicsManager::Next_Button_Timer, 2147483647},
        RangeCase{"TimerJustPastIntMax", R"({"Next_Button_Timer": 2147483648})",
                  &AnalyicsManager::Next_Button_Timer, 1},
        RangeCase{"AdTimerBeyondInt", R"({"GamePlayIntADTimer": 9223372036854775807})",
                  &AnalyicsManager::GamePlayIntADTimer, 60},
        RangeCase{"LoadingZero", R"({"Loading_Time": 0})", &AnalyicsManager::Loading_Time, 0},
        RangeCase{"LoadingSixty", R"({"Loading_Time": 60})", &AnalyicsManager::Loading_Time, 60},
        RangeCase{"LoadingSixtyOne", R"({"Loading_Time": 61})", &AnalyicsManager::Loading_Time, 20},
        RangeCase{"LoadingNegative", R"({"Loading_Time": -1})", &AnalyicsManager::Loading_Time, 20},
        RangeCase{"LoadingAnHour", R"({"Loading_Time": 3600})", &AnalyicsManager::Loading_Time,
                  20}),
    [](const ::testing::TestParamInfo<RangeCase>& info) { return info.param.name; });

TEST_F(AnalyticsTest, AnswersReachTheGameOnTheMainThreadBetweenFrames) {
    Start(R"({"remote": {"fetchLatency": 0.5, "values": {"Loading_Time": 9}}})");
    const std::thread::id main = std::this_thread::get_id();
    std::vector<std::thread::id> heard;
    // This second request runs beside the manager's own. The callback holds references to locals,
    // so it has to fire within the Run calls below.
    remote_config::Fetch(0, [&] { heard.push_back(std::this_thread::get_id()); });
    Run(0.4);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(analytics_->Loading_Time, 20);
    // 24 steps stayed under the half-second latency; these 12 bring the total past it. The
    // callback must then have run exactly once, inside a step on this thread.
    Run(0.2);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], main);
    EXPECT_EQ(analytics_->Loading_Time, 9);
}

TEST_F(AnalyticsTest, UnavailableDependenciesMeanNoEventsAndNoFetchForTheRun) {
    Start(R"({"analytics": {"dependencyStatus": "unavailableUpdating"},
              "remote": {"fetchLatency": 0, "values": {"FTUE_Show": true}}})");
    // A known counter makes a dropped checkpoint visible: LogCheckPoint raises it when the event
    // goes out, so it must still be 3 at the end.
    game_->SaveData.CrntEvnt = 3;
    analytics_->LogEventNoParam("On_Menu");
    analytics_->LogCheckPoint();
    analytics_->LogEarnVirtualCurrency("Coins", 50, "Lvl");
    Run(1);
    EXPECT_FALSE(analytics_->analyticsInitialized);
    EXPECT_TRUE(Logged("initSuccess unavailableUpdating"));
    EXPECT_TRUE(eventlog::ReadCalls("analytics", "LogEvent").empty());
    // FTUE_Show is steered to true with no latency, so a fetch made in spite of the failed check
    // would also have changed the field within this second.
    EXPECT_TRUE(eventlog::ReadCalls("remote", "Fetch").empty());
    EXPECT_FALSE(analytics_->FTUE_Show);
    EXPECT_EQ(game_->SaveData.CrntEvnt, 3);
    // The currency line is logged whether or not the service is ready.
    EXPECT_TRUE(Logged("Logged EARN_VIRTUAL_CURRENCY: Coins, Amount: 50"));
}

TEST_F(AnalyticsTest, EventsBeforeTheDependencyCheckAnswersAreLost) {
    services::SetSteering(Json::parse(R"({"analytics": {"dependencyLatency": 1}})"));
    Object* o = Object::Create("Services");
    o->addComponent<General_Manager>();
    analytics_ = o->addComponent<AnalyicsManager>();
    engine_.step();
    // Only one step of the one-second check has passed. The event is dropped and not queued, which
    // is why On_Menu alone appears after initialisation.
    analytics_->LogEventNoParam("Splash Screen");
    Run(1.1);
    ASSERT_TRUE(analytics_->analyticsInitialized);
    analytics_->LogEventNoParam("On_Menu");
    std::vector<std::string> names;
    for (const Json& j : eventlog::ReadCalls("analytics", "LogEvent"))
        names.push_back(j.value("name", ""));
    EXPECT_EQ(names, (std::vector<std::string>{"On_Menu"}));
}

TEST_F(AnalyticsTest, EventsGoToTheLogWithTheirParameters) {
    // Without a steered latency the single step in Start is enough for the dependency check to
    // answer, so the events below go out with no Run.
    Start();
    game_->SaveData.CrntEvnt = 3;
    analytics_->LogEventNoParam("On_Menu");
    // Names and values alternate after the event name. The values stay strings, so "level" is
    // logged as "0", while the currency events log their amounts as numbers.
    analytics_->LogCustomEvent("level_start", "Mode", "FOOT", "level", "0", "current_gold", "50");
    analytics_->LogAdEvent("ad_inter_show", "placement", "Gameplay");
    analytics_->LogEarnVirtualCurrency("Coins", 50, "Lvl");
    analytics_->LogSpendVirtualCurrency("Coins", 300, "stop_time");
    analytics_->LogCheckPoint();
    // The checkpoint name uses the counter before it is raised, padded to at least two digits: 3
    // gives checkpoint_03, and 123 gives checkpoint_123 and leaves 124 behind.
    game_->SaveData.CrntEvnt = 123;
    analytics_->LogCheckPoint();
    EXPECT_EQ(game_->SaveData.CrntEvnt, 124);
    std::vector<Json> sent;
    // Each record is copied and stripped of its bookkeeping, leaving the name and parameters. An
    // event without parameters must have no "params" key at all, not an empty object.
    for (Json j : eventlog::ReadCalls("analytics", "LogEvent")) {
        j.erase("time");
        j.erase("frame");
        j.erase("service");
        j.erase("call");
        sent.push_back(j);
    }
    const std::vector<Json> want = {
        Json::parse(R"({"name": "On_Menu"})"),
        Json::parse(R"({"name": "level_start", "params": {"Mode": "FOOT", "level": "0",
                        "current_gold": "50"}})"),
        Json::parse(R"({"name": "ad_inter_show", "params": {"placement": "Gameplay"}})"),
        Json::parse(R"({"name": "earn_virtual_currency", "params": {
                        "virtual_currency_name": "Coins", "value": 50, "source": "Lvl"}})"),
        Json::parse(R"({"name": "spend_virtual_currency", "params": {
                        "virtual_currency_name": "Coins", "value": 300, "item_name": "stop_time"}})"),
        Json::parse(R"({"name": "checkpoint_03"})"),
        Json::parse(R"({"name": "checkpoint_123"})"),
    };
    // Asserted so that the loop cannot index past the end of sent when an event is missing.
    ASSERT_EQ(sent.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(sent[i], want[i]) << i;
    EXPECT_TRUE(Logged("Logged SPEND_VIRTUAL_CURRENCY: Coins, Amount: 300"));
}

TEST_F(AnalyticsTest, ASecondManagerGoesAndTheFirstStays) {
    Start();
    Object* other = Object::Create("MoreServices");
    other->addComponent<AnalyicsManager>();
    engine_.step();
    EXPECT_EQ(AnalyicsManager::Instance, analytics_);
    // Instance alone would not show that the second manager stayed idle; a single dependency check
    // does.
    EXPECT_EQ(eventlog::ReadCalls("analytics", "CheckAndFixDependencies").size(), 1u);
}

}  // namespace
}  // namespace sw
