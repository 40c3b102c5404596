// The part of a player record that play only ever raises: best stars, levels and departments
// opened, coins earned in all. Spending lowers the balance, never these, and nothing in the
// game takes them back, so a record behind another in any of them is not a later state of
// the same player: it is a damaged or replaced file.
#pragma once

#include <string>

#include "state/save_data.h"

namespace sw {

struct RecordProgress {
    long long stars = 0;
    long long levelsUnlocked = 0;
    long long departmentsUnlocked = 0;
    long long earned = 0;  // TotalEarningInGame

    static RecordProgress Of(const SaveData& record);
    // True when this holds less than `other` in any of the four.
    bool BehindOf(const RecordProgress& other) const;
    // "12 stars, 9 levels, 2 departments, 640 coins earned", for the log.
    std::string Describe() const;
};

}  // namespace sw
