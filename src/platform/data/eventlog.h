// The event log: one JSON object per line in "events.log" in the data directory. Every
// outside-service stand-in (analytics, ads, haptics...) appends what it was asked to do, so a
// run can be followed, and tests can read what the game sent.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/classinfo.h"

namespace sw::eventlog {

// The log's file path, empty when there is no data directory.
std::string Path();
// Appends the record as one line and flushes it. False (logged) when it cannot be written.
bool Append(const Json& record);
// Appends {"service", "call", "time" (unscaled seconds), "frame", ...fields}.
bool Record(std::string_view service, std::string_view call, const Json& fields);

// One field of a record, written as it is, without making a JSON value first.
struct Field {
    enum class Kind : uint8_t { Integer, Number, Boolean, Text, Integers, Longs };
    Field(const char* k, int v) : key(k), kind(Kind::Integer), integer(v) {}
    Field(const char* k, int64_t v) : key(k), kind(Kind::Integer), integer(v) {}
    Field(const char* k, double v) : key(k), kind(Kind::Number), number(v) {}
    Field(const char* k, bool v) : key(k), kind(Kind::Boolean), boolean(v) {}
    Field(const char* k, std::string_view v) : key(k), kind(Kind::Text), text(v) {}
    Field(const char* k, const char* v) : key(k), kind(Kind::Text), text(v) {}
    Field(const char* k, const std::string& v) : key(k), kind(Kind::Text), text(v) {}
    Field(const char* k, const std::vector<int>& v)
        : key(k), kind(Kind::Integers), ints(v.data()), count(v.size()) {}
    Field(const char* k, const std::vector<int64_t>& v)
        : key(k), kind(Kind::Longs), longs(v.data()), count(v.size()) {}

    const char* key;
    Kind kind;
    int64_t integer = 0;
    double number = 0;
    bool boolean = false;
    std::string_view text;
    const int* ints = nullptr;
    const int64_t* longs = nullptr;
    size_t count = 0;
};
// The same record as Record, for calls made while the game plays: the line is built in a
// buffer kept between calls, so a record costs no allocation.
bool RecordFields(std::string_view service, std::string_view call,
                  std::initializer_list<Field> fields);
// The records in order; lines that do not parse are skipped.
std::vector<Json> ReadAll();
// The records of one service (of one of its calls when `call` is given), in order.
std::vector<Json> ReadCalls(const std::string& service, const std::string& call = "");

}  // namespace sw::eventlog
