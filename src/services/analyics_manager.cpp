/*
 * Brings up the analytics service, overlays fetched remote values on the in-game settings and
 * forwards the game's events. Start asks for the dependency check; its callback registers the
 * current field values as defaults, requests the fetch and then opens logging. When the fetch
 * answers, CheckStatusOfFetching activates the values and copies them into the fields. Two tables
 * pair remote keys with member pointers, so that registering defaults and reading back walk the
 * same rows. The logging methods share the analyticsInitialized flag, and an event that comes
 * while it is false is dropped, not queued.
 */
#include "services/analyics_manager.h"

#include <cstdint>
#include <cstdio>
#include <limits>

#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/ref.h"
#include "platform/services/analytics_sdk.h"
#include "platform/services/remote_config.h"
#include "platform/time/datetime.h"
#include "state/general_manager.h"

namespace sw {
namespace {

// A member pointer names a field without naming an object, so one constant table serves whichever
// instance is applied to it with ->*.
struct FlagSetting {
    const char* key;
    bool AnalyicsManager::*field;
};
struct NumberSetting {
    const char* key;
    int AnalyicsManager::*field;
    // A fetched value outside keeps the field as it is; it is never narrowed into range.
    int64_t lo, hi;
};

// Held in 64 bits so that a fetched value is compared with them before anything is narrowed to
// int.
constexpr int64_t kIntMin = std::numeric_limits<int>::min();
constexpr int64_t kIntMax = std::numeric_limits<int>::max();

// A flag needs a row here to be registered as a default and to be overwritten by a fetch; binding
// it in Describe does neither.
constexpr FlagSetting kFlags[] = {
    {"FTUE_Show", &AnalyicsManager::FTUE_Show},
    {"FTUE_Show_Step3", &AnalyicsManager::FTUE_Show_Step3},
    {"FTUE_Show_Step4", &AnalyicsManager::FTUE_Show_Step4},
    {"FTUE_Show_Step5", &AnalyicsManager::FTUE_Show_Step5},
    {"FTUE_Show_Step6", &AnalyicsManager::FTUE_Show_Step6},
    {"FTUE_Show_Step7", &AnalyicsManager::FTUE_Show_Step7},
    {"FTUE_Show_Step8", &AnalyicsManager::FTUE_Show_Step8},
    {"FTUE_Show_Step9", &AnalyicsManager::FTUE_Show_Step9},
    {"FTUE_Show_Step10", &AnalyicsManager::FTUE_Show_Step10},
    {"FTUE_NLB_Show_Step4", &AnalyicsManager::FTUE_NLB_Show_Step4},
    {"FTUE_NLB_Show_Step6", &AnalyicsManager::FTUE_NLB_Show_Step6},
    {"FTUE_NLB_Show_Step7", &AnalyicsManager::FTUE_NLB_Show_Step7},
    {"FTUE_NLB_Show_Step9", &AnalyicsManager::FTUE_NLB_Show_Step9},
    {"FTUE_AB_Show_Step10", &AnalyicsManager::FTUE_AB_Show_Step10},
    {"GamePlayIntAD", &AnalyicsManager::GamePlayIntAD},
};
// Rows with kIntMin and kIntMax accept whatever an int can hold. Loading_Time is tighter: 0 and 60
// are taken, while 61 is refused and leaves the field as it was.
constexpr NumberSetting kNumbers[] = {
    {"Next_Button_Timer", &AnalyicsManager::Next_Button_Timer, kIntMin, kIntMax},
    {"Loading_Time", &AnalyicsManager::Loading_Time, 0, 60},
    {"GamePlayIntADTimer", &AnalyicsManager::GamePlayIntADTimer, kIntMin, kIntMax},
    {"INT_Show_Steps", &AnalyicsManager::showAdAfterSteps, kIntMin, kIntMax},
};

}  // namespace

// Set in Awake and null again once the live instance is destroyed, so callers have to test it
// before use.
AnalyicsManager* AnalyicsManager::Instance = nullptr;
bool AnalyicsManager::isdataThrough = false;

void AnalyicsManager::Describe(ClassBuilder<AnalyicsManager>& c) {
    c.base<Behaviour>();
    c.field<&AnalyicsManager::FTUE_Show>("FTUE_Show");
    c.field<&AnalyicsManager::FTUE_Show_Step3>("FTUE_Show_Step3");
    c.field<&AnalyicsManager::FTUE_Show_Step4>("FTUE_Show_Step4");
    c.field<&AnalyicsManager::FTUE_Show_Step5>("FTUE_Show_Step5");
    c.field<&AnalyicsManager::FTUE_Show_Step6>("FTUE_Show_Step6");
    c.field<&AnalyicsManager::FTUE_Show_Step7>("FTUE_Show_Step7");
    c.field<&AnalyicsManager::FTUE_Show_Step8>("FTUE_Show_Step8");
    c.field<&AnalyicsManager::FTUE_Show_Step9>("FTUE_Show_Step9");
    c.field<&AnalyicsManager::FTUE_Show_Step10>("FTUE_Show_Step10");
    c.field<&AnalyicsManager::FTUE_NLB_Show_Step4>("FTUE_NLB_Show_Step4");
    c.field<&AnalyicsManager::FTUE_NLB_Show_Step6>("FTUE_NLB_Show_Step6");
    c.field<&AnalyicsManager::FTUE_NLB_Show_Step7>("FTUE_NLB_Show_Step7");
    c.field<&AnalyicsManager::FTUE_NLB_Show_Step9>("FTUE_NLB_Show_Step9");
    c.field<&AnalyicsManager::FTUE_AB_Show_Step10>("FTUE_AB_Show_Step10");
    c.field<&AnalyicsManager::GamePlayIntAD>("GamePlayIntAD");
    c.field<&AnalyicsManager::Next_Button_Timer>("Next_Button_Timer");
    c.field<&AnalyicsManager::Loading_Time>("Loading_Time");
    c.field<&AnalyicsManager::GamePlayIntADTimer>("GamePlayIntADTimer");
    // Bound under the field's own name, while its remote key in kNumbers is "INT_Show_Steps"; the
    // two spellings serve different sources and have to be kept apart.
    c.field<&AnalyicsManager::showAdAfterSteps>("showAdAfterSteps");
}

// The first instance to wake stays the live one. A later one destroys its own object and leaves
// Instance alone, which is why Start and OnDestroy compare against it.
void AnalyicsManager::Awake() {
    if (Instance && Instance != this) {
        Object::Destroy(object());
        return;
    }
    Instance = this;
    if (!object()->parent()) object()->dontDestroyOnLoad();
}

void AnalyicsManager::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the live instance.
    if (Instance == this) Instance = nullptr;
}

