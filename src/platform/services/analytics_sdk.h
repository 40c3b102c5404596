// The analytics service as the game sees it: a dependency check that answers a status,
// events with or without parameters, and the predefined virtual-currency events. The
// desktop stand-in writes every call to the event log and is steered by the "analytics"
// section of the services file:
//   "dependencyStatus": "available" (default) or one of the unavailable names below,
//   "dependencyLatency": seconds until the check answers (default 0).
// Answers reach the game on the main thread, at the end of a frame.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace sw::analytics {

enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdateRequired,
    UnavailableOther,
};
const char* DependencyStatusName(DependencyStatus status);

// Asynchronous; `done` is called once, on the main thread.
void CheckAndFixDependencies(std::function<void(DependencyStatus)> done);
void SetAnalyticsCollectionEnabled(bool enabled);

struct Parameter {
    std::string name;
    std::variant<std::string, int64_t, double> value;
};
void LogEvent(const std::string& name);
void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);

// The service's own names for the virtual-currency events and their parameters.
inline constexpr const char* kEventEarnVirtualCurrency = "earn_virtual_currency";
inline constexpr const char* kEventSpendVirtualCurrency = "spend_virtual_currency";
inline constexpr const char* kParameterVirtualCurrencyName = "virtual_currency_name";
inline constexpr const char* kParameterValue = "value";

}  // namespace sw::analytics
