// The two side files at launch, each through its own component: absent, equal, shorter,
// longer, garbage, with and without a backup; and a purchase cut short by a kill.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "menu/achivement_stats.h"
#include "menu/doctor_customization_save_data.h"
#include "platform/core/engine.h"
#include "platform/data/files.h"
#include "platform/data/json.h"
#include "platform/data/prefs.h"
#include "state/general_manager.h"
#include "state/json_helper.h"
#include "state/pref_keys.h"
#include "state/purchase_journal.h"
#include "temp_data_dir.h"

namespace sw {
namespace {

// Stands in for the wardrobe set up in the scene: two doctors with two categories of three items.
// Each call returns a fresh copy, so a test can edit one and still compare with the untouched
// shape.
std::vector<Inventory_SS> AuthoredWardrobe() {
    std::vector<Inventory_SS> w;
    for (const char* name : {"Dr. Foot", "Dr. Skin"}) {
        Inventory_SS d;
        d.CharacterName = name;
        for (const char* cat : {"Hair", "Glasses"}) {
            ItemData c;
            c.Name = cat;
            // The values are isUnlocked, unlockedwithcash, Cash and last_Selected. Item 0 is owned
            // and worn, item 1 can be bought for 150, and item 2 is neither owned nor for sale for
            // cash.
            c.item = {{true, true, 0, true}, {false, true, 150, false}, {false, false, 0, false}};
            d.itemData.push_back(c);
        }
        w.push_back(d);
    }
    return w;
}

// Each goal holds Val_Complete, Current, Claimed, ready, Coins and Category. Both start with no
// progress, so any progress seen after a launch must have come from a file.
std::vector<Achive_Data> AuthoredGoals() {
    return {{5, 0, false, false, 50, Achievement_Type::Foot_Levels},
            {7, 0, false, false, 100, Achievement_Type::Daily_Reward}};
}

// The result of the read is not checked here. A missing file shows up as a failed comparison in
// the caller.
std::string Read(const std::string& path) {
    std::string text;
    files::ReadWhole(path, text);
    return text;
}

// What one launch case writes, and what memory and disk must hold after it.
struct LaunchCase {
    const char* name;
    // The contents are functions of the authored text, so each case derives its file from the
    // wardrobe in use instead of repeating the JSON.
    std::function<std::optional<std::string>(std::string authored)> main;  // nullopt: absent
    std::function<std::optional<std::string>(std::string authored)> backup;
    SideFile::Outcome outcome;
};

// The wardrobe's file, edited: the second doctor's glasses' item 1 owned and worn.
std::string OwnedTwoItems(const std::string& authored) {
    Json j;
    json::Parse(authored, j);
    j["Items"][1]["itemData"][1]["item"][1]["isUnlocked"] = true;
    j["Items"][1]["itemData"][1]["item"][1]["last_Selected"] = true;
    // The starter item must give up its flag. With two items flagged, the launch would correct the
    // file and report Merged where the "equal" case expects Read.
    j["Items"][1]["itemData"][1]["item"][0]["last_Selected"] = false;
    return j.dump();
}

std::string Shorter(const std::string& authored) {
    Json j;
    json::Parse(OwnedTwoItems(authored), j);
    // An older file: the first doctor only, and its hair with two items.
    Json first = j["Items"][0];
    // Removing index 2 leaves two hair items, so the third has to come back from the authored
    // list.
    first["itemData"][0]["item"].erase(2);
    first["itemData"][0]["item"][1]["isUnlocked"] = true;
    // Keeping only the first doctor also discards the glasses that OwnedTwoItems marked as owned.
    // The item unlocked just above is the one that shows the older file was read.
    j["Items"] = Json::array({first});
    return j.dump();
}

std::string Longer(const std::string& authored) {
    Json j;
    json::Parse(OwnedTwoItems(authored), j);
    // Three kinds of surplus are added: a third doctor, a fourth hair item for the second doctor
    // and a key nobody knows. The merge must drop the extra entries and still keep the owned
    // glasses.
    j["Items"].push_back(j["Items"][0]);
    j["Items"][1]["itemData"][0]["item"].push_back(j["Items"][1]["itemData"][0]["item"][1]);
    j["Items"][1]["unknownKey"] = 3;
    return j.dump();
}

const std::vector<LaunchCase>& WardrobeCases() {
    auto none = [](std::string) -> std::optional<std::string> { return std::nullopt; };
    auto owned = [](std::string a) -> std::optional<std::string> { return OwnedTwoItems(a); };
    auto garbage = [](std::string) -> std::optional<std::string> { return "{\"Items\": [tru"; };
    // This is valid JSON with a number where a name belongs. It must count as unreadable just like
    // text that does not parse.
    auto wrongKind = [](std::string) -> std::optional<std::string> {
        return R"({"Items": [{"CharacterName": 5}]})";
    };
    // In "equal, backup older" the backup is the plain authored text, without the purchase. If the
    // launch preferred the backup, the owned item would be missing and the case would fail.
    static const std::vector<LaunchCase> cases = {
        {"absent", none, none, SideFile::Outcome::Created},
        {"equal", owned, none, SideFile::Outcome::Read},
        {"equal, backup older", owned, [](std::string a) { return std::optional<std::string>(a); },
         SideFile::Outcome::Read},
        {"shorter", [](std::string a) { return std::optional<std::string>(Shorter(a)); }, none,
         SideFile::Outcome::Merged},
        {"longer", [](std::string a) { return std::optional<std::string>(Longer(a)); }, none,
         SideFile::Outcome::Merged},
        {"garbage", garbage, none, SideFile::Outcome::Unreadable},
        {"wrong kind", wrongKind, none, SideFile::Outcome::Unreadable},
        {"garbage, backup reads", garbage, owned, SideFile::Outcome::FromBackup},
        {"absent, backup reads", none, owned, SideFile::Outcome::FromBackup},
        {"garbage, backup garbage", garbage, garbage, SideFile::Outcome::Unreadable},
    };
    return cases;
}

// One launch of the game with only the wardrobe in it. The engine is the first member, so it
// exists before the constructor body creates the object and steps it.
struct WardrobeLaunch {
    Engine engine;
    DoctorCustomization_SaveData* w = nullptr;
    WardrobeLaunch() {
        w = Object::Create("Wardrobe")->addComponent<DoctorCustomization_SaveData>();
        // The authored list must be in place before the step, because the step loads the file and
        // fits it to this list.
        w->Inv_SS = AuthoredWardrobe();
        engine.step();
    }
};

TEST(SideFilesTest, WardrobeLaunchTable) {
    const std::string authored = JsonHelper::ToJson(AuthoredWardrobe());
    for (const LaunchCase& c : WardrobeCases()) {
        SCOPED_TRACE(c.name);
        // Every case gets its own directory, so no file left by one case can change the outcome of
        // the next. It is declared before the launch and so is destroyed after the engine.
        test::TempDataDir dir;
        const std::string path = dir.file("DoctorCustomization.json");
        const auto main = c.main(authored), backup = c.backup(authored);
        if (main) files::WriteAtomic(path, *main);
        if (backup) files::WriteAtomic(path + ".bak", *backup);
        WardrobeLaunch launch;
        auto& inv = launch.w->Inv_SS;
        EXPECT_EQ(launch.w->store().outcome(), c.outcome);
        // The user is marked as old after the launch whatever happened to the file, even when it
        // was absent or could not be read.
        EXPECT_EQ(Prefs::GetInt(pref_keys::IsOldUser), 1);
        // The authored shape always stands: two doctors, two categories, three items.
        ASSERT_EQ(inv.size(), 2u);
        for (const Inventory_SS& d : inv) {
            ASSERT_EQ(d.itemData.size(), 2u);
            for (const ItemData& cat : d.itemData) EXPECT_EQ(cat.item.size(), 3u);
        }
        // Only these outcomes take values from disk. After Created or Unreadable memory must hold
        // the authored defaults, with the glasses not owned.
        const bool fileValues = c.outcome == SideFile::Outcome::Read ||
                                c.outcome == SideFile::Outcome::Merged ||
                                c.outcome == SideFile::Outcome::FromBackup;
        const Item& bought = inv[1].itemData[1].item[1];
        EXPECT_EQ(bought.isUnlocked, fileValues && std::string(c.name) != "shorter")
            << "item owned";
        if (std::string(c.name) == "shorter") {
            EXPECT_TRUE(inv[0].itemData[0].item[1].isUnlocked);
            // The file had no third hair item and no second doctor, so both checks look at values
            // that can only come from the authored list.
            EXPECT_EQ(inv[0].itemData[0].item[2].Cash, 0);
            EXPECT_EQ(inv[1].CharacterName, "Dr. Skin");
        }
        if (c.outcome == SideFile::Outcome::Unreadable ||
            c.outcome == SideFile::Outcome::FromBackup) {
            // The file that did not read is kept aside as it was, and survives a save.
            if (main) {
                EXPECT_EQ(Read(path + ".corrupt"), *main);
            }
            // The first check covers the launch itself. Saving then writes the main file, and the
            // second check makes sure that this write did not touch the copy kept aside.
            launch.w->Save_Achive();
            if (main) {
                EXPECT_EQ(Read(path + ".corrupt"), *main);
            }
        }
        if (c.outcome != SideFile::Outcome::Unreadable) {
            // What is on disk reads back as what is in memory.
            std::vector<Inventory_SS> back = AuthoredWardrobe();
            // It starts false, so the check below passes only if FromJson sets it.
            bool same = false;
            ASSERT_TRUE(JsonHelper::FromJson(Read(path), back, &same));
            EXPECT_TRUE(same);
            EXPECT_EQ(JsonHelper::ToJson(back), JsonHelper::ToJson(inv));
        }
        if (c.outcome == SideFile::Outcome::Created) {
            EXPECT_EQ(Read(path), authored);
            EXPECT_EQ(authored.find_first_of("\n\t"), std::string::npos)
                << "written without whitespace";
            EXPECT_EQ(authored.find("\": "), std::string::npos) << "written without whitespace";
            // rfind with position 0 works as a "starts with" test. It fixes the key names, their
            // order and the way values are written, which a round trip through the same code could
            // not catch.
            EXPECT_EQ(authored.rfind(
                          "{\"Items\":[{\"CharacterName\":\"Dr. Foot\",\"itemData\":[{\"Name\":"
                          "\"Hair\",\"item\":[{\"isUnlocked\":true,\"unlockedwithcash\":"
                          "true,\"Cash\":0,\"last_Selected\":true}",
                          0),
                      0u);
        }
        if (c.outcome == SideFile::Outcome::Merged) {
            // The file as it was becomes the backup.
            EXPECT_EQ(Read(path + ".bak"), *main);
        }
    }
}

TEST(SideFilesTest, WornItemsFollowTheWearingRules) {
    test::TempDataDir dir;
    std::vector<Inventory_SS> w = AuthoredWardrobe();
    // Two flagged (the last one stays), a video item not owned flagged (dropped for the first
    // owned one).
    w[0].itemData[0].item[1].isUnlocked = true;
    w[0].itemData[0].item[1].last_Selected = true;
    // The glasses are left with one flag, on item 2, which is not owned. The launch must clear it
    // and fall back to item 0, the first owned one.
    w[0].itemData[1].item[0].last_Selected = false;
    w[0].itemData[1].item[2].last_Selected = true;
    files::WriteAtomic(dir.file("DoctorCustomization.json"), JsonHelper::ToJson(w));
    WardrobeLaunch launch;
    const auto& hair = launch.w->Inv_SS[0].itemData[0].item;
    const auto& glasses = launch.w->Inv_SS[0].itemData[1].item;
    EXPECT_FALSE(hair[0].last_Selected);
    EXPECT_TRUE(hair[1].last_Selected);
    EXPECT_TRUE(glasses[0].last_Selected);
    EXPECT_FALSE(glasses[2].last_Selected);
    // The file has the authored shape, yet correcting the worn flags changes its content, so the
    // launch reports Merged and not Read.
    EXPECT_EQ(launch.w->store().outcome(), SideFile::Outcome::Merged);
}

// The same launch rules as for the wardrobe, checked through the achievements component with its
// flat list of goals.
TEST(SideFilesTest, AchievementLaunchTable) {
    const std::string authored = JsonHelper::ToJson(AuthoredGoals());
    const std::string progressed =
        R"({"Items":[{"Val_Complete":5,"Current":3,"Claimed":false,"ready":false,"Coins":50,"Category":1},)"
        R"({"Val_Complete":7,"Current":7,"Claimed":true,"ready":true,"Coins":100,"Category":10}]})";
    const std::string shorter =
        R"({"Items":[{"Val_Complete":5,"Current":3,"Claimed":false,"ready":false,"Coins":50,"Category":1}]})";
    const std::string longer =
        R"({"Items":[{"Val_Complete":5,"Current":3,"Claimed":false,"ready":false,"Coins":50,"Category":1},)"
        R"({"Val_Complete":7,"Current":7,"Claimed":true,"ready":true,"Coins":100,"Category":10},)"
        R"({"Val_Complete":1,"Current":1,"Claimed":false,"ready":true,"Coins":9,"Category":2}]})";
    const std::string garbage = "\x01\x02not json";
    struct Case {
        const char* name;
        std::optional<std::string> main, backup;
        SideFile::Outcome outcome;
        float current0;
        // This is about the second goal. It is false in the "shorter" case because that file has
        // no second entry, so the authored goal stands.
        bool claimed1;
    };
    const std::vector<Case> cases = {
        {"absent", std::nullopt, std::nullopt, SideFile::Outcome::Created, 0, false},
        {"equal", progressed, std::nullopt, SideFile::Outcome::Read, 3, true},
        {"shorter", shorter, std::nullopt, SideFile::Outcome::Merged, 3, false},
        {"longer", longer, std::nullopt, SideFile::Outcome::Merged, 3, true},
        {"garbage", garbage, std::nullopt, SideFile::Outcome::Unreadable, 0, false},
        {"garbage, backup reads", garbage, progressed, SideFile::Outcome::FromBackup, 3, true},
        {"absent, backup reads", std::nullopt, progressed, SideFile::Outcome::FromBackup, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDataDir dir;
        const std::string path = dir.file("Achivement.json");
        if (c.main) files::WriteAtomic(path, *c.main);
        if (c.backup) files::WriteAtomic(path + ".bak", *c.backup);
        Engine engine;
        auto* a = Object::Create("Achievements")->addComponent<Achivement_Stats>();
        // As with the wardrobe, the goals must be set before the step that loads the file.
        a->Data = AuthoredGoals();
        engine.step();
        EXPECT_EQ(a->store().outcome(), c.outcome);
        ASSERT_EQ(a->Data.size(), 2u);
        EXPECT_EQ(a->Data[0].Current, c.current0);
        EXPECT_EQ(a->Data[1].Claimed, c.claimed1);
        EXPECT_EQ(Prefs::GetInt(pref_keys::IsOldUser), 1);
        if (c.outcome == SideFile::Outcome::Created) {
            EXPECT_EQ(Read(path), authored);
        }
        // What passes this test is a main file that could not be read, with or without a usable
        // backup. Cases without a main file have nothing to keep aside.
        if (c.main && c.outcome != SideFile::Outcome::Read &&
            c.outcome != SideFile::Outcome::Merged) {
            // A report writes the file; the one that did not read stays aside untouched.
            a->DataAdd(Achievement_Type::Foot_Levels, 1, true);
            EXPECT_EQ(Read(path + ".corrupt"), *c.main);
            std::vector<Achive_Data> back = AuthoredGoals();
            ASSERT_TRUE(JsonHelper::FromJson(Read(path), back));
            // The report adds one to whatever the launch settled on: 0 becomes 1 after plain
            // garbage, and 3 becomes 4 when the backup was used.
            EXPECT_EQ(back[0].Current, c.current0 + 1);
        }
    }
}

TEST(SideFilesTest, AnUnreadableFileThatCannotBeMovedAsideIsNeverWritten) {
    test::TempDataDir dir;
    const std::string path = dir.file("Achivement.json");
    files::WriteAtomic(path, "garbage");
    // A directory in the way of the rename.
    std::filesystem::create_directory(path + ".corrupt");
    std::filesystem::create_directory(path + ".corrupt.1");
    for (int n = 2; n < 10; ++n)
        std::filesystem::create_directory(path + ".corrupt." + std::to_string(n));
    // Renaming a file over a directory fails, so the file must stay in place untouched.
    Engine engine;
    auto* a = Object::Create("Achievements")->addComponent<Achivement_Stats>();
    a->Data = AuthoredGoals();
    engine.step();
    EXPECT_EQ(a->store().outcome(), SideFile::Outcome::Unreadable);
    // With the old file still in place, an explicit save must refuse and say so. The report after
    // it, which normally writes the file, must leave it alone too.
    EXPECT_FALSE(a->Save_Achive());
    a->DataAdd(Achievement_Type::Daily_Reward, 1, true);
    EXPECT_EQ(Read(path), "garbage");
}

// A purchase whose journal landed but whose files did not: the next launch finishes it.
TEST(SideFilesTest, AJournalledPurchaseIsFinishedAtTheNextLaunch) {
    struct Case {
        const char* name;
        bool journal;        // the kill came after the journal landed
        // In this case the side file already holds the item while the record still says 500, so
        // finishing the purchase must bring the coins down without spoiling the wardrobe.
        bool wardrobeWrote;  // ... and after the side file was written
        int coins;           // what the record then holds
        bool owned;
    };
    const std::vector<Case> cases = {
        {"kill before the journal", false, false, 500, false},
        {"kill after the journal", true, false, 350, true},
        {"kill after the side file", true, true, 350, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDataDir dir;
        {
            // The first session lives in its own scope, so its engine is gone before the second
            // one starts. All it passes on is the record on disk with 500 coins.
            Engine engine;
            auto* gm = Object::Create("General_Manager")->addComponent<General_Manager>();
            engine.step();
            gm->SaveData.totalCoins = 500;
            gm->SaveData.TotalEarningInGame = 500;
            ASSERT_TRUE(gm->SaveDataToJson());
        }
        std::vector<Inventory_SS> after = AuthoredWardrobe();
        after[0].itemData[0].item[1].isUnlocked = true;
        files::WriteAtomic(dir.file("DoctorCustomization.json"),
                           JsonHelper::ToJson(c.wardrobeWrote ? after : AuthoredWardrobe()));
        if (c.journal) {
            // The journal stores the whole new side file and the resulting balance, 500 - 150 =
            // 350, not the price. Finishing a half-done purchase therefore sets values and cannot
            // charge twice.
            PendingPurchase p{"DoctorCustomization.json", JsonHelper::ToJson(after), 350, 500};
            files::WriteAtomic(dir.file(PurchaseJournal::kName), json::ToJson(p));
        }
        Engine engine;
        auto* gm = Object::Create("General_Manager")->addComponent<General_Manager>();
        auto* w = Object::Create("Wardrobe")->addComponent<DoctorCustomization_SaveData>();
        w->Inv_SS = AuthoredWardrobe();
        engine.step();
        EXPECT_EQ(gm->SaveData.totalCoins, c.coins);
        EXPECT_EQ(w->Inv_SS[0].itemData[0].item[1].isUnlocked, c.owned);
        EXPECT_FALSE(files::Exists(dir.file(PurchaseJournal::kName)));
        sw::SaveData onDisk;
        // Memory alone would not be enough: with the journal gone, the record on disk must already
        // hold the new balance.
        ASSERT_TRUE(json::FromJsonOverwrite(Read(dir.file("SaveData.json")), onDisk));
        EXPECT_EQ(onDisk.totalCoins, c.coins);
    }
}

// Writes that fail after the journal landed leave it; once memory (which holds the purchase)
// has reached both files it goes, and a later launch does not roll the coins back.
TEST(SideFilesTest, AJournalLeftByFailedWritesGoesOnceBothFilesAreWritten) {
    test::TempDataDir dir;
    Engine engine;
    auto* gm = Object::Create("General_Manager")->addComponent<General_Manager>();
    auto* w = Object::Create("Wardrobe")->addComponent<DoctorCustomization_SaveData>();
    w->Inv_SS = AuthoredWardrobe();
    engine.step();
    gm->SaveData.totalCoins = 500;
    std::vector<Inventory_SS> after = AuthoredWardrobe();
    after[0].itemData[0].item[1].isUnlocked = true;
    const PendingPurchase p{"DoctorCustomization.json", JsonHelper::ToJson(after), 350, 0};
    // Commit returns true once the journal has landed, even though both later writes fail. The
    // purchase can no longer be lost, since a launch could finish it from the journal.
    ASSERT_TRUE(PurchaseJournal::Commit(
        p, w->store().file(),
        [&] {
            w->Inv_SS = after;
            gm->SaveData.totalCoins = 350;
            // The fault is set inside the apply step, which runs after the journal is written and
            // before the side file and the record are. Set any earlier, it could hit the journal
            // itself.
            files::InjectWriteFault({files::WriteFault::DiskFull, 0});
        },
        [&] { return gm->SaveDataToJson(); }));
    EXPECT_TRUE(files::Exists(dir.file(PurchaseJournal::kName)));
    files::ClearWriteFaults();
    // Later the player earns more; the record and the wardrobe reach the disk.
    gm->SaveData.totalCoins = 900;
    ASSERT_TRUE(gm->SaveDataToJson());
    // The record alone is not enough to drop the journal: until the wardrobe is saved, the journal
    // is the only copy on disk of the item bought.
    EXPECT_TRUE(files::Exists(dir.file(PurchaseJournal::kName)))
        << "the wardrobe is not written yet";
    ASSERT_TRUE(w->Save_Achive());
    EXPECT_FALSE(files::Exists(dir.file(PurchaseJournal::kName)));
}

// A journal left by failed writes holds a purchase the wardrobe file lacks: a claim in the other
// side file must not replace it until the wardrobe has been written.
TEST(SideFilesTest, AClaimWaitsWhileAnotherFilesPurchaseIsUnwritten) {
    test::TempDataDir dir;
    Engine engine;
    auto* gm = Object::Create("General_Manager")->addComponent<General_Manager>();
    auto* w = Object::Create("Wardrobe")->addComponent<DoctorCustomization_SaveData>();
    auto* goals = Object::Create("Achievements")->addComponent<Achivement_Stats>();
    w->Inv_SS = AuthoredWardrobe();
    goals->Data.resize(1);
    engine.step();
    gm->SaveData.totalCoins = 500;
    std::vector<Inventory_SS> after = AuthoredWardrobe();
    after[0].itemData[0].item[1].isUnlocked = true;
    const PendingPurchase bought{"DoctorCustomization.json", JsonHelper::ToJson(after), 350, 0};
    // The journal lands; the wardrobe's write fails.
    files::InjectWriteFault({files::WriteFault::FailOpen, 0, 1});
    // The save callback returns false, so the record is not written either. Commit still succeeds,
    // and the journal stays behind as the only trace of the purchase on disk.
    ASSERT_TRUE(PurchaseJournal::Commit(
        bought, w->store().file(), [&] { w->Inv_SS = after; }, [] { return false; }));
    files::ClearWriteFaults();
    std::vector<Achive_Data> claimed = goals->Data;
    claimed[0].Claimed = true;
    // 450 is the 350 left after the purchase plus a reward of 100. The claim's balance thus
    // already includes the purchase, so its journal may replace the older one once the wardrobe is
    // written.
    const PendingPurchase claim{Achivement_Stats::kFileName, JsonHelper::ToJson(claimed), 450, 100};
    bool applied = false;
    auto save = [&] { return gm->SaveDataToJson(); };
    // There is one journal file for both side files. Writing the claim now would erase the pending
    // wardrobe purchase, so Commit refuses.
    EXPECT_FALSE(PurchaseJournal::Commit(
        claim, goals->store().file(), [&] { applied = true; }, save));
    // A refused commit must not run the apply step, or memory would show a claim that nothing on
    // disk backs.
    EXPECT_FALSE(applied);
    EXPECT_NE(Read(dir.file(PurchaseJournal::kName)).find("DoctorCustomization.json"),
              std::string::npos);
    // Once the wardrobe holds the purchase, the claim goes ahead.
    ASSERT_TRUE(w->Save_Achive());
    EXPECT_TRUE(PurchaseJournal::Commit(
        claim, goals->store().file(), [&] { applied = true; }, save));
    // The journal has to land before apply runs, and it is removed once the goals file and the
    // record are both written, which leaves no file behind.
    EXPECT_TRUE(applied);
    EXPECT_FALSE(files::Exists(dir.file(PurchaseJournal::kName)));
}

TEST(SideFilesTest, AJournalNamingAnotherFileIsDropped) {
    // None of these is a side file's own name: two are other data files, and one is a path that
    // merely ends in the wardrobe's name.
    for (const char* file : {"SaveData.json", "../DoctorCustomization.json", "prefs.json"}) {
        SCOPED_TRACE(file);
        test::TempDataDir dir;
        PendingPurchase p{file, R"({"Items":[]})", 99999, 99999};
        files::WriteAtomic(dir.file(PurchaseJournal::kName), json::ToJson(p));
        Engine engine;
        auto* gm = Object::Create("General_Manager")->addComponent<General_Manager>();
        engine.step();
        // The journal asks for 99999 coins, so a balance of 0 shows that nothing in it was
        // applied. It must also be deleted, so that later launches do not meet it again.
        EXPECT_EQ(gm->SaveData.totalCoins, 0);
        EXPECT_FALSE(files::Exists(dir.file(PurchaseJournal::kName)));
    }
}

}  // namespace
}  // namespace sw
