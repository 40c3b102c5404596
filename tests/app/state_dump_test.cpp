// --dump-state: what a run ends in, as the record and the menu's screen stack hold it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../state/temp_data_dir.h"
#include "app/app_runner.h"
#include "app/app_state_dump.h"
#include "headless_autoplay.h"
#include "platform/core/engine.h"
#include "platform/data/json.h"
#include "state/save_data.h"
#include "state/screen_stack_report.h"

namespace sw::test {
namespace {

TEST(StateDumpTest, AfterAnAutoplayHoldsTheCoinsAndStarsOfTheRecord) {
    TempDataDir dir;
    AppOptions o = HeadlessAutoplay(0, 0, dir.path());
    o.dumpStateFile = dir.file("state.json");
    ASSERT_EQ(RunGame(o), 0);
    const Json dump = ReadJsonFile(o.dumpStateFile);
    SaveData saved;
    std::string text, err;
    // The record is read back through SaveData's own reader rather than as raw JSON, so the dump
    // is compared with the values the game itself would load.
    ASSERT_TRUE(files::ReadWhole(dir.file("SaveData.json"), text));
    ASSERT_TRUE(json::FromJsonOverwrite(text, saved, &err)) << err;

    EXPECT_EQ(dump["scene"], "Gameplay");
    EXPECT_EQ(dump["screens"], Json::array());
    EXPECT_EQ(dump["selectedMode"], 0);
    EXPECT_EQ(dump["currentLevelNo"], 0);
    // Without coins the next comparison could pass as 0 == 0.
    EXPECT_GT(saved.totalCoins, 0);
    EXPECT_EQ(dump["totalCoins"], saved.totalCoins);
    // An assertion, because the loop below indexes the dump's departments by the record's count.
    ASSERT_EQ(dump["departments"].size(), saved.gameMode_Data.size());
    for (size_t i = 0; i < saved.gameMode_Data.size(); ++i) {
        const Json& d = dump["departments"][i];
        const GameModeData& s = saved.gameMode_Data[i];
        EXPECT_EQ(d["name"], s.name);
        EXPECT_EQ(d["isUnlocked"], s.isUnlocked);
        EXPECT_EQ(d["levelsUnlocked"], s.levelsUnlocked);
        EXPECT_EQ(d["stars"], Json(s.stars));
    }
    // The level played earned three stars and opened the next one.
    EXPECT_EQ(dump["departments"][0]["stars"][0], 3);
    EXPECT_EQ(dump["departments"][0]["levelsUnlocked"], 2);
}

class Stack : public ScreenStackReport {
  public:
    std::vector<std::string> screens;
    std::vector<std::string> OpenScreenNames() const override { return screens; }
};

TEST(StateDumpTest, ListsTheScreensOfTheInstalledStack) {
    Engine engine;
    EXPECT_EQ(StateDump(engine)["screens"], Json::array());
    // This engine has no objects added to it, so there is no record to show: the dump says null,
    // which a reader can tell from a balance of 0.
    EXPECT_TRUE(StateDump(engine)["totalCoins"].is_null());
    Stack old, current;
    current.screens = {"MainMenu", "ModeSelection"};
    // The second Install replaces the first with no Remove between them, as when a new scene sets
    // up before the old one is torn down. Since old lists no screens, the two names expected below
    // can only come from current.
    ScreenStackReport::Install(&old);
    ScreenStackReport::Install(&current);
    // The stack of the scene that went away leaves its successor in place.
    ScreenStackReport::Remove(&old);
    EXPECT_EQ(StateDump(engine)["screens"], Json(current.screens));
    // Both stacks are locals of this test, so the installed pointer has to be withdrawn before
    // they go out of scope.
    ScreenStackReport::Remove(&current);
    EXPECT_EQ(StateDump(engine)["screens"], Json::array());
}

}  // namespace
}  // namespace sw::test
