// The splash scene (assets/Scenes/Splash.json) as a run starts it: where it routes the player
// and when, for each mix of the tutorial marker, the remote settings, the network and the ads
// that are ready; what the figure and the message show on the way.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <set>
#include <string>

#include "../state/temp_data_dir.h"
#include "app/app_services.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/data/eventlog.h"
#include "platform/data/prefs.h"
#include "platform/os/os.h"
#include "platform/services/steering.h"
#include "platform/time/time.h"
#include "services/analyics_manager.h"
#include "startup/splash.h"
#include "state/general_manager.h"
#include "state/pref_keys.h"

namespace sw::test {
namespace {

// Build indexes as the scene manager's history records them; the splash itself is loaded as 0.
constexpr int kMenu = 1, kTutorial = 3;
// Serves twice: as a table entry it leaves the preference unset, and as the default of GetInt it
// makes a marker that was never written read -1, which matches no ftueAfter in the table.
constexpr int kAbsent = -1;

// One start of the game and what must come of it: the first fields set the scene, and target, at,
// ad and ftueAfter are compared after the run.
struct RouteCase {
    const char* name;
    int ftueBefore;  // "FTUE_Enable" at launch, or kAbsent
    const char* services;
    std::optional<int> loadingTimeField;  // set on AnalyicsManager just before the decision
    int target;                           // build index loaded
    double at;                            // seconds of game time after the splash opened
    const char* ad;                       // "app_open", "interstitial" or nullptr
    int ftueAfter;
};

void PrintTo(const RouteCase& c, std::ostream* os) {
    *os << c.name;
}

// Without an app-open ad or an interstitial to show, unless a case asks for them.
#define NO_ADS R"("app_open": {"load_failure": true}, "ads": {"interstitial_fill": 0})"

// Without an ad the times follow 5.5 s plus the loading time: a Loading_Time of 10 gives 15.5 and
// 60 gives 65.5, while 90, 61 and -3 fall back to 20 and give 25.5. A string such as R"({...}, )"
// NO_ADS "}" is joined from adjacent literals, so the part before the macro must end with a comma
// and the closing brace must follow it.
const RouteCase kRoutes[] = {
    {"FirstRunGoesToTheMenuWithoutAnAd",
     kAbsent,
     R"({"os": {"offline": false}})",
     {},
     kMenu,
     7.0,
     nullptr,
     1},
    {"FirstRunOfflineSkipsTheTutorialAndKeepsTheMarker",
     kAbsent,
     R"({"os": {"offline": true}})",
     {},
     kMenu,
     7.0,
     nullptr,
     0},
    {"FirstRunWithTheTutorialOnGoesThereWithoutAnAd",
     0,
     R"({"os": {"offline": false}, "remote": {"values": {"FTUE_Show": true}}})",
     {},
     kTutorial,
     7.0,
     nullptr,
     0},
    {"TutorialWithStep3WaitsForTheAppOpenAd",
     0,
     R"({"os": {"offline": false},
         "remote": {"values": {"FTUE_Show": true, "FTUE_Show_Step3": true}}})",
     {},
     kTutorial,
     6.5,
     "app_open",
     0},
    {"PassedTutorialIgnoresTheTutorialSetting",
     1,
     R"({"os": {"offline": false}, "remote": {"values": {"FTUE_Show": true}}})",
     {},
     kMenu,
     6.5,
     "app_open",
     1},
    {"ReturningPlayerSeesTheAppOpenAdAtOnce",
     1,
     R"({"os": {"offline": false}})",
     {},
     kMenu,
     6.5,
     "app_open",
     1},
    {"ReturningPlayerOfflineGoesStraightOn",
     1,
     R"({"os": {"offline": true}})",
     {},
     kMenu,
     7.0,
     nullptr,
     1},
    {"NoAdReadyWaitsTheWholeLoadingTime",
     1,
     R"({"os": {"offline": false}, "remote": {"values": {"Loading_Time": 10}}, )" NO_ADS "}",
     {},
     kMenu,
     15.5,
     nullptr,
     1},
    {"InterstitialEndsTheWaitFromSecond14",
     1,
     R"({"os": {"offline": false}, "app_open": {"load_failure": true}})",
     {},
     kMenu,
     20.5,
     "interstitial",
     1},
    {"InterstitialNeverCountsInATenSecondWait",
     1,
     R"({"os": {"offline": false}, "remote": {"values": {"Loading_Time": 10}},
         "app_open": {"load_failure": true}})",
     {},
     kMenu,
     15.5,
     nullptr,
     1},
    {"LoadingTimeZeroGoesOnAfterHalfASecond",
     1,
     R"({"os": {"offline": false}, "remote": {"values": {"Loading_Time": 0}}, )" NO_ADS "}",
     {},
     kMenu,
     5.5,
     nullptr,
     1},
    {"LoadingTimeSixtyIsKept",
     1,
     R"({"os": {"offline": false}, "remote": {"values": {"Loading_Time": 60}}, )" NO_ADS "}",
     {},
     kMenu,
     65.5,
     nullptr,
     1},
    {"RemoteLoadingTimeOverSixtyUsesTwenty",
     1,
     R"({"os": {"offline": false}, "remote": {"values": {"Loading_Time": 90}}, )" NO_ADS "}",
     {},
     kMenu,
     25.5,
     nullptr,
     1},
    {"LoadingTimeFieldOverSixtyUsesTwenty", 1, R"({"os": {"offline": false}, )" NO_ADS "}", 61,
     kMenu, 25.5, nullptr, 1},
    {"NegativeLoadingTimeFieldUsesTwenty", 1, R"({"os": {"offline": false}, )" NO_ADS "}", -3,
     kMenu, 25.5, nullptr, 1},
};

