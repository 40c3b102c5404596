/*
 * Checks the daily reward's countdown text and claim rule against times passed in, never the
 * clock.
 */
#include "state/daily_ladder.h"

#include <gtest/gtest.h>

namespace sw {
namespace {

TEST(DailyLadderTest, TimerTextCountsDaysIntoHours) {
    struct Case {
        double seconds;
        const char* text;
    };
    // Seconds are dropped and hours run on past 24: 86400 + 21600 + 300 s is 30 h 5 min. Negative
    // time shows as zero.
    for (const Case& c : {Case{0, "00:00"}, Case{-5, "00:00"}, Case{59, "00:00"},
                          Case{3600 * 23 + 60 * 59 + 59, "23:59"},
                          Case{86400 + 6 * 3600 + 300, "30:05"}, Case{7 * 86400, "168:00"}})
        EXPECT_EQ(daily_ladder::TimerText(c.seconds), c.text) << c.seconds;
}

TEST(DailyLadderTest, AnUnreadableClaimTimeKeepsTheRewardClosed) {
    // The last argument is the offset in minutes, here +01:00.
    const DateTime now = DateTime::FromParts(2026, 3, 2, 9, 30, 0, 60);
    EXPECT_FALSE(daily_ladder::Claimable("", now));
    EXPECT_FALSE(daily_ladder::Claimable("yesterday", now));
    EXPECT_TRUE(daily_ladder::Claimable(now.AddSeconds(-1).ToRoundTrip(), now));
    EXPECT_FALSE(daily_ladder::Claimable(now.AddSeconds(1).ToRoundTrip(), now));
    // The same instant written at another offset.
    EXPECT_TRUE(daily_ladder::Claimable(now.AddSeconds(-1).ToOffset(-300).ToRoundTrip(), now));
}

}  // namespace
}  // namespace sw
