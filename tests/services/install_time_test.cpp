// The install time in the preference store: written in round-trip form, and older values in
// a regional general date-and-time form still read back.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "../state/temp_data_dir.h"
#include "platform/data/prefs.h"
#include "services/install_time.h"
#include "state/pref_keys.h"

namespace sw {
namespace {

TEST(InstallTime, StoredOnceInRoundTripFormAndReadBackExactly) {
    test::TempDataDir dir;
    // The last two arguments are the offset in minutes and the fraction in 100-nanosecond ticks:
    // 60 and 1234567 appear as +01:00 and .1234567 in the stored text.
    const DateTime first = DateTime::FromParts(2026, 12, 24, 19, 3, 33, 60, 1234567);
    DateTime::SetNowOverride(first);
    install_time::StoreIfMissing();
    // With the clock three days on, a second store that overwrote the first would change the text
    // checked below.
    DateTime::SetNowOverride(first.AddDays(3));
    install_time::StoreIfMissing();
    // The override is cleared before the assertions, because a failing ASSERT returns at once and
    // would leave the clock fixed for later tests.
    DateTime::SetNowOverride(std::nullopt);
    EXPECT_EQ(Prefs::GetString(pref_keys::InstallTime), "2026-12-24T19:03:33.1234567+01:00");
    DateTime read;
    ASSERT_TRUE(install_time::Read(read));
    EXPECT_EQ(read, first);
}

struct Written {
    const char* text;
    bool reads;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

TEST(InstallTime, OlderRegionalFormsStillRead) {
    // With slashes the month is tried first, so 1/5/2027 is 5 January; 24/12/2026 can only be day
    // first. 12:10 AM is hour 0 and 12:10 PM is hour 12. Impossible dates, 13 with PM and a
    // five-digit year are refused.
    const Written cases[] = {
        {"12/24/2026 7:03:33 PM", true, 2026, 12, 24, 19, 3, 33},
        {"1/5/2027 12:10:00 AM", true, 2027, 1, 5, 0, 10, 0},
        {"1/5/2027 12:10:00 PM", true, 2027, 1, 5, 12, 10, 0},
        {"24/12/2026 19:03:33", true, 2026, 12, 24, 19, 3, 33},
        {"24.12.2026 19:03", true, 2026, 12, 24, 19, 3, 0},
        {"2026/12/24 19:03:33", true, 2026, 12, 24, 19, 3, 33},
        {"2026-12-24 19:03:33", true, 2026, 12, 24, 19, 3, 33},
        {"31.02.2026 10:00:00", false},
        {"13/13/2026 10:00:00", false},
        {"12/24/2026 13:00:00 PM", false},
        {"yesterday", false},
        {"", false},
        {"12/24/20266 7:03:33", false},
    };
    for (const Written& c : cases) {
        // 42 is a marker: a refused text must leave the caller's value untouched.
        DateTime read{42, 0};
        EXPECT_EQ(install_time::Parse(c.text, read), c.reads) << c.text;
        if (!c.reads) {
            EXPECT_EQ(read.ticks, 42) << c.text;
            continue;
        }
        EXPECT_EQ(read.Year(), c.year) << c.text;
        EXPECT_EQ(read.Month(), c.month) << c.text;
        EXPECT_EQ(read.Day(), c.day) << c.text;
        EXPECT_EQ(read.Hour(), c.hour) << c.text;
        EXPECT_EQ(read.Minute(), c.minute) << c.text;
        EXPECT_EQ(read.Second(), c.second) << c.text;
    }
}

TEST(InstallTime, MissingOrUnreadableIsReportedNotGuessed) {
    test::TempDataDir dir;
    DateTime read;
    // The fresh directory holds no stored time, so this covers the missing key; the text set next
    // covers the unreadable one.
    EXPECT_FALSE(install_time::Read(read));
    Prefs::SetString(pref_keys::InstallTime, "not a date");
    EXPECT_FALSE(install_time::Read(read));
}

}  // namespace
}  // namespace sw
