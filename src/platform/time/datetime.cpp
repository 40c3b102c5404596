/*
 * Turns clock readings into calendar fields and text and back, and does saturating arithmetic on
 * them. Everything rests on one tick count: whole days convert to and from year, month and day
 * through a pair of inverse functions, and the time of day is the remainder. Now() reads the
 * system clock or a pinned value and adds a shared shift, both held in globals here without
 * locking. The parser checks each field before it builds a value, because the conversion functions
 * take their input as given.
 */
#include "platform/time/datetime.h"

#include <time.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>

namespace sw {

namespace {

// When set, this replaces the system clock in Now(). The shift below is kept apart, so pinning or
// unpinning the clock leaves it in force.
std::optional<DateTime> g_nowOverride;
std::int64_t g_nowShift = 0;  // ticks ShiftNow() moved the clock by

// Days since 0001-01-01 for a proleptic Gregorian date, and back (Hinnant's algorithms,
// shifted from 1970 to year 1).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so the leap day falls last and one formula gives the month
    // starts. For 0001-01-01, y becomes 0, doy is (153 * 10 + 2) / 5 = 306, and 306 - 306 gives
    // day 0.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are moved down first to make the era a
    // floor and keep yoe in 0..399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 306;
}

struct Civil {
    int year;
    unsigned month, day;
};

Civil CivilFromDays(std::int64_t days) {
    // Moves day 0 to a count from 1 March of year 0, undoing the last step of DaysFromCivil. Day 0
    // becomes 306, which gives mp 10, so d 1 and m 1, and the year goes up to 1 because January
    // belongs to the March year before.
    days += 306;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(days - era * 146097);
    // The corrections take out the leap days before dividing by 365; without them, days late in
    // the era would spill into the next year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(yoe + era * 400 + (m <= 2)), m, d};
}

bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// m must be 1 to 12, as it indexes the table.
unsigned DaysInMonth(int y, unsigned m) {
    static constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

std::int64_t Clamp(std::int64_t ticks) {
    return std::clamp<std::int64_t>(ticks, 0, DateTime::kMaxTicks);
}

// Rounds to whole ticks, saturating where a double cannot fit.
std::int64_t ToTicks(double value) {
    // Just under the 64-bit limit of about 9.22e18, because llround has no defined result for a
    // value that does not fit.
    constexpr double kLimit = 9.2e18;
    if (std::isnan(value)) return 0;
    if (value >= kLimit) return std::numeric_limits<std::int64_t>::max();
    if (value <= -kLimit) return std::numeric_limits<std::int64_t>::min();
    return std::llround(value);
}

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    // A sum can only overflow when both signs agree, so the sign of b tells which end to saturate
    // to.
    if (__builtin_add_overflow(a, b, &r))
        return b > 0 ? std::numeric_limits<std::int64_t>::max()
                     : std::numeric_limits<std::int64_t>::min();
    return r;
}

// Whole minutes, since the text form has no seconds in its offset.
int LocalOffsetMinutesAtUtc(std::int64_t utcTicks) {
    tzset();  // pick up TZ changes, which glibc's localtime_r alone may miss
    std::int64_t sinceEpoch = utcTicks - DateTime::kUnixEpochTicks;
    std::int64_t secs = sinceEpoch / DateTime::kTicksPerSecond;
    if (sinceEpoch % DateTime::kTicksPerSecond < 0) --secs;  // floor, not toward zero
    std::time_t t = static_cast<std::time_t>(secs);
    std::tm tm{};
    if (!localtime_r(&t, &tm)) return 0;
    return static_cast<int>(tm.tm_gmtoff / 60);
}

// The offset in force at a local clock reading: guess with the reading taken as UTC, then
// correct once, which settles everywhere except inside a daylight-saving jump.
int LocalOffsetMinutesAtLocal(std::int64_t localTicks) {
    int guess = LocalOffsetMinutesAtUtc(localTicks);
    return LocalOffsetMinutesAtUtc(localTicks - guess * DateTime::kTicksPerMinute);
}

// Takes exactly count ASCII digits, with no sign or space. value may be left half built on
// failure, so callers use it only after true.
bool Digits(std::string_view s, size_t pos, size_t count, int& value) {
    if (pos + count > s.size()) return false;
    value = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        value = value * 10 + (s[i] - '0');
    }
    return true;
}

}  // namespace

DateTime DateTime::Now() {
    // A pinned clock keeps its own offset and UTC mark; only its ticks move.
    if (g_nowOverride) return g_nowOverride->AddTicks(g_nowShift);
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    const std::int64_t utc =
        kUnixEpochTicks + static_cast<std::int64_t>(ts.tv_sec) * kTicksPerSecond + ts.tv_nsec / 100;
    // The offset belongs to the real instant, before the shift, so shifting across a
    // daylight-saving change keeps today's offset.
    const int offset = LocalOffsetMinutesAtUtc(utc);
    return {Clamp(utc + offset * kTicksPerMinute + g_nowShift), offset};
}

DateTime DateTime::UtcNow() {
    return Now().ToUtc();
}

void DateTime::SetNowOverride(std::optional<DateTime> now) {
    g_nowOverride = now;
}

void DateTime::ShiftNow(double seconds) {
    if (!std::isfinite(seconds)) return;
    const double ticks = seconds * kTicksPerSecond;
    const double limit = static_cast<double>(kMaxTicks);
    // Limited while still a double, so the cast back to an integer cannot overflow however many
    // shifts add up.
    g_nowShift = static_cast<std::int64_t>(
        std::max(-limit, std::min(limit, static_cast<double>(g_nowShift) + ticks)));
}

