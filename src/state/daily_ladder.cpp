/*
 * Turns the saved ladder position and next-claim time into what may be claimed and shown.
 * NextClaimTime writes the text that Claimable later parses, so the two must keep the same format.
 */
#include "state/daily_ladder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace sw::daily_ladder {

// With 7 rewards a saved 9 gives 6.
int ClampIndex(int saved, int total) {
    if (total <= 0 || saved < 0) return 0;
    return saved >= total ? total - 1 : saved;
}

bool Claimable(const std::string& nextClaimTime, const DateTime& now) {
    DateTime next;
    if (!DateTime::TryParseRoundTrip(nextClaimTime, next)) return false;
    return next.TotalSecondsSince(now) <= 0;
}

std::string NextClaimTime(const DateTime& now, float timerAmountHours) {
    // A negative or non-finite cooldown counts as 0, which makes the next reward claimable at
    // once.
    const double hours =
        std::isfinite(timerAmountHours) && timerAmountHours > 0 ? timerAmountHours : 0;
    return now.AddSeconds(hours * 3600.0).ToRoundTrip();
}

// Part minutes are dropped: 59 s left reads "00:00" while the claim is still closed.
std::string TimerText(double secondsLeft) {
    if (!std::isfinite(secondsLeft) || secondsLeft <= 0) return "00:00";
    // Capped so a far-off time still fits the label.
    const long long minutes = static_cast<long long>(std::min(secondsLeft, 3.6e8) / 60.0);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld", minutes / 60, minutes % 60);
    return buf;
}

}  // namespace sw::daily_ladder
