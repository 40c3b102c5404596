#include "platform/data/eventlog.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/data/files.h"
#include "platform/data/json.h"

namespace sw::eventlog {

std::string Path() {
    return files::DataPath("events.log");
}

bool Append(const Json& record) {
    const std::string p = Path();
    if (p.empty()) return false;
    std::string line = record.dump(-1, ' ', false, Json::error_handler_t::replace);
    line += '\n';
    // Appending keeps each record a whole line; rewriting the file per event would grow
    // quadratically over a long session.
    std::FILE* f = std::fopen(p.c_str(), "ab");
    if (!f) {
        log::Warn("event log: cannot open " + p);
        return false;
    }
    bool ok = std::fwrite(line.data(), 1, line.size(), f) == line.size();
    ok = std::fflush(f) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (!ok) log::Warn("event log: write failed for " + p);
    return ok;
}

bool Record(const std::string& service, const std::string& call, const Json& fields) {
    Json j = Json::object();
    j["service"] = service;
    j["call"] = call;
    if (Engine* e = Engine::currentOrNull()) {
        j["time"] = e->clock().unscaledTime;
        j["frame"] = e->clock().frameCount;
    }
    if (fields.is_object())
        for (auto it = fields.begin(); it != fields.end(); ++it) j[it.key()] = it.value();
    return Append(j);
}

std::vector<Json> ReadAll() {
    std::vector<Json> out;
    std::string text;
    if (!files::ReadWhole(Path(), text)) return out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        Json j;
        if (!line.empty() && json::Parse(line, j)) out.push_back(std::move(j));
    }
    return out;
}

std::vector<Json> ReadCalls(const std::string& service, const std::string& call) {
    std::vector<Json> out;
    for (Json& j : ReadAll())
        if (j.value("service", "") == service && (call.empty() || j.value("call", "") == call))
            out.push_back(std::move(j));
    return out;
}

}  // namespace sw::eventlog
