/*
 * Reads the kernel's estimate of available memory. AvailableMemoryKb picks the file, loads it
 * whole and hands the text to ParseMemAvailableKb, which can be used alone on any text.
 */
#include "platform/os/memory.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/services/steering.h"

namespace sw::os {

std::optional<long long> ParseMemAvailableKb(std::string_view meminfo) {
    std::istringstream in{std::string(meminfo)};
    std::string line;
    while (std::getline(in, line)) {
        std::string squeezed;
        for (char c : line)
            if (!std::isspace(static_cast<unsigned char>(c)))
                squeezed += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Blanks and case are gone by now: "MemAvailable:  2048 kB" has become
        // "memavailable:2048kb", which yields 2048.
        if (squeezed.find("memavailable") == std::string::npos) continue;
        const size_t digits = squeezed.find_first_of("0123456789");
        if (digits == std::string::npos) return std::nullopt;
        long long kb = 0;
        for (size_t i = digits;
             i < squeezed.size() && std::isdigit(static_cast<unsigned char>(squeezed[i])); ++i) {
            // Tested before the multiplication, so kb stays near 10^13 at most, well inside a long
            // long.
            if (kb > 1'000'000'000'000LL) break;  // beyond any machine: stop before overflow
            kb = kb * 10 + (squeezed[i] - '0');
        }
        return kb;
    }
    return std::nullopt;
}

std::optional<long long> AvailableMemoryKb() {
    const Json& os = services::Steering("os");
    std::string path = "/proc/meminfo";
    // A value that is not a string leaves the default path in place.
    if (auto it = os.find("meminfo"); it != os.end() && it->is_string())
        path = it->get<std::string>();
    std::ifstream file(path);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return ParseMemAvailableKb(text.str());
}

}  // namespace sw::os
