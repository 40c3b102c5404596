// The player record as saved in "SaveData.json". Keys are the field names, in this order;
// old files missing a key keep the fresh value, unknown keys are ignored.
#pragma once

#include <string>
#include <vector>

#include "platform/core/fields.h"

namespace sw {

// One department's progress.
struct GameModeData {
    std::string name;
    bool isUnlocked = false;
    int levelsUnlocked = 0;  // level i (from 0) is playable while i < levelsUnlocked
    int videosWatched = 0;
    // Its length is also the upper limit for levelsUnlocked when ranges are clamped, so the list
    // has to be padded to the department's levels before that.
    std::vector<int> stars;  // best 0 to 3 per level
    int bonusReward = 0;

    static void Describe(RecordBuilder<GameModeData>& r) {
        r.field<&GameModeData::name>("name");
        r.field<&GameModeData::isUnlocked>("isUnlocked");
        r.field<&GameModeData::levelsUnlocked>("levelsUnlocked");
        r.field<&GameModeData::videosWatched>("videosWatched");
        r.field<&GameModeData::stars>("stars");
        r.field<&GameModeData::bonusReward>("bonusReward");
    }
};

struct Avatars_Buy {
    bool Is_Avatar_unlocked = false;
    bool Is_RewardedVideo = false;
    // Clamped to zero or more on load, since a negative price would add coins when subtracted.
    int Avatar_unlock_price = 0;
    bool Is_Frame_Unlock = false;

    static void Describe(RecordBuilder<Avatars_Buy>& r) {
        r.field<&Avatars_Buy::Is_Avatar_unlocked>("Is_Avatar_unlocked");
        r.field<&Avatars_Buy::Is_RewardedVideo>("Is_RewardedVideo");
        r.field<&Avatars_Buy::Avatar_unlock_price>("Avatar_unlock_price");
        r.field<&Avatars_Buy::Is_Frame_Unlock>("Is_Frame_Unlock");
    }
};

// Once-only analytics markers of one level.
struct Mode {
    bool Start = false;
    bool Complt = false;

    static void Describe(RecordBuilder<Mode>& r) {
        r.field<&Mode::Start>("Start");
        r.field<&Mode::Complt>("Complt");
    }
};

// One entry of SaveData::OnceEvent, with the markers held by position in Lvl.
struct CheckEvent {
    std::vector<Mode> Lvl;

    static void Describe(RecordBuilder<CheckEvent>& r) { r.field<&CheckEvent::Lvl>("Lvl"); }
};

// The initial values are both the fresh record and what an old file gets for a key it lacks, so
// changing one also changes how existing saves load.
struct SaveData {
    std::vector<GameModeData> gameMode_Data;
    std::vector<Avatars_Buy> avatars_functionality;
    int LevelsPlayedfor_FramesUnlock = 0;
    int CurrentSliderFrame = 0;
    float CurrentSliderValue = 0;
    // Kept within the indexes of gameMode_Data on load, or 0 when that list is empty.
    int ModePlayedForBadges = 0;
    bool IsFirstBadgeUnlocked = false;
    int SelectFrameAvatar = 0;
    int freeGiftCount = 0;
    // The balance, which spending lowers; RecordProgress therefore compares TotalEarningInGame and
    // leaves this one out.
    int totalCoins = 0;
    int TotalEarningInGame = 0;
    int DR_RewardCollected = 0;
    int TodayRewardCollectd = 0;
    std::string DR_LastClaimTime;
    bool FirstTimeOpen = false;
    bool FirstTimePlay = true;
    // std::vector<bool> packs its values as bits, so an element cannot be bound to a bool& or have
    // its address taken as a bool*.
    std::vector<bool> doctorsUnlocked;
    std::string playerName = "Dr.Player";
    // Kept within the indexes of avatars_functionality on load, or 0 when that list is empty.
    int playerAvatar = 0;
    int totalSur_FD = 0;
    int totalSur_DD = 0;
    int totalSur_BD = 0;
    int Deep_Pockets = 0;
    int Ample_Ticks = 0;
    int C_Speed = 0;
    float TotalTimeinGame = 0;
    // This and the next field start above zero, so a file without these keys loads 2 and 4, while
    // a stored 0 is within range and stays 0.
    int CalculateLevelsForPowerupsUnlock = 2;
    int StepsCountPowerupsTuitorials = 4;
    int TotalHourInGame = 0;
    int TotalMinutesInGame = 0;
    int TotalSecondsInGame = 0;
    int DailyRewardCount = 0;
    bool isfirstpowerupplay = false;
    bool issecondpowerupplay = false;
    bool ispowerupsplay = false;
    bool M_Tutorials = false;
    bool isshowRateUs = true;
    std::vector<CheckEvent> OnceEvent;
    // Starts at 1, which is also the lowest value the range check lets through.
    int CrntEvnt = 1;

    static void Describe(RecordBuilder<SaveData>& r);
};

}  // namespace sw
