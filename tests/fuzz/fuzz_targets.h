// Entry points shared by the libFuzzer executables and by the regression test that replays
// every kept input in the normal suite. Each returns 0; a crash or sanitizer report is the
// failure.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace sw::fuzz {

using Target = int (*)(const uint8_t* data, size_t size);

int Assets(const uint8_t* data, size_t size);  // object trees with components and references
int Prefs(const uint8_t* data, size_t size);   // the preference store's file
int Script(const uint8_t* data, size_t size);  // the scripted input file
int Record(const uint8_t* data, size_t size);
int Achievements(
    const uint8_t* data,
    size_t size);  // the achievement file  // JSON overlaid onto the player record, and its load

struct Named {
    const char* name;
    Target target;
};
const std::vector<Named>& All();

}  // namespace sw::fuzz
