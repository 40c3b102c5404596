/*
 * Serves configuration values from two layers: fetched values that have been activated, and the
 * in-app defaults behind them. A fetch answers later through ServiceAnswers and leaves its result
 * waiting in the store; activation moves that result into the active layer, where the typed reads
 * first see it. The state lives in one store owned by the current engine.
 */
#include "platform/services/remote_config.h"

#include <cmath>
#include <limits>
#include <utility>

#include "platform/core/engine.h"
#include "platform/data/eventlog.h"
#include "platform/services/answers.h"
#include "platform/services/steering.h"
#include "platform/time/datetime.h"

namespace sw::remote_config {
namespace {

const char* StatusName(LastFetchStatus s) {
    switch (s) {
        case LastFetchStatus::Success:
            return "success";
        case LastFetchStatus::Failure:
            return "failure";
        case LastFetchStatus::Pending:
            return "pending";
    }
    return "pending";
}

const char* ReasonName(FetchFailureReason r) {
    switch (r) {
        case FetchFailureReason::Invalid:
            return "invalid";
        case FetchFailureReason::Throttled:
            return "throttled";
        case FetchFailureReason::Error:
            return "error";
    }
    return "invalid";
}

// What the service holds for one run: it dies with its engine.
class Store : public EngineSystem {
  public:
    explicit Store(Engine& e) : engine(e) {}
    Engine& engine;
    Json defaults = Json::object();
    Json active = Json::object();
    Json fetched;  // null until a fetch succeeds; cleared by activation
    FetchInfo info;
    double lastSuccess = -1;  // unscaled seconds
};

Store& TheStore() {
    return Engine::current().system<Store>();
}

// The pointer leads into the store, so it holds only until the active values or defaults are next
// replaced. An active key hides its default even when its value is unusable: an active null reads
// as 0 although the default is 5.
const Json* Lookup(const std::string& key) {
    Store& s = TheStore();
    auto it = s.active.find(key);
    if (it != s.active.end()) return &*it;
    it = s.defaults.find(key);
    return it != s.defaults.end() ? &*it : nullptr;
}

int64_t ToLong(const Json& v) {
    if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
    // Tested before the signed case because is_number_integer is true for unsigned values too, and
    // reading 2^63 as int64_t would wrap negative. Here it gives 0.
    if (v.is_number_unsigned()) {
        const uint64_t u = v.get<uint64_t>();
        return u <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())
                   ? static_cast<int64_t>(u)
                   : 0;
    }
    if (v.is_number_integer()) return v.get<int64_t>();
    // Only whole floats count: 3.0 gives 3, while 3.5 and infinity give 0.
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // 2^63 itself does not fit.
        if (std::isfinite(d) && d == std::trunc(d) && d >= -9.2233720368547758e18 &&
            d < 9.2233720368547758e18)
            return static_cast<int64_t>(d);
    }
    return 0;
}

}  // namespace

void SetDefaults(const Json& defaults) {
    eventlog::Record("remote", "SetDefaults", {{"defaults", defaults}});
    TheStore().defaults = defaults.is_object() ? defaults : Json::object();
}

void Fetch(double cacheExpirationSeconds, std::function<void()> done) {
    eventlog::Record("remote", "Fetch", {{"cacheExpiration", cacheExpirationSeconds}});
    Store& s = TheStore();
    const double now = s.engine.clock().unscaledTime;
    // The initial -1 keeps a first fetch from counting as cached. After a success at 100 s with an
    // expiration of 60, a call at 130 is answered from the cache and one at 160 fetches again.
    if (s.lastSuccess >= 0 && now - s.lastSuccess < cacheExpirationSeconds) {
        // Still fresh: the cached values stand and the fetch ends at once.
        ServiceAnswers::instance().After(0, [done = std::move(done)] {
            eventlog::Record("remote", "FetchDone", {{"status", "success"}, {"cached", true}});
            if (done) done();
        });
        return;
    }
    s.info.status = LastFetchStatus::Pending;
    const double latency = services::Number("remote", "fetchLatency", 0.5, 0, 3600);
    ServiceAnswers::instance().After(latency, [done = std::move(done)] {
        // The outcome is read from steering now, so settings changed during the latency count.
        // Throttling wins over fetchFails, and neither touches fetched or lastSuccess, so an
        // earlier result can still be activated.
        Store& st = TheStore();
        Json fields = Json::object();
        if (services::Flag("remote", "throttled", false)) {
            const double forSeconds = services::Number("remote", "throttledFor", 3600, 0, 86400);
            const DateTime until = DateTime::UtcNow().AddSeconds(forSeconds);
            st.info = {
                LastFetchStatus::Failure, FetchFailureReason::Throttled,
                (until.ticks - DateTime::kUnixEpochTicks) / (DateTime::kTicksPerSecond / 1000)};
            fields["throttledEndTimeMs"] = st.info.throttledEndTimeMs;
        } else if (services::Flag("remote", "fetchFails", false)) {
            st.info = {LastFetchStatus::Failure, FetchFailureReason::Error, 0};
        } else {
            const Json& section = services::Steering("remote");
            auto values = section.find("values");
            // Without usable values the result is an empty object, not null, so Activate still
            // accepts it and reads then fall to the defaults.
            st.fetched = values != section.end() && values->is_object() ? *values : Json::object();
            st.info = {LastFetchStatus::Success, FetchFailureReason::Invalid, 0};
            st.lastSuccess = st.engine.clock().unscaledTime;
            fields["values"] = st.fetched;
        }
        fields["status"] = StatusName(st.info.status);
        if (st.info.status == LastFetchStatus::Failure)
            fields["reason"] = ReasonName(st.info.reason);
        eventlog::Record("remote", "FetchDone", fields);
        if (done) done();
    });
}

void Activate() {
    Store& s = TheStore();
    const bool any = !s.fetched.is_null();
    eventlog::Record("remote", "Activate", {{"activated", any}});
    if (!any) return;
    // The set is replaced, not merged: a key missing from the new values falls back to its
    // default.
    s.active = std::move(s.fetched);
    // Null marks the result as used, so a second Activate without a new fetch changes nothing.
    s.fetched = nullptr;
}

bool GetBool(const std::string& key) {
    const Json* v = Lookup(key);
    // Numbers are true when ToLong gives non-zero: 2 is true, but 0.5 is false.
    const bool value = v && (v->is_boolean() ? v->get<bool>() : ToLong(*v) != 0);
    eventlog::Record("remote", "GetBool", {{"key", key}, {"value", value}});
    return value;
}

int64_t GetLong(const std::string& key) {
    const Json* v = Lookup(key);
    const int64_t value = v ? ToLong(*v) : 0;
    eventlog::Record("remote", "GetLong", {{"key", key}, {"value", value}});
    return value;
}

FetchInfo Info() {
    return TheStore().info;
}

}  // namespace sw::remote_config
