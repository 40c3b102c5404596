#include "platform/core/log.h"

#include <cstdio>
#include <string>
#include <utility>

namespace sw::log {

namespace {

struct State {
    Level minLevel = Level::Info;
    std::function<void(Level, std::string_view)> sink;
};

// Function-local so logging from other static initialisers is safe.
State& S() {
    static State s;
    return s;
}

char Tag(Level level) {
    switch (level) {
        case Level::Debug:
            return 'D';
        case Level::Info:
            return 'I';
        case Level::Warn:
            return 'W';
        case Level::Error:
            return 'E';
    }
    return '?';
}

}  // namespace

void Write(Level level, std::string_view msg) {
    State& s = S();
    if (level < s.minLevel) return;
    if (s.sink) {
        s.sink(level, msg);
        return;
    }
    // One fwrite per line so lines from the game and from libraries do not interleave mid-line.
    std::string line = "[";
    line += Tag(level);
    line += "] ";
    line += msg;
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void Debug(std::string_view msg) {
    Write(Level::Debug, msg);
}
void Info(std::string_view msg) {
    Write(Level::Info, msg);
}
void Warn(std::string_view msg) {
    Write(Level::Warn, msg);
}
void Error(std::string_view msg) {
    Write(Level::Error, msg);
}

void SetMinLevel(Level level) {
    S().minLevel = level;
}
Level MinLevel() {
    return S().minLevel;
}

void SetSink(std::function<void(Level, std::string_view)> sink) {
    S().sink = std::move(sink);
}

}  // namespace sw::log
