/*
 * Turns each event into one line of JSON text in a per-thread buffer, then appends that line to
 * the log with its own open, write and close. Record and RecordFields write a head and then their
 * fields straight into the buffer, Append serializes a finished value, and all of them end in
 * WriteLine. The file path is kept beside the buffer and rebuilt when the data directory's
 * generation changes. Reading shares none of this state: ReadAll parses the file line by line and
 * ReadCalls filters what it returns.
 */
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

namespace {

// The line under construction and the log's path, kept between records so that logging in
// play allocates nothing once the buffer has grown to the longest line.
struct Writer {
    // Must be declared before dumper, which is constructed with an adapter that refers to this
    // string and appends to it. For the same reason a Writer must stay where it was built: a
    // copy's dumper would still write into the old line.
    std::string line;
    std::string path;
    // All ones, unlike the real generation, which starts at 0 and counts up, so the first logPath
    // call builds the path.
    uint64_t pathGeneration = ~uint64_t{0};
    nlohmann::detail::serializer<Json> dumper{nlohmann::detail::output_adapter<char>(line), ' ',
                                              Json::error_handler_t::replace};

    // With fresh set, the path is rebuilt even if the generation matches. Path() goes through
    // DataDir(), which creates the directory, and that side effect is what WriteLine's retry
    // needs.
    const std::string& logPath(bool fresh) {
        if (fresh || pathGeneration != files::DataDirGeneration()) {
            path = Path();
            pathGeneration = files::DataDirGeneration();
        }
        return path;
    }
    // Compact output appended to line, non-ASCII characters kept as they are. Invalid UTF-8 is
    // replaced rather than thrown on, because of the error handler given to dumper.
    void value(const Json& v) { dumper.dump(v, false, false, 0); }
    void text(std::string_view t) {
        static const char kHex[] = "0123456789abcdef";
        line += '"';
        for (char c : t) {
            const auto u = static_cast<unsigned char>(c);
            switch (c) {
                case '"':
                    line += "\\\"";
                    break;
                case '\\':
                    line += "\\\\";
                    break;
                case '\b':
                    line += "\\b";
                    break;
                case '\f':
                    line += "\\f";
                    break;
                case '\n':
                    line += "\\n";
                    break;
                case '\r':
                    line += "\\r";
                    break;
                case '\t':
                    line += "\\t";
                    break;
                default:
                    if (u < 0x20) {
                        line += "\\u00";
                        line += kHex[u >> 4];
                        line += kHex[u & 15];
                    } else {
                        line += c;
                    }
            }
        }
        line += '"';
    }
    void key(std::string_view k) {
        // A line of length 1 is just the opening brace, so the first key gets no comma. This
        // relies on head having started the line.
        line += line.size() > 1 ? "," : "";
        text(k);
        line += ':';
    }
    // {"service", "call", "time", "frame" without the closing brace.
    void head(std::string_view service, std::string_view call) {
        line.clear();
        line += '{';
        key("service");
        text(service);
        key("call");
        text(call);
        // Without a running engine there is no clock, and the record simply lacks time and frame.
        if (Engine* e = Engine::currentOrNull()) {
            key("time");
            value(Json(e->clock().unscaledTime));
            key("frame");
            value(Json(e->clock().frameCount));
        }
    }
};

// One writer per thread, so threads never share a half-built line. Its contents last until the
// next record on the same thread.
Writer& TheWriter() {
    static thread_local Writer w;
    return w;
}

// O_NONBLOCK makes opening a FIFO that has no reader fail instead of wait. One that has a reader
// still opens, and the fstat check in WriteLine turns it away.
int OpenLog(const std::string& p) {
    return ::open(p.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                  0644);
}

// Appends the writer's line, newline included.
bool WriteLine(Writer& w) {
    const std::string* path = &w.logPath(false);
    if (path->empty()) return false;
    // Appending keeps each record a whole line; rewriting the file per event would grow
    // quadratically over a long session. Never through a link, never into a FIFO or device:
    // the log is the game's own file in its own directory.
    int fd = OpenLog(*path);
    if (fd < 0 && errno == ENOENT) {
        // The directory went away since the path was kept: make it again.
        path = &w.logPath(true);
        fd = OpenLog(*path);
    }
    const std::string& p = *path;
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
    const std::string& line = w.line;
    bool ok = true;
    // A short write continues from done, and an interrupted one is repeated. A result of zero ends
    // the loop as a failure, since trying again might never progress.
    for (size_t done = 0; ok && done < line.size();) {
        ssize_t n = ::write(fd, line.data() + done, line.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<size_t>(n);
    }
    // close comes first in the expression so that it runs even when a write has failed.
    ok = ::close(fd) == 0 && ok;
    if (!ok) log::Warn("event log: write failed for " + p);
    return ok;
}

}  // namespace

// Line breaks inside strings are escaped by the serializer, so the newline added here is the only
// one and marks the end of the record.
bool Append(const Json& record) {
    Writer& w = TheWriter();
    w.line.clear();
    w.value(record);
    w.line += '\n';
    return WriteLine(w);
}

bool Record(std::string_view service, std::string_view call, const Json& fields) {
    Writer& w = TheWriter();
    // Fields that are not an object are ignored, and the record is then the head alone.
    const bool named = fields.is_object();
    // A field named like one of the head's keys takes its place, as in one JSON object.
    if (named)
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            const std::string& k = it.key();
            // Streaming would put such a key on the line twice. Assigning into one object lets the
            // later value win: fields {"time": 5} give a single "time" of 5.
            if (k == "service" || k == "call" || k == "time" || k == "frame") {
                Json j = Json::object();
                j["service"] = service;
                j["call"] = call;
                if (Engine* e = Engine::currentOrNull()) {
                    j["time"] = e->clock().unscaledTime;
                    j["frame"] = e->clock().frameCount;
                }
                for (auto f = fields.begin(); f != fields.end(); ++f) j[f.key()] = f.value();
                return Append(j);
            }
        }
    w.head(service, call);
    if (named)
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            w.key(it.key());
            w.value(it.value());
        }
    w.line += "}\n";
    return WriteLine(w);
}

