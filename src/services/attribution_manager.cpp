/*
 * Starts the attribution service with its ad-revenue module and turns game moments into their
 * events. Awake settles which instance is live and Start then configures both modules; the Send
 * methods do not check that this has happened. Level events carry half the saved checkpoint
 * counter as text. The two revenue methods end in the same service call but differ in platform
 * name, currency and unit of the value.
 */
#include "services/attribution_manager.h"

#include "platform/core/fields.h"
#include "platform/services/attribution_sdk.h"
#include "state/general_manager.h"

namespace sw {

AttributionManager* AttributionManager::Instance = nullptr;

void AttributionManager::Describe(ClassBuilder<AttributionManager>& c) {
    c.base<Behaviour>();
    c.field<&AttributionManager::devKey>("devKey");
    c.field<&AttributionManager::appID>("appID");
    c.field<&AttributionManager::isTestMode>("isTestMode");
    c.field<&AttributionManager::showLogs>("showLogs");
    c.field<&AttributionManager::appOpenPlatformName>("appOpenPlatformName");
    c.field<&AttributionManager::mediationPlatformName>("mediationPlatformName");
}

void AttributionManager::Awake() {
    if (Instance && Instance != this) {
        Object::Destroy(object());
        return;
    }
    Instance = this;
    if (!object()->parent()) object()->dontDestroyOnLoad();
}

// Only the live instance starts the service: a duplicate on its way out would start it twice.
void AttributionManager::Start() {
    if (Instance != this) return;
    // Init hands over the keys first, and each module gets its debug mode before it is started.
    attribution::Init(devKey, appID);
    attribution::SetDebug(isTestMode);
    attribution::Start();
    attribution::adrevenue::SetDebug(isTestMode);
    attribution::adrevenue::Start();
}

void AttributionManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// Built from whole numbers rather than through a float and the regional number format, so it
// never reads "1,5" and stays exact for any counter.
std::string AttributionManager::LevelFigure(int checkpointCounter) {
    const long long c = checkpointCounter;
    std::string text = std::to_string(c / 2);
    // Whole-number division drops the half, so an odd counter gets it back as text: 3 gives "1"
    // and then "1.5", while 4 stays "2". For -1 the quotient is 0, whose text has lost the sign,
    // hence "-0" and "-0.5".
    if (c % 2 != 0) text = (c < 0 && c / 2 == 0 ? "-0" : text) + ".5";
    return text;
}

std::string AttributionManager::CurrentLevelFigure() {
    // Without a record the counter counts as 0 and the figure is "0".
    const int c = General_Manager::Instance ? General_Manager::Instance->SaveData.CrntEvnt : 0;
    Lvl = LevelFigure(c);
    return Lvl;
}

// The message is the event's name itself, sent without parameters.
void AttributionManager::SendLevelEvent(const std::string& message) {
    attribution::SendEvent(message, {});
}

void AttributionManager::SendTutorialComplete() {
    attribution::SendEvent("af_tutorial_completion",
                           {{"af_success", "True"}, {"af_tutorial_id", "1"}});
}

void AttributionManager::SendLvlAch(const std::string& Reward) {
    attribution::SendEvent("af_level_achieved",
                           {{"af_level", CurrentLevelFigure()}, {"af_score", Reward}});
}

void AttributionManager::SendLvlAchUnlocked(const std::string& Type) {
    attribution::SendEvent("af_achievement_unlocked",
                           {{"af_content_id", Type}, {"af_level", CurrentLevelFigure()}});
}

void AttributionManager::SendAppOpenAdRevenueEvent(int64_t valueMicros,
                                                   const std::string& currencyCode,
                                                   const std::string& adFormat,
                                                   const std::string& adSourceName,
                                                   const std::string& adSourceId) {
    // The cast comes before the division so that the fraction survives: 1,250,000 millionths
    // become 1.25.
    attribution::adrevenue::LogAdRevenue(
        appOpenPlatformName, attribution::MediationNetwork::AppOpenPlatform,
        static_cast<double>(valueMicros) / 1'000'000.0, currencyCode,
        {{"ad_format", adFormat},
         {"ad_network", adSourceName},
         {"ad_platform", appOpenPlatformName},
         {"ad_unit", adSourceId}});
}

void AttributionManager::SendMediationAdRevenueEvent(const mediation::AdInfo& info) {
    // The revenue is passed on undivided, unlike the app-open value. The ad unit goes under
    // "ad_unit_id" here and under "ad_unit" there.
    attribution::adrevenue::LogAdRevenue(mediationPlatformName,
                                         attribution::MediationNetwork::MediationPlatform,
                                         info.revenue, "USD",
                                         {{"ad_format", info.adFormat},
                                          {"ad_network", info.networkName},
                                          {"ad_platform", mediationPlatformName},
                                          {"ad_unit_id", info.adUnitIdentifier},
                                          {"placement", info.placement}});
}

SW_REGISTER(AttributionManager)

}  // namespace sw
