/*
 * Stores the time of the first start once and reads it back from round-trip or regional text.
 * Parse tries the round-trip form first; failing that, Split cuts the text into numbers,
 * ParseRegional decides which are year, month and day, and Build passes the result through the
 * round-trip parser, so both routes end in the same check.
 */
#include "services/install_time.h"

#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/data/prefs.h"
#include "state/pref_keys.h"

namespace sw::install_time {
namespace {

struct Pieces {
    std::vector<int> numbers;
    // Needed beside the value because a year is recognised by its four digits, not by its size.
    std::vector<size_t> digits;  // how many digits each number had
    char dateSeparator = 0;      // the first separator between numbers
    int meridiem = 0;            // 0 none, 1 AM, 2 PM
};

bool Split(std::string_view text, Pieces& p) {
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (std::isdigit(c)) {
            size_t j = i;
            long long v = 0;
            while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) {
                // A fifth digit in a row refuses the whole text, which also keeps the value within
                // 9999.
                if (j - i >= 4) return false;
                v = v * 10 + (text[j] - '0');
                ++j;
            }
            p.numbers.push_back(static_cast<int>(v));
            p.digits.push_back(j - i);
            i = j;
            continue;
        }
        if (std::isalpha(c)) {
            size_t j = i;
            std::string word;
            while (j < text.size() && std::isalpha(static_cast<unsigned char>(text[j])))
                word += static_cast<char>(std::toupper(static_cast<unsigned char>(text[j++])));
            // Letter case does not matter. "a.m." is refused, since the point leaves "M" as a word
            // of its own.
            if (word == "AM" || word == "A")
                p.meridiem = 1;
            else if (word == "PM" || word == "P")
                p.meridiem = 2;
            else
                return false;
            i = j;
            continue;
        }
        if (c == '/' || c == '.' || c == '-') {
            // Only a separator met after exactly one number counts, so later ones cannot change
            // the reading order.
            if (p.numbers.size() == 1 && !p.dateSeparator) p.dateSeparator = static_cast<char>(c);
        } else if (c != ':' && c != ' ' && c != ',') {
            return false;
        }
        ++i;
    }
    // Three numbers for the date, then hour and minute, with seconds optional.
    return p.numbers.size() >= 5 && p.numbers.size() <= 6;
}

bool Build(int year, int month, int day, int hour, int minute, int second, DateTime& out) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute,
                  second);
    return DateTime::TryParseRoundTrip(buf, out);
}

// The regional general forms: year first ("2026/12/24 19:03:33"), day first with dots, and
// with slashes month first when that makes a date (as the default regional format writes
// it), else day first.
bool ParseRegional(std::string_view text, DateTime& out) {
    Pieces p;
    if (!Split(text, p)) return false;
    const std::vector<int>& n = p.numbers;
    int hour = n[3];
    const int minute = n[4];
    const int second = n.size() > 5 ? n[5] : 0;
    if (p.meridiem) {
        if (hour < 1 || hour > 12) return false;
        // 12 AM becomes 0, 12 PM stays 12 and 7 PM becomes 19.
        hour = hour % 12 + (p.meridiem == 2 ? 12 : 0);
    }
    if (p.digits[0] == 4) return Build(n[0], n[1], n[2], hour, minute, second, out);
    if (p.digits[2] != 4) return false;
    // "12/24/2026" is taken as month 12, day 24. "24/12/2026" makes no date that way and falls
    // through to day first. When both readings are possible, as in "03/04/2026", the month comes
    // first.
    if (p.dateSeparator == '/' && Build(n[2], n[0], n[1], hour, minute, second, out)) return true;
    return Build(n[2], n[1], n[0], hour, minute, second, out);
}

}  // namespace

void StoreIfMissing() {
    // An existing value is kept even if it cannot be parsed.
    if (Prefs::HasKey(pref_keys::InstallTime)) return;
    Prefs::SetString(pref_keys::InstallTime, DateTime::Now().ToRoundTrip());
}

bool Read(DateTime& out) {
    if (!Prefs::HasKey(pref_keys::InstallTime)) return false;
    return Parse(Prefs::GetString(pref_keys::InstallTime), out);
}

bool Parse(std::string_view text, DateTime& out) {
    return DateTime::TryParseRoundTrip(text, out) || ParseRegional(text, out);
}

}  // namespace sw::install_time
