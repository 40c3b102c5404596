// How the outside services' stand-ins are told to behave: one JSON file, a section per
// service ("ads", "app_open", "analytics", "remote", "attribution", "notifications",
// "review", "os"), each holding that stand-in's own settings (fill, latency, faults, values).
// Read from `--services FILE`, else from "services.json" in the data directory when there
// is one; without a file every section is empty and each stand-in uses its defaults, which
// always answer and always fill. A file that cannot be read or parsed, or whose top level is
// not an object, is logged and the defaults stand.
#pragma once

#include <string>

#include "platform/data/json.h"

namespace sw::services {

// `path` empty: the data directory's "services.json", if present. False (logged) when a
// file was named or found but could not be used.
bool LoadSteering(const std::string& path);
// Tests steer the stand-ins directly.
void SetSteering(const Json& all);
// One service's section; an empty object when there is none.
const Json& Steering(const std::string& service);

// Typed reads of a section's settings: the default when the key is missing or of the wrong
// kind, and numbers clamped into [lo, hi] (a value outside is logged).
double Number(const std::string& service, const std::string& key, double fallback, double lo,
              double hi);
bool Flag(const std::string& service, const std::string& key, bool fallback);

}  // namespace sw::services
