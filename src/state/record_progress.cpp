/*
 * Reduces a player record to four growing totals and compares two such sums field by field.
 */
#include "state/record_progress.h"

namespace sw {

RecordProgress RecordProgress::Of(const SaveData& record) {
    RecordProgress p;
    for (const GameModeData& m : record.gameMode_Data) {
        for (int s : m.stars) p.stars += s;
        p.levelsUnlocked += m.levelsUnlocked;
        p.departmentsUnlocked += m.isUnlocked ? 1 : 0;
    }
    p.earned = record.TotalEarningInGame;
    return p;
}

// One lower total is enough, so two records can each be behind the other: 12 stars with 640 coins
// against 10 stars with 700. Equal records are not behind.
bool RecordProgress::BehindOf(const RecordProgress& o) const {
    return stars < o.stars || levelsUnlocked < o.levelsUnlocked ||
           departmentsUnlocked < o.departmentsUnlocked || earned < o.earned;
}

std::string RecordProgress::Describe() const {
    return std::to_string(stars) + " stars, " + std::to_string(levelsUnlocked) + " levels, " +
           std::to_string(departmentsUnlocked) + " departments, " + std::to_string(earned) +
           " coins earned";
}

}  // namespace sw
