#include "platform/data/json.h"

namespace sw::json {

namespace {

// The byte offset of the first bracket beyond kMaxDepth, or npos. Brackets inside strings
// do not count; text that is not JSON at all is left for the parser to report.
size_t TooDeepAt(std::string_view text) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (inString) {
            if (escaped)
                escaped = false;
            else if (ch == '\\')
                escaped = true;
            else if (ch == '"')
                inString = false;
        } else if (ch == '"') {
            inString = true;
        } else if (ch == '[' || ch == '{') {
            if (++depth > kMaxDepth) return i;
        } else if (ch == ']' || ch == '}') {
            --depth;
        }
    }
    return std::string_view::npos;
}

}  // namespace

bool Parse(std::string_view text, Json& out, std::string* error) {
    if (size_t at = TooDeepAt(text); at != std::string_view::npos) {
        if (error)
            *error = "nested deeper than " + std::to_string(kMaxDepth) + " levels at byte " +
                     std::to_string(at);
        return false;
    }
    try {
        out = Json::parse(text.begin(), text.end());
        return true;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return false;
    }
}

}  // namespace sw::json
