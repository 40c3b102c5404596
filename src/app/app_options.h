// Command-line options of the game executable.
#pragma once

#include <cstdint>
#include <string>

namespace sw {

struct AppOptions {
    bool headless = false;
    int64_t frames = -1;  // stop after this many frames
    double seconds = -1;  // or after this much game time
    std::string dataDir;
    std::string servicesFile;  // steers the outside services' stand-ins
    std::string assetsDir;
    uint64_t seed = 0;
    bool seedGiven = false;
    std::string scene;  // build index or name; none: the game's first screen
    std::string inputFile;
    std::string captureDir;        // headless: write PNG frames here
    int64_t captureEvery = 0;      // every N frames (0: only the last)
    bool captureOnStep = false;    // autoplay: also at each step reached and done
    int mode = -1;                 // start the gameplay scene on this department...
    int level = -1;                // ...and level
    bool autoplay = false;         // play that level by the pointer and print the result
    bool autoplayAll = false;      // play every department level, one result line each
    bool autoplayJourney = false;  // play the whole game from the splash through the menu
    bool unhurried = false;        // the autoplayer at an unhurried player's pace
    int64_t monkeyFrames = 0;      // headless: play this many frames of random input
    bool help = false;
    std::string dumpStateFile;  // at the end of the run: scene, screens, coins, progress
};

// False with a message on a bad command line.
bool ParseOptions(int argc, char** argv, AppOptions& out, std::string& error);
const char* UsageText();

}  // namespace sw
