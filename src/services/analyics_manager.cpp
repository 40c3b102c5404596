#include "services/analyics_manager.h"

#include <nlohmann/json.hpp>

#include "platform/eventlog.h"
#include "platform/fields.h"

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

SW_REGISTER(AnalyicsManager)

}  // namespace sw
