// Every key the game keeps in the preference store, so all screens share one vocabulary.
#pragma once

namespace sw::pref_keys {

inline constexpr const char* AppVersion = "AppVersion";  // save-format marker; -1 when absent
inline constexpr const char* MusicMute = "MusicMute";    // 1 muted, 0 on
inline constexpr const char* SfxMute = "SfxMute";        // 1 muted, 0 on
inline constexpr const char* Haptics = "Haptics";        // 1 enabled (also when absent)
inline constexpr const char* FTUE_Enable = "FTUE_Enable";
inline constexpr const char* StoryPlayed = "StoryPlayed";
inline constexpr const char* IsOldUser = "IsOldUser";
inline constexpr const char* Notification = "Notification";
inline constexpr const char* InstallTime = "InstallTime";
inline constexpr const char* newUser = "newUser";
inline constexpr const char* DailyReward = "DailyReward";
inline constexpr const char* nextDay = "nextDay";  // followed by a digit 0 to 6

}  // namespace sw::pref_keys
