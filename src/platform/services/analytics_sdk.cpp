/*
 * Stands in for the analytics service by writing each call to the event log. Only the dependency
 * check gives an answer: it takes its status and delay from the steering section and hands the
 * reply to ServiceAnswers, which runs it at the end of a frame. Events and the collection switch
 * are recorded at once and leave no state behind here.
 */
#include "platform/services/analytics_sdk.h"

#include <utility>

#include "platform/core/log.h"
#include "platform/data/eventlog.h"
#include "platform/services/answers.h"
#include "platform/services/steering.h"

namespace sw::analytics {
namespace {

// SteeredStatus can only find statuses listed here, so a new enumerator needs an entry in this
// table as well as a case in DependencyStatusName.
constexpr DependencyStatus kStatuses[] = {
    DependencyStatus::Available,
    DependencyStatus::UnavailableDisabled,
    DependencyStatus::UnavailableInvalid,
    DependencyStatus::UnavailableMissing,
    DependencyStatus::UnavailablePermission,
    DependencyStatus::UnavailableUpdating,
    DependencyStatus::UnavailableUpdateRequired,
    DependencyStatus::UnavailableOther,
};

// The match is exact, including case: "unavailableUpdating" is found, while "Available" or a
// number falls through to the warning. A missing key gives Available without a warning.
DependencyStatus SteeredStatus() {
    const Json& s = services::Steering("analytics");
    auto it = s.find("dependencyStatus");
    if (it == s.end()) return DependencyStatus::Available;
    if (it->is_string()) {
        const std::string wanted = it->get<std::string>();
        for (DependencyStatus st : kStatuses)
            if (wanted == DependencyStatusName(st)) return st;
    }
    log::Warn("services: analytics.dependencyStatus is not a status name; using available");
    return DependencyStatus::Available;
}

// The last line relies on double being the only alternative left; std::get throws if the variant
// holds anything else.
Json ParameterValue(const Parameter& p) {
    if (const auto* s = std::get_if<std::string>(&p.value)) return *s;
    if (const auto* i = std::get_if<int64_t>(&p.value)) return *i;
    return std::get<double>(p.value);
}

}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "available";
        case DependencyStatus::UnavailableDisabled:
            return "unavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "unavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "unavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "unavailablePermission";
        case DependencyStatus::UnavailableUpdating:
            return "unavailableUpdating";
        case DependencyStatus::UnavailableUpdateRequired:
            return "unavailableUpdateRequired";
        case DependencyStatus::UnavailableOther:
            return "unavailableOther";
    }
    // Reached only by a value outside the enumerators.
    return "unavailableOther";
}

void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    eventlog::Record("analytics", "CheckAndFixDependencies", Json::object());
    // The status is read now and captured, so steering changed during the delay does not alter
    // this answer.
    const DependencyStatus status = SteeredStatus();
    const double latency = services::Number("analytics", "dependencyLatency", 0, 0, 3600);
    // Even with a delay of 0 the answer is queued, so done never runs inside this call. The status
    // is logged before done, and also when done is empty.
    ServiceAnswers::instance().After(latency, [status, done = std::move(done)] {
        eventlog::Record("analytics", "DependencyStatus",
                         {{"status", DependencyStatusName(status)}});
        if (done) done(status);
    });
}

void SetAnalyticsCollectionEnabled(bool enabled) {
    eventlog::Record("analytics", "SetAnalyticsCollectionEnabled", {{"enabled", enabled}});
}

void LogEvent(const std::string& name) {
    eventlog::RecordFields("analytics", "LogEvent", {{"name", name}});
}

void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    Json params = Json::object();
    // Assigning by name means a repeated parameter keeps its last value: "value" given as 1 and
    // then 2 is logged as 2. An empty list still logs an empty params object.
    for (const Parameter& p : parameters) params[p.name] = ParameterValue(p);
    eventlog::Record("analytics", "LogEvent", {{"name", name}, {"params", params}});
}

}  // namespace sw::analytics
