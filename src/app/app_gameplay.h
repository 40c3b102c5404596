// Starting the gameplay scene straight on a level (--mode M --level N), the way the menu's
// level screen does: the long-lived services first, then the hand-over values, then the scene.
#pragma once

#include "platform/core/engine.h"

namespace sw {

// Starts the services (StartServices), sets General_Manager's selectedMode, currentLevelNo
// and totalLevels, and loads the scene named "Gameplay". False, logged, for a department or
// level the game data does not have, or a build without that scene.
bool StartGameplay(Engine& engine, int mode, int level);

}  // namespace sw
