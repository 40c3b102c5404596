/*
 * Puts the game straight on one department level. The department, the level and the scene are all
 * checked before any service starts, so a bad request is refused early. Department numbers run
 * from 0 to the size of the list less one, and the level limit comes from that department's own
 * definition.
 */
#include "app/app_gameplay.h"

#include <string>

#include "app/app_services.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "state/game_data.h"
#include "state/general_manager.h"

namespace sw {

bool StartGameplay(Engine& engine, int mode, int level) {
    const GameData& data = GameData::Shared();
    if (mode < 0 || mode >= static_cast<int>(data.departments.size())) {
        log::Error("--mode " + std::to_string(mode) + ": the game has departments 0 to " +
                   std::to_string(static_cast<int>(data.departments.size()) - 1));
        return false;
    }
    const int total = data.departments[static_cast<size_t>(mode)].definition.totalLevels;
    if (level < 0 || level >= total) {
        log::Error("--level " + std::to_string(level) + ": department " + std::to_string(mode) +
                   " has levels 0 to " + std::to_string(total - 1));
        return false;
    }
    const int scene = SceneManager::IndexOf("Gameplay");
    if (scene < 0) {
        log::Error("no scene named 'Gameplay' in Scenes/build.json");
        return false;
    }
    // Their start reads the save file, as the splash would have long before.
    if (!StartServices(engine)) return false;
    // General_Manager is reached only once StartServices has succeeded, and its values are set
    // before the load so that the scene can read them as it starts.
    General_Manager& g = *General_Manager::Instance;
    g.selectedMode = static_cast<GameModes>(mode);
    g.currentLevelNo = level;
    g.totalLevels = total;
    return engine.scenes().loadNow(scene);
}

}  // namespace sw
