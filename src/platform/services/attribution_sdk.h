// The attribution service and its ad-revenue module. The desktop stand-in writes every call
// to the event log (service "attribution") with its arguments.
#pragma once

#include <map>
#include <string>

namespace sw::attribution {

using Values = std::map<std::string, std::string>;

void Init(const std::string& devKey, const std::string& appId);
void SetDebug(bool debug);
void Start();
void SendEvent(const std::string& name, const Values& values);

// Which of the game's two ad services served the ad that earned the revenue.
enum class MediationNetwork { AppOpenPlatform, MediationPlatform };

namespace adrevenue {
void SetDebug(bool debug);
void Start();
void LogAdRevenue(const std::string& monetizationNetwork, MediationNetwork mediation,
                  double revenue, const std::string& currency, const Values& values);
}  // namespace adrevenue

}  // namespace sw::attribution
