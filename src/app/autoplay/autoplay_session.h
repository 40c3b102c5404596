// A level played from start to end by the autoplayer: the hand-over the menu would make
// (department and level on the game state), the gameplay scene, and the frames until the
// level completes or fails.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/app_options.h"
#include "app/autoplay/autoplayer.h"
#include "platform/core/engine.h"

namespace sw {

struct AutoplayLevel {
    int mode = 0;
    int level = 0;
    // A bonus level's entry operation on GameManager ("PlayGermsLevel", "PlayPuzzleLevel"),
    // started as the complete screen of department `mode`'s level `level` would start it.
    const char* bonus = nullptr;
};

// Every department level that has an asset, department by department; with onlyMode, that
// department's alone.
std::vector<AutoplayLevel> DepartmentLevels(int onlyMode = -1);
// The bonus levels that have an asset, each from its department's last level.
std::vector<AutoplayLevel> BonusLevels();

// Plays one level in a fresh engine. `afterFrame`, when given, runs after every frame. With
// `linger` the run goes on that many seconds after a completion, opening the reward page as
// a player would (for captures of it). `unhurried` plays it at an unhurried player's pace.
// False (with `error`) when the gameplay scene cannot be started.
bool PlayLevel(Engine& engine, AutoplayLevel which, AutoplayResult& out, std::string& error,
               const std::function<void()>& afterFrame = {}, double linger = 0,
               bool unhurried = false);

// The one JSON line printed for a level.
std::string ResultLine(AutoplayLevel which, const AutoplayResult& r);

// `--autoplay` (one level) or `--autoplay-all`: plays and prints; non-zero when a level does
// not complete.
int RunAutoplay(const AppOptions& o);

}  // namespace sw
