// The long-lived services of the game (game state, ads, analytics, attribution,
// notifications), as the first scene of a run would bring them.
#pragma once

#include "platform/core/engine.h"

namespace sw {

// Creates them from "Prefabs/Services/Services" when the run has none yet, and lets them
// start (one frame), so the save file is read before any scene looks at it. False, logged,
// when the prefab does not load.
bool StartServices(Engine& engine);

}  // namespace sw
