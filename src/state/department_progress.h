// What the department and level screens show of one department's progress: each level's place
// in the grid with its stars, the stars earned, the department bar and the star ratio. Pure
// reads of the department's record entry, safe for an entry shorter than the level count and
// for a department without levels.
#pragma once

#include "state/save_data.h"

namespace sw {

enum class LevelTileState { Locked, Open, NextToPlay };

// Level `level` (from 0) of a department with `levelsUnlocked` open levels: the newest open
// level is the next to play.
LevelTileState TileState(int level, int levelsUnlocked);

// A level's stars as the grid draws them: 0 to 3, and 0 for a level the entry keeps none for.
int ShownStars(const GameModeData& d, int level);

// The stars earned over the first `levels` levels, each counted as the grid shows it.
int StarsEarned(const GameModeData& d, int levels);

// The department bar's x scale: the share of open levels less the bar's 0.18 inset, kept
// within 0..1; empty for a department without levels.
float DepartmentBarFill(int levelsUnlocked, int totalLevels);

// Stars earned over stars available, within 0..1; 0 when there are none to earn.
float StarRatio(int earned, int available);

}  // namespace sw