#undef NO_ADS

// The data folder is declared before the engine, so it is destroyed after it and still stands
// while the engine shuts down.
class SplashRouteTest : public ::testing::TestWithParam<RouteCase> {
  protected:
    void SetUp() override { Application::setHeadless(true); }
    // The steering is shared by the whole process, so it goes back to an empty object; otherwise a
    // case's offline or ad settings would reach the next test.
    void TearDown() override { services::SetSteering(Json::object()); }

    TempDataDir dir_;
    Engine engine_;
};

// Steps the engine frame by frame until a second scene enters the history, collecting what the
// splash shows, then compares the route, the time, the marker and the logged calls with the case.
TEST_P(SplashRouteTest, RoutesAndWaitsAsTheSettingsSay) {
    const RouteCase& c = GetParam();
    // Set before StartServices, so that the services come up under the case's network, remote and
    // ad settings.
    services::SetSteering(Json::parse(c.services));
    if (c.ftueBefore != kAbsent) Prefs::SetInt(pref_keys::FTUE_Enable, c.ftueBefore);
    ASSERT_TRUE(StartServices(engine_));
    ASSERT_TRUE(engine_.scenes().loadNow(0));
    ASSERT_EQ(SceneManager::ActiveSceneName(), "Splash");
    // Taken after the scene has loaded, so the time spent starting the services does not count.
    const double opened = Time::timeD();
    std::set<std::string> messages;
    std::string figure;
    // The history holds one entry once the splash is loaded, so a second one means it has moved
    // on. The 80 s limit lies above the longest expected wait, 65.5 s, and ends the loop if the
    // splash never leaves.
    while (engine_.scenes().history().size() < 2 && Time::timeD() - opened < 80) {
        // Written again before each step from 4.5 s on, ahead of the earliest decision in the
        // table at 5.5 s, so a value stored earlier by the remote settings cannot win over the
        // case's.
        if (c.loadingTimeField && AnalyicsManager::Instance && Time::timeD() - opened > 4.5)
            AnalyicsManager::Instance->Loading_Time = *c.loadingTimeField;
        engine_.step();
        // The splash is looked up after each step because its object goes away with its scene;
        // once it is gone, the last figure seen stays in the variable.
        for (Object* o : engine_.roots())
            if (Splash* s = o->getComponent<Splash>()) {
                // A set is enough, as the check below asks whether the ad message appeared at all,
                // not when.
                messages.insert(s->loadingAd_Text->text);
                figure = s->loadingTxt->text;
            }
    }
    // Stops here on failure, since back() would then be the splash's own index and the later
    // checks would mislead.
    ASSERT_EQ(engine_.scenes().history().size(), 2u) << "the splash never went on";
    EXPECT_EQ(engine_.scenes().history().back(), c.target);
    // The move happens on a frame boundary, hence the tolerance.
    EXPECT_NEAR(Time::timeD() - opened, c.at, 0.1);
    EXPECT_EQ(figure, "100");
    EXPECT_EQ(Prefs::GetInt(pref_keys::FTUE_Enable, kAbsent), c.ftueAfter);
    int splashEvents = 0;
    for (const Json& j : eventlog::ReadCalls("analytics"))
        splashEvents += j.value("name", "") == "Splash Screen";
    EXPECT_EQ(splashEvents, 1);
    const bool appOpen = !eventlog::ReadCalls("app_open", "show").empty();
    const bool interstitial = !eventlog::ReadCalls("ads", "ShowInterstitial").empty();
    // Both kinds of ad are checked in each case, so an ad case also proves that the other kind
    // stayed away. The null test comes first because a std::string must not be built from nullptr.
    EXPECT_EQ(appOpen, c.ad && std::string(c.ad) == "app_open");
    EXPECT_EQ(interstitial, c.ad && std::string(c.ad) == "interstitial");
    EXPECT_EQ(messages.count(Splash::kLoadingAd) > 0, c.ad != nullptr);
    EXPECT_TRUE(General_Manager::Instance->IsshowDailyReward);
    EXPECT_TRUE(Application::screenKeptAwake());
}

// gtest accepts only letters, digits and underscores in these names, and they must be unique,
// which binds the names in the table.
INSTANTIATE_TEST_SUITE_P(Splash, SplashRouteTest, ::testing::ValuesIn(kRoutes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SplashFigureTest, ShowsWholeNumbersWithAtLeastTwoDigits) {
    // The value is rounded to the nearest whole number before it is padded: 9.6 becomes "10" and
    // needs no zero, 5 becomes "05", and 99.4 stays "99".
    const std::pair<float, const char*> cases[] = {{0, "00"},  {5, "05"},     {9.6f, "10"},
                                                   {50, "50"}, {99.4f, "99"}, {100, "100"}};
    for (const auto& [value, shown] : cases) EXPECT_EQ(Splash::FigureText(value), shown) << value;
}

}  // namespace
}  // namespace sw::test