void AnalyicsManager::Start() {
    if (Instance != this) return;
    isdataThrough = false;
    // The callback may run after this object is gone, so it holds a Ref and tests it instead of
    // capturing a raw pointer.
    Ref<AnalyicsManager> self(this);
    analytics::CheckAndFixDependencies([self](analytics::DependencyStatus status) {
        AnalyicsManager* a = self.get();
        if (!a) return;
        log::Info(std::string("initSuccess ") + analytics::DependencyStatusName(status));
        // With any other status nothing below runs: no defaults, no fetch, and logging stays shut
        // while the fields keep their values.
        if (status != analytics::DependencyStatus::Available) {
            log::Error(std::string("analytics: dependencies unavailable: ") +
                       analytics::DependencyStatusName(status));
            return;
        }
        analytics::SetAnalyticsCollectionEnabled(true);
        // Read from the live fields rather than from literals, so values set through the bound
        // data are the ones registered. This has to come before the fetch, whose answer overwrites
        // the same fields.
        Json defaults = Json::object();
        for (const FlagSetting& s : kFlags) defaults[s.key] = a->*s.field;
        for (const NumberSetting& s : kNumbers) defaults[s.key] = a->*s.field;
        remote_config::SetDefaults(defaults);
        a->FetchRemoteConfigDataAsync();
        // Opens the logging methods. It does not wait for the fetch to answer, so events can go
        // out while the settings still hold their defaults.
        a->analyticsInitialized = true;
    });
}

void AnalyicsManager::FetchRemoteConfigDataAsync() {
    if (fetchStarted_) return;  // once per run
    // No outcome clears this again, so a failed or throttled fetch is not repeated by this
    // instance.
    fetchStarted_ = true;
    Ref<AnalyicsManager> self(this);
    remote_config::Fetch(0, [self] {
        if (AnalyicsManager* a = self.get()) a->CheckStatusOfFetching();
    });
}

