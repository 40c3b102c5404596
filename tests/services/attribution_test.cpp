// Attribution through the real manager and the stand-in: its start, the funnel events with
// the level figure, and both revenue reports, as the event log holds them.
#include <gtest/gtest.h>

#include <climits>
#include <locale>
#include <string>
#include <vector>

#include "../state/temp_data_dir.h"
#include "platform/core/engine.h"
#include "platform/data/eventlog.h"
#include "services/attribution_manager.h"
#include "state/general_manager.h"

namespace sw {
namespace {

// A regional format that writes "1,5".
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The string holds one character of value 3, meaning groups of three digits. Together with the
    // separators above, a figure such as 1000.5 would print as "1.000,5" if the regional format
    // were applied.
    std::string do_grouping() const override { return "\3"; }
};

// SetUp brings the manager through its start before each test body, so the start calls are already
// in the event log and tests that look at later calls must filter them out.
class AttributionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Object* o = Object::Create("Services");
        game_ = o->addComponent<General_Manager>();
        attribution_ = o->addComponent<AttributionManager>();
        // The settings are assigned after the component is added but before the first step,
        // because the start during that step passes them on. Set any later, they would be absent
        // from the recorded Init call.
        attribution_->devKey = "dev-key-from-settings";
        attribution_->appID = "app-id-from-settings";
        attribution_->isTestMode = false;
        engine_.step();
    }
    // Returns the attribution records in logged order. Time and frame are removed because they
    // vary with the run, and service because it is the same for each record kept, so whole records
    // can be compared.
    std::vector<Json> Calls() {
        std::vector<Json> out;
        for (Json& j : eventlog::ReadAll()) {
            if (j.value("service", "") != "attribution") continue;
            j.erase("service");
            j.erase("time");
            j.erase("frame");
            out.push_back(std::move(j));
        }
        return out;
    }
    // Declared before engine_ so that the directory outlasts the engine.
    test::TempDataDir dir_;
    Engine engine_;
    General_Manager* game_ = nullptr;
    AttributionManager* attribution_ = nullptr;
};

TEST_F(AttributionTest, StartsOnceWithItsSettingsAndBothModulesInItsDebugMode) {
    Object* other = Object::Create("MoreServices");
    other->addComponent<AttributionManager>();
    engine_.step();
    EXPECT_EQ(AttributionManager::Instance, attribution_);
    // The list is compared whole, so it fixes the order, Init and debug mode before Start and then
    // the revenue module, and also shows that the second manager added no calls.
    const std::vector<Json> want = {
        Json::parse(R"({"call": "Init", "devKey": "dev-key-from-settings",
                        "appId": "app-id-from-settings"})"),
        Json::parse(R"({"call": "SetDebug", "debug": false})"),
        Json::parse(R"({"call": "Start"})"),
        Json::parse(R"({"call": "AdRevenueSetDebug", "debug": false})"),
        Json::parse(R"({"call": "AdRevenueStart"})"),
    };
    EXPECT_EQ(Calls(), want);
}

TEST(AttributionLevelFigure, HalfTheCounterWithAPointWhateverTheRegionalFormat) {
    // The locale takes ownership of the facet, so the new needs no delete. The previous global
    // locale is kept for restoring.
    const std::locale before =
        std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    // The odd negatives catch integer halving, which would turn -1 into 0 and lose the sign. 2001
    // would show a grouping separator, INT_MAX needs all eleven digits of 1073741823.5, and
    // INT_MIN cannot be negated as an int.
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "0"},
        {1, "0.5"},
        {2, "1"},
        {3, "1.5"},
        {24, "12"},
        {25, "12.5"},
        {-1, "-0.5"},
        {-3, "-1.5"},
        {2001, "1000.5"},
        {INT_MAX, "1073741823.5"},
        {INT_MIN, "-1073741824"},
    };
    // EXPECT lets the loop go on after a mismatch, so the restoring line below is still reached.
    // Without it, later tests in this process would run with comma decimals.
    for (const auto& [counter, text] : cases)
        EXPECT_EQ(AttributionManager::LevelFigure(counter), text) << counter;
    std::locale::global(before);
}

TEST_F(AttributionTest, FunnelEventsCarryTheirValues) {
    // A counter of 3 gives the level figure "1.5", which both level events carry and which remains
    // in Lvl afterwards.
    game_->SaveData.CrntEvnt = 3;
    attribution_->SendTutorialComplete();
    attribution_->SendLvlAch("500");
    attribution_->SendLvlAchUnlocked("FOOT");
    attribution_->SendLevelEvent("af_inters_displayed");
    EXPECT_EQ(attribution_->Lvl, "1.5");
    std::vector<Json> sent;
    for (const Json& j : Calls())
        if (j["call"] == "SendEvent") sent.push_back(j);
    const std::vector<Json> want = {
        Json::parse(R"({"call": "SendEvent", "name": "af_tutorial_completion",
                        "values": {"af_success": "True", "af_tutorial_id": "1"}})"),
        Json::parse(R"({"call": "SendEvent", "name": "af_level_achieved",
                        "values": {"af_level": "1.5", "af_score": "500"}})"),
        Json::parse(R"({"call": "SendEvent", "name": "af_achievement_unlocked",
                        "values": {"af_content_id": "FOOT", "af_level": "1.5"}})"),
        Json::parse(R"({"call": "SendEvent", "name": "af_inters_displayed", "values": {}})"),
    };
    EXPECT_EQ(sent, want);
}

TEST_F(AttributionTest, RevenueReportsOfBothAdServices) {
    attribution_->appOpenPlatformName = "open-platform";
    attribution_->mediationPlatformName = "mediation-platform";
    // The app-open amount is in millionths of the currency unit: 1,234,567 is reported as
    // 1.234567. The mediation amount is already in whole units and passes through as 0.0125.
    attribution_->SendAppOpenAdRevenueEvent(1'234'567, "EUR", "app_open", "Network A", "src-7");
    attribution_->SendMediationAdRevenueEvent({"Gameplay", "INTER", "Network B", "unit-3", 0.0125});
    std::vector<Json> sent;
    for (const Json& j : Calls())
        if (j["call"] == "LogAdRevenue") sent.push_back(j);
    ASSERT_EQ(sent.size(), 2u);
    // Revenue is compared with floating-point tolerance and then erased, so the remaining fields
    // can be compared exactly.
    EXPECT_DOUBLE_EQ(sent[0]["revenue"].get<double>(), 1.234567);
    EXPECT_DOUBLE_EQ(sent[1]["revenue"].get<double>(), 0.0125);
    sent[0].erase("revenue");
    sent[1].erase("revenue");
    EXPECT_EQ(sent[0], Json::parse(R"({"call": "LogAdRevenue",
        "monetizationNetwork": "open-platform", "mediationNetwork": "appOpenPlatform",
        "currency": "EUR", "values": {"ad_format": "app_open", "ad_network": "Network A",
        "ad_platform": "open-platform", "ad_unit": "src-7"}})"));
    // This report takes no currency argument and is expected in USD. Its unit goes under
    // "ad_unit_id" and not "ad_unit", and it adds the placement.
    EXPECT_EQ(sent[1], Json::parse(R"({"call": "LogAdRevenue",
        "monetizationNetwork": "mediation-platform", "mediationNetwork": "mediationPlatform",
        "currency": "USD", "values": {"ad_format": "INTER", "ad_network": "Network B",
        "ad_platform": "mediation-platform", "ad_unit_id": "unit-3", "placement": "Gameplay"}})"));
}

}  // namespace
}  // namespace sw
