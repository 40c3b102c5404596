/*
 * Pulls numbers of a loaded record back into range in place, and collects a line for each one it
 * moves. A small helper does the comparing and reporting, while the function below supplies each
 * field's limits and path. Some limits come from list lengths in the same record, so the lists
 * must have their final size first.
 */
#include "state/save_ranges.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sw {

namespace {

class Clamper {
  public:
    explicit Clamper(std::vector<std::string>& changes) : changes_(changes) {}

    void Int(int& v, int lo, int hi, const std::string& path) {
        // std::clamp is undefined when the upper limit is below the lower one, so an inverted
        // range shrinks to lo alone.
        if (hi < lo) hi = lo;
        const int c = std::clamp(v, lo, hi);
        if (c != v)
            changes_.push_back(path + ": " + std::to_string(v) + " -> " + std::to_string(c));
        v = c;
    }
    void AtLeast(int& v, int lo, const std::string& path) {
        Int(v, lo, std::numeric_limits<int>::max(), path);
    }
    void Float(float& v, float lo, const std::string& path) {
        // NaN and both infinities fail isfinite and become lo. A plain comparison would not catch
        // positive infinity.
        if (std::isfinite(v) && v >= lo) return;
        changes_.push_back(path + ": " + std::to_string(v) + " -> " + std::to_string(lo));
        v = lo;
    }

  private:
    std::vector<std::string>& changes_;
};

// The highest valid index, or 0 for an empty list, so a caller must still check for emptiness
// before indexing. Five entries give 4. The cap keeps the cast within int.
int LastIndex(size_t size) {
    return size == 0 ? 0 : static_cast<int>(std::min<size_t>(size - 1, 1u << 30));
}

}  // namespace

std::vector<std::string> ClampToSaneRanges(SaveData& r) {
    // The helper holds a reference to this vector, so it has to be declared first and outlive the
    // helper.
    std::vector<std::string> changes;
    Clamper c(changes);
    for (size_t d = 0; d < r.gameMode_Data.size(); ++d) {
        GameModeData& m = r.gameMode_Data[d];
        const std::string at = "/gameMode_Data/" + std::to_string(d);
        for (size_t i = 0; i < m.stars.size(); ++i)
            c.Int(m.stars[i], 0, 3, at + "/stars/" + std::to_string(i));
        // No more levels can be open than there are star slots: with 10 slots, a stored 12 becomes
        // 10. A list still empty here would force the count to 0 and lock the department.
        c.Int(m.levelsUnlocked, 0, static_cast<int>(std::min<size_t>(m.stars.size(), 1u << 30)),
              at + "/levelsUnlocked");
        c.AtLeast(m.videosWatched, 0, at + "/videosWatched");
        c.AtLeast(m.bonusReward, 0, at + "/bonusReward");
    }
    for (size_t i = 0; i < r.avatars_functionality.size(); ++i)
        c.AtLeast(r.avatars_functionality[i].Avatar_unlock_price, 0,
                  "/avatars_functionality/" + std::to_string(i) + "/Avatar_unlock_price");
    c.AtLeast(r.totalCoins, 0, "/totalCoins");
    c.AtLeast(r.TotalEarningInGame, 0, "/TotalEarningInGame");
    c.AtLeast(r.freeGiftCount, 0, "/freeGiftCount");
    c.AtLeast(r.DR_RewardCollected, 0, "/DR_RewardCollected");
    c.AtLeast(r.Deep_Pockets, 0, "/Deep_Pockets");
    c.AtLeast(r.Ample_Ticks, 0, "/Ample_Ticks");
    c.AtLeast(r.C_Speed, 0, "/C_Speed");
    c.AtLeast(r.totalSur_FD, 0, "/totalSur_FD");
    c.AtLeast(r.totalSur_DD, 0, "/totalSur_DD");
    c.AtLeast(r.totalSur_BD, 0, "/totalSur_BD");
    c.AtLeast(r.DailyRewardCount, 0, "/DailyRewardCount");
    c.AtLeast(r.CalculateLevelsForPowerupsUnlock, 0, "/CalculateLevelsForPowerupsUnlock");
    c.AtLeast(r.StepsCountPowerupsTuitorials, 0, "/StepsCountPowerupsTuitorials");
    c.AtLeast(r.TotalHourInGame, 0, "/TotalHourInGame");
    c.AtLeast(r.TotalMinutesInGame, 0, "/TotalMinutesInGame");
    c.AtLeast(r.TotalSecondsInGame, 0, "/TotalSecondsInGame");
    c.AtLeast(r.CrntEvnt, 1, "/CrntEvnt");
    c.AtLeast(r.CurrentSliderFrame, 0, "/CurrentSliderFrame");
    c.AtLeast(r.SelectFrameAvatar, 0, "/SelectFrameAvatar");
    // With 6 avatars the range is 0 to 5, so a stored 9 becomes 5.
    c.Int(r.playerAvatar, 0, LastIndex(r.avatars_functionality.size()), "/playerAvatar");
    c.Int(r.ModePlayedForBadges, 0, LastIndex(r.gameMode_Data.size()), "/ModePlayedForBadges");
    c.Float(r.CurrentSliderValue, 0, "/CurrentSliderValue");
    c.Float(r.TotalTimeinGame, 0, "/TotalTimeinGame");
    return changes;
}

}  // namespace sw
