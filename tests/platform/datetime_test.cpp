/*
 * Checks DateTime as a clock reading paired with an offset from UTC in minutes, counted in ticks
 * of 100 nanoseconds. Most tests go through text: a table row is parsed, one operation is applied,
 * and the result is written back and compared exactly, so parser and writer are exercised together
 * throughout. The calendar is compared with the C library over the whole supported range. Tests
 * that depend on the machine's zone set TZ for their own duration, and the test that pins the
 * clock releases it again, because both are state shared by the whole process.
 */
#include "platform/time/datetime.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <optional>
#include <string>
#include <vector>

namespace sw {
namespace {

constexpr std::int64_t kSecond = DateTime::kTicksPerSecond;

// Pins the machine time zone for one test with a POSIX rule, which needs no zone database.
class ScopedTz {
  public:
    // Keeps the old value before overwriting it. The tzset call makes the C library take up the
    // new rule at once.
    explicit ScopedTz(const char* tz) {
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", tz, 1);
        tzset();
    }
    // Puts TZ back as it was, removing it if it was not set before. Guards may be nested, since
    // the inner one is destroyed first and restores the outer one's rule.
    ~ScopedTz() {
        if (old_)
            setenv("TZ", old_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

  private:
    // Empty when TZ was not set at all, which differs from TZ being set to an empty string.
    std::optional<std::string> old_;
};

TEST(DateTimeTest, RoundTripTextIsExact) {
    struct Case {
        const char* text;
        // The fraction is in ticks, so ".0500000" is 500000. The offset is in minutes and its sign
        // covers both parts: "-09:30" is -570 and "-00:45" is -45.
        int year, month, day, hour, minute, second, fraction, offset;
    };
    const std::vector<Case> cases = {
        {"0001-01-01T00:00:00.0000000Z", 1, 1, 1, 0, 0, 0, 0, 0},
        {"9999-12-31T23:59:59.9999999Z", 9999, 12, 31, 23, 59, 59, 9999999, 0},
        {"1970-01-01T00:00:00.0000001Z", 1970, 1, 1, 0, 0, 0, 1, 0},
        {"2024-02-29T12:34:56.1234567+02:00", 2024, 2, 29, 12, 34, 56, 1234567, 120},
        {"2023-07-04T08:05:09.0500000-05:00", 2023, 7, 4, 8, 5, 9, 500000, -300},
        {"2019-03-10T23:00:00.0000000-09:30", 2019, 3, 10, 23, 0, 0, 0, -570},
        {"2000-12-31T00:00:00.9000000-00:45", 2000, 12, 31, 0, 0, 0, 9000000, -45},
        {"2031-11-30T18:00:00.0000000+14:00", 2031, 11, 30, 18, 0, 0, 0, 840},
        {"1900-06-15T06:30:00.0000000-12:00", 1900, 6, 15, 6, 30, 0, 0, -720},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DateTime dt;
        ASSERT_TRUE(DateTime::TryParseRoundTrip(c.text, dt));
        // Comparing with FromParts tests the stored value, and the getters below test how it is
        // split up again. Both use the local reading, so an offset never shifts the expected hour.
        EXPECT_EQ(dt, DateTime::FromParts(c.year, c.month, c.day, c.hour, c.minute, c.second,
                                          c.offset, c.fraction));
        EXPECT_EQ(dt.Year(), c.year);
        EXPECT_EQ(dt.Month(), c.month);
        EXPECT_EQ(dt.Day(), c.day);
        EXPECT_EQ(dt.Hour(), c.hour);
        EXPECT_EQ(dt.Minute(), c.minute);
        EXPECT_EQ(dt.Second(), c.second);
        EXPECT_EQ(dt.offsetMinutes, c.offset);
        EXPECT_EQ(dt.ToRoundTrip(), c.text);
    }
}

TEST(DateTimeTest, ParseAcceptsShortForms) {
    struct Case {
        const char* in;
        const char* out;
    };
    // A short fraction is filled with zeros on the right, so ".12" becomes 1200000 ticks and
    // ".000001" becomes 10. "Z" and "+00:00" are kept apart on output, while "-00:00" comes back
    // as "+00:00".
    const std::vector<Case> cases = {
        {"2024-03-01T10:00:00Z", "2024-03-01T10:00:00.0000000Z"},
        {"2024-03-01T10:00:00.5Z", "2024-03-01T10:00:00.5000000Z"},
        {"2024-03-01T10:00:00.000001-03:00", "2024-03-01T10:00:00.0000010-03:00"},
        {"2024-03-01T10:00:00.12+05:45", "2024-03-01T10:00:00.1200000+05:45"},
        {"2024-03-01T10:00:00+00:00", "2024-03-01T10:00:00.0000000+00:00"},
        {"2024-03-01T10:00:00-00:00", "2024-03-01T10:00:00.0000000+00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        DateTime dt;
        ASSERT_TRUE(DateTime::TryParseRoundTrip(c.in, dt));
        EXPECT_EQ(dt.ToRoundTrip(), c.out);
    }
}

TEST(DateTimeTest, ParseRejectsMalformedText) {
    // Covers missing parts, wrong separators and widths, values out of range and trailing text.
    // 2023 has no 29 February, and offsets stop at 14:00, so "+14:01" fails. The last entry passes
    // its length of 21 because the string would otherwise end at the embedded zero byte.
    const std::vector<std::string> bad = {
        "",
        "2024-03-01",
        "2024-03-01T10:00",
        "2024-03-01 10:00:00Z",
        "2024-3-01T10:00:00Z",
        "0000-01-01T00:00:00Z",
        "2023-02-29T00:00:00Z",
        "2024-04-31T00:00:00Z",
        "2024-13-01T00:00:00Z",
        "2024-00-01T00:00:00Z",
        "2024-01-00T00:00:00Z",
        "2024-01-01T24:00:00Z",
        "2024-01-01T00:60:00Z",
        "2024-01-01T00:00:60Z",
        "2024-01-01T00:00:00.Z",
        "2024-01-01T00:00:00.12345678Z",
        "2024-01-01T00:00:00+0100",
        "2024-01-01T00:00:00+01",
        "2024-01-01T00:00:00+01:60",
        "2024-01-01T00:00:00+14:01",
        "2024-01-01T00:00:00ZZ",
        "2024-01-01T00:00:00Z ",
        "2024-01-01T00:00:00.1x",
        "+024-01-01T00:00:00Z",
        std::string("2024-01-01T00:00:00\0Z", 21),
    };
    // An arbitrary valid value, different from a default one, so that any write to the output
    // shows up.
    const DateTime untouched = DateTime::FromParts(2001, 2, 3, 4, 5, 6, 7);
    for (const std::string& text : bad) {
        SCOPED_TRACE(text);
        DateTime dt = untouched;
        EXPECT_FALSE(DateTime::TryParseRoundTrip(text, dt));
        // A failed parse must leave the caller's value as it was.
        EXPECT_EQ(dt, untouched);
    }
}

TEST(DateTimeTest, MissingOffsetMeansLocalOffsetAtThatDate) {
    // Central European rules: +01:00 in winter, +02:00 from the last Sunday of March.
    ScopedTz tz("CET-1CEST,M3.5.0,M10.5.0/3");
    struct Case {
        const char* text;
        int hour, offset;
    };
    // On 31 March 2024 the clocks jump from 02:00 to 03:00, so 01:59:59 is still at 60 minutes and
    // 03:00 already at 120. On 27 October they go back from 03:00 to 02:00, so by 04:00 the offset
    // is 60 again.
    const std::vector<Case> cases = {
        {"2024-01-15T12:00:00", 12, 60}, {"2024-07-15T12:00:00.25", 12, 120},
        {"2024-03-31T01:59:59", 1, 60},                                   // just before the jump
        {"2024-03-31T03:00:00", 3, 120}, {"2024-10-27T04:00:00", 4, 60},  // just after falling back
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DateTime dt;
        ASSERT_TRUE(DateTime::TryParseRoundTrip(c.text, dt));
        EXPECT_EQ(dt.offsetMinutes, c.offset);
        EXPECT_EQ(dt.Hour(), c.hour) << "the clock reading itself must not move";
    }
}

TEST(DateTimeTest, CalendarMatchesSystemCalendar) {
    // Every 13th day over the whole range, so every month, weekday and leap rule comes up.
    for (std::int64_t day = 0; day * DateTime::kTicksPerDay <= DateTime::kMaxTicks; day += 13) {
        // Noon lies well inside the day, and on the last day it is still below kMaxTicks.
        const DateTime dt{day * DateTime::kTicksPerDay + 12 * 3600 * kSecond, 0};
        // Negative for dates before 1970. Noon is a whole number of seconds from the epoch, so the
        // division is exact and its rounding toward zero does not matter.
        const std::time_t t = static_cast<std::time_t>((dt.ticks - DateTime::kUnixEpochTicks) /
                                                       DateTime::kTicksPerSecond);
        std::tm tm{};
        ASSERT_NE(gmtime_r(&t, &tm), nullptr);
        // The C structure counts years from 1900 and months and days of the year from 0, hence the
        // added constants. Weekdays need none, as both sides use 0 for Sunday.
        ASSERT_EQ(dt.Year(), tm.tm_year + 1900) << day;
        ASSERT_EQ(dt.Month(), tm.tm_mon + 1) << day;
        ASSERT_EQ(dt.Day(), tm.tm_mday) << day;
        ASSERT_EQ(dt.DayOfYear(), tm.tm_yday + 1) << day;
        ASSERT_EQ(dt.DayOfWeek(), tm.tm_wday) << day;
        // Rebuilding the value from its parts checks the opposite direction on the same date.
        ASSERT_EQ(DateTime::FromParts(dt.Year(), dt.Month(), dt.Day(), 12), dt) << day;
    }
}

TEST(DateTimeTest, AddDaysCrossesMonthAndYearEnds) {
    struct Case {
        const char* from;
        double days;
        const char* to;
    };
    // The offset is carried along unchanged and days may be fractional or negative. 2024 is a leap
    // year, so 366 days lead exactly to the next 1 January. The last two rows leave the range and
    // stop at its ends: the first tick of year 1 and the last tick of year 9999.
    const std::vector<Case> cases = {
        {"2024-02-28T09:00:00Z", 1, "2024-02-29T09:00:00.0000000Z"},
        {"2024-02-28T09:00:00Z", 2, "2024-03-01T09:00:00.0000000Z"},
        {"2023-02-28T09:00:00Z", 1, "2023-03-01T09:00:00.0000000Z"},
        {"2023-12-31T23:00:00+03:00", 1, "2024-01-01T23:00:00.0000000+03:00"},
        {"2024-01-01T00:00:00-05:00", -1, "2023-12-31T00:00:00.0000000-05:00"},
        {"2024-01-01T00:00:00Z", 0.5, "2024-01-01T12:00:00.0000000Z"},
        {"2024-01-01T00:00:00Z", 366, "2025-01-01T00:00:00.0000000Z"},
        {"0001-01-01T00:00:00Z", -1, "0001-01-01T00:00:00.0000000Z"},
        {"9999-12-31T00:00:00Z", 2, "9999-12-31T23:59:59.9999999Z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " + " << c.days);
        DateTime dt;
        ASSERT_TRUE(DateTime::TryParseRoundTrip(c.from, dt));
        EXPECT_EQ(dt.AddDays(c.days).ToRoundTrip(), c.to);
    }
}

TEST(DateTimeTest, AddSecondsKeepsTicks) {
    const DateTime base = DateTime::FromParts(2024, 5, 5, 10, 0, 0, 60);
    EXPECT_EQ(base.AddSeconds(0.5).ticks - base.ticks, kSecond / 2);
    // The smallest step that can be stored, a single tick, must not be rounded away.
    EXPECT_EQ(base.AddSeconds(1e-7).ticks - base.ticks, 1);
    EXPECT_EQ(base.AddSeconds(-90).ToRoundTrip(), "2024-05-05T09:58:30.0000000+01:00");
    EXPECT_EQ(base.AddSeconds(86400 * 3).Day(), 8);
    // 1e300 seconds is far beyond a 64-bit tick count, so the sum has to be limited before it is
    // converted to an integer.
    EXPECT_EQ(base.AddSeconds(1e300).ticks, DateTime::kMaxTicks);
    EXPECT_EQ(base.AddSeconds(-1e300).ticks, 0);
}

TEST(DateTimeTest, ElapsedSecondsCompareInstantsNotClockReadings) {
    struct Case {
        const char* later;
        const char* earlier;
        double seconds;
    };
    // Both sides are brought to UTC before subtracting. In the third row midnight at -05:00 is
    // 05:00 UTC and 23:00 at +05:00 is 18:00 UTC the day before, 11 hours or 39600 seconds apart.
    // The result is negative when the first value is the earlier one.
    const std::vector<Case> cases = {
        {"2024-01-01T10:00:00+02:00", "2024-01-01T08:00:00Z", 0},
        {"2024-01-01T10:00:00Z", "2024-01-01T10:00:00+01:00", 3600},
        {"2024-01-01T00:00:00-05:00", "2023-12-31T23:00:00+05:00", 39600},
        {"2024-01-01T00:00:00.0000001Z", "2024-01-01T00:00:00Z", 1e-7},
        {"2024-01-01T00:00:00Z", "2024-01-02T00:00:00Z", -86400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.later << " - " << c.earlier);
        DateTime a, b;
        ASSERT_TRUE(DateTime::TryParseRoundTrip(c.later, a));
        ASSERT_TRUE(DateTime::TryParseRoundTrip(c.earlier, b));
        EXPECT_DOUBLE_EQ(a.TotalSecondsSince(b), c.seconds);
    }
}

TEST(DateTimeTest, DateIsLocalMidnight) {
    struct Case {
        const char* in;
        const char* date;
    };
    // Only the time of day is cleared. The day is taken from the local reading and the offset
    // stays, so the result is midnight at that offset and not midnight UTC.
    const std::vector<Case> cases = {
        {"2024-06-30T23:59:59.9999999+05:00", "2024-06-30T00:00:00.0000000+05:00"},
        {"2024-06-30T00:30:00-08:00", "2024-06-30T00:00:00.0000000-08:00"},
        {"2024-06-30T00:00:00Z", "2024-06-30T00:00:00.0000000Z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        DateTime dt;
        ASSERT_TRUE(DateTime::TryParseRoundTrip(c.in, dt));
        EXPECT_EQ(dt.Date().ToRoundTrip(), c.date);
    }
}

TEST(DateTimeTest, ConvertingOffsetKeepsInstant) {
    const DateTime dt = DateTime::FromParts(2024, 1, 1, 1, 30, 0, 120);
    // 01:30 at +02:00 is 23:30 UTC on the day before, which moves the year back as well. At -03:30
    // the same instant reads 20:00.
    EXPECT_EQ(dt.ToUtc().ToRoundTrip(), "2023-12-31T23:30:00.0000000Z");
    EXPECT_EQ(dt.ToOffset(-210).ToRoundTrip(), "2023-12-31T20:00:00.0000000-03:30");
    EXPECT_EQ(dt.ToOffset(-210).UtcTicks(), dt.UtcTicks());
    // Equality looks at the reading and offset, so code that wants to compare instants has to use
    // UtcTicks or TotalSecondsSince.
    EXPECT_FALSE(dt == dt.ToUtc()) << "same instant, different reading";
}

TEST(DateTimeTest, NowOverridePinsBothClocks) {
    // The last two arguments are the offset in minutes and the fraction in ticks: 18:00 at -05:00
    // is 23:00 UTC, and 42 ticks print as ".0000042".
    const DateTime pinned = DateTime::FromParts(2025, 12, 24, 18, 0, 0, -300, 42);
    DateTime::SetNowOverride(pinned);
    EXPECT_EQ(DateTime::Now(), pinned);
    EXPECT_EQ(DateTime::UtcNow().ToRoundTrip(), "2025-12-24T23:00:00.0000042Z");
    // The override is static and would otherwise stay in force for every test that runs
    // afterwards.
    DateTime::SetNowOverride(std::nullopt);
    EXPECT_NE(DateTime::Now(), pinned) << "real clock not restored";
}

TEST(DateTimeTest, NowUsesMachineOffset) {
    // POSIX offsets count westward, so -5:30 means 330 minutes ahead of UTC. The angle brackets
    // allow digits and a sign in the zone's name.
    ScopedTz tz("<+0530>-5:30");
    const DateTime local = DateTime::Now();
    const DateTime utc = DateTime::UtcNow();
    EXPECT_EQ(local.offsetMinutes, 330);
    EXPECT_EQ(utc.offsetMinutes, 0);
    {
        // A local clock at zero offset is still local time: "+00:00", not "Z".
        ScopedTz zero("UTC0");
        const std::string stamp = DateTime::Now().ToRoundTrip();
        // The offset takes the last six characters of the text, sign and colon included.
        EXPECT_EQ(stamp.substr(stamp.size() - 6), "+00:00");
        const std::string utcStamp = DateTime::UtcNow().ToRoundTrip();
        EXPECT_EQ(utcStamp.back(), 'Z');
    }
    // Read one after the other, so the instants are close but not equal.
    EXPECT_NEAR(utc.TotalSecondsSince(local), 0, 5);
    const std::time_t t = std::time(nullptr);
    // Compares with the system clock in whole seconds. Five seconds of slack allow for a slow
    // machine between the readings.
    EXPECT_NEAR(static_cast<double>((utc.ticks - DateTime::kUnixEpochTicks) / kSecond),
                static_cast<double>(t), 5);
}

}  // namespace
}  // namespace sw
