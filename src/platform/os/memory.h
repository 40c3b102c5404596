// Available memory as the kernel reports it in "/proc/meminfo" (its "MemAvailable" line).
// The services file's "os" section may name another file to read ("meminfo"), so a person
// can try the game's low-memory paths with a hand-made one.
#pragma once

#include <optional>
#include <string_view>

namespace sw::os {

// kB of the first "MemAvailable" line, read case- and blank-insensitively; none when the text
// has no such line or no digits on it.
std::optional<long long> ParseMemAvailableKb(std::string_view meminfo);
// None when the file cannot be read or says nothing about available memory.
std::optional<long long> AvailableMemoryKb();

}  // namespace sw::os
