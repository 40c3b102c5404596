// The event log: one JSON object per line in "events.log" in the data directory. Every
// outside-service stand-in (analytics, ads, haptics...) appends what it was asked to do, so a
// run can be followed, and tests can read what the game sent.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/classinfo.h"

namespace sw::eventlog {

// The log's file path, empty when there is no data directory.
std::string Path();
// Appends the record as one line and flushes it. False (logged) when it cannot be written.
bool Append(const Json& record);
// Appends {"service", "call", "time" (unscaled seconds), "frame", ...fields}.
bool Record(const std::string& service, const std::string& call, const Json& fields);
// The records in order; lines that do not parse are skipped.
std::vector<Json> ReadAll();
// The records of one service (of one of its calls when `call` is given), in order.
std::vector<Json> ReadCalls(const std::string& service, const std::string& call = "");

}  // namespace sw::eventlog