// Runs when the fetch has answered, whatever the outcome; only the Success branch touches the
// fields.
void AnalyicsManager::CheckStatusOfFetching() {
    const remote_config::FetchInfo info = remote_config::Info();
    switch (info.status) {
        case remote_config::LastFetchStatus::Success: {
            // Activation comes before the reads so that they return the values just fetched.
            remote_config::Activate();
            for (const FlagSetting& s : kFlags) this->*s.field = remote_config::GetBool(s.key);
            for (const NumberSetting& s : kNumbers) {
                const int64_t v = remote_config::GetLong(s.key);
                // Checked in 64 bits before the cast: 4294967297 would otherwise wrap to 1 in a
                // 32-bit int and look like a sensible setting. A refused value skips its own key
                // only.
                if (v < s.lo || v > s.hi) {
                    log::Warn(std::string("remote setting ") + s.key + " = " + std::to_string(v) +
                              " is outside " + std::to_string(s.lo) + ".." + std::to_string(s.hi) +
                              "; keeping " + std::to_string(this->*s.field));
                    continue;
                }
                this->*s.field = static_cast<int>(v);
            }
            log::Info("Fetched Successfully...");
            break;
        }
        case remote_config::LastFetchStatus::Failure:
            if (info.reason == remote_config::FetchFailureReason::Throttled) {
                // Converts milliseconds since the Unix epoch to ticks. Dividing the ticks per
                // second by 1000 gives ticks per millisecond: at ten million ticks a second, 1,500
                // ms become 15,000,000 ticks.
                const DateTime until{
                    DateTime::kUnixEpochTicks +
                        info.throttledEndTimeMs * (DateTime::kTicksPerSecond / 1000),
                    0, true};
                log::Info("Fetch Throttled Until " + until.ToRoundTrip());
            } else if (info.reason == remote_config::FetchFailureReason::Error) {
                log::Info("Fetch Failed For Unknown Reason...");
            }
            break;
        case remote_config::LastFetchStatus::Pending:
            log::Info("Latest Fetch Call Still Pending...");
            break;
    }
}

void AnalyicsManager::LogEventNoParam(const std::string& eve) {
    if (!analyticsInitialized) return;
    analytics::LogEvent(eve);
}

void AnalyicsManager::LogAdEvent(const std::string& Name, const std::string& P1,
                                 const std::string& V1) {
    if (!analyticsInitialized) return;
    analytics::LogEvent(Name, {{P1, V1}});
}

void AnalyicsManager::LogCustomEvent(const std::string& Name, const std::string& P1,
                                     const std::string& V1, const std::string& P2,
                                     const std::string& V2, const std::string& P3,
                                     const std::string& V3) {
    if (!analyticsInitialized) return;
    analytics::LogEvent(Name, {{P1, V1}, {P2, V2}, {P3, V3}});
}

void AnalyicsManager::LogEarnVirtualCurrency(const std::string& currencyName, int amount,
                                             const std::string& source) {
    // The flag guards only the service call; the log line below is written either way.
    if (analyticsInitialized)
        analytics::LogEvent(analytics::kEventEarnVirtualCurrency,
                            {{analytics::kParameterVirtualCurrencyName, currencyName},
                             {analytics::kParameterValue, int64_t{amount}},
                             {"source", source}});
    log::Info("Logged EARN_VIRTUAL_CURRENCY: " + currencyName +
              ", Amount: " + std::to_string(amount));
}

void AnalyicsManager::LogSpendVirtualCurrency(const std::string& currencyName, int amount,
                                              const std::string& Name) {
    if (analyticsInitialized)
        analytics::LogEvent(analytics::kEventSpendVirtualCurrency,
                            {{analytics::kParameterVirtualCurrencyName, currencyName},
                             {analytics::kParameterValue, int64_t{amount}},
                             {"item_name", Name}});
    log::Info("Logged SPEND_VIRTUAL_CURRENCY: " + currencyName +
              ", Amount: " + std::to_string(amount));
}

// Counter 7 gives "checkpoint_07" and 123 gives "checkpoint_123". The buffer has room for the
// prefix and any 32-bit int.
void AnalyicsManager::LogCheckPoint() {
    General_Manager* g = General_Manager::Instance;
    if (!analyticsInitialized || !g) return;
    char name[40];
    std::snprintf(name, sizeof name, "checkpoint_%02d", g->SaveData.CrntEvnt);
    analytics::LogEvent(name);
    // Reached only when the event was handed over, so a call made before the service is up does
    // not use up a number. AttributionManager derives its level figure from this same counter.
    g->SaveData.CrntEvnt += 1;
}

SW_REGISTER(AnalyicsManager)

}  // namespace sw
