/*
 * Builds the JSON from the active scene, the open screens and General_Manager's current values,
 * then writes it as one line of text.
 */
#include "app/app_state_dump.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/data/files.h"
#include "state/general_manager.h"
#include "state/screen_stack_report.h"

namespace sw {

Json StateDump(Engine& engine) {
    Json j = Json::object();
    j["scene"] = engine.scenes().ActiveSceneName();
    j["screens"] = ScreenStackReport::OpenScreens();
    const General_Manager* g = General_Manager::Instance;
    // Json() is null, so the keys stay present without a manager and a reader can tell "no record"
    // from zero coins.
    j["totalCoins"] = g ? Json(g->SaveData.totalCoins) : Json();
    j["selectedMode"] = g ? Json(static_cast<int>(g->selectedMode)) : Json();
    j["currentLevelNo"] = g ? Json(g->currentLevelNo) : Json();
    // Made an array up front, so with no manager it dumps as [] and not null.
    Json departments = Json::array();
    if (g)
        for (const GameModeData& d : g->SaveData.gameMode_Data)
            departments.push_back({{"name", d.name},
                                   {"isUnlocked", d.isUnlocked},
                                   {"levelsUnlocked", d.levelsUnlocked},
                                   {"stars", d.stars}});
    j["departments"] = std::move(departments);
    return j;
}

// The state is read at the time of the call, so later changes need another dump.
bool WriteStateDump(Engine& engine, const std::string& path) {
    if (files::WriteAtomic(path, StateDump(engine).dump() + "\n")) return true;
    log::Error("cannot write the state dump to " + path);
    return false;
}

}  // namespace sw
