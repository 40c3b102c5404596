// Wall-clock dates for daily rewards, streaks and save stamps. A DateTime is the clock
// reading at some UTC offset, in 100 ns ticks since 0001-01-01T00:00:00 of that clock, so the
// text form round-trips exactly and local-day arithmetic needs no time zone database.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sw {

struct DateTime {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    // 9999-12-31T23:59:59.9999999, the last moment the text form can show.
    static constexpr std::int64_t kMaxTicks = 3'652'059 * kTicksPerDay - 1;
    static constexpr std::int64_t kUnixEpochTicks = 719'162 * kTicksPerDay;

    std::int64_t ticks = 0;  // clock reading at offsetMinutes
    int offsetMinutes = 0;   // local minus UTC
    // A UTC reading (offset 0), written "Z"; a local reading at offset 0 is written "+00:00".
    bool utc = false;

    // The machine's local time and offset, or the override when one is set.
    static DateTime Now();
    static DateTime UtcNow();
    // Lets tests pin the clock; std::nullopt restores the real one.
    static void SetNowOverride(std::optional<DateTime> now);
    // Moves the clock Now() reads (real or pinned) on by `seconds`, so a headless run can live
    // through days; shifts add up until ResetNowShift().
    static void ShiftNow(double seconds);
    static void ResetNowShift();

    // Fields must form a real date and time; fraction is in ticks (0 to 9'999'999).
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                              int second = 0, int offsetMinutes = 0, int fraction = 0);

    // "yyyy-MM-ddTHH:mm:ss.fffffffK" where K is "Z" for a UTC reading, else "+hh:mm" or
    // "-hh:mm" (a local time at offset 0 is "+00:00").
    std::string ToRoundTrip() const;
    // Takes the form above, also with 0 to 7 fraction digits and without K, which means the
    // machine's local offset at that time; only "Z" reads as UTC. `out` is only changed on
    // success.
    static bool TryParseRoundTrip(std::string_view text, DateTime& out);

    // Results are clamped to 0001-01-01 .. 9999-12-31; the offset stays.
    DateTime AddTicks(std::int64_t delta) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const;
    // Seconds from `earlier` to this, between the instants, whatever their offsets.
    double TotalSecondsSince(const DateTime& earlier) const;

    std::int64_t UtcTicks() const { return ticks - offsetMinutes * kTicksPerMinute; }
    DateTime ToUtc() const { return {UtcTicks(), 0, true}; }
    DateTime ToOffset(int minutes) const {
        return {UtcTicks() + minutes * kTicksPerMinute, minutes};
    }

    // Midnight starting the same local day, at the same offset.
    DateTime Date() const { return {ticks - ticks % kTicksPerDay, offsetMinutes, utc}; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks / (3600 * kTicksPerSecond) % 24); }
    int Minute() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }
    int DayOfYear() const;  // 1 to 366
    int DayOfWeek() const;  // 0 is Sunday

    // Same clock reading and same offset (UTC or local at +00:00 alike); compare UtcTicks()
    // for the same instant.
    friend bool operator==(const DateTime& a, const DateTime& b) {
        return a.ticks == b.ticks && a.offsetMinutes == b.offsetMinutes;
    }
};

}  // namespace sw
