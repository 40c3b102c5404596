// The daily ladder's rules: which reward is next, whether it may be claimed now, and what the
// countdown shows. A new day is the cooldown after the last claim, not a calendar day.
#pragma once

#include <string>

#include "platform/time/datetime.h"

namespace sw::daily_ladder {

// A saved index brought into the ladder (0 .. total-1; 0 for an empty ladder), so an edited or
// older save never reads past the list.
int ClampIndex(int saved, int total);
// True when the saved next-claim time reads and is not after `now` (as the menu badge has it);
// a time that does not read
// keeps the reward closed rather than open for ever.
bool Claimable(const std::string& nextClaimTime, const DateTime& now);
// The next-claim time after a claim at `now`.
std::string NextClaimTime(const DateTime& now, float timerAmountHours);
// "HH:MM" of the time left, the days counted into the hours ("30:05" for 1 d 6 h 5 min);
// "00:00" once it has run out.
std::string TimerText(double secondsLeft);

}  // namespace sw::daily_ladder
