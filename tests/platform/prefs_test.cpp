/*
 * Tests the saved key-value store against a real file: values and their types must survive a save,
 * and the store must cope with damaged files and failed writes. Each test gets its own temporary
 * data directory, and Prefs::Reset plays the part of a restart, dropping memory so that the next
 * access reads the file there. Setters and deletes change memory alone until Save, so tests
 * compare the file before and after it. Warnings are collected through the log sink, which lets a
 * test demand exactly one complaint, or none.
 */
#include "platform/data/prefs.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/data/files.h"

namespace sw {
namespace {

namespace fs = std::filesystem;

class PrefsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "sw-prefs-XXXXXX").string();
        // mkdtemp replaces the X's in the buffer it is given, so the path is taken from tmpl only
        // after the call.
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        files::SetDataDir(dir_);
        files::ClearWriteFaults();
        // Prefs is static and outlives each test, so values left by an earlier one must go once
        // the new directory is set.
        Prefs::Reset();
        log::SetSink([this](log::Level level, std::string_view msg) {
            if (level >= log::Level::Warn) problems_.emplace_back(msg);
        });
    }
    void TearDown() override {
        Prefs::Reset();
        files::ClearWriteFaults();
        files::SetDataDir("");
        // The sink captured this fixture, so it has to be unhooked before the fixture is
        // destroyed.
        log::SetSink(nullptr);
        fs::remove_all(dir_);
    }

    std::string PrefsFile() const { return dir_ + "/prefs.json"; }
    std::string ReadPrefsFile() const {
        std::string text;
        files::ReadWhole(PrefsFile(), text);
        return text;
    }

    std::string dir_;
    std::vector<std::string> problems_;
};

TEST_F(PrefsTest, ValuesAndTypesSurviveSaveAndLoad) {
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<std::pair<std::string, int>> ints = {
        {"zero", 0},
        {"neg", -17},
        {"min", std::numeric_limits<int>::min()},
        {"max", std::numeric_limits<int>::max()}};
    // Awkward floats: 1e-45f rounds to the smallest subnormal, 3.4e38f sits just under the float
    // maximum, and JSON has no number for infinity. The whole 3.0f must not return as an int.
    const std::vector<std::pair<std::string, float>> floats = {
        {"tenth", 0.1f},   {"whole", 3.0f}, {"tiny", 1e-45f}, {"big", 3.4e38f},
        {"negzero", -0.f}, {"inf", inf},    {"ninf", -inf}};
    const std::vector<std::pair<std::string, std::string>> strings = {
        {"empty", ""},
        {"quotes", "say \"hi\"\\\n\ttab"},
        {"utf8", "Stationsärztin \xe2\x9c\x93"},
        {"looks numeric", "42"},
        {"", "empty key"}};
    for (const auto& [k, v] : ints) Prefs::SetInt(k, v);
    for (const auto& [k, v] : floats) Prefs::SetFloat(k, v);
    for (const auto& [k, v] : strings) Prefs::SetString(k, v);
    // NaN is unequal to itself, so it is kept out of the table, whose loop compares with
    // EXPECT_EQ, and is checked with isnan.
    Prefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(Prefs::Save());

    Prefs::Reset();
    for (const auto& [k, v] : ints) {
        SCOPED_TRACE(k);
        EXPECT_EQ(Prefs::GetInt(k, 99), v);
        EXPECT_EQ(Prefs::GetFloat(k, 99.f), 99.f) << "int came back as float";
    }
    for (const auto& [k, v] : floats) {
        SCOPED_TRACE(k);
        const float back = Prefs::GetFloat(k, 99.f);
        EXPECT_EQ(back, v);
        // -0.f equals 0.f, so only the sign bit can show that the minus was lost.
        EXPECT_EQ(std::signbit(back), std::signbit(v));
        EXPECT_EQ(Prefs::GetInt(k, 99), 99) << "float came back as int";
    }
    for (const auto& [k, v] : strings) {
        SCOPED_TRACE(k);
        EXPECT_EQ(Prefs::GetString(k, "default"), v);
        EXPECT_EQ(Prefs::GetInt(k, 99), 99);
    }
    EXPECT_TRUE(std::isnan(Prefs::GetFloat("nan", 1.f)));
    EXPECT_TRUE(problems_.empty());
}

