// Where a run starts: the splash with no scene named, the game's scenes by build index or
// name with the services running, the engine demo by name only and without them.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "../state/temp_data_dir.h"
#include "app/app_options.h"
#include "app/app_runner.h"
#include "platform/data/files.h"
#include "platform/data/json.h"

namespace sw::test {
namespace {

struct FirstSceneCase {
    const char* name;
    const char* scene;  // --scene, or "" for none
    int exit;           // the run's exit status
    const char* shown;  // the scene the run ended on, when it started
    bool services;      // the record's values are there
};

void PrintTo(const FirstSceneCase& c, std::ostream* os) {
    *os << c.name;
}

const FirstSceneCase kFirstScenes[] = {
    {"NoSceneNamedOpensTheSplash", "", 0, "Splash", true},
    {"SplashByIndex", "0", 0, "Splash", true},
    {"TutorialByName", "Tutorial", 0, "Tutorial", true},
    {"GameplayByIndexTwo", "2", 0, "Gameplay", true},
    {"DemoByNameHasNoGameState", "Demo", 0, "Demo", false},
    {"DemoHasNoBuildIndex", "4", 1, nullptr, false},
    {"UnknownName", "Lobby", 1, nullptr, false},
};

class FirstSceneTest : public ::testing::TestWithParam<FirstSceneCase> {};

TEST_P(FirstSceneTest, StartsWhereTheCommandLineSays) {
    const FirstSceneCase& c = GetParam();
    TempDataDir dir;
    AppOptions o;
    o.headless = true;
    o.frames = 3;
    o.scene = c.scene;
    o.dataDir = dir.path();
    o.dumpStateFile = dir.file("state.json");
    ASSERT_EQ(RunGame(o), c.exit);
    if (!c.shown) return;
    std::string text;
    ASSERT_TRUE(files::ReadWhole(o.dumpStateFile, text));
    Json dump;
    ASSERT_TRUE(json::Parse(text, dump));
    EXPECT_EQ(dump["scene"], c.shown);
    EXPECT_EQ(dump["totalCoins"].is_number(), c.services);
}

INSTANTIATE_TEST_SUITE_P(Launch, FirstSceneTest, ::testing::ValuesIn(kFirstScenes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sw::test
