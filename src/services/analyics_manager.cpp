#include "services/analyics_manager.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/data/eventlog.h"
#include "state/general_manager.h"

namespace sw {

AnalyicsManager* AnalyicsManager::Instance = nullptr;

void AnalyicsManager::Describe(ClassBuilder<AnalyicsManager>& c) {
    c.base<Behaviour>();
    c.field<&AnalyicsManager::showAdAfterSteps>("showAdAfterSteps");
}

void AnalyicsManager::Awake() {
    Instance = this;
    if (!object()->parent()) object()->dontDestroyOnLoad();
}

void AnalyicsManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void AnalyicsManager::LogEventNoParam(const std::string& name) {
    eventlog::Record("analytics", "LogEventNoParam", {{"name", name}});
}

void AnalyicsManager::LogCustomEvent(const std::string& Name, const std::string& P1,
                                     const std::string& V1, const std::string& P2,
                                     const std::string& V2, const std::string& P3,
                                     const std::string& V3) {
    eventlog::Record("analytics", "LogCustomEvent",
                     {{"name", Name}, {"params", {{P1, V1}, {P2, V2}, {P3, V3}}}});
}

void AnalyicsManager::LogEarnVirtualCurrency(const std::string& currencyName, int amount,
                                             const std::string& source) {
    eventlog::Record("analytics", "LogEarnVirtualCurrency",
                     {{"name", "earn_virtual_currency"},
                      {"currency", currencyName},
                      {"amount", amount},
                      {"source", source}});
    log::Info("Logged EARN_VIRTUAL_CURRENCY: " + currencyName +
              ", Amount: " + std::to_string(amount));
}

void AnalyicsManager::LogCheckPoint() {
    General_Manager* g = General_Manager::Instance;
    if (!g) return;
    char name[40];
    std::snprintf(name, sizeof name, "checkpoint_%02d", g->SaveData.CrntEvnt);
    eventlog::Record("analytics", "LogEventNoParam", {{"name", name}});
    g->SaveData.CrntEvnt += 1;
}

SW_REGISTER(AnalyicsManager)

}  // namespace sw