// Keys must differ from the head's, as nothing here merges duplicates the way Record does. Text
// and vector fields are views of the caller's data, which has to live until the call returns.
bool RecordFields(std::string_view service, std::string_view call,
                  std::initializer_list<Field> fields) {
    Writer& w = TheWriter();
    w.head(service, call);
    for (const Field& f : fields) {
        w.key(f.key);
        switch (f.kind) {
            case Field::Kind::Integer:
                w.value(Json(f.integer));
                break;
            case Field::Kind::Number:
                w.value(Json(f.number));
                break;
            case Field::Kind::Boolean:
                w.value(Json(f.boolean));
                break;
            case Field::Kind::Text:
                w.text(f.text);
                break;
            case Field::Kind::Integers:
            case Field::Kind::Longs:
                w.line += '[';
                for (size_t i = 0; i < f.count; ++i) {
                    if (i) w.line += ',';
                    // Kind tells which of the two pointers was set. Widening the int gives both
                    // arms one type; {1, 2} is written as [1,2] and an empty vector as [].
                    w.value(
                        Json(f.kind == Field::Kind::Integers ? int64_t{f.ints[i]} : f.longs[i]));
                }
                w.line += ']';
                break;
        }
    }
    w.line += "}\n";
    return WriteLine(w);
}

std::vector<Json> ReadAll() {
    std::vector<Json> out;
    std::string text;
    if (!files::ReadWhole(Path(), text)) return out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        Json j;
        // A line cut short by a failed write does not parse, and skipping it keeps the records
        // around it readable.
        if (!line.empty() && json::Parse(line, j)) out.push_back(std::move(j));
    }
    return out;
}

// Reads and parses the whole log on each call, then moves the matching records out.
std::vector<Json> ReadCalls(const std::string& service, const std::string& call) {
    std::vector<Json> out;
    for (Json& j : ReadAll())
        if (j.value("service", "") == service && (call.empty() || j.value("call", "") == call))
            out.push_back(std::move(j));
    return out;
}

}  // namespace sw::eventlog
