/*
 * Derives the figures the progress screens draw from plain counts and a GameModeData entry.
 * StarsEarned sums through ShownStars, so a total cannot disagree with the clamped stars of single
 * levels.
 */
#include "state/department_progress.h"

#include <algorithm>

namespace sw {

namespace {

constexpr float kBarInset = 0.18f;

}  // namespace

// With 3 unlocked, levels 0 and 1 are Open, 2 is NextToPlay and 3 onwards are Locked.
LevelTileState TileState(int level, int levelsUnlocked) {
    if (level >= levelsUnlocked) return LevelTileState::Locked;
    return level == levelsUnlocked - 1 ? LevelTileState::NextToPlay : LevelTileState::Open;
}

int ShownStars(const GameModeData& d, int level) {
    if (level < 0 || level >= static_cast<int>(d.stars.size())) return 0;
    return std::clamp(d.stars[static_cast<size_t>(level)], 0, 3);
}

int StarsEarned(const GameModeData& d, int levels) {
    int sum = 0;
    for (int i = 0; i < levels; ++i) sum += ShownStars(d, i);
    return sum;
}

// 5 of 10 open gives 0.5 - 0.18 = 0.32; 1 of 9 falls below the inset and gives 0, and a fully open
// department stops at 0.82.
float DepartmentBarFill(int levelsUnlocked, int totalLevels) {
    if (totalLevels <= 0) return 0;
    const float share = static_cast<float>(levelsUnlocked) / static_cast<float>(totalLevels);
    return std::clamp(share - kBarInset, 0.0f, 1.0f);
}

float StarRatio(int earned, int available) {
    if (available <= 0) return 0;
    return std::clamp(static_cast<float>(earned) / static_cast<float>(available), 0.0f, 1.0f);
}

}  // namespace sw
