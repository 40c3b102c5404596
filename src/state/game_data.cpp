/*
 * Loads the authored data, rejects it when a problem is found, and builds player records from it.
 * Shared reads the asset through FromJson, which decodes strictly and then runs Check over the
 * values. FreshRecord and PadRecord both make departments with FreshDepartment, so a new player
 * and an older save that gains a department start it alike. Lists in a record are matched to this
 * data by position, so reordering departments would attach saved progress to the wrong one.
 */
#include "state/game_data.h"

#include <algorithm>
#include <memory>

#include "platform/core/log.h"
#include "platform/data/assets.h"
#include "platform/data/resources.h"
#include "state/game_modes.h"

namespace sw {

namespace {

// Carries on after a fault instead of stopping, so one run reports them together. FromJson calls
// it only on data that decoded without issues.
void Check(const GameData& d, std::vector<LoadIssue>& problems) {
    auto bad = [&](std::string path, std::string what) {
        problems.push_back({std::move(path), std::move(what)});
    };
    if (d.departments.size() != kGameModesCount)
        bad("/departments", "expected " + std::to_string(kGameModesCount) +
                                " departments, one per GameModes value, found " +
                                std::to_string(d.departments.size()));
    for (size_t i = 0; i < d.departments.size(); ++i) {
        const DepartmentData& m = d.departments[i];
        std::string p = "/departments/" + std::to_string(i);
        if (m.name.empty()) bad(p + "/name", "empty department name");
        int n = m.definition.totalLevels;
        if (n < 1 || n > GameData::kMaxLevelsPerDepartment)
            bad(p + "/definition/totalLevels",
                "must be 1 to " + std::to_string(GameData::kMaxLevelsPerDepartment));
        // Equal to n is allowed and means all levels are open from the start: with n = 9, 9 passes
        // and 10 is reported.
        if (m.levelsUnlocked < 0 || m.levelsUnlocked > n)
            bad(p + "/levelsUnlocked", "must be 0 to totalLevels");
        if (m.bonusReward < 0) bad(p + "/bonusReward", "must not be negative");
        if (m.definition.price_Coins < 0) bad(p + "/definition/price_Coins", "negative price");
        if (m.definition.price_Videos < 0) bad(p + "/definition/price_Videos", "negative price");
        if (m.definition.videosWatched < 0)
            bad(p + "/definition/videosWatched", "must not be negative");
    }
    if (d.avatars.empty()) bad("/avatars", "no avatars");
    for (size_t i = 0; i < d.avatars.size(); ++i)
        if (d.avatars[i].Avatar_unlock_price < 0)
            bad("/avatars/" + std::to_string(i) + "/Avatar_unlock_price", "negative price");
    if (d.doctorsUnlocked.empty()) bad("/doctorsUnlocked", "no doctors");
    // Written as a negated comparison so that NaN fails too; a plain <= 0 test would let it
    // through.
    if (!(d.totalTimeForGift > 0)) bad("/totalTimeForGift", "must be more than 0 seconds");
}

GameModeData FreshDepartment(const DepartmentData& m) {
    GameModeData g;
    g.name = m.name;
    g.isUnlocked = m.definition.isUnlocked;
    g.levelsUnlocked = m.levelsUnlocked;
    g.videosWatched = m.definition.videosWatched;
    // One zero per level. The floor of 0 matters because a negative count cast to size_t would ask
    // for a huge list.
    g.stars.assign(static_cast<size_t>(std::max(0, m.definition.totalLevels)), 0);
    g.bonusReward = m.bonusReward;
    return g;
}

}  // namespace

// Pass problems in empty: entries already there skip Check and make the result false.
bool GameData::FromJson(const Json& j, GameData& out, std::vector<LoadIssue>& problems) {
    GameData d;
    ReadContext c;
    c.strict = true;  // a misspelt key in authored data is a mistake, not an old save
    Json fields = j;
    // Removed from a copy, since j is const and the strict read reports keys that Describe does
    // not list.
    if (fields.is_object()) fields.erase(kGeneratedByKey);
    Codec<GameData>::read(fields, d, c, "");
    for (auto& i : c.issues) problems.push_back(std::move(i));
    if (problems.empty()) Check(d, problems);
    if (!problems.empty()) return false;
    out = std::move(d);
    return true;
}

// The function-local static is initialised once, even when threads race for the first call. A
// failed load is kept as well: the asset is not tried again in the same run.
const GameData& GameData::Shared() {
    static const GameData data = [] {
        GameData d;
        std::shared_ptr<const Json> j = Resources::LoadJson(kAssetPath);
        if (!j) {
            log::Error(std::string("game data: cannot load ") + kAssetPath);
            return d;
        }
        std::vector<LoadIssue> problems;
        if (!FromJson(*j, d, problems))
            for (const auto& p : problems)
                log::Error(std::string(kAssetPath) + " " + p.path + ": " + p.problem);
        return d;
    }();
    return data;
}

std::vector<Modes_Data> GameData::modes() const {
    std::vector<Modes_Data> out;
    for (const auto& m : departments) out.push_back(m.definition);
    return out;
}

// gameMode_Data and OnceEvent get one entry per department in the same order, with as many Lvl
// markers as stars, so one department and level index serves both.
SaveData GameData::FreshRecord() const {
    SaveData s;
    for (const auto& m : departments) s.gameMode_Data.push_back(FreshDepartment(m));
    s.avatars_functionality = avatars;
    s.doctorsUnlocked = doctorsUnlocked;
    for (const auto& m : departments) {
        CheckEvent e;
        e.Lvl.resize(static_cast<size_t>(std::max(0, m.definition.totalLevels)));
        s.OnceEvent.push_back(std::move(e));
    }
    return s;
}

void GameData::PadRecord(SaveData& s) const {
    for (size_t i = s.gameMode_Data.size(); i < departments.size(); ++i)
        s.gameMode_Data.push_back(FreshDepartment(departments[i]));
    for (size_t i = s.OnceEvent.size(); i < departments.size(); ++i) s.OnceEvent.emplace_back();
    // Both lists must already be at least departments.size() long, as the indexing here relies on
    // it, so the two loops above come first. A save with 5 stars for a 9-level department keeps
    // entries 0 to 4 and gains four zeros.
    for (size_t i = 0; i < departments.size(); ++i) {
        size_t levels = static_cast<size_t>(std::max(0, departments[i].definition.totalLevels));
        if (s.gameMode_Data[i].stars.size() < levels) s.gameMode_Data[i].stars.resize(levels, 0);
        if (s.OnceEvent[i].Lvl.size() < levels) s.OnceEvent[i].Lvl.resize(levels);
    }
    // Only positions past the saved end are copied, so avatars already in the save keep their own
    // state and price even if the authored price has changed.
    for (size_t i = s.avatars_functionality.size(); i < avatars.size(); ++i)
        s.avatars_functionality.push_back(avatars[i]);
    for (size_t i = s.doctorsUnlocked.size(); i < doctorsUnlocked.size(); ++i)
        s.doctorsUnlocked.push_back(doctorsUnlocked[i]);
}

}  // namespace sw
