// Unlocking a department with coins or with rewarded videos: what an attempt comes to, and the
// one place the unlock writes the record. The screen shows the outcome; coins leave through
// the menu's DeductCoins, which reports the spend.
#pragma once

#include "state/modes_data.h"
#include "state/save_data.h"

namespace sw {

struct DepartmentUnlock {
    enum class Outcome {
        NoDepartment,    // the record holds no such department
        AlreadyOpen,     // nothing to do
        NotEnoughCoins,  // the balance is below the price
        VideoCounted,    // one more video towards the price, still locked
        Unlocked,
    };
    Outcome outcome = Outcome::NoDepartment;
    int videosWatched = 0;  // the department's count afterwards

    // Only a department actually opened counts towards the department achievements: a failed
    // coin attempt or a video short of the price has unlocked nothing.
    bool countsForAchievement() const { return outcome == Outcome::Unlocked; }
};

// Compares the balance with the price; changes nothing. Exactly the price is enough.
DepartmentUnlock CheckCoinUnlock(const SaveData& record, int department, const Modes_Data& mode);

// Opens the department (after the coins were deducted).
void ApplyDepartmentUnlock(SaveData& record, int department);

// A rewarded video watched to its end for a locked department: counts it, and opens the
// department once the count reaches or passes the price (a count already past it, from an
// older build's price, opens it too).
DepartmentUnlock ApplyUnlockVideo(SaveData& record, int department, const Modes_Data& mode);

}  // namespace sw
