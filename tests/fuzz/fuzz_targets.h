// Entry points shared by the libFuzzer executables and by the regression test that replays
// every kept input in the normal suite. Each returns 0 (libFuzzer's rule); besides not
// crashing, each checks what any input must leave true (see Require).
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
int Record(const uint8_t* data, size_t size);  // JSON overlaid onto the player record, and its load
int Achievements(const uint8_t* data, size_t size);   // the achievement file
int Wardrobe(const uint8_t* data, size_t size);       // the doctors' wardrobe file and its backup
int Notifications(const uint8_t* data, size_t size);  // the reminder schedule
int Pictures(const uint8_t* data, size_t size);       // picture files: header checks, then decoding
int Svg(const uint8_t* data, size_t size);            // our SVG reader, then its rasterizer
int Sounds(const uint8_t* data, size_t size);         // sound files: header, then decoding a WAV
int Gamedata(const uint8_t* data, size_t size);       // the game data asset and the record it makes
int Buildlist(const uint8_t* data, size_t size);      // the list of scenes

// A rule an input broke. Without a sink (the fuzzers) it stops the process so the input is
// kept; the replay test installs one to name the rule and the input.
using BrokenSink = void (*)(const char* rule);
void SetBrokenSink(BrokenSink sink);
void Require(bool holds, const char* rule);

struct Named {
    const char* name;
    Target target;
};
const std::vector<Named>& All();

}  // namespace sw::fuzz
