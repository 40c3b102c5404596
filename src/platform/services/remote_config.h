// The remote-configuration service: in-app defaults, a fetch that may take its time or fail,
// activation of what was fetched, typed reads and the last fetch's information. The desktop
// stand-in writes every call to the event log and is steered by the "remote" section of the
// services file:
//   "values": {"KEY": value, ...}  what the server holds (default: nothing, so the defaults),
//   "fetchLatency": seconds until a fetch ends (default 0.5),
//   "fetchFails": true             the fetch ends in an error,
//   "throttled": true              the fetch is throttled ("throttledFor" seconds, default 3600).
// Fetched values are read only after activation. Answers reach the game on the main thread,
// at the end of a frame.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/classinfo.h"

namespace sw::remote_config {

enum class LastFetchStatus { Success = 0, Failure = 1, Pending = 2 };
enum class FetchFailureReason { Invalid = 0, Throttled = 1, Error = 2 };

struct FetchInfo {
    LastFetchStatus status = LastFetchStatus::Pending;
    FetchFailureReason reason = FetchFailureReason::Invalid;
    int64_t throttledEndTimeMs = 0;  // milliseconds since the Unix epoch
};

// `defaults`: an object of key -> bool or integer. Replaces the previous defaults.
void SetDefaults(const Json& defaults);
// Asks the server for its values, cached values older than `cacheExpirationSeconds` not
// counting; `done` is called once, on the main thread, when the fetch has ended either way.
void Fetch(double cacheExpirationSeconds, std::function<void()> done);
// Makes the last fetched values the ones read.
void Activate();

// The active value, else the default, else false / 0. A value that is not a whole number
// that fits reads as 0.
bool GetBool(const std::string& key);
int64_t GetLong(const std::string& key);
FetchInfo Info();

}  // namespace sw::remote_config
