// A level asset with numbers no level has (tests/fixtures/hostile_assets): 1e308, -1e300,
// 1e30 and whole numbers past an int are rejected at load with their path, the fields keep
// their defaults, and the level checker reports the same.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/app_checks.h"
#include "platform/core/engine.h"
#include "platform/data/assets.h"
#include "platform/data/resources.h"
#include "platform/draw/render.h"
#include "procedure/level_manager.h"

namespace sw::test {
namespace {

class LevelNumbersTest : public ::testing::Test {
  protected:
    void SetUp() override { Resources::SetRoot(std::string(SW_TEST_FIXTURES) + "/hostile_assets"); }
    void TearDown() override { Resources::SetRoot(SW_SOURCE_ASSETS); }
    Engine engine;
};

const char* const kRejected[] = {
    "/position/0",
    "/scale/0",
    "/components/0/fields/timeToComplete",
    "/components/0/fields/coinsReward",
    "/components/0/fields/performanceReward",
    "/children/0/rotation/2",
    "/children/0/components/0/fields/pixelsPerUnit",
    "/children/0/components/0/fields/sortingOrder",
};

bool Names(const std::vector<AssetIssue>& issues, const std::string& path) {
    for (const AssetIssue& i : issues)
        if (i.path == path && i.problem.find("out of range") != std::string::npos) return true;
    return false;
}

TEST_F(LevelNumbersTest, AbsurdNumbersAreRejectedAtLoadAndTheFieldsKeepTheirDefaults) {
    auto j = Resources::LoadJson("level_absurd_numbers");
    ASSERT_TRUE(j);
    std::vector<AssetIssue> issues;
    Object* level = AssetLoader::Build(*j, nullptr, "level_absurd_numbers.json", issues);
    ASSERT_NE(level, nullptr);
    for (const char* path : kRejected) EXPECT_TRUE(Names(issues, path)) << path;
    EXPECT_EQ(issues.size(), std::size(kRejected));

    auto* lm = level->getComponent<Level_Manager>();
    ASSERT_NE(lm, nullptr);
    EXPECT_EQ(lm->timeToComplete, 0);
    EXPECT_EQ(lm->coinsReward, 0);
    EXPECT_EQ(lm->performanceReward, 0);
    EXPECT_EQ(lm->tasksDescription, "Absurd numbers");
    EXPECT_EQ(level->localPosition.x, 0);
    EXPECT_EQ(level->localScale.x, 1);
    Object* picture = level->find("Picture");
    ASSERT_NE(picture, nullptr);
    auto* r = picture->getComponent<SpriteRenderer>();
    EXPECT_EQ(r->sortingOrder, 0);
    EXPECT_TRUE(std::isfinite(r->pixelsPerUnit));
    EXPECT_EQ(picture->localEulerAngles.z, 0);
    // The sane part of the level is kept and placed.
    Object* sane = level->find("Sane");
    ASSERT_NE(sane, nullptr);
    EXPECT_EQ(sane->localPosition.y, 2);
    engine.stepFrames(3);

    std::vector<AssetIssue> checked;
    CheckAssetFile("level_absurd_numbers.json", checked);
    for (const char* path : kRejected) EXPECT_TRUE(Names(checked, path)) << path;
}

}  // namespace
}  // namespace sw::test
