// The department rules on a record made from the shipped game data: unlocking with coins (the
// price exactly, one coin short) and with videos (short of the price, at it, past it), the
// grid's tile states and stars, the department bar and the star ratio at their edges.
#include <gtest/gtest.h>

#include <ostream>

#include <vector>

#include "state/department_progress.h"
#include "state/department_unlock.h"
#include "state/game_data.h"

namespace sw {
namespace {

using O = DepartmentUnlock::Outcome;
// Department 0 is open in a fresh record, so a locked one is needed for the unlock tests.
constexpr int kDerm = 1;

// Returned by value, so each test may change its record without touching the shared game data.
SaveData Fresh() {
    return GameData::Shared().FreshRecord();
}
// A copy as well, which lets the video test set its own price. An index outside the list makes
// at() throw, so callers must pass a department that exists.
Modes_Data Mode(int d) {
    return GameData::Shared().modes().at(static_cast<size_t>(d));
}

// A negative coinsBelowPrice puts the balance above the price: -250 means 250 coins more than
// needed.
struct CoinCase {
    const char* name;
    int coinsBelowPrice;  // the balance is the price less this
    bool alreadyOpen;
    O outcome;
};

void PrintTo(const CoinCase& c, std::ostream* os) {
    *os << c.name;
}

class CoinUnlockTest : public ::testing::TestWithParam<CoinCase> {};

// The coin check decides and leaves the record alone; paying and opening are separate steps, so
// the balance and the lock must both read the same afterwards.
TEST_P(CoinUnlockTest, ComparesTheBalanceWithThePriceAndChangesNothing) {
    const CoinCase& c = GetParam();
    SaveData r = Fresh();
    const Modes_Data m = Mode(kDerm);
    // With a price of zero the cases around it would no longer tell enough coins from too few.
    ASSERT_GT(m.price_Coins, 0);
    // The balance is derived from the shipped price, so a change of price in the game data does
    // not break the table: one coin short is price - 1.
    r.totalCoins = m.price_Coins - c.coinsBelowPrice;
    r.gameMode_Data[kDerm].isUnlocked = c.alreadyOpen;
    const SaveData before = r;
    const DepartmentUnlock u = CheckCoinUnlock(r, kDerm, m);
    EXPECT_EQ(u.outcome, c.outcome);
    EXPECT_EQ(u.countsForAchievement(), c.outcome == O::Unlocked);
    EXPECT_EQ(r.totalCoins, before.totalCoins);
    EXPECT_EQ(r.gameMode_Data[kDerm].isUnlocked, c.alreadyOpen);
}

INSTANTIATE_TEST_SUITE_P(Cases, CoinUnlockTest,
                         ::testing::Values(CoinCase{"ExactlyThePrice", 0, false, O::Unlocked},
                                           CoinCase{"MoreThanThePrice", -250, false, O::Unlocked},
                                           CoinCase{"OneCoinShort", 1, false, O::NotEnoughCoins},
                                           CoinCase{"NoCoinsAtAll", 500, false, O::NotEnoughCoins},
                                           CoinCase{"AlreadyOpen", 0, true, O::AlreadyOpen}),
                         [](const auto& info) { return std::string(info.param.name); });

// Department 0 is open from the start, so after the call departments 0 and 1 are open and the
// others must still be locked.
TEST(DepartmentUnlockTest, ApplyingTheUnlockOpensOnlyThatDepartment) {
    SaveData r = Fresh();
    ApplyDepartmentUnlock(r, kDerm);
    for (int d = 0; d < static_cast<int>(r.gameMode_Data.size()); ++d)
        EXPECT_EQ(r.gameMode_Data[d].isUnlocked, d == 0 || d == kDerm) << d;
}

// Tries the index just before the list and the one just past it, in all three functions that take
// a department.
TEST(DepartmentUnlockTest, ADepartmentTheRecordLacksIsNeitherCheckedNorWritten) {
    SaveData r = Fresh();
    // More than enough coins, so that the missing department is what stops the unlock and not the
    // balance.
    r.totalCoins = 100000;
    const SaveData before = r;
    for (int d : {-1, static_cast<int>(r.gameMode_Data.size())}) {
        // The price data comes from an existing department, because Mode(d) would throw for these
        // indexes.
        EXPECT_EQ(CheckCoinUnlock(r, d, Mode(kDerm)).outcome, O::NoDepartment);
        EXPECT_EQ(ApplyUnlockVideo(r, d, Mode(kDerm)).outcome, O::NoDepartment);
        // Returns nothing, so the comparison with the earlier copy below is what shows that it
        // wrote to no department.
        ApplyDepartmentUnlock(r, d);
    }
    for (size_t d = 0; d < r.gameMode_Data.size(); ++d) {
        EXPECT_EQ(r.gameMode_Data[d].isUnlocked, before.gameMode_Data[d].isUnlocked);
        EXPECT_EQ(r.gameMode_Data[d].videosWatched, before.gameMode_Data[d].videosWatched);
    }
}

// The price is part of the case, so the table does not depend on the number of videos in the
// shipped data.
struct VideoCase {
    const char* name;
    int price;
    int watchedBefore;
    O outcome;
    int watchedAfter;
};

void PrintTo(const VideoCase& c, std::ostream* os) {
    *os << c.name;
}

class VideoUnlockTest : public ::testing::TestWithParam<VideoCase> {};

// Unlike the coin check, this call writes to the record: it adds the video and, once the new count
// reaches the price, opens the department. With a price of 3 and 2 watched the count becomes 3 and
// the department opens; with 1 watched it becomes 2 and stays locked.
TEST_P(VideoUnlockTest, CountsTheVideoAndOpensFromThePriceOn) {
    const VideoCase& c = GetParam();
    SaveData r = Fresh();
    Modes_Data m = Mode(kDerm);
    m.price_Videos = c.price;
    r.gameMode_Data[kDerm].videosWatched = c.watchedBefore;
    const DepartmentUnlock u = ApplyUnlockVideo(r, kDerm, m);
    EXPECT_EQ(u.outcome, c.outcome);
    // The count in the result already includes this video and must agree with the one stored in
    // the record.
    EXPECT_EQ(u.videosWatched, c.watchedAfter);
    EXPECT_EQ(r.gameMode_Data[kDerm].videosWatched, c.watchedAfter);
    EXPECT_EQ(r.gameMode_Data[kDerm].isUnlocked, c.outcome == O::Unlocked);
    EXPECT_EQ(u.countsForAchievement(), c.outcome == O::Unlocked);
}

INSTANTIATE_TEST_SUITE_P(Cases, VideoUnlockTest,
                         ::testing::Values(VideoCase{"FirstOfThree", 3, 0, O::VideoCounted, 1},
                                           VideoCase{"SecondOfThree", 3, 1, O::VideoCounted, 2},
                                           VideoCase{"ThirdOfThreeOpens", 3, 2, O::Unlocked, 3},
                                           // An older build's higher count, or a lowered price,
                                           // must not leave the department locked for ever.
                                           VideoCase{"PastThePriceOpens", 3, 5, O::Unlocked, 6},
                                           VideoCase{"OneVideoPrice", 1, 0, O::Unlocked, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// An open department is recognised before anything is counted, so the count stays at 1 and the
// achievement is not earned a second time.
TEST(DepartmentUnlockTest, AVideoForAnOpenDepartmentCountsNothing) {
    SaveData r = Fresh();
    r.gameMode_Data[kDerm].isUnlocked = true;
    r.gameMode_Data[kDerm].videosWatched = 1;
    const DepartmentUnlock u = ApplyUnlockVideo(r, kDerm, Mode(kDerm));
    EXPECT_EQ(u.outcome, O::AlreadyOpen);
    EXPECT_FALSE(u.countsForAchievement());
    EXPECT_EQ(r.gameMode_Data[kDerm].videosWatched, 1);
}

TEST(LevelGridTest, TilesAreLockedOpenOrNextToPlay) {
    // Five levels, three open: two complete, the third next, two locked.
    const std::vector<LevelTileState> want = {LevelTileState::Open, LevelTileState::Open,
                                              LevelTileState::NextToPlay, LevelTileState::Locked,
                                              LevelTileState::Locked};
    // The second argument is the number of open levels and the first counts from zero: with 3
    // open, index 2 is the next to play, lower ones are open and higher ones locked.
    for (int a = 0; a < 5; ++a) EXPECT_EQ(TileState(a, 3), want[static_cast<size_t>(a)]) << a;
    // With no level open there is no next one either, so even the first tile is locked.
    EXPECT_EQ(TileState(0, 0), LevelTileState::Locked);
    EXPECT_EQ(TileState(0, 1), LevelTileState::NextToPlay);
}

// The sum adds the clamped values, not the stored ones: {3, 5, -2, 1} counts as 3 + 3 + 0 + 1.
TEST(LevelGridTest, StarsAreShownWithinZeroToThreeAndSummedAsShown) {
    GameModeData d;
    d.stars = {3, 5, -2, 1};  // a hand-edited or corrupt entry
    EXPECT_EQ(ShownStars(d, 0), 3);
    EXPECT_EQ(ShownStars(d, 1), 3);
    EXPECT_EQ(ShownStars(d, 2), 0);
    EXPECT_EQ(ShownStars(d, 3), 1);
    // Levels the entry keeps no count for show none, and the sum never reads past the list.
    EXPECT_EQ(ShownStars(d, 4), 0);
    EXPECT_EQ(ShownStars(d, -1), 0);
    // Nine levels are asked for but four are stored; the other five add nothing, so the sum is 7.
    // With two levels it is 3 + 3.
    EXPECT_EQ(StarsEarned(d, 9), 7);
    EXPECT_EQ(StarsEarned(d, 2), 6);
    EXPECT_EQ(StarsEarned(d, 0), 0);
}

// The fill is the open share less an inset of 0.18, held within 0 and 1: 1 of 5 gives 0.2 - 0.18 =
// 0.02, and 1 of 9 gives about -0.07, so 0. A complete department ends at 0.82, not at 1.
struct BarCase {
    const char* name;
    int levelsUnlocked, totalLevels;
    float fill;
};

void PrintTo(const BarCase& c, std::ostream* os) {
    *os << c.name;
}

class DepartmentBarTest : public ::testing::TestWithParam<BarCase> {};

TEST_P(DepartmentBarTest, FillsByTheShareOfOpenLevelsWithinZeroToOne) {
    const BarCase& c = GetParam();
    // Compared with a tolerance because the share and the inset are floating-point values.
    EXPECT_NEAR(DepartmentBarFill(c.levelsUnlocked, c.totalLevels), c.fill, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DepartmentBarTest,
    ::testing::Values(BarCase{"OneOfFive", 1, 5, 0.02f}, BarCase{"NineOfNine", 9, 9, 0.82f},
                      BarCase{"ThreeOfNine", 3, 9, 1.0f / 3 - 0.18f},
                      // Below the inset the bar stays empty instead of turning inside out.
                      BarCase{"OneOfNine", 1, 9, 0}, BarCase{"NoneOpen", 0, 9, 0},
                      // More open levels than levels (an older record) stay within the bar.
                      BarCase{"PastTheEnd", 20, 5, 1}, BarCase{"NoLevels", 0, 0, 0},
                      BarCase{"NoLevelsButOpen", 1, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Nothing available gives 0 even where stars were earned, which avoids a division by zero, and 40
// of 27 is held at 1.
TEST(StarRatioTest, IsEarnedOverAvailableAndZeroWithNothingToEarn) {
    EXPECT_FLOAT_EQ(StarRatio(9, 27), 1.0f / 3);
    EXPECT_FLOAT_EQ(StarRatio(27, 27), 1);
    EXPECT_FLOAT_EQ(StarRatio(0, 27), 0);
    EXPECT_FLOAT_EQ(StarRatio(0, 0), 0);
    EXPECT_FLOAT_EQ(StarRatio(4, 0), 0);
    EXPECT_FLOAT_EQ(StarRatio(40, 27), 1);
}

}  // namespace
}  // namespace sw
