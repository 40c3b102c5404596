// The one game-state object of the run: the player record and its file, the values the menu
// hands to gameplay, the play-time timer and the haptic wrappers gameplay calls.
//
// The save file is "SaveData.json" in the data directory. Every write is atomic and keeps
// the file it replaces as "SaveData.json.bak", unless that file holds less progress than the
// backup already does. A file that does not parse (or does not fit the record) is never
// overwritten by a fresh record: it is moved aside as "SaveData.json.corrupt", the backup is
// tried, and whichever reads is what the player gets; a file that reads but holds less
// progress than the backup gives way to the backup.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "state/game_modes.h"
#include "state/save_data.h"

namespace sw {

class General_Manager : public Behaviour {
    SW_COMPONENT(General_Manager)

  public:
    static void Describe(ClassBuilder<General_Manager>& c);

    static General_Manager* Instance;

    sw::SaveData SaveData;
    std::string path, path_New;
    GameModes selectedMode = GameModes::FOOT;
    int currentLevelNo = 0;
    int totalLevels = 0;
    float totalTimeForGift = 0;
    bool isTimerStart = false;
    std::vector<bool> playTimeRewardCollected = std::vector<bool>(4, false);
    int mins = 0, secs = 0;
    float playTime_fillerVal = 0;
    float timer = 0;
    int isNextPressed = 0;
    bool IsPlayedBonusLevel = false;
    int AppBundleIDForSaveData = 0;
    bool IsshowDailyReward = false;
    int FailCout = 1;  // spelled as the data binds it (README: Names bound by their spelling)
    sw::SaveData temp;
    bool isVibrating = false;

    // Overlays the save file (or, when it does not read, its backup) onto SaveData. False
    // when neither reads; SaveData is then unchanged.
    bool LoadDataFromJson();
    // False when the file could not be written; the previous file then stays.
    bool SaveDataToJson();

    float GetPlayTime(float total) const;
    float GetBarValue(float total) const;
    void ResetPlayTimeFiller();

    static constexpr int64_t kPulseMs = 50;
    void Vibrate();
    void VibrateContinuously();
    void CancelHaptics();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    std::string backupPath() const { return path + ".bak"; }
    std::string corruptPath() const { return path + ".corrupt"; }

  private:
    // The launch's read of the save file; false when the record must not be written now.
    bool ReadAtLaunch();
    bool Load_OD_FromJson();
    // Text of the save file, or of its backup when the file does not fit the record (it is
    // then moved aside) or holds less progress than the backup.
    bool ReadSaveText(std::string& text);
    // Whether `text` overlays onto a fresh record; `out` is the result, padded and clamped.
    bool Fits(const std::string& text, sw::SaveData& out, std::string& err) const;
    bool restoredFromBackup_ = false;
    void PlayTimeTick();
    void EndPulse();
    void StopForFocusLoss();
};

}  // namespace sw
