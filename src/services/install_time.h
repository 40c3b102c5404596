// The "InstallTime" preference: the local date and time of the first start, base of the
// repeating reminders. Written in round-trip form so it reads back the same whatever the
// device's regional format; a value an older version wrote in a regional general
// date-and-time form ("12/24/2026 7:03:33 PM", "24.12.2026 19:03:33", "24/12/2026 19:03")
// still reads.
#pragma once

#include <string_view>

#include "platform/time/datetime.h"

namespace sw::install_time {

// Stores the current local date and time when the key is missing.
void StoreIfMissing();
// False when the key is missing or its text reads as no date.
bool Read(DateTime& out);
// `out` is only changed on success.
bool Parse(std::string_view text, DateTime& out);

}  // namespace sw::install_time
