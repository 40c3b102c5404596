#include "platform/data/json.h"

namespace sw::json {

bool Parse(std::string_view text, Json& out, std::string* error) {
    try {
        out = Json::parse(text.begin(), text.end());
        return true;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return false;
    }
}

}  // namespace sw::json
