#include "state/general_manager.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/data/eventlog.h"
#include "platform/data/files.h"
#include "platform/data/json.h"
#include "platform/data/prefs.h"
#include "platform/time/datetime.h"
#include "platform/time/time.h"
#include "state/game_data.h"
#include "state/pref_keys.h"
#include "state/purchase_journal.h"
#include "state/record_progress.h"
#include "state/save_ranges.h"
#include "state/vibration_generic.h"

namespace sw {

General_Manager* General_Manager::Instance = nullptr;

void General_Manager::Describe(ClassBuilder<General_Manager>& c) {
    c.base<Behaviour>();
    c.op<&General_Manager::EndPulse>("EndPulse");
}

void General_Manager::Awake() {
    Instance = this;
    if (object()->parent())
        log::Warn("General_Manager: not a root object, so it will not survive scene loads");
    else
        object()->dontDestroyOnLoad();
    const GameData& data = GameData::Shared();
    SaveData = data.FreshRecord();
    temp = data.FreshRecord();
    AppBundleIDForSaveData = data.AppBundleIDForSaveData;
    VibrationGeneric::Prepare(kPulseMs);
    totalTimeForGift = data.totalTimeForGift;
    isTimerStart = data.isTimerStart && totalTimeForGift > 0;
}

void General_Manager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void General_Manager::Start() {
    // A purchase a kill cut short is finished only onto a record that was read and may be
    // written.
    if (ReadAtLaunch()) PurchaseJournal::Finish(SaveData, [this] { return SaveDataToJson(); });
}

bool General_Manager::ReadAtLaunch() {
    path = files::DataPath("SaveData.json");
    path_New = files::DataPath("SaveData_New.json");
    if (path.empty()) {
        log::Error("General_Manager: no data directory; progress will not be saved");
        return false;
    }
    auto storeMarker = [this] {
        Prefs::SetInt(pref_keys::AppVersion, AppBundleIDForSaveData);
        Prefs::Save();
    };
    if (!files::Exists(path) && !files::Exists(backupPath())) {
        if (SaveDataToJson()) storeMarker();
        return true;
    }
    // Only a marker that reads and differs says an older build wrote the file. A missing or
    // damaged preference file says nothing about the save, which is loaded as it is when it
    // fits the record; migrating it would throw the player's stars away.
    const std::optional<int> marker = Prefs::FindInt(pref_keys::AppVersion);
    const bool migrate = marker && *marker != AppBundleIDForSaveData;
    if (!marker)
        log::Warn(
            "General_Manager: the save-format marker is missing or unreadable; the save "
            "file is taken as this build's");
    restoredFromBackup_ = false;
    const bool read = migrate ? Load_OD_FromJson() : LoadDataFromJson();
    GameData::Shared().PadRecord(SaveData);
    for (const std::string& change : ClampToSaneRanges(SaveData))
        log::Warn("save file value out of range, clamped: " + change);
    if (!read) {
        log::Error("General_Manager: no save file could be read; starting from a fresh record");
        // An unreadable file still in place (not moved aside) is not overwritten.
        if (files::Exists(path)) return false;
    } else if (marker && !migrate && !restoredFromBackup_ && files::Exists(path)) {
        return true;
    }
    // A migrated record, one restored from the backup, one taken as this build's without a
    // marker or a fresh one replacing a file set aside reaches the file now, and only then
    // is the marker stored: a kill in between migrates again next time instead of loading
    // the old file as if it were current.
    if (!SaveDataToJson()) return true;
    // The old build's file is kept as the migration copy; as the backup it would hold more
    // stars than the migrated record and be taken for the player's later state.
    if (migrate && read && !files::Copy(path, backupPath())) return true;
    storeMarker();
    return true;
}

bool General_Manager::Fits(const std::string& text, sw::SaveData& out, std::string& err) const {
    // Onto a fresh record, so what counts is what the file itself holds.
    out = GameData::Shared().FreshRecord();
    if (!json::FromJsonOverwrite(text, out, &err)) return false;
    GameData::Shared().PadRecord(out);
    ClampToSaneRanges(out);
    return true;
}

bool General_Manager::ReadSaveText(std::string& text) {
    std::string mainText, bakText, err;
    sw::SaveData mainRecord, bakRecord;
    bool mainOk = false;
    if (files::Exists(path)) {
        if (!files::ReadWhole(path, mainText, files::kMaxRecordBytes)) {
            log::Error("save file " + path + " cannot be read; trying the backup");
        } else if (Fits(mainText, mainRecord, err)) {
            mainOk = true;
        } else {
            log::Error("save file does not read (" + err + "); kept as " + corruptPath() +
                       ", trying the backup");
            if (!files::Rename(path, corruptPath()))
                log::Error("could not move the unreadable save file aside");
        }
    }
    const std::string bak = backupPath();
    bool bakOk = false;
    if (files::Exists(bak)) {
        err.clear();
        bakOk =
            files::ReadWhole(bak, bakText, files::kMaxRecordBytes) && Fits(bakText, bakRecord, err);
        if (!bakOk && !mainOk)
            log::Error("save backup " + bak + " does not read either" +
                       (err.empty() ? std::string() : " (" + err + ")"));
    }
    if (mainOk && bakOk) {
        const RecordProgress mainProgress = RecordProgress::Of(mainRecord);
        const RecordProgress bakProgress = RecordProgress::Of(bakRecord);
        if (mainProgress.BehindOf(bakProgress)) {
            log::Warn("save file holds less progress (" + mainProgress.Describe() +
                      ") than its backup (" + bakProgress.Describe() + "); loading the backup");
            mainOk = false;
        }
    }
    if (mainOk) {
        text = std::move(mainText);
        return true;
    }
    if (!bakOk) return false;
    log::Warn("progress restored from the save backup " + bak);
    restoredFromBackup_ = true;
    text = std::move(bakText);
    return true;
}

bool General_Manager::LoadDataFromJson() {
    std::string text;
    if (!ReadSaveText(text)) return false;
    return json::FromJsonOverwrite(text, SaveData);
}

bool General_Manager::Load_OD_FromJson() {
    std::string text;
    if (!ReadSaveText(text)) {
        log::Error("ODL_Error: no readable save file to migrate");
        return false;
    }
    // The copy is kept for reference; the migration reads the text it already holds, so a
    // failed copy does not cost the player their progress.
    if (!files::WriteAtomic(path_New, text)) log::Error("ODL_Error: migration copy not written");
    std::string err;
    if (!json::FromJsonOverwrite(text, temp, &err)) {
        log::Error("ODL_Error: " + err);
        return false;
    }
    size_t n = std::min(temp.gameMode_Data.size(), SaveData.gameMode_Data.size());
    // Copying stops at the first department this build lacks, which is the reported failure;
    // the fields after the departments are still carried over so coins and names survive.
    if (temp.gameMode_Data.size() > n)
        log::Error("ODL_Error: the old save has " + std::to_string(temp.gameMode_Data.size()) +
                   " departments, this build " + std::to_string(n) +
                   "; the rest are dropped, everything else is carried over");
    for (size_t i = 0; i < n; ++i) {
        const GameModeData& from = temp.gameMode_Data[i];
        GameModeData& to = SaveData.gameMode_Data[i];
        to.name = from.name;
        to.isUnlocked = from.isUnlocked;
        to.levelsUnlocked = from.levelsUnlocked;
        to.videosWatched = from.videosWatched;
    }
    SaveData.freeGiftCount = temp.freeGiftCount;
    SaveData.totalCoins = temp.totalCoins;
    SaveData.DR_RewardCollected = temp.DR_RewardCollected;
    SaveData.TodayRewardCollectd = temp.TodayRewardCollectd;
    SaveData.DR_LastClaimTime = temp.DR_LastClaimTime;
    SaveData.FirstTimeOpen = temp.FirstTimeOpen;
    SaveData.FirstTimePlay = temp.FirstTimePlay;
    size_t d = std::min(temp.doctorsUnlocked.size(), SaveData.doctorsUnlocked.size());
    for (size_t i = 0; i < d; ++i) SaveData.doctorsUnlocked[i] = temp.doctorsUnlocked[i];
    SaveData.playerName = temp.playerName;
    SaveData.totalSur_DD = temp.totalSur_DD;
    SaveData.Deep_Pockets = temp.Deep_Pockets;
    SaveData.Ample_Ticks = temp.Ample_Ticks;
    SaveData.C_Speed = temp.C_Speed;
    SaveData.playerAvatar = temp.playerAvatar;
    SaveData.totalSur_FD = temp.totalSur_FD;
    return true;
}

bool General_Manager::SaveDataToJson() {
    if (path.empty()) {
        // Before start-up has read the file, a save would replace the player's progress.
        log::Warn("General_Manager: save asked for before the save file was read; skipped");
        return false;
    }
    if (!SaveData.FirstTimeOpen) {
        SaveData.FirstTimeOpen = true;
        SaveData.DR_LastClaimTime = DateTime::Now().ToRoundTrip();
    }
    const std::string text = json::ToJson(SaveData, true);
    // The file being replaced becomes the backup, unless it holds less progress than the
    // backup already does: then it is a damaged or foreign file, and the backup is the
    // player's last good state (README: The save backup).
    std::string old, bak, err;
    sw::SaveData oldRecord, bakRecord;
    if (files::Exists(path) && files::ReadWhole(path, old, files::kMaxRecordBytes) &&
        Fits(old, oldRecord, err)) {
        const bool keepBackup =
            files::ReadWhole(backupPath(), bak, files::kMaxRecordBytes) &&
            Fits(bak, bakRecord, err) &&
            RecordProgress::Of(oldRecord).BehindOf(RecordProgress::Of(bakRecord));
        if (keepBackup)
            log::Warn("save backup kept: the file being replaced holds less progress (" +
                      RecordProgress::Of(oldRecord).Describe() + ") than the backup (" +
                      RecordProgress::Of(bakRecord).Describe() + ")");
        else if (!files::WriteAtomic(backupPath(), old))
            log::Warn("save backup not written");
    }
    if (!files::WriteAtomic(path, text)) return false;
    PurchaseJournal::NoteRecordSaved();
    // What reached the disk, so a run can be checked against what it saved.
    int stars = 0;
    for (const auto& m : SaveData.gameMode_Data)
        for (int s : m.stars) stars += s;
    eventlog::Record("save", "SaveDataToJson",
                     {{"totalCoins", SaveData.totalCoins},
                      {"TotalEarningInGame", SaveData.TotalEarningInGame},
                      {"stars", stars}});
    return true;
}

float General_Manager::GetPlayTime(float total) const {
    return total - Time::realtimeSinceStartup();
}

float General_Manager::GetBarValue(float total) const {
    return Time::realtimeSinceStartup() + total;
}

void General_Manager::ResetPlayTimeFiller() {
    mins = 0;
    secs = 0;
    playTime_fillerVal = 0;
}

void General_Manager::Update() {
    if (!isTimerStart) return;
    timer += Time::deltaTime();
    if (timer > 1) {
        PlayTimeTick();
        timer = 0;
    }
}

void General_Manager::PlayTimeTick() {
    const double R = Time::realtimeSinceStartup();
    const double G = totalTimeForGift;
    mins = static_cast<int>(std::floor((G - R) / 60));
    secs = static_cast<int>(std::floor(std::fmod(G - R, 60.0)));
    SaveData.TotalMinutesInGame = static_cast<int>(std::floor(R / 60));
    SaveData.TotalSecondsInGame = static_cast<int>(std::floor(std::fmod(R, 60.0)));
    if (SaveData.TotalSecondsInGame > 60) {
        SaveData.TotalMinutesInGame += 1;
        SaveData.TotalSecondsInGame = 0;
    }
    if (SaveData.TotalMinutesInGame > 60) {
        SaveData.TotalHourInGame += 1;
        SaveData.TotalMinutesInGame = 0;
    }
    playTime_fillerVal = static_cast<float>((R + 1) / G);
    SaveData.TotalTimeinGame += static_cast<float>(R + 1);
    if (mins <= 0 && secs <= 0) isTimerStart = false;
}

void General_Manager::Vibrate() {
    if (!VibrationGeneric::HapticsEnabled() || isVibrating) return;
    isVibrating = true;
    VibrationGeneric::Vibrate(kPulseMs);
    Invoke("EndPulse", 0.05f);
}

void General_Manager::EndPulse() {
    isVibrating = false;
}

void General_Manager::VibrateContinuously() {
    if (!VibrationGeneric::HapticsEnabled() || isVibrating) return;
    isVibrating = true;
    static constexpr int64_t kPattern[] = {0, 50, 100, 50, 100, 50};
    static constexpr int kAmplitudes[] = {0, 10, 0, 10, 0, 10};
    VibrationGeneric::Vibrate(kPattern, kAmplitudes, 0);
}

void General_Manager::CancelHaptics() {
    if (!isVibrating) return;
    VibrationGeneric::Cancel();
    isVibrating = false;
}

void General_Manager::StopForFocusLoss() {
    VibrationGeneric::Cancel();
    // The vibrator is stopped, so the flag must say so, or later pulses stay blocked.
    isVibrating = false;
    SaveDataToJson();
}

void General_Manager::OnApplicationFocus(bool focused) {
    if (!focused) StopForFocusLoss();
}

void General_Manager::OnApplicationQuit() {
    StopForFocusLoss();
}

SW_REGISTER(General_Manager)

}  // namespace sw
