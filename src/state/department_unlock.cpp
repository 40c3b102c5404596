/*
 * Decides and records department unlocks in the player's SaveData. The coin route is split into a
 * check and a write so that the caller can deduct the coins in between, while the video route
 * counts and opens in one call. Each looks the department up through Entry, and an index outside
 * the record changes nothing.
 */
#include "state/department_unlock.h"

namespace sw {

namespace {

// The department's entry, const or not as the record is; null when the record lacks it.
template <class Record>
auto Entry(Record& record, int d) -> decltype(&record.gameMode_Data[0]) {
    // The pointer leads into the vector, so it holds only until gameMode_Data is resized.
    if (d < 0 || d >= static_cast<int>(record.gameMode_Data.size())) return nullptr;
    return &record.gameMode_Data[static_cast<size_t>(d)];
}

}  // namespace

DepartmentUnlock CheckCoinUnlock(const SaveData& record, int department, const Modes_Data& mode) {
    using O = DepartmentUnlock::Outcome;
    DepartmentUnlock r;
    const GameModeData* D = Entry(record, department);
    if (!D) return r;
    r.videosWatched = D->videosWatched;
    if (D->isUnlocked)
        r.outcome = O::AlreadyOpen;
    else
        r.outcome = record.totalCoins < mode.price_Coins ? O::NotEnoughCoins : O::Unlocked;
    return r;
}

void ApplyDepartmentUnlock(SaveData& record, int department) {
    if (GameModeData* D = Entry(record, department)) D->isUnlocked = true;
}

DepartmentUnlock ApplyUnlockVideo(SaveData& record, int department, const Modes_Data& mode) {
    using O = DepartmentUnlock::Outcome;
    DepartmentUnlock r;
    GameModeData* D = Entry(record, department);
    if (!D) return r;
    if (D->isUnlocked) {
        r.outcome = O::AlreadyOpen;
    } else {
        // At a price of 3, a count of 2 becomes 3 and opens the department; a count of 1 becomes 2
        // and reports VideoCounted.
        D->videosWatched += 1;
        D->isUnlocked = D->videosWatched >= mode.price_Videos;
        r.outcome = D->isUnlocked ? O::Unlocked : O::VideoCounted;
    }
    r.videosWatched = D->videosWatched;
    return r;
}

}  // namespace sw
