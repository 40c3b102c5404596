#include "platform/services/steering.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/data/files.h"
#include "platform/data/json.h"

namespace sw::services {
namespace {

Json& All() {
    static Json all = Json::object();
    return all;
}

}  // namespace

bool LoadSteering(const std::string& path) {
    // Cleared before reading, so a failed load leaves no settings from an earlier one.
    All() = Json::object();
    std::string file = path;
    if (file.empty()) {
        // A missing default file is normal and counts as success; a path given by the caller skips
        // these checks and fails below if it cannot be read.
        if (files::DataDir().empty()) return true;
        file = files::DataPath("services.json");
        if (!files::Exists(file)) return true;
    }
    std::string text;
    if (!files::ReadWhole(file, text, files::kMaxRecordBytes)) {
        log::Warn("services: cannot read " + file + "; the stand-ins use their defaults");
        return false;
    }
    Json parsed;
    if (!json::Parse(text, parsed) || !parsed.is_object()) {
        log::Warn("services: " + file + " is not a JSON object; the stand-ins use their defaults");
        return false;
    }
    All() = std::move(parsed);
    log::Info("services: steered by " + file);
    return true;
}

void SetSteering(const Json& all) {
    All() = all.is_object() ? all : Json::object();
}

// The reference points into the shared settings, so it must not be kept across a LoadSteering or
// SetSteering call.
const Json& Steering(const std::string& service) {
    static const Json empty = Json::object();
    auto it = All().find(service);
    return it != All().end() && it->is_object() ? *it : empty;
}

double Number(const std::string& service, const std::string& key, double fallback, double lo,
              double hi) {
    const Json& s = Steering(service);
    auto it = s.find(key);
    if (it == s.end()) return fallback;
    // NaN has to be stopped here, as it would pass both range comparisons below.
    if (!it->is_number() || !std::isfinite(it->get<double>())) {
        log::Warn("services: " + service + "." + key + " is not a number; using " +
                  std::to_string(fallback));
        return fallback;
    }
    double v = it->get<double>();
    if (v < lo || v > hi) {
        log::Warn("services: " + service + "." + key + " = " + std::to_string(v) + " is outside " +
                  std::to_string(lo) + ".." + std::to_string(hi));
        // With a range of 0..60, -5 becomes 0 and 100 becomes 60. The fallback itself is returned
        // unclamped.
        v = std::clamp(v, lo, hi);
    }
    return v;
}

bool Flag(const std::string& service, const std::string& key, bool fallback) {
    const Json& s = Steering(service);
    auto it = s.find(key);
    if (it == s.end()) return fallback;
    // Numbers and text are not converted: 1 or "true" gives the fallback.
    if (!it->is_boolean()) {
        log::Warn("services: " + service + "." + key + " is not true or false");
        return fallback;
    }
    return it->get<bool>();
}

}  // namespace sw::services
