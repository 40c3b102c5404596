// A level run headless by the autoplayer, as `--headless --autoplay --mode M --level N` gives
// it, and the JSON files such runs write.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/app_options.h"
#include "platform/data/files.h"
#include "platform/data/json.h"

namespace sw::test {

inline AppOptions HeadlessAutoplay(int mode, int level, const std::string& dataDir) {
    AppOptions o;
    o.headless = true;
    o.autoplay = true;
    o.mode = mode;
    o.level = level;
    o.dataDir = dataDir;
    return o;
}

inline Json ReadJsonFile(const std::string& path) {
    std::string text;
    EXPECT_TRUE(files::ReadWhole(path, text)) << path;
    Json j;
    EXPECT_TRUE(json::Parse(text, j)) << path;
    return j;
}

}  // namespace sw::test
