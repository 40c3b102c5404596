/*
 * Turns each attribution call into one event-log record and returns. No state is kept between
 * calls, so nothing here enforces that Init comes before Start or SendEvent.
 */
#include "platform/services/attribution_sdk.h"

#include "platform/data/eventlog.h"

namespace sw::attribution {
namespace {

const char* MediationName(MediationNetwork m) {
    // Any value other than AppOpenPlatform gets the second name, so a new enumerator needs its own
    // case here.
    return m == MediationNetwork::AppOpenPlatform ? "appOpenPlatform" : "mediationPlatform";
}

Json ValuesJson(const Values& values) {
    // Starting from an object makes an empty map log as {} and not as null.
    Json j = Json::object();
    for (const auto& [k, v] : values) j[k] = v;
    return j;
}

}  // namespace

void Init(const std::string& devKey, const std::string& appId) {
    eventlog::Record("attribution", "Init", {{"devKey", devKey}, {"appId", appId}});
}

void SetDebug(bool debug) {
    eventlog::Record("attribution", "SetDebug", {{"debug", debug}});
}

void Start() {
    eventlog::Record("attribution", "Start", Json::object());
}

void SendEvent(const std::string& name, const Values& values) {
    eventlog::Record("attribution", "SendEvent", {{"name", name}, {"values", ValuesJson(values)}});
}

namespace adrevenue {

// Shares its service name with the outer SetDebug; only the prefix in the call name tells the two
// records apart.
void SetDebug(bool debug) {
    eventlog::Record("attribution", "AdRevenueSetDebug", {{"debug", debug}});
}

void Start() {
    eventlog::Record("attribution", "AdRevenueStart", Json::object());
}

void LogAdRevenue(const std::string& monetizationNetwork, MediationNetwork mediation,
                  double revenue, const std::string& currency, const Values& values) {
    // The revenue is written in the unit the caller used, without scaling.
    eventlog::Record("attribution", "LogAdRevenue",
                     {{"monetizationNetwork", monetizationNetwork},
                      {"mediationNetwork", MediationName(mediation)},
                      {"revenue", revenue},
                      {"currency", currency},
                      {"values", ValuesJson(values)}});
}

}  // namespace adrevenue
}  // namespace sw::attribution
