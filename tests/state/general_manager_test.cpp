/*
 * Launches the game-state object against save and preference files planted in a temporary folder,
 * then checks the record in memory, the files left behind and the logged errors. A typical test
 * writes the files, stores the version marker, drops the cached preferences with Prefs::Reset so
 * that the next read comes from disk, and then builds a Launch. Several launches in one test stand
 * for restarts of the game. The log sink, the write faults and the clock override apply to the
 * whole process, so a test that sets one must put it back. The last test feeds damaged game data
 * straight to its reader, without a launch.
 */
#include "state/general_manager.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/data/files.h"
#include "platform/data/json.h"
#include "platform/data/prefs.h"
#include "platform/data/resources.h"
#include "platform/time/datetime.h"
#include "platform/time/time.h"
#include "state/game_data.h"
#include "state/level_result.h"
#include "state/pref_keys.h"
#include "temp_data_dir.h"

namespace sw {
namespace {

// Expected sizes and names come from the same shared data the game uses, so most checks follow a
// change of that data.
const GameData& Data() {
    return GameData::Shared();
}

// A launch of the game: a new engine with the game-state object, run to its first frame.
struct Launch {
    // Built by the member initialiser, so the engine already exists when the constructor body
    // creates the object.
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    // Borrowed: nothing here deletes it, and it must not be used once the Launch is gone.
    General_Manager* gm = nullptr;
    Launch() {
        Object* o = Object::Create("General_Manager");
        gm = o->addComponent<General_Manager>();
        engine->step();
    }
    // Not called by a destructor: a Launch that simply goes out of scope stands for a process that
    // was killed.
    void quit() {
        engine->sendQuit();
        Prefs::Save();
    }
};

// What an older build of the game would have saved: progress in every kind of field.
SaveData OldRecord(size_t departments = kGameModesCount) {
    SaveData s = Data().FreshRecord();
    // Departments beyond the game data start as copies of the last real one, and the loop then
    // gives each its own name.
    s.gameMode_Data.resize(departments, s.gameMode_Data.back());
    for (size_t i = 0; i < departments; ++i) {
        s.gameMode_Data[i].name = "Old" + std::to_string(i);
        s.gameMode_Data[i].isUnlocked = true;
        s.gameMode_Data[i].levelsUnlocked = 4;
        s.gameMode_Data[i].videosWatched = 2;
        s.gameMode_Data[i].stars[0] = 3;
    }
    s.totalCoins = 750;
    s.freeGiftCount = 2;
    s.playerName = "Dr.Old";
    s.Ample_Ticks = 5;
    s.totalSur_BD = 4;
    // Two doctors more than the game data has, so a migration must also cut the list to size.
    s.doctorsUnlocked.assign(s.doctorsUnlocked.size() + 2, true);
    s.FirstTimeOpen = true;
    s.DR_LastClaimTime = "2026-01-02T03:04:05.0000000Z";
    return s;
}

std::string OldText(size_t departments = kGameModesCount) {
    return json::ToJson(OldRecord(departments), true);
}

// Reads the file without a General_Manager, so the result is what the file holds and not a record
// completed at start-up. An absent or unreadable file gives nullopt.
std::optional<SaveData> ReadRecord(const std::string& path) {
    std::string text;
    SaveData s;
    if (!files::ReadWhole(path, text) || !json::FromJsonOverwrite(text, s)) return std::nullopt;
    return s;
}

// A file of tests/fixtures/hostile (written by make_hostile.py there).
std::string Hostile(const std::string& name) {
    std::string text;
    // A missing fixture leaves the text empty, which fails its case by name.
    files::ReadWhole(std::string(SW_TEST_FIXTURES) + "/hostile/" + name, text);
    return text;
}

// Fresh is a new player's record, Whole is the saved one with its stars, and Migrated is the saved
// one with part of its progress set back.
enum class Expect { Fresh, Whole, Migrated };

// The preference file in place of the one the marker was saved to.
constexpr const char* kPrefsIsADirectory = "<directory>";

// An absent file and an empty one are different cases: nullopt plants nothing, while an empty
// string plants a file of zero bytes.
struct LaunchCase {
    const char* name;
    std::optional<int> marker;  // "AppVersion" before the launch; nullopt: absent
    std::optional<std::string> saveFile, backupFile;
    Expect record;  // what the player gets
    // The unreadable save file must be found again, byte for byte, beside the save file with
    // ".corrupt" added. Such a case needs a saveFile, as its text is compared.
    bool corruptKept;
    bool fileRewritten;           // the save file now holds the record in memory
    bool migrationError = false;  // "ODL_Error" in the log
    // Replaces the preference file after the marker was stored: a hostile fixture's name.
    std::optional<std::string> prefsFile = std::nullopt;
};

// Called while gtest registers the tests, before any fixture exists, so nothing in here may depend
// on a temporary data folder.
std::vector<LaunchCase> Cases() {
    const int id = Data().AppBundleIDForSaveData;
    const std::string old = OldText();
    // Half of the text leaves the outer braces unclosed, so it cannot parse.
    const std::string truncated = old.substr(0, old.size() / 2);
    // Two choices cross in this table. Whether the save file reads decides between it and the
    // backup, and the marker then decides whether the chosen record is migrated: an empty file
    // beside a good backup gives Whole with marker id and Migrated with id + 1. A higher marker
    // counts as different too, not just a lower one.
    return {
        {"FirstLaunch", std::nullopt, std::nullopt, std::nullopt, Expect::Fresh, false, true},
        {"EqualMarker", id, old, std::nullopt, Expect::Whole, false, false},
        {"OtherMarker", id + 1, old, std::nullopt, Expect::Migrated, false, true},
        // A marker that does not read is no proof of an older build: the file loads as it is.
        {"AbsentMarker", std::nullopt, old, std::nullopt, Expect::Whole, false, true},
        // The departments this build lacks are dropped and reported; the rest still carries over.
        {"MoreDepartmentsThanGameData", id + 1, OldText(kGameModesCount + 2), std::nullopt,
         Expect::Migrated, false, true, true},
        {"TruncatedWithBackup", id, truncated, old, Expect::Whole, true, true},
        {"TruncatedNoBackup", id, truncated, std::nullopt, Expect::Fresh, true, true},
        {"GarbageWithBackup", id, std::string("\x01\xff{{not json"), old, Expect::Whole, true,
         true},
        {"EmptyWithBackup", id, std::string(), old, Expect::Whole, true, true},
        {"EmptyOtherMarkerWithBackup", id + 1, std::string(), old, Expect::Migrated, true, true},
        {"WrongTypesWithBackup", id, std::string(R"({"totalCoins": "lots"})"), old, Expect::Whole,
         true, true},
        {"OnlyBackupLeft", id, std::nullopt, old, Expect::Whole, false, true},
        {"MarkerOfWrongType", id, old, std::nullopt, Expect::Whole, false, true, false,
         "prefs_marker_wrong_type.json"},
        {"MarkerNotWhole", id, old, std::nullopt, Expect::Whole, false, true, false,
         "prefs_marker_fraction.json"},
        {"PrefsOfNewerVersion", id, old, std::nullopt, Expect::Whole, false, true, false,
         "prefs_newer_version.json"},
        {"PrefsTruncated", id, old, std::nullopt, Expect::Whole, false, true, false,
         "prefs_truncated.json"},
        {"PrefsIsADirectory", id, old, std::nullopt, Expect::Whole, false, true, false,
         kPrefsIsADirectory},
        // The backup holds more progress than a file that reads: the file gives way.
        {"EmptyObjectWithBackup", id, Hostile("save_empty_object.json"), old, Expect::Whole, false,
         true},
        {"DeepArrayWithBackup", id, Hostile("save_deep_array.json"), old, Expect::Whole, true,
         true},
        {"DeepObjectWithBackup", id, Hostile("save_deep_object.json"), old, Expect::Whole, true,
         true},
        {"CoinsOf2Pow31WithBackup", id, Hostile("save_coins_2pow31.json"), old, Expect::Whole, true,
         true},
        {"CoinsOf2Pow32Plus5WithBackup", id, Hostile("save_coins_2pow32plus5.json"), old,
         Expect::Whole, true, true},
        {"CoinsOf1e10WithBackup", id, Hostile("save_coins_1e10.json"), old, Expect::Whole, true,
         true},
    };
}

// Failures name the case, not its bytes.
void PrintTo(const LaunchCase& c, std::ostream* os) {
    *os << c.name;
}

class LaunchTable : public ::testing::TestWithParam<LaunchCase> {
  protected:
    test::TempDataDir dir_;
};

// Plants the case's files, launches once, and checks the list sizes, the record, the file set
// aside, the save file, the stored marker and the error log, in that order.
TEST_P(LaunchTable, RecordAndFilesAfterStartUp) {
    const LaunchCase& c = GetParam();
    const std::string path = dir_.file("SaveData.json");
    if (c.saveFile) {
        ASSERT_TRUE(files::WriteAtomic(path, *c.saveFile));
    }
    if (c.backupFile) {
        ASSERT_TRUE(files::WriteAtomic(path + ".bak", *c.backupFile));
    }
    if (c.marker) Prefs::SetInt(pref_keys::AppVersion, *c.marker);
    Prefs::Save();
    // Drops the values held in memory, so the launch has to read the marker from the file, or from
    // whatever replaces that file below.
    Prefs::Reset();
    if (c.prefsFile) {
        const std::string prefs = dir_.file("prefs.json");
        // The stored file has to go first, since a directory cannot be created where a file
        // stands.
        ASSERT_TRUE(files::Remove(prefs));
        if (*c.prefsFile == kPrefsIsADirectory) {
            ASSERT_TRUE(std::filesystem::create_directory(prefs));
        } else {
            ASSERT_TRUE(files::WriteAtomic(prefs, Hostile(*c.prefsFile)));
        }
    }

    std::vector<std::string> errors;
    // The sink holds a reference to a local vector, so it must be removed before that vector goes.
    // It is active for the launch alone, and no assertion that could return early stands between
    // setting and removing it.
    log::SetSink([&errors](log::Level level, std::string_view msg) {
        if (level == log::Level::Error) errors.emplace_back(msg);
    });
    Launch launch;
    log::SetSink(nullptr);
    const SaveData& r = launch.gm->SaveData;
    const SaveData fresh = Data().FreshRecord();
    const SaveData old = OldRecord();

    // Whatever happened, every list has at least the game data's sizes.
    ASSERT_EQ(r.gameMode_Data.size(), Data().departments.size());
    ASSERT_EQ(r.OnceEvent.size(), Data().departments.size());
    for (size_t i = 0; i < Data().departments.size(); ++i) {
        EXPECT_EQ(r.gameMode_Data[i].stars.size(),
                  size_t(Data().departments[i].definition.totalLevels));
        EXPECT_EQ(r.OnceEvent[i].Lvl.size(), size_t(Data().departments[i].definition.totalLevels));
    }

    // The old record differs from a fresh one in every value tested here, such as 750 coins
    // against 0, so each branch can tell the outcomes apart.
    switch (c.record) {
        case Expect::Fresh:
            EXPECT_EQ(r.totalCoins, 0);
            EXPECT_EQ(r.playerName, "Dr.Player");
            EXPECT_EQ(r.gameMode_Data[0].name, fresh.gameMode_Data[0].name);
            EXPECT_EQ(r.gameMode_Data[1].isUnlocked, fresh.gameMode_Data[1].isUnlocked);
            EXPECT_TRUE(r.FirstTimeOpen);
            break;
        case Expect::Whole:
            EXPECT_EQ(r.totalCoins, 750);
            EXPECT_EQ(r.gameMode_Data[0].stars[0], 3);
            EXPECT_EQ(r.totalSur_BD, 4);
            EXPECT_EQ(r.DR_LastClaimTime, old.DR_LastClaimTime);
            break;
        case Expect::Migrated:
            // Carried over: names, unlocks, coins, daily reward, profile, power-ups.
            EXPECT_EQ(r.totalCoins, 750);
            EXPECT_EQ(r.freeGiftCount, 2);
            EXPECT_EQ(r.playerName, "Dr.Old");
            EXPECT_EQ(r.Ample_Ticks, 5);
            EXPECT_EQ(r.gameMode_Data[5].name, "Old5");
            EXPECT_TRUE(r.gameMode_Data[5].isUnlocked);
            EXPECT_EQ(r.gameMode_Data[5].levelsUnlocked, 4);
            // The list is back to the game data's length without the two extra doctors, and the
            // unlocks that fit are kept.
            EXPECT_EQ(r.doctorsUnlocked, std::vector<bool>(fresh.doctorsUnlocked.size(), true));
            EXPECT_EQ(r.DR_LastClaimTime, old.DR_LastClaimTime);
            // Back to fresh: stars and the brain count.
            EXPECT_EQ(r.gameMode_Data[0].stars[0], 0);
            EXPECT_EQ(r.totalSur_BD, 0);
            break;
    }

    EXPECT_EQ(files::Exists(path + ".corrupt"), c.corruptKept);
    if (c.corruptKept) {
        std::string kept;
        ASSERT_TRUE(files::ReadWhole(path + ".corrupt", kept));
        EXPECT_EQ(kept, *c.saveFile);
    }
    std::optional<SaveData> onDisk = ReadRecord(path);
    ASSERT_TRUE(onDisk) << "the save file must read after any launch";
    if (c.fileRewritten) {
        // Both sides go through the same writer, so the comparison is about values and does not
        // depend on how the file is laid out.
        EXPECT_EQ(json::ToJson(*onDisk), json::ToJson(r));
    } else {
        std::string text;
        files::ReadWhole(path, text);
        // A file that needed no change must not be touched at all, so its text is compared as it
        // was planted. A case with fileRewritten false therefore needs a saveFile.
        EXPECT_EQ(text, *c.saveFile);
    }
    Prefs::Reset();  // what a new launch reads
    // With a directory in the preference file's place the marker cannot be stored, so there is
    // none to read back; the launch itself still has to succeed.
    if (!c.prefsFile || *c.prefsFile != kPrefsIsADirectory) {
        EXPECT_EQ(Prefs::GetInt(pref_keys::AppVersion, -1), Data().AppBundleIDForSaveData);
    }
    int migrationErrors = 0;
    // Each comparison adds 0 or 1. The case with two surplus departments expects a single message
    // for both.
    for (const std::string& e : errors) migrationErrors += e.find("ODL_Error") != std::string::npos;
    EXPECT_EQ(migrationErrors, c.migrationError ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Launches, LaunchTable, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// For tests that need their own sequence of launches, saves and faults instead of one row in the
// table.
class GeneralManagerTest : public ::testing::Test {
  protected:
    std::string path() const { return dir_.file("SaveData.json"); }
    test::TempDataDir dir_;
};

TEST_F(GeneralManagerTest, FirstLaunchStampsTheFirstSave) {
    // The offset of 120 minutes appears in the stamp below as +02:00.
    DateTime::SetNowOverride(DateTime::FromParts(2026, 5, 6, 7, 8, 9, 120));
    Launch launch;
    // Put back straight after the launch, before an assertion can leave the test with the clock
    // still fixed.
    DateTime::SetNowOverride(std::nullopt);
    std::optional<SaveData> s = ReadRecord(path());
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->FirstTimeOpen);
    EXPECT_EQ(s->DR_LastClaimTime, "2026-05-06T07:08:09.0000000+02:00");
    EXPECT_TRUE(s->FirstTimePlay);
    EXPECT_EQ(s->CalculateLevelsForPowerupsUnlock, 2);
    EXPECT_EQ(s->StepsCountPowerupsTuitorials, 4);
    EXPECT_EQ(s->CrntEvnt, 1);
    EXPECT_TRUE(s->isshowRateUs);
    EXPECT_EQ(s->avatars_functionality.size(), Data().avatars.size());
}

// The stamp is the local time with its offset, also where the offset is zero (a phone in
// London in winter): "+00:00", never the "Z" of a UTC time.
TEST_F(GeneralManagerTest, FirstSaveStampsLocalTimeWithItsOffset) {
    struct Case {
        int offset;
        const char* stamp;
    };
    for (const Case& c : {Case{0, "2026-01-06T07:08:09.0000000+00:00"},
                          Case{-300, "2026-01-06T07:08:09.0000000-05:00"},
                          Case{330, "2026-01-06T07:08:09.0000000+05:30"}}) {
        SCOPED_TRACE(c.stamp);
        // All rounds share one folder. A save file or backup left from the round before would be
        // loaded in place of a fresh record and would bring its old stamp along.
        files::Remove(path());
        files::Remove(path() + ".bak");
        Prefs::Reset();
        DateTime::SetNowOverride(DateTime::FromParts(2026, 1, 6, 7, 8, 9, c.offset));
        Launch launch;
        DateTime::SetNowOverride(std::nullopt);
        std::optional<SaveData> s = ReadRecord(path());
        ASSERT_TRUE(s);
        EXPECT_EQ(s->DR_LastClaimTime, c.stamp);
        // Reading and writing again must keep the offset: a parser that turned the time into UTC
        // would name the same instant but fail this comparison.
        DateTime read;
        ASSERT_TRUE(DateTime::TryParseRoundTrip(s->DR_LastClaimTime, read));
        EXPECT_EQ(read.ToRoundTrip(), c.stamp) << "the stamp reads back as written";
    }
}

TEST_F(GeneralManagerTest, OlderFileKeepsFreshValuesOfMissingKeysAndShortListsArePadded) {
    // The current marker makes this a plain load, so the padding is seen without a migration.
    Prefs::SetInt(pref_keys::AppVersion, Data().AppBundleIDForSaveData);
    ASSERT_TRUE(files::WriteAtomic(
        path(), R"({"totalCoins": 40, "gameMode_Data": [{"name": "FOOT", "isUnlocked": true,
            "levelsUnlocked": 3, "stars": [3, 1]}], "OnceEvent": [{"Lvl": [{"Start": true}]}]})"));
    Launch launch;
    const SaveData& r = launch.gm->SaveData;
    EXPECT_EQ(r.totalCoins, 40);
    // The file has no such key, so the value must be the one a first launch gets.
    EXPECT_EQ(r.CrntEvnt, 1);
    EXPECT_EQ(r.playerName, "Dr.Player");
    ASSERT_EQ(r.gameMode_Data.size(), size_t(kGameModesCount));
    EXPECT_EQ(r.gameMode_Data[0].levelsUnlocked, 3);
    // The two stored counts stay in front and zeros fill the list up to the department's nine
    // levels.
    EXPECT_EQ(r.gameMode_Data[0].stars, (std::vector<int>{3, 1, 0, 0, 0, 0, 0, 0, 0}));
    // The file lists a single department; the others come from the game data with their names.
    EXPECT_EQ(r.gameMode_Data[2].name, Data().departments[2].name);
    EXPECT_TRUE(r.OnceEvent[0].Lvl[0].Start);
    EXPECT_EQ(r.OnceEvent[0].Lvl.size(), 9u);
    // Department 4 has no entry in the file at all and still gets a full list of levels.
    EXPECT_EQ(r.OnceEvent[4].Lvl.size(), 9u);
}

// The migrated record and the new marker must both be on disk by the end of start-up. If the
// marker alone had been stored, the second launch would take the old file as current and bring its
// stars back.
TEST_F(GeneralManagerTest, KillAfterMigrationLoadsTheMigratedFileNotTheOldOne) {
    Prefs::SetInt(pref_keys::AppVersion, Data().AppBundleIDForSaveData - 1);
    ASSERT_TRUE(files::WriteAtomic(path(), OldText()));
    Prefs::Save();
    Prefs::Reset();
    {
        Launch first;  // migrates, then the process dies: no focus loss, no quit
        EXPECT_EQ(first.gm->SaveData.gameMode_Data[0].stars[0], 0);
    }
    Prefs::Reset();
    Launch second;
    const SaveData& r = second.gm->SaveData;
    EXPECT_EQ(r.totalCoins, 750);
    // The old file has 3 here, so 0 shows that the second launch read the migrated one.
    EXPECT_EQ(r.gameMode_Data[0].stars[0], 0);
    EXPECT_EQ(r.totalSur_BD, 0);
    EXPECT_EQ(r.playerName, "Dr.Old");
}

// The marker may move on only after the migrated record is saved. Otherwise a failed save would
// leave an old file marked as current, and the next launch would load it without migrating.
TEST_F(GeneralManagerTest, FailedSaveAfterMigrationLeavesTheMarkerSoItMigratesAgain) {
    const int id = Data().AppBundleIDForSaveData;
    Prefs::SetInt(pref_keys::AppVersion, id - 1);
    const std::string old = OldText();
    ASSERT_TRUE(files::WriteAtomic(path(), old));
    Prefs::Save();
    Prefs::Reset();
    // Stays in force until it is cleared, so it covers the saves made during the first launch.
    files::InjectWriteFault({files::WriteFault::FailRename, 0});
    {
        Launch first;
        // The player still gets the migrated record in memory, although it could not be stored.
        EXPECT_EQ(first.gm->SaveData.totalCoins, 750);
    }
    files::ClearWriteFaults();
    Prefs::Reset();
    // Read from disk after the reset: the marker still names the older build, which is what makes
    // the second launch migrate.
    EXPECT_EQ(Prefs::GetInt(pref_keys::AppVersion, -1), id - 1);
    std::string text;
    ASSERT_TRUE(files::ReadWhole(path(), text));
    // The failed rename must leave the old file as it was, as it is the source for the next
    // attempt.
    EXPECT_EQ(text, old);
    Launch second;
    EXPECT_EQ(second.gm->SaveData.gameMode_Data[0].stars[0], 0);
    EXPECT_EQ(second.gm->SaveData.totalCoins, 750);
    Prefs::Reset();
    EXPECT_EQ(Prefs::GetInt(pref_keys::AppVersion, -1), id);
}

// The backup always trails by one save: the launch writes 0 coins, the focus loss writes 120 and
// moves 0 to the backup, and quitting writes 300 and moves 120 there.
TEST_F(GeneralManagerTest, FocusLossAndQuitSaveAndKeepThePreviousFileAsBackup) {
    Launch launch;
    launch.gm->SaveData.totalCoins = 120;
    launch.engine->sendFocus(false);
    EXPECT_EQ(ReadRecord(path())->totalCoins, 120);
    EXPECT_EQ(ReadRecord(path() + ".bak")->totalCoins, 0);
    launch.gm->SaveData.totalCoins = 300;
    launch.quit();
    EXPECT_EQ(ReadRecord(path())->totalCoins, 300);
    EXPECT_EQ(ReadRecord(path() + ".bak")->totalCoins, 120);
}

TEST_F(GeneralManagerTest, FailedWriteKeepsThePreviousFile) {
    Launch launch;
    launch.gm->SaveData.totalCoins = 55;
    launch.engine->sendFocus(false);
    // The fault is set after a good save, so there is a complete file with 55 coins for the failed
    // write to spare.
    files::InjectWriteFault({files::WriteFault::DiskFull, 10});
    launch.gm->SaveData.totalCoins = 99;
    // The failure is reported to the caller, who can then tell that the record is not stored.
    EXPECT_FALSE(launch.gm->SaveDataToJson());
    files::ClearWriteFaults();
    EXPECT_EQ(ReadRecord(path())->totalCoins, 55);
}

// Numbers of the right type but beyond what play produces are pulled into range; the rest
// of the file loads as it is.
TEST_F(GeneralManagerTest, OutOfRangeValuesAreClampedOnLoad) {
    // The marker matches, so the values are pulled into range by an ordinary load and not by a
    // migration.
    Prefs::SetInt(pref_keys::AppVersion, Data().AppBundleIDForSaveData);
    Prefs::Save();
    ASSERT_TRUE(files::WriteAtomic(path(), Hostile("save_out_of_range.json")));
    Launch launch;
    const SaveData& r = launch.gm->SaveData;
    // Nine entries again, each within the 0 to 3 stars a level can have.
    EXPECT_EQ(r.gameMode_Data[0].stars, (std::vector<int>{3, 0, 3, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(r.gameMode_Data[0].levelsUnlocked, 9);
    EXPECT_EQ(r.gameMode_Data[0].videosWatched, 0);
    EXPECT_EQ(r.totalCoins, 0);
    EXPECT_EQ(r.TotalEarningInGame, 120);
    EXPECT_EQ(r.Ample_Ticks, 0);
    // The avatar is an index, so its upper limit is one less than the number of avatars.
    EXPECT_EQ(r.playerAvatar, int(Data().avatars.size()) - 1);
    EXPECT_EQ(r.CrntEvnt, 1);
    EXPECT_EQ(r.CurrentSliderValue, 0.f);
    // A value out of range does not make the file damaged, so no copy is set aside. Contrast the
    // coin cases in the table above, where 2 to the power 31 no longer fits an int and the whole
    // file counts as unreadable.
    EXPECT_FALSE(files::Exists(path() + ".corrupt"));
}

// A balance near the top earns a level's coins and a bonus video: it stays at the top
// instead of wrapping round, and so does what is saved.
TEST_F(GeneralManagerTest, CoinSumsSaturateAtTheLargestBalance) {
    Prefs::SetInt(pref_keys::AppVersion, Data().AppBundleIDForSaveData);
    Prefs::Save();
    ASSERT_TRUE(files::WriteAtomic(path(), Hostile("save_coins_near_max.json")));
    Launch launch;
    SaveData& r = launch.gm->SaveData;
    // 47 below the largest int, 2147483647.
    ASSERT_EQ(r.totalCoins, 2147483600);
    LevelCompletion in;
    in.timeLeft = 40;
    in.totalLevels = 9;
    in.levelCoins = 50;
    in.levelPerformance = 100;
    const LevelResult result = RateLevelCompletion(in, r);
    // The level has to earn more than the 47 coins of room left, or the sum would never reach the
    // limit and the test would prove nothing.
    ASSERT_GT(result.coins, 47);
    ApplyLevelResult(result, r);
    EXPECT_EQ(r.totalCoins, std::numeric_limits<int>::max());
    EXPECT_EQ(r.TotalEarningInGame, std::numeric_limits<int>::max());
    // Adds to a balance that is already at the limit, where any plain sum would overflow.
    ApplyBonusVideo(result.bonusReward, r);
    EXPECT_EQ(r.totalCoins, std::numeric_limits<int>::max());
    launch.quit();
    // The limit must also survive the file, as a number one higher would no longer read back as an
    // int.
    EXPECT_EQ(ReadRecord(path())->totalCoins, std::numeric_limits<int>::max());
}

// A file that reads but holds less than the backup ({} from an editor, a foreign file) does
// not push the player's progress out of the backup, at start-up or at any later save.
// The stars of a FOOT level as the file holds them; -1 when the file holds no such level.
int FirstStars(const std::string& file, size_t level) {
    std::optional<SaveData> r = ReadRecord(file);
    // The size is checked before the index is used, and -1 cannot be mistaken for a real count of
    // 0 to 3 stars.
    if (!r || r->gameMode_Data.empty() || r->gameMode_Data[0].stars.size() <= level) return -1;
    return r->gameMode_Data[0].stars[level];
}

// A save normally moves the present file to the backup. That step has to be skipped when the
// present file holds less progress than the backup, or a bare {} would replace the last good copy.
TEST_F(GeneralManagerTest, BackupIsNotReplacedByARecordWithLessProgress) {
    Prefs::SetInt(pref_keys::AppVersion, Data().AppBundleIDForSaveData);
    Prefs::Save();
    const std::string old = OldText();
    ASSERT_TRUE(files::WriteAtomic(path(), Hostile("save_empty_object.json")));
    ASSERT_TRUE(files::WriteAtomic(path() + ".bak", old));
    {
        Launch launch;
        // The planted file parses without error, yet the backup is loaded because it has the
        // stars.
        EXPECT_EQ(launch.gm->SaveData.gameMode_Data[0].stars[0], 3);
        launch.quit();
    }
    EXPECT_EQ(FirstStars(path(), 0), 3);
    EXPECT_EQ(FirstStars(path() + ".bak", 0), 3);

    // The same file dropped in while the game runs: the next save keeps the backup.
    Launch launch;
    // The running game still has the full record in memory, so the save writes that, while the {}
    // it finds on disk must not become the backup.
    ASSERT_TRUE(files::WriteAtomic(path(), "{}"));
    launch.engine->sendFocus(false);
    EXPECT_EQ(FirstStars(path() + ".bak", 0), 3);
    // Play in between moves the backup on as usual.
    launch.gm->SaveData.gameMode_Data[0].stars[1] = 2;
    launch.engine->sendFocus(false);
    // The save before this line put the 2 stars of level 1 into the file. The next one moves that
    // file to the backup and writes level 2's star, which is why the two checks below look at
    // different levels.
    launch.gm->SaveData.gameMode_Data[0].stars[2] = 1;
    launch.engine->sendFocus(false);
    EXPECT_EQ(FirstStars(path() + ".bak", 1), 2);
    EXPECT_EQ(FirstStars(path(), 2), 1);
}

// What stands in the save file's place that is not a readable file of sane size is unreadable
// like any damaged file: the backup is loaded, start-up does not hang or run out of memory.
TEST_F(GeneralManagerTest, SaveFileThatIsNoRegularFileOrTooLargeGivesWayToTheBackup) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table must not capture anything. An
        // ASSERT inside one leaves just that lambda, not the test.
        void (*plant)(const std::string& path);
    };
    // Opening a FIFO to read waits for a writer that never comes, and /dev/zero has no end, so a
    // loader that simply read to the end would be stuck on either.
    const Case cases[] = {
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
        {"a link to /dev/zero",
         [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); }},
        {"a valid record of 2 MB",
         [](const std::string& p) {
             // This text is valid JSON, so its size is the one thing that can rule it out: the
             // name alone takes 2097152 characters.
             SaveData big = OldRecord();
             big.playerName = std::string(2 << 20, 'x');
             ASSERT_TRUE(files::WriteAtomic(p, json::ToJson(big)));
         }},
    };
    // Keeps the messages these launches are expected to log out of the test output.
    log::SetSink([](log::Level, std::string_view) {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each case, so the files planted or written by one do not reach the next.
        test::TempDataDir dir;
        const std::string save = dir.file("SaveData.json");
        Prefs::SetInt(pref_keys::AppVersion, Data().AppBundleIDForSaveData);
        Prefs::Save();
        ASSERT_TRUE(files::WriteAtomic(save + ".bak", OldText()));
        c.plant(save);
        Launch launch;
        EXPECT_EQ(launch.gm->SaveData.totalCoins, 750);
        EXPECT_EQ(launch.gm->SaveData.gameMode_Data[0].stars[0], 3);
        // The large record also has 750 coins and 3 stars, so for that case the name is what shows
        // that the backup was loaded.
        EXPECT_EQ(launch.gm->SaveData.playerName, "Dr.Old");
    }
    log::SetSink(nullptr);
}

TEST_F(GeneralManagerTest, PlayTimeTimerCountsToTheGiftAndStops) {
    Launch launch;
    General_Manager& gm = *launch.gm;
    ASSERT_TRUE(gm.isTimerStart);
    // Kept in a local because the field is lowered further down.
    const float G = gm.totalTimeForGift;
    // The first tick comes once more than a second of frames has passed.
    launch.engine->stepFrames(57);
    EXPECT_EQ(gm.SaveData.TotalSecondsInGame, 0);
    launch.engine->stepFrames(4);
    const float R = Time::realtimeSinceStartup();
    EXPECT_EQ(gm.SaveData.TotalSecondsInGame, 1);
    // Whole minutes left until the gift, cut down and not rounded.
    EXPECT_EQ(gm.mins, int((G - R) / 60));
    // The filler runs one second ahead of the clock, hence R + 1.
    EXPECT_NEAR(gm.playTime_fillerVal, (R + 1) / G, 1e-4);
    EXPECT_NEAR(gm.GetPlayTime(G), G - R, 1e-3);
    gm.totalTimeForGift = 3;  // bring the gift in reach
    // Enough frames to carry the clock past the new limit of 3 s.
    launch.engine->stepFrames(3 * 61);
    EXPECT_FALSE(gm.isTimerStart);
    // The filler is not held at 1: the tick that passes the limit leaves it slightly above.
    EXPECT_GT(gm.playTime_fillerVal, 1);
    const int seconds = gm.SaveData.TotalSecondsInGame;
    launch.engine->stepFrames(120);
    // A stopped timer also stops counting the total play time, so 120 more frames change nothing.
    EXPECT_EQ(gm.SaveData.TotalSecondsInGame, seconds);
    gm.ResetPlayTimeFiller();
    EXPECT_EQ(gm.playTime_fillerVal, 0);
}

// Authored game data mistakes the level checker must catch.
TEST(GameDataTest, RejectsDataTheRecordCannotBeBuiltFrom) {
    std::shared_ptr<const Json> good = Resources::LoadJson(GameData::kAssetPath);
    ASSERT_TRUE(good);
    // The pointer says which value to replace, and path is where the reader must report the
    // problem; in these rows the two are the same.
    struct Bad {
        const char* pointer;
        Json value;
        const char* path;
    };
    const std::vector<Bad> cases = {
        {"/departments/0/definition/totalLevels", 0, "/departments/0/definition/totalLevels"},
        {"/departments/0/definition/totalLevels", 10, "/departments/0/definition/totalLevels"},
        {"/departments/1/levelsUnlocked", 12, "/departments/1/levelsUnlocked"},
        {"/departments/2/name", "", "/departments/2/name"},
        {"/avatars/1/Avatar_unlock_price", -5, "/avatars/1/Avatar_unlock_price"},
        {"/totalTimeForGift", 0, "/totalTimeForGift"},
        {"/departments/0/definition/priceCoins", 5, "/departments/0/definition/priceCoins"},
        {"/doctorsUnlocked", Json::array(), "/doctorsUnlocked"},
    };
    GameData ok;
    std::vector<LoadIssue> none;
    // The untouched data must pass first; if it did not, the refusals below would say nothing
    // about the spoiled values.
    EXPECT_TRUE(GameData::FromJson(*good, ok, none));
    EXPECT_TRUE(none.empty());
    for (const Bad& b : cases) {
        // A new copy for each case, so that mistakes do not add up.
        Json j = *good;
        j[Json::json_pointer(b.pointer)] = b.value;
        GameData d;
        std::vector<LoadIssue> problems;
        EXPECT_FALSE(GameData::FromJson(j, d, problems)) << b.pointer;
        // Fatal on failure, since the next line reads the first entry.
        ASSERT_FALSE(problems.empty()) << b.pointer;
        EXPECT_EQ(problems[0].path, b.path);
    }
    Json six = *good;
    // A list one department short is refused as a whole; the reader does not fill the gap.
    six["departments"].erase(5);
    GameData d;
    std::vector<LoadIssue> problems;
    EXPECT_FALSE(GameData::FromJson(six, d, problems));
}

}  // namespace
}  // namespace sw
