// The authored game data (assets/Data/GameData.json): departments with their definitions and
// fresh progress, avatars, doctors, the save-format marker and the play-time reward. The
// fresh player record and the sizes every saved list must have come from here.
#pragma once

#include <string>
#include <vector>

#include "platform/core/fields.h"
#include "state/modes_data.h"
#include "state/save_data.h"

namespace sw {

struct DepartmentData {
    std::string name;
    int levelsUnlocked = 1;  // fresh progress: levels playable from the start
    int bonusReward = 0;     // coins of the three-star bonus
    Modes_Data definition;

    static void Describe(RecordBuilder<DepartmentData>& r) {
        r.field<&DepartmentData::name>("name");
        r.field<&DepartmentData::levelsUnlocked>("levelsUnlocked");
        r.field<&DepartmentData::bonusReward>("bonusReward");
        r.field<&DepartmentData::definition>("definition");
    }
};

struct GameData {
    static constexpr const char* kAssetPath = "Data/GameData.json";
    static constexpr int kMaxLevelsPerDepartment = 9;

    int AppBundleIDForSaveData = 0;
    float totalTimeForGift = 0;  // seconds since launch
    bool isTimerStart = false;
    std::vector<DepartmentData> departments;  // in GameModes order
    std::vector<Avatars_Buy> avatars;         // fresh avatar states and prices
    std::vector<bool> doctorsUnlocked;        // fresh doctor states

    static void Describe(RecordBuilder<GameData>& r) {
        r.field<&GameData::AppBundleIDForSaveData>("AppBundleIDForSaveData");
        r.field<&GameData::totalTimeForGift>("totalTimeForGift");
        r.field<&GameData::isTimerStart>("isTimerStart");
        r.field<&GameData::departments>("departments");
        r.field<&GameData::avatars>("avatars");
        r.field<&GameData::doctorsUnlocked>("doctorsUnlocked");
    }

    // Reads and checks the data; each problem is "json/path: what is wrong". Returns false
    // (and leaves `out` alone) when there is any.
    static bool FromJson(const Json& j, GameData& out, std::vector<LoadIssue>& problems);
    // The asset, read once per run; problems are logged and give empty data.
    static const GameData& Shared();

    std::vector<Modes_Data> modes() const;
    SaveData FreshRecord() const;
    // Lengthens every list of the record that is shorter than this data says (departments,
    // stars, once-event markers, avatars, doctors) with fresh entries; never shortens.
    void PadRecord(SaveData& record) const;
};

}  // namespace sw
