/*
 * Works out what a finished level pays and opens, then writes it into the player record. Rating
 * compares the run with the record as it stood before and puts each decision into a LevelResult.
 * Applying takes those decisions over without rating again, so it needs the same record, unchanged
 * since, and one call per completion, because its counters and coins add up. A department or level
 * index outside the record's lists skips the parts that depend on it.
 */
#include "state/level_result.h"

#include <algorithm>

#include "state/coin_sum.h"
#include "state/game_modes.h"

namespace sw {

namespace {

const GameModeData* Department(const SaveData& record, int d) {
    if (d < 0 || d >= static_cast<int>(record.gameMode_Data.size())) return nullptr;
    return &record.gameMode_Data[static_cast<size_t>(d)];
}

// OnceEvent has its own lengths, apart from gameMode_Data. A null result makes the rating report
// no first completion.
const Mode* Once(const SaveData& record, int d, int n) {
    if (d < 0 || n < 0 || d >= static_cast<int>(record.OnceEvent.size())) return nullptr;
    const auto& lvl = record.OnceEvent[static_cast<size_t>(d)].Lvl;
    return n < static_cast<int>(lvl.size()) ? &lvl[static_cast<size_t>(n)] : nullptr;
}

CoinCredit Credit(int level, int performance, int bonus) {
    CoinCredit c;
    c.level = level;
    c.performance = performance;
    // The cap applies to each credit, so the 500 of a bonus level is entered as 100.
    c.bonus = std::min(bonus, LevelResult::kBonusCap);
    c.amount = CoinSum(CoinSum(level, performance), c.bonus);
    return c;
}

}  // namespace

LevelResult RateLevelCompletion(const LevelCompletion& in, const SaveData& record) {
    LevelResult r;
    r.department = in.department;
    r.level = in.level;
    r.lastLevel = in.level == in.totalLevels - 1;
    const float t = in.timeLeft;
    // Both limits are inclusive: 9.9 seconds gives one star, 10 gives two, 25 gives three.
    r.stars = t < LevelResult::kTwoStarsFrom ? 1 : t < LevelResult::kThreeStarsFrom ? 2 : 3;

    const GameModeData* D = Department(record, in.department);
    r.hasDepartment = D != nullptr;
    if (D && r.stars == 3) r.bonusReward = D->bonusReward;
    r.bestStars = r.stars;
    if (D && in.level >= 0 && in.level < static_cast<int>(D->stars.size()))
        r.bestStars = std::max(r.stars, D->stars[static_cast<size_t>(in.level)]);

    r.levelsUnlocked = D ? D->levelsUnlocked : 0;
    // Only the newest open level opens another: with 3 unlocked, finishing index 2 makes it 4,
    // while replaying index 1 changes nothing.
    r.unlocksNextLevel =
        D && D->levelsUnlocked == in.level + 1 && in.level < in.totalLevels - 1 && !in.bonusLevel;
    if (r.unlocksNextLevel) r.levelsUnlocked += 1;

    // Integer division first: a performance share of 100 gives 33 a star.
    r.performanceReward = r.stars * (in.levelPerformance / 3);
    // A bonus level earns this credit on top of the ordinary one below, so its level and
    // performance coins are paid twice.
    if (in.bonusLevel)
        r.credits.push_back(
            Credit(in.levelCoins, r.performanceReward, LevelResult::kBonusLevelBonus));
    // Deep Pockets doubles the bonus (still capped) and is used up even when there is none.
    const int bonus = in.deepPockets ? CoinSum(r.bonusReward, r.bonusReward) : r.bonusReward;
    r.deepPockets = in.deepPockets;
    r.credits.push_back(Credit(in.levelCoins, r.performanceReward, bonus));
    for (const CoinCredit& c : r.credits) r.coins = CoinSum(r.coins, c.amount);

    // In test mode the three flags stay false, but stars, coins and unlocks are still rated.
    if (!in.testMode) {
        const Mode* first = Once(record, 0, 0);
        r.firstLevelNeverCompleted = first && !first->Complt;
        const Mode* once = Once(record, in.department, in.level);
        r.firstCompletionOfLevel = once && !once->Complt;
        r.markCompleted = r.firstCompletionOfLevel;
    }
    return r;
}

void ApplyLevelResult(const LevelResult& r, SaveData& record) {
    const int d = r.department;
    const int n = r.level;
    record.CurrentSliderValue += 1;
    // Reserved until now: it goes in the same write as the coins it doubled.
    if (r.deepPockets && record.Deep_Pockets > 0) record.Deep_Pockets -= 1;
    // Uses the value just raised; the division drops the remainder, so 19 gives frame 1 and 20
    // gives frame 2.
    record.CurrentSliderFrame = static_cast<int>(record.CurrentSliderValue) / 10;
    if (d == static_cast<int>(GameModes::FOOT) && r.lastLevel) record.IsFirstBadgeUnlocked = true;
    if (r.lastLevel && record.ModePlayedForBadges < d) record.ModePlayedForBadges = d;

    if (d >= 0 && d < static_cast<int>(record.gameMode_Data.size())) {
        GameModeData& D = record.gameMode_Data[static_cast<size_t>(d)];
        if (n >= 0) {
            // Levels skipped over get 0 stars: index 5 on a list of 3 grows it to 6.
            if (static_cast<int>(D.stars.size()) <= n)
                D.stars.resize(static_cast<size_t>(n) + 1, 0);
            // A worse replay can't lower this, as the rating already took the maximum with the
            // stored stars.
            D.stars[static_cast<size_t>(n)] = r.bestStars;
        }
        if (r.unlocksNextLevel) {
            D.levelsUnlocked = r.levelsUnlocked;
            record.CalculateLevelsForPowerupsUnlock += 1;
        }
    }
    if (r.markCompleted && d >= 0 && d < static_cast<int>(record.OnceEvent.size())) {
        auto& lvl = record.OnceEvent[static_cast<size_t>(d)].Lvl;
        if (n >= 0 && n < static_cast<int>(lvl.size())) lvl[static_cast<size_t>(n)].Complt = true;
    }
    // Replays count too; other departments have no counter here.
    switch (static_cast<GameModes>(d)) {
        case GameModes::BRAIN:
            record.totalSur_BD += 1;
            break;
        case GameModes::DERMOTOLOGY:
            record.totalSur_DD += 1;
            break;
        case GameModes::FOOT:
            record.totalSur_FD += 1;
            break;
        default:
            break;
    }
    record.totalCoins = CoinSum(record.totalCoins, r.coins);
    record.TotalEarningInGame = CoinSum(record.TotalEarningInGame, r.coins);
}

// Each call pays again and touches only the two coin totals.
void ApplyBonusVideo(int bonusReward, SaveData& record) {
    record.totalCoins = CoinSum(record.totalCoins, bonusReward);
    record.TotalEarningInGame = CoinSum(record.TotalEarningInGame, bonusReward);
}

}  // namespace sw
