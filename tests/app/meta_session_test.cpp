// The meta-game session of tests/fixtures/meta_session.txt, run as the README gives it: coins
// earned by playing FOOT's first two levels, then on the menu a power-up and a wardrobe item
// bought and the daily reward claimed on two days. The record and the wardrobe file afterwards
// hold exactly what the session did.
#include <gtest/gtest.h>

#include <string>

#include "../state/temp_data_dir.h"
#include "app/app_runner.h"
#include "headless_autoplay.h"
#include "platform/data/files.h"
#include "platform/data/json.h"
#include "platform/time/datetime.h"

namespace sw::test {
namespace {

TEST(MetaSessionTest, LevelsEarnThenTheMenuSpendsAndClaimsOnTwoDays) {
    TempDataDir dir;
    for (int level : {0, 1}) {
        const AppOptions o = HeadlessAutoplay(0, level, dir.path());
        ASSERT_EQ(RunGame(o), 0) << level;
    }
    const Json earned = ReadJsonFile(dir.file("SaveData.json"));
    const int levelCoins = earned["totalCoins"];
    ASSERT_GT(levelCoins, 250) << "two levels pay for the session's two purchases";
    EXPECT_EQ(earned["DR_RewardCollected"], 0);

    AppOptions o;
    o.headless = true;
    o.scene = "Menu";
    o.inputFile = std::string(SW_TEST_FIXTURES) + "/meta_session.txt";
    o.dataDir = dir.path();
    o.dumpStateFile = dir.file("state.json");
    const DateTime started = DateTime::Now();
    ASSERT_EQ(RunGame(o), 0) << "every tap of the session found its button";

    const Json r = ReadJsonFile(dir.file("SaveData.json"));
    // Deep Pockets 100 and the first doctor's second hair 150 spent; days 1 and 2 pay 50 and 75.
    EXPECT_EQ(r["totalCoins"], levelCoins - 100 - 150 + 50 + 75);
    EXPECT_EQ(r["TotalEarningInGame"], earned["TotalEarningInGame"].get<int>() + 50 + 75);
    EXPECT_EQ(r["Deep_Pockets"], earned["Deep_Pockets"].get<int>() + 1);
    EXPECT_EQ(r["DR_RewardCollected"], 2);
    // The second claim came a day after the first: the next one is two days from now.
    DateTime next;
    ASSERT_TRUE(DateTime::TryParseRoundTrip(r["DR_LastClaimTime"].get<std::string>(), next));
    EXPECT_NEAR(next.TotalSecondsSince(started) / 3600, 48, 0.1);
    EXPECT_EQ(ReadJsonFile(o.dumpStateFile)["totalCoins"], r["totalCoins"]);
    EXPECT_EQ(ReadJsonFile(o.dumpStateFile)["screens"], Json::array({"MainMenuCanvas"}));

    const Json wardrobe = ReadJsonFile(dir.file("DoctorCustomization.json"));
    const Json& hair = wardrobe["Items"][0]["itemData"][0]["item"];
    EXPECT_TRUE(hair[1]["isUnlocked"].get<bool>());
    EXPECT_TRUE(hair[1]["last_Selected"].get<bool>()) << "the item bought is worn";
    EXPECT_FALSE(hair[0]["last_Selected"].get<bool>());
    EXPECT_FALSE(files::Exists(dir.file("Purchase.pending")));
}

}  // namespace
}  // namespace sw::test
