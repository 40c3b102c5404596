/*
 * Binds each member of the player record to the key it is stored under, by handing the builder a
 * pointer to the member and a string. The defaults in the struct stand for keys a file lacks, and
 * range checks happen elsewhere, after loading. A new member needs a line here as well as in the
 * struct, or it takes no part in saving.
 */
#include "state/save_data.h"

namespace sw {

// The save file's keys, each spelled as the data binds it (README: Names bound by their spelling)
// (TodayRewardCollectd, StepsCountPowerupsTuitorials and the rest): old saves hold them so.
void SaveData::Describe(RecordBuilder<SaveData>& r) {
    // The element type has its own Describe, so a change to a department's keys belongs there and
    // not in this list.
    r.field<&SaveData::gameMode_Data>("gameMode_Data");
    r.field<&SaveData::avatars_functionality>("avatars_functionality");
    r.field<&SaveData::LevelsPlayedfor_FramesUnlock>("LevelsPlayedfor_FramesUnlock");
    r.field<&SaveData::CurrentSliderFrame>("CurrentSliderFrame");
    r.field<&SaveData::CurrentSliderValue>("CurrentSliderValue");
    r.field<&SaveData::ModePlayedForBadges>("ModePlayedForBadges");
    r.field<&SaveData::IsFirstBadgeUnlocked>("IsFirstBadgeUnlocked");
    r.field<&SaveData::SelectFrameAvatar>("SelectFrameAvatar");
    r.field<&SaveData::freeGiftCount>("freeGiftCount");
    // These two keys also appear in PendingPurchase. Finishing an interrupted purchase sets both
    // members from the journal, so they need to stay a pair of ints there and here.
    r.field<&SaveData::totalCoins>("totalCoins");
    r.field<&SaveData::TotalEarningInGame>("TotalEarningInGame");
    r.field<&SaveData::DR_RewardCollected>("DR_RewardCollected");
    r.field<&SaveData::TodayRewardCollectd>("TodayRewardCollectd");
    r.field<&SaveData::DR_LastClaimTime>("DR_LastClaimTime");
    r.field<&SaveData::FirstTimeOpen>("FirstTimeOpen");
    r.field<&SaveData::FirstTimePlay>("FirstTimePlay");
    r.field<&SaveData::doctorsUnlocked>("doctorsUnlocked");
    r.field<&SaveData::playerName>("playerName");
    r.field<&SaveData::playerAvatar>("playerAvatar");
    r.field<&SaveData::totalSur_FD>("totalSur_FD");
    r.field<&SaveData::totalSur_DD>("totalSur_DD");
    r.field<&SaveData::totalSur_BD>("totalSur_BD");
    r.field<&SaveData::Deep_Pockets>("Deep_Pockets");
    r.field<&SaveData::Ample_Ticks>("Ample_Ticks");
    r.field<&SaveData::C_Speed>("C_Speed");
    r.field<&SaveData::TotalTimeinGame>("TotalTimeinGame");
    r.field<&SaveData::CalculateLevelsForPowerupsUnlock>("CalculateLevelsForPowerupsUnlock");
    r.field<&SaveData::StepsCountPowerupsTuitorials>("StepsCountPowerupsTuitorials");
    r.field<&SaveData::TotalHourInGame>("TotalHourInGame");
    r.field<&SaveData::TotalMinutesInGame>("TotalMinutesInGame");
    r.field<&SaveData::TotalSecondsInGame>("TotalSecondsInGame");
    r.field<&SaveData::DailyRewardCount>("DailyRewardCount");
    r.field<&SaveData::isfirstpowerupplay>("isfirstpowerupplay");
    r.field<&SaveData::issecondpowerupplay>("issecondpowerupplay");
    r.field<&SaveData::ispowerupsplay>("ispowerupsplay");
    r.field<&SaveData::M_Tutorials>("M_Tutorials");
    r.field<&SaveData::isshowRateUs>("isshowRateUs");
    // This nests two levels deep: a list of CheckEvent, each holding a list Lvl of Mode, and each
    // level has its own Describe.
    r.field<&SaveData::OnceEvent>("OnceEvent");
    r.field<&SaveData::CrntEvnt>("CrntEvnt");
}

}  // namespace sw
