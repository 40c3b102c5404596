// The JSON serializer for plain records. A record declares its fields once, in order
// (`static void Describe(RecordBuilder<T>&)`); text is written in that order, and reading
// overlays text onto an existing record: present keys replace their field, arrays are
// replaced whole, missing keys keep their value, unknown keys are ignored. Text that does
// not parse or does not fit the record changes nothing and is reported; nothing throws.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/fields.h"

namespace sw::json {

// Deeper nesting than this is refused before parsing: the game's own files nest under 20
// levels, and copying or freeing a tree tens of thousands deep overflows the stack.
inline constexpr int kMaxDepth = 256;

// Parses without throwing; on failure `error` says where. Every file from outside the
// program (saves, preferences, assets) goes through here, for the depth limit.
bool Parse(std::string_view text, Json& out, std::string* error = nullptr);

template <class T>
Json ToTree(const T& record) {
    Json j;
    WriteContext c;
    Codec<T>::write(record, j, c);
    return j;
}

template <class T>
std::string ToJson(const T& record, bool pretty = false) {
    return ToTree(record).dump(pretty ? 4 : -1, ' ', false, Json::error_handler_t::replace);
}

template <class T>
bool OverlayTree(const Json& j, T& record, std::string* error = nullptr) {
    T copy = record;
    ReadContext c;
    if (!Codec<T>::read(j, copy, c, "") || !c.issues.empty()) {
        if (error) {
            const auto& i = c.issues.empty() ? LoadIssue{"", "not a record"} : c.issues.front();
            *error = (i.path.empty() ? "/" : i.path) + ": " + i.problem;
        }
        return false;
    }
    record = std::move(copy);
    return true;
}

template <class T>
bool FromJsonOverwrite(std::string_view text, T& record, std::string* error = nullptr) {
    Json j;
    if (!Parse(text, j, error)) return false;
    return OverlayTree(j, record, error);
}

}  // namespace sw::json
