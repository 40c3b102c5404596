#include "services/attribution_manager.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/data/eventlog.h"
#include "state/general_manager.h"

namespace sw {

AttributionManager* AttributionManager::Instance = nullptr;

void AttributionManager::Describe(ClassBuilder<AttributionManager>& c) {
    c.base<Behaviour>();
}

void AttributionManager::Awake() {
    if (Instance && Instance != this) {
        Object::Destroy(object());
        return;
    }
    Instance = this;
    if (!object()->parent()) object()->dontDestroyOnLoad();
}

void AttributionManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// Half the checkpoint counter, in the shortest decimal form (1, 1.5, 12).
std::string AttributionManager::LevelFigure() {
    const int c = General_Manager::Instance ? General_Manager::Instance->SaveData.CrntEvnt : 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(static_cast<float>(c) * 0.5f));
    return buf;
}

void AttributionManager::SendLevelEvent(const std::string& message) {
    eventlog::Record("attribution", "event", {{"name", message}, {"values", Json::object()}});
}

void AttributionManager::SendTutorialComplete() {
    eventlog::Record("attribution", "event",
                     {{"name", "af_tutorial_completion"},
                      {"values", {{"af_success", "True"}, {"af_tutorial_id", "1"}}}});
}

void AttributionManager::SendLvlAch(const std::string& Reward) {
    eventlog::Record("attribution", "event",
                     {{"name", "af_level_achieved"},
                      {"values", {{"af_level", LevelFigure()}, {"af_score", Reward}}}});
}

void AttributionManager::SendLvlAchUnlocked(const std::string& Type) {
    eventlog::Record("attribution", "event",
                     {{"name", "af_achievement_unlocked"},
                      {"values", {{"af_content_id", Type}, {"af_level", LevelFigure()}}}});
}

SW_REGISTER(AttributionManager)

}  // namespace sw
