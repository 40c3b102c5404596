// What a loaded player record may hold. A number that does not fit its field's type at all
// (an int beyond 32 bits, a fraction for an int, a float beyond float range) already makes
// the whole file unreadable, so the backup is tried. A number of the right type but outside
// what play can produce is pulled to the nearest value play can (README: Save file ranges).
#pragma once

#include <string>
#include <vector>

#include "state/save_data.h"

namespace sw {

// Clamps every field to its range; returns a line per field it changed ("/totalCoins: -5
// -> 0"), empty for a record that was already in range. Lists must already be padded.
std::vector<std::string> ClampToSaneRanges(SaveData& record);

}  // namespace sw
