// The state a run ends in, as one JSON object (--dump-state), for tests and scripts to read
// after the run instead of parsing logs:
//   {"scene": "Gameplay", "screens": [...], "totalCoins": 0, "selectedMode": 0,
//    "currentLevelNo": 0, "departments": [{"name", "isUnlocked", "levelsUnlocked", "stars"}]}
// Without a General_Manager (an engine scene) the record's values are null and the
// department list is empty.
#pragma once

#include <string>

#include "platform/core/classinfo.h"

namespace sw {

class Engine;

Json StateDump(Engine& engine);
// Written atomically; false (logged) when the file cannot be written.
bool WriteStateDump(Engine& engine, const std::string& path);

}  // namespace sw
