// The completion rules on a record made from the shipped game data: stars from the time left,
// best stars kept, the next level opened (not past a department's last one), coin credits with
// the bonus cap, Deep Pockets and bonus levels, and what applying the result writes.
#include "state/level_result.h"

#include <gtest/gtest.h>

#include <string>

#include "state/game_data.h"
#include "state/game_modes.h"

namespace sw {
namespace {

constexpr int kLevelCoins = 50;
// Three stars pay 99 rather than 100, because the share for one star is cut to a whole 33 before
// it is multiplied. The expectations below therefore use stars * 33.
constexpr int kLevelPerformance = 100;  // 33 a star

// One completion: what goes in, the record as it stood before, and what must come out. The
// defaults replay nothing. They describe level 0 of department 0 with only that level open, so a
// plain case is expected to open the next one.
struct Case {
    const char* name;
    float timeLeft;
    int department = 0;
    int level = 0;
    int totalLevels = 9;
    int levelsUnlocked = 1;  // before
    int bestBefore = 0;
    int departmentBonus = 100;
    bool deepPockets = false;
    bool bonusLevel = false;
    // Expected.
    int stars = 0;
    int bestStars = 0;
    bool unlocks = false;
    int bonusCredited = 0;  // of the level's own credit
};

// Fills in the expectations of a first completion: best stars equal to the stars earned, the next
// level opened, and the full default bonus of 100 credited only at three stars. A case that
// changes the record or the bonus must correct these fields itself.
Case Make(const char* name, float t, int stars) {
    Case c;
    c.name = name;
    c.timeLeft = t;
    c.stars = c.bestStars = stars;
    c.unlocks = true;
    c.bonusCredited = stars == 3 ? 100 : 0;
    return c;
}

// Takes the case by value and returns the edited copy, so an entry can be adjusted inside the
// table's initializer. The edit is a plain function pointer, so the lambdas passed here cannot
// capture anything.
Case With(Case c, void (*edit)(Case&)) {
    edit(c);
    return c;
}

const Case kCases[] = {
    Make("ThreeStarsFromTwentyFive", 25.0f, 3),
    Make("TwoStarsJustBelowTwentyFive", 24.99f, 2),
    Make("TwoStarsFromTen", 10.0f, 2),
    Make("OneStarJustBelowTen", 9.99f, 1),
    Make("OneStarWithHalfASecond", 0.5f, 1),
    Make("ThreeStarsWithAMinute", 60.0f, 3),
    With(Make("ReplayKeepsTheBestAndOpensNothing", 5.0f, 1),
         [](Case& c) {
             // Level 0 is replayed with three levels already open, so the next level has nothing
             // to gain. The run earns one star, but the stored three must survive.
             c.levelsUnlocked = 3;
             c.bestBefore = 3;
             c.bestStars = 3;
             c.unlocks = false;
         }),
    With(Make("BetterReplayRaisesTheBest", 30.0f, 3),
         [](Case& c) {
             // Here the new three stars beat the stored two, so Make's bestStars stands. Only the
             // unlock has to be switched off, as level 1 is open already.
             c.levelsUnlocked = 3;
             c.bestBefore = 2;
             c.unlocks = false;
         }),
    With(Make("LastLevelOfADepartmentOpensNoLevel", 30.0f, 3),
         [](Case& c) {
             // Levels count from zero, so 8 is the last of 9. Opening another would take
             // levelsUnlocked to 10, past the department's end.
             c.level = 8;
             c.levelsUnlocked = 9;
             c.unlocks = false;
         }),
    With(Make("ShortDepartmentsLastLevel", 30.0f, 3),
         [](Case& c) {
             // The end of a department comes from totalLevels and not from a fixed nine: with
             // three levels, index 2 is the last.
             c.department = 2;
             c.level = 2;
             c.totalLevels = 3;
             c.levelsUnlocked = 3;
             c.unlocks = false;
         }),
    With(Make("BonusAboveTheCapCountsAsAHundred", 40.0f, 3),
         [](Case& c) { c.departmentBonus = 150; }),
    With(Make("DeepPocketsDoublesTheBonus", 40.0f, 3),
         [](Case& c) {
             // 40 doubled is 80, still under the cap of 100, so the doubling shows in full.
             c.departmentBonus = 40;
             c.deepPockets = true;
             c.bonusCredited = 80;
         }),
    With(Make("DeepPocketsStillCapped", 40.0f, 3),
         [](Case& c) {
             // 60 doubled would be 120. The cap applies after the doubling, which leaves 100.
             c.departmentBonus = 60;
             c.deepPockets = true;
             c.bonusCredited = 100;
         }),
    With(Make("DeepPocketsWithoutThreeStarsAddsNothing", 20.0f, 2),
         [](Case& c) {
             // Two stars earn no department bonus, so there is nothing to double and Make's
             // bonusCredited of 0 stays.
             c.departmentBonus = 60;
             c.deepPockets = true;
         }),
    With(Make("BonusLevelOpensNothing", 40.0f, 3),
         [](Case& c) {
             // Level 0 with one level open would normally open level 1; the bonusLevel flag alone
             // prevents it. The expected bonusCredited is for the last credit, since a bonus level
             // produces two.
             c.department = 1;
             c.bonusLevel = true;
             c.unlocks = false;
         }),
};

class LevelResultTest : public ::testing::TestWithParam<Case> {
  protected:
    // Starts from the shipped fresh record and overwrites only what the case controls. The two
    // coin totals start at different nonzero values, 20 and 70, so a result that overwrites a
    // total, or mixes the two up, does not pass for one that adds to it.
    static SaveData Record(const Case& c) {
        SaveData s = GameData::Shared().FreshRecord();
        GameModeData& D = s.gameMode_Data.at(static_cast<size_t>(c.department));
        D.levelsUnlocked = c.levelsUnlocked;
        D.bonusReward = c.departmentBonus;
        D.stars.at(static_cast<size_t>(c.level)) = c.bestBefore;
        s.totalCoins = 20;
        s.TotalEarningInGame = 70;
        return s;
    }
    static LevelCompletion Input(const Case& c) {
        LevelCompletion in;
        in.timeLeft = c.timeLeft;
        in.department = c.department;
        in.level = c.level;
        in.totalLevels = c.totalLevels;
        in.levelCoins = kLevelCoins;
        in.levelPerformance = kLevelPerformance;
        in.bonusLevel = c.bonusLevel;
        in.deepPockets = c.deepPockets;
        return in;
    }
};

TEST_P(LevelResultTest, RatesAndRecordsTheCompletion) {
    const Case& c = GetParam();
    SaveData record = Record(c);
    // A full copy taken before rating. It proves that rating leaves the record alone, and it is
    // the base for every difference checked after applying.
    const SaveData before = record;
    const LevelResult r = RateLevelCompletion(Input(c), record);

    EXPECT_EQ(r.stars, c.stars);
    EXPECT_EQ(r.bestStars, c.bestStars);
    EXPECT_EQ(r.unlocksNextLevel, c.unlocks);
    EXPECT_EQ(r.lastLevel, c.level == c.totalLevels - 1);
    // This is the department's raw bonus, neither capped nor doubled. With a bonus of 150 it stays
    // 150 while the credit below carries 100, and the bonus video later pays from this raw figure.
    EXPECT_EQ(r.bonusReward, c.stars == 3 ? c.departmentBonus : 0);
    EXPECT_EQ(r.performanceReward, c.stars * 33);
    // A bonus level is paid twice: its own 500 (capped) first, then as any level.
    ASSERT_EQ(r.credits.size(), c.bonusLevel ? 2u : 1u);
    if (c.bonusLevel) {
        EXPECT_EQ(r.credits.front().bonus, 100);
    }
    // The level's own credit comes last, after the extra one of a bonus level, so back() finds it
    // in both situations.
    const CoinCredit& own = r.credits.back();
    EXPECT_EQ(own.level, kLevelCoins);
    EXPECT_EQ(own.performance, c.stars * 33);
    EXPECT_EQ(own.bonus, c.bonusCredited);
    // With three stars and the default bonus this is 50 + 99 + 100 = 249.
    EXPECT_EQ(own.amount, kLevelCoins + c.stars * 33 + c.bonusCredited);
    int sum = 0;
    for (const CoinCredit& k : r.credits) sum += k.amount;
    EXPECT_EQ(r.coins, sum);

    // Rating alone changes nothing.
    EXPECT_EQ(record.totalCoins, before.totalCoins);
    EXPECT_EQ(record.gameMode_Data[static_cast<size_t>(c.department)].stars,
              before.gameMode_Data[static_cast<size_t>(c.department)].stars);

    ApplyLevelResult(r, record);
    const GameModeData& D = record.gameMode_Data[static_cast<size_t>(c.department)];
    EXPECT_EQ(D.stars[static_cast<size_t>(c.level)], c.bestStars);
    // The unlock count and the power-up counter below must move together, by one or not at all, so
    // a replay cannot push either forward.
    EXPECT_EQ(D.levelsUnlocked, c.levelsUnlocked + (c.unlocks ? 1 : 0));
    EXPECT_EQ(record.CalculateLevelsForPowerupsUnlock,
              before.CalculateLevelsForPowerupsUnlock + (c.unlocks ? 1 : 0));
    EXPECT_EQ(record.totalCoins, before.totalCoins + sum);
    EXPECT_EQ(record.TotalEarningInGame, before.TotalEarningInGame + sum);
    EXPECT_EQ(record.CurrentSliderValue, before.CurrentSliderValue + 1);
    // The first badge needs the last level of department 0. Finishing the last level of department
    // 2 leaves it locked but still records 2 as the mode played.
    EXPECT_EQ(record.IsFirstBadgeUnlocked, c.department == 0 && r.lastLevel);
    EXPECT_EQ(record.ModePlayedForBadges, r.lastLevel ? c.department : 0);

    // The bonus video pays the department's bonus once more, past the cap.
    ApplyBonusVideo(r.bonusReward, record);
    // For the 150 bonus case the credits add 249 and the video another 150, so totalCoins goes
    // from 20 to 419. Below three stars the video pays 0.
    const int video = c.stars == 3 ? c.departmentBonus : 0;
    EXPECT_EQ(record.totalCoins, before.totalCoins + sum + video);
    EXPECT_EQ(record.TotalEarningInGame, before.TotalEarningInGame + sum + video);
}

INSTANTIATE_TEST_SUITE_P(Completions, LevelResultTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) {
                             // GoogleTest accepts only unique names made of letters, digits and
                             // underscores here, which is why the case names are written without
                             // spaces.
                             return std::string(i.param.name);
                         });

TEST(LevelResultCounts, EachSurgeryDepartmentCountsItsOwn) {
    struct Row {
        GameModes d;
        int fd, dd, bd;
    };
    // The last three departments are listed to show that their completions move none of the three
    // counters.
    const Row rows[] = {{GameModes::FOOT, 1, 0, 0},   {GameModes::DERMOTOLOGY, 0, 1, 0},
                        {GameModes::BRAIN, 0, 0, 1},  {GameModes::KNEE, 0, 0, 0},
                        {GameModes::CANCER, 0, 0, 0}, {GameModes::Emergency, 0, 0, 0}};
    for (const Row& row : rows) {
        SaveData record = GameData::Shared().FreshRecord();
        LevelCompletion in;
        in.timeLeft = 30;
        in.department = static_cast<int>(row.d);
        in.totalLevels = 9;
        ApplyLevelResult(RateLevelCompletion(in, record), record);
        SCOPED_TRACE(GameModesName(row.d));
        EXPECT_EQ(record.totalSur_FD, row.fd);
        EXPECT_EQ(record.totalSur_DD, row.dd);
        EXPECT_EQ(record.totalSur_BD, row.bd);
    }
}

// Rating reads the markers and applying writes them, so the order of the two calls decides what is
// seen. The steps run on one record and build on each other.
TEST(LevelResultMarkers, OnceOnlyMarkersReadBeforeAndSetByTheFirstCompletion) {
    SaveData record = GameData::Shared().FreshRecord();
    LevelCompletion in;
    in.timeLeft = 30;
    in.department = 1;
    in.level = 2;
    in.totalLevels = 9;
    // ApplyLevelResult receives only the result and the record, so test mode has to act through
    // what the rating returns.
    in.testMode = true;
    LevelResult r = RateLevelCompletion(in, record);
    ApplyLevelResult(r, record);
    EXPECT_FALSE(r.firstCompletionOfLevel);
    EXPECT_FALSE(record.OnceEvent[1].Lvl[2].Complt) << "test mode leaves the markers alone";

    in.testMode = false;
    r = RateLevelCompletion(in, record);
    EXPECT_TRUE(r.firstLevelNeverCompleted);
    EXPECT_TRUE(r.firstCompletionOfLevel);
    ApplyLevelResult(r, record);
    EXPECT_TRUE(record.OnceEvent[1].Lvl[2].Complt);
    EXPECT_FALSE(record.OnceEvent[0].Lvl[0].Complt);

    r = RateLevelCompletion(in, record);
    EXPECT_FALSE(r.firstCompletionOfLevel);
    // This flag follows level 0 of department 0, not the level just played. Completing level 2 of
    // department 1 leaves it true, and only the completion below clears it.
    EXPECT_TRUE(r.firstLevelNeverCompleted);
    in.department = 0;
    in.level = 0;
    ApplyLevelResult(RateLevelCompletion(in, record), record);
    EXPECT_FALSE(RateLevelCompletion(in, record).firstLevelNeverCompleted);
}

TEST(LevelResultShortRecords, MissingEntriesAreGrownOrLeftAlone) {
    SaveData record = GameData::Shared().FreshRecord();
    // One star entry is left while level 4 is completed, so applying must grow the list to five
    // entries before it can store the result. Twelve seconds left is worth two stars.
    record.gameMode_Data[0].stars.resize(1);
    record.gameMode_Data[0].levelsUnlocked = 5;
    LevelCompletion in;
    in.timeLeft = 12;
    in.level = 4;
    in.totalLevels = 9;
    ApplyLevelResult(RateLevelCompletion(in, record), record);
    ASSERT_EQ(record.gameMode_Data[0].stars.size(), 5u);
    EXPECT_EQ(record.gameMode_Data[0].stars[4], 2);

    // A department the record does not hold: rated, paid, nothing else touched.
    SaveData empty;
    // An empty record has no department 3 to read or write. The bonus is 0 for lack of a
    // department to take it from, yet the coins are still paid.
    in.department = 3;
    const LevelResult r = RateLevelCompletion(in, empty);
    EXPECT_FALSE(r.hasDepartment);
    EXPECT_EQ(r.bonusReward, 0);
    ApplyLevelResult(r, empty);
    EXPECT_EQ(empty.totalCoins, r.coins);
    EXPECT_TRUE(empty.gameMode_Data.empty());
}

}  // namespace
}  // namespace sw
