#include "platform/data/eventlog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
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
    // quadratically over a long session. Never through a link, never into a FIFO or device:
    // the log is the game's own file in its own directory.
    int fd = ::open(p.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                    0644);
    if (fd < 0) {
        log::Warn("event log: cannot open " + p + ": " + std::strerror(errno));
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        log::Warn("event log: " + p + " is not a regular file; not written");
        ::close(fd);
        return false;
    }
    bool ok = true;
    for (size_t done = 0; ok && done < line.size();) {
        ssize_t n = ::write(fd, line.data() + done, line.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<size_t>(n);
    }
    ok = ::close(fd) == 0 && ok;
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
