// What completing a level earns and changes in the player record: stars from the time left,
// the best stars kept, the next level opened, coin credits (level, performance, bonus with its
// cap, Deep Pockets, bonus levels), surgery counts, profile frames and badges.
//
// RateLevelCompletion only reads; ApplyLevelResult is the one place the completion writes the
// record, ApplyBonusVideo the one place its bonus video does. The screen rates, shows what came
// back and applies it; nothing else decides rewards.
#pragma once

#include <vector>

#include "state/save_data.h"

namespace sw {

struct LevelCompletion {
    float timeLeft = 0;        // seconds left on the level's clock
    int department = 0;        // GameModes value
    int level = 0;             // index within the department
    int totalLevels = 0;       // levels of the department
    int levelCoins = 0;        // the level's coinsReward
    int levelPerformance = 0;  // the level's performanceReward (for three stars)
    bool bonusLevel = false;   // a bonus level is being played
    bool deepPockets = false;  // Deep Pockets was reserved for this level
    bool testMode = false;     // the once-only markers are left alone
};

// One credit of coins, as the reward page counts it up.
struct CoinCredit {
    int level = 0;
    int performance = 0;
    int bonus = 0;  // after the cap
    int amount = 0;
};

struct LevelResult {
    static constexpr float kTwoStarsFrom = 10;
    static constexpr float kThreeStarsFrom = 25;
    static constexpr int kBonusCap = 100;
    static constexpr int kBonusLevelBonus = 500;

    int department = 0, level = 0;
    int stars = 1;           // this completion, 1 to 3
    int bestStars = 1;       // what the record keeps for the level afterwards
    bool lastLevel = false;  // the department's last level
    // The department's three-star bonus before the cap (0 below three stars); the bonus
    // video pays it once more.
    int bonusReward = 0;
    int performanceReward = 0;
    bool deepPockets = false;         // a Deep Pockets is used up
    std::vector<CoinCredit> credits;  // in the order they are paid
    int coins = 0;                    // sum of the credits
    bool unlocksNextLevel = false;
    int levelsUnlocked = 0;  // the department's count afterwards
    // Once-only markers as they stood before: the first FOOT level was never completed
    // ("claim_first_reward"), and this level was never completed (the checkpoint).
    bool firstLevelNeverCompleted = false;
    bool firstCompletionOfLevel = false;
    bool markCompleted = false;  // set the level's once-only completion marker
    bool hasDepartment = false;  // the record holds the department
};

LevelResult RateLevelCompletion(const LevelCompletion& in, const SaveData& record);
void ApplyLevelResult(const LevelResult& result, SaveData& record);
// The bonus video on the reward page: the department's bonus once more, without the cap.
void ApplyBonusVideo(int bonusReward, SaveData& record);

}  // namespace sw
