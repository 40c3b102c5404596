// Drawing never changes what happens: a scripted headless run gives the same event log with
// and without saving frames, and the saved frames have the documented size.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <string>

#include "../state/temp_data_dir.h"
#include "app/app_runner.h"
#include "platform/data/files.h"

namespace sw::test {
namespace {

std::string EventLogOf(const std::string& script, bool capture, int& frames) {
    TempDataDir dir;
    AppOptions o;
    o.headless = true;
    o.mode = 0;
    o.level = 0;
    o.inputFile = std::string(SW_TEST_FIXTURES) + "/" + script;
    o.dataDir = files::DataPath("");
    const std::string shots = files::DataPath("frames");
    if (capture) {
        o.captureDir = shots;
        o.captureEvery = 600;
    }
    EXPECT_EQ(RunGame(o), 0);
    std::string log;
    EXPECT_TRUE(files::ReadWhole(files::DataPath("events.log"), log));
    frames = 0;
    if (capture) {
        for (const auto& e : std::filesystem::directory_iterator(shots)) {
            SDL_Surface* png = IMG_Load(e.path().c_str());
            EXPECT_TRUE(png) << e.path();
            if (!png) continue;
            EXPECT_EQ(png->w, 540);
            EXPECT_EQ(png->h, 960);
            SDL_FreeSurface(png);
            ++frames;
        }
    }
    return log;
}

TEST(CaptureRunTest, SavingFramesLeavesTheEventLogAsItIs) {
    // A whole level played by hand, and again with rubbing strokes of 1.5 reference pixels a
    // frame, which count on the run's screen only if saving frames leaves that screen alone.
    for (const char* script : {"foot_00_slow_player.txt", "foot_00_small_strokes.txt"}) {
        SCOPED_TRACE(script);
        int none = 0, saved = 0;
        const std::string plain = EventLogOf(script, false, none);
        const std::string drawn = EventLogOf(script, true, saved);
        EXPECT_NE(plain.find("\"level_complete\""), std::string::npos);
        EXPECT_EQ(plain, drawn);
        EXPECT_GT(saved, 0);
    }
}

}  // namespace
}  // namespace sw::test