TEST_F(PrefsTest, ReadingAnotherTypeGivesDefault) {
    Prefs::SetInt("volume", 7);
    EXPECT_EQ(Prefs::GetFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(Prefs::GetString("volume", "loud"), "loud");
    EXPECT_EQ(Prefs::GetInt("absent", -3), -3);
    EXPECT_TRUE(Prefs::HasKey("volume"));

    Prefs::SetFloat("volume", 0.25f);  // a set replaces the type too
    EXPECT_EQ(Prefs::GetInt("volume", -1), -1);
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.25f);
}

TEST_F(PrefsTest, DeletesPersistOnlyAfterSave) {
    Prefs::SetInt("a", 1);
    Prefs::SetInt("b", 2);
    ASSERT_TRUE(Prefs::Save());

    Prefs::DeleteKey("a");
    Prefs::DeleteKey("never there");
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_TRUE(Prefs::HasKey("b"));
    Prefs::Load();  // drops the unsaved delete
    EXPECT_EQ(Prefs::GetInt("a"), 1);

    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("b"));
    ASSERT_TRUE(Prefs::Save());
    Prefs::Reset();
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_FALSE(Prefs::HasKey("b"));
}

TEST_F(PrefsTest, UnsavedChangesAreNotWritten) {
    Prefs::SetString("name", "Dr. Lee");
    EXPECT_FALSE(files::Exists(PrefsFile()));
    Prefs::Reset();
    EXPECT_EQ(Prefs::GetString("name", "none"), "none");
    EXPECT_TRUE(problems_.empty()) << "a missing file is the normal first run";
}

TEST_F(PrefsTest, LoadsLazilyOnFirstAccess) {
    Prefs::SetInt("level", 12);
    ASSERT_TRUE(Prefs::Save());
    const std::string saved = ReadPrefsFile();
    // With the file gone, a Reset that read at once would find nothing, and level would come back
    // as the default instead of 12.
    ASSERT_TRUE(files::Remove(PrefsFile()));

    Prefs::Reset();
    // The file appears after Reset but before the first read, so the read must see it.
    ASSERT_TRUE(files::WriteAtomic(PrefsFile(), saved));
    EXPECT_EQ(Prefs::GetInt("level"), 12);
}