void DateTime::ResetNowShift() {
    g_nowShift = 0;
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                             int offsetMinutes, int fraction) {
    const std::int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    // The parts are read as the clock at offsetMinutes, so the offset is stored and not added. The
    // utc mark stays false; the parser sets it afterwards.
    const std::int64_t secs = (days * 24 + hour) * 3600 + minute * 60 + second;
    return {secs * kTicksPerSecond + fraction, offsetMinutes};
}

std::string DateTime::ToRoundTrip() const {
    const Civil c = CivilFromDays(ticks / kTicksPerDay);
    char buf[64];
    int n = std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02d:%02d:%02d.%07lld", c.year, c.month,
                          c.day, Hour(), Minute(), Second(),
                          static_cast<long long>(ticks % kTicksPerSecond));
    std::string out(buf, static_cast<size_t>(n));
    if (utc && offsetMinutes == 0) {
        out += 'Z';
    } else {
        // The sign is written apart from the digits, since -30 / 60 is 0 and would lose it: -30
        // gives "-00:30".
        const int abs = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
        std::snprintf(buf, sizeof buf, "%c%02d:%02d", offsetMinutes < 0 ? '-' : '+', abs / 60,
                      abs % 60);
        out += buf;
    }
    return out;
}

bool DateTime::TryParseRoundTrip(std::string_view s, DateTime& out) {
    int year, month, day, hour, minute, second;
    if (!Digits(s, 0, 4, year) || s.size() < 19 || s[4] != '-' || !Digits(s, 5, 2, month) ||
        s[7] != '-' || !Digits(s, 8, 2, day) || s[10] != 'T' || !Digits(s, 11, 2, hour) ||
        s[13] != ':' || !Digits(s, 14, 2, minute) || s[16] != ':' || !Digits(s, 17, 2, second))
        return false;
    // The month is tested before DaysInMonth uses it as an index; the order of these tests
    // matters.
    if (year < 1 || month < 1 || month > 12 || day < 1 ||
        static_cast<unsigned>(day) > DaysInMonth(year, static_cast<unsigned>(month)) || hour > 23 ||
        minute > 59 || second > 59)
        return false;

    size_t pos = 19;
    int fraction = 0;
    if (pos < s.size() && s[pos] == '.') {
        ++pos;
        int digits = 0;
        while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
            // An eighth digit is refused, not rounded, since a tick is the seventh. Fewer digits
            // are padded below: ".5" becomes 5'000'000 ticks.
            if (++digits > 7) return false;
            fraction = fraction * 10 + (s[pos++] - '0');
        }
        if (digits == 0) return false;
        for (; digits < 7; ++digits) fraction *= 10;
    }

    std::optional<int> offset;
    bool utc = false;
    if (pos < s.size() && s[pos] == 'Z') {
        offset = 0;
        utc = true;
        ++pos;
    } else if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) {
        int oh, om;
        if (!Digits(s, pos + 1, 2, oh) || pos + 3 >= s.size() || s[pos + 3] != ':' ||
            !Digits(s, pos + 4, 2, om) || om > 59 || oh * 60 + om > 14 * 60)
            return false;
        offset = (s[pos] == '-' ? -1 : 1) * (oh * 60 + om);
        pos += 6;
    }
    if (pos != s.size()) return false;

    // Built at offset 0 first because the local lookup needs the ticks; setting the offset later
    // does not change the clock reading. out is assigned last.
    DateTime dt = FromParts(year, month, day, hour, minute, second, 0, fraction);
    dt.offsetMinutes = offset ? *offset : LocalOffsetMinutesAtLocal(dt.ticks);
    dt.utc = utc;
    out = dt;
    return true;
}

DateTime DateTime::AddTicks(std::int64_t delta) const {
    // Saturating before the clamp matters: a wrapped sum would change sign and be clamped to the
    // wrong end.
    return {Clamp(SaturatingAdd(ticks, delta)), offsetMinutes, utc};
}

DateTime DateTime::AddSeconds(double seconds) const {
    return AddTicks(ToTicks(seconds * static_cast<double>(kTicksPerSecond)));
}

DateTime DateTime::AddDays(double days) const {
    // Whole days exactly; only the fraction goes through floating point.
    const double whole = std::trunc(days);
    // More days than the whole range holds, so the result is one of its ends. The limit also keeps
    // the product below within 64 bits.
    if (std::fabs(whole) > 4'000'000) return AddTicks(whole > 0 ? kMaxTicks : -kMaxTicks);
    // trunc gives both parts the same sign: -1.5 days is -1 whole day and -0.5 of a day.
    const std::int64_t delta = static_cast<std::int64_t>(whole) * kTicksPerDay +
                               ToTicks((days - whole) * static_cast<double>(kTicksPerDay));
    return AddTicks(delta);
}

double DateTime::TotalSecondsSince(const DateTime& earlier) const {
    return static_cast<double>(UtcTicks() - earlier.UtcTicks()) / kTicksPerSecond;
}

int DateTime::Year() const {
    return CivilFromDays(ticks / kTicksPerDay).year;
}
int DateTime::Month() const {
    return static_cast<int>(CivilFromDays(ticks / kTicksPerDay).month);
}
int DateTime::Day() const {
    return static_cast<int>(CivilFromDays(ticks / kTicksPerDay).day);
}

int DateTime::DayOfYear() const {
    const std::int64_t days = ticks / kTicksPerDay;
    // Day count since 1 January of the same year, plus one so that 1 January is day 1.
    return static_cast<int>(days - DaysFromCivil(CivilFromDays(days).year, 1, 1)) + 1;
}

// 0001-01-01 was a Monday.
int DateTime::DayOfWeek() const {
    return static_cast<int>((ticks / kTicksPerDay + 1) % 7);
}

}  // namespace sw