TEST_F(PrefsTest, CorruptFileStartsEmptyAndIsKeptUntilSave) {
    struct Case {
        const char* name;
        std::string text;
    };
    // Each text makes the whole file unusable. The binary one passes its length, 4, because its
    // first byte is NUL and a plain C string would end there. The 300 brackets are balanced, so
    // that text is well-formed JSON and depth alone rejects it, taking the good "a" with it.
    const std::vector<Case> cases = {
        {"empty", ""},
        {"truncated", R"({"ints":{"a":1)"},
        {"not an object", "[1,2,3]"},
        {"binary", std::string("\x00\xff\xfe{", 4)},
        {"section not an object", R"({"ints":[1]})"},
        {"future version", R"({"version":2,"ints":{"a":1}})"},
        {"nested too deep", R"({"ints":{"a":1},"strings":{"s":)" + std::string(300, '[') +
                                std::string(300, ']') + "}}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(files::WriteAtomic(PrefsFile(), c.text));
        Prefs::Reset();
        problems_.clear();

        EXPECT_FALSE(Prefs::HasKey("a"));
        EXPECT_EQ(Prefs::GetInt("a", 5), 5);
        // Two reads came before this, yet one warning is expected: the failed load is not repeated
        // on each access.
        EXPECT_EQ(problems_.size(), 1u) << "expected one warning";

        Prefs::SetInt("b", 2);
        EXPECT_EQ(ReadPrefsFile(), c.text) << "file replaced before Save";

        ASSERT_TRUE(Prefs::Save());
        Prefs::Reset();
        EXPECT_EQ(Prefs::GetInt("b"), 2);
        // Save writes memory alone, so the "a" in a rejected text must not reappear.
        EXPECT_FALSE(Prefs::HasKey("a"));
    }
}

// One entry that does not read loses that entry, not the store: the music setting and the
// save-format marker beside it stay.
TEST_F(PrefsTest, BadEntryDropsOnlyItself) {
    struct Case {
        const char* name;
        std::string entry;  // a section with the bad "a" in it
    };
    // Values that parse as JSON but do not fit their section: 3000000000 is above the int maximum
    // of 2147483647, and 1e300 fits a double but not a float, whose limit is about 3.4e38. Each
    // case carries a good "keep" to prove that the neighbours survive.
    const std::vector<Case> cases = {
        {"string among ints", R"("ints":{"a":"1","keep":4})"},
        {"fraction among ints", R"("ints":{"a":1.5,"keep":4})"},
        {"int too large", R"("ints":{"a":3000000000,"keep":4})"},
        {"int too small", R"("ints":{"a":-3000000000,"keep":4})"},
        {"float out of range", R"("ints":{"keep":4},"floats":{"a":1e300})"},
        {"word among floats", R"("ints":{"keep":4},"floats":{"a":"fast"})"},
        {"number among strings", R"("ints":{"keep":4},"strings":{"a":5})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = R"({"version":1,)" + c.entry + R"(,"strings":{"s":"x"}})";
        // Sections appear once; a case with its own strings section drops the shared one.
        const std::string file = c.entry.find("\"strings\"") != std::string::npos
                                     ? "{\"version\":1," + c.entry + "}"
                                     : text;
        ASSERT_TRUE(files::WriteAtomic(PrefsFile(), file));
        Prefs::Reset();
        problems_.clear();

        EXPECT_FALSE(Prefs::HasKey("a"));
        EXPECT_EQ(Prefs::GetInt("keep"), 4);
        EXPECT_EQ(problems_.size(), 1u) << "expected one warning";
        ASSERT_EQ(Prefs::FindInt("keep"), std::optional<int>(4));
        EXPECT_EQ(Prefs::FindInt("a"), std::nullopt);
    }
    // A key in two sections keeps the first (ints come first).
    ASSERT_TRUE(files::WriteAtomic(PrefsFile(), R"({"ints":{"a":1},"strings":{"a":"x"}})"));
    Prefs::Reset();
    EXPECT_EQ(Prefs::FindInt("a"), std::optional<int>(1));
    EXPECT_EQ(Prefs::GetString("a", "none"), "none");
}

TEST_F(PrefsTest, FailedSaveKeepsOldFileAndMemory) {
    Prefs::SetInt("coins", 10);
    ASSERT_TRUE(Prefs::Save());
    const std::string before = ReadPrefsFile();

    Prefs::SetInt("coins", 20);
    files::InjectWriteFault({files::WriteFault::DiskFull, 3});
    // The failed save must leave both sides alone: the file still says 10, memory says 20, and the
    // later Save can write that 20 without setting it again.
    EXPECT_FALSE(Prefs::Save());
    EXPECT_EQ(ReadPrefsFile(), before);
    EXPECT_EQ(Prefs::GetInt("coins"), 20);

    files::ClearWriteFaults();
    ASSERT_TRUE(Prefs::Save());
    Prefs::Reset();
    EXPECT_EQ(Prefs::GetInt("coins"), 20);
}

TEST_F(PrefsTest, ResetFollowsDataDirChange) {
    Prefs::SetInt("k", 1);
    ASSERT_TRUE(Prefs::Save());

    files::SetDataDir(dir_ + "/other");
    Prefs::Reset();
    EXPECT_FALSE(Prefs::HasKey("k"));
    Prefs::SetInt("k", 2);
    ASSERT_TRUE(Prefs::Save());

    // Back in the first directory the answer is 1, not 2: the save made under "other" touched only
    // its own file.
    files::SetDataDir(dir_);
    Prefs::Reset();
    EXPECT_EQ(Prefs::GetInt("k"), 1);
}

}  // namespace
}  // namespace sw
