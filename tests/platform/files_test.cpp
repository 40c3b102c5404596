/*
 * Tests the file layer against a real temporary directory: where the data directory lies, which
 * names may be used in it, atomic writes, capped reads, change notices and the clearing of
 * leftover temporaries. The fixture makes a new directory for each test, points the file layer at
 * it and gathers log messages of Warn and above in problems_, so a test can check the outcome and
 * whether it was reported. The data directory, the log sink, injected write faults and the change
 * hook outlive a single call, so whatever a test sets has to be undone before the next one runs.
 */
#include "platform/data/files.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/log.h"

namespace sw {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for one test and puts the old value back afterwards.
class ScopedEnv {
  public:
    // The old value is copied before the change, because setenv may invalidate the pointer getenv
    // returned. A nullopt value unsets the variable, which is a different case from setting it to
    // an empty string.
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    // Only the pointer is kept, so the name must outlive this object; the callers pass literals.
    const char* name_;
    // Stays nullopt when the variable did not exist, so that the destructor unsets it instead of
    // leaving it empty.
    std::optional<std::string> old_;
};

class FilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so it needs a writable string, and dir_
        // can be taken from it only after the call.
        std::string tmpl = (fs::temp_directory_path() / "sw-files-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        files::SetDataDir(dir_);
        files::ClearWriteFaults();
        // The sink captures this fixture, so TearDown must detach it before the fixture is
        // destroyed.
        log::SetSink([this](log::Level level, std::string_view msg) {
            if (level >= log::Level::Warn) problems_.emplace_back(msg);
        });
    }
    void TearDown() override {
        files::ClearWriteFaults();
        files::SetDataDir("");
        log::SetSink(nullptr);
        // remove_all deletes symbolic links themselves and does not follow them, so links made by
        // the tests to places outside dir_ are no danger to their targets.
        fs::remove_all(dir_);
    }

    // Lists the top level only, sorted because directory_iterator gives no fixed order. Comparing
    // the whole list is how tests notice a stray temporary file.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string dir_;
    std::vector<std::string> problems_;
};

TEST_F(FilesTest, DataDirFollowsOverrideThenEnvironment) {
    struct Case {
        const char* name;
        bool override;
        // nullopt leaves the variable unset for the case.
        std::optional<std::string> own, xdg, home;
        std::string expected;  // relative to the test directory
    };
    const std::vector<Case> cases = {
        {"override wins", true, "own", "xdg", "home", "set"},
        {"own variable", false, "own/deep", "xdg", "home", "own/deep"},
        {"empty own variable is skipped", false, "", "xdg", "home", "xdg/surgery-ward"},
        {"xdg", false, std::nullopt, "xdg", "home", "xdg/surgery-ward"},
        {"relative xdg is ignored", false, std::nullopt, "relative", "home",
         "home/.local/share/surgery-ward"},
        {"home", false, std::nullopt, std::nullopt, "home", "home/.local/share/surgery-ward"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Places a case's value below the test directory, so "own/deep" becomes dir_ +
        // "/own/deep". Unset, empty and "relative" values pass unchanged, since those cases are
        // about how such raw values are treated.
        auto inDir = [&](const std::optional<std::string>& v) -> std::optional<std::string> {
            if (!v || v->empty() || *v == "relative") return v;
            return dir_ + "/" + *v;
        };
        // These guards live for one loop pass, so every case starts from the environment the
        // process had before.
        ScopedEnv own("SURGERY_WARD_DATA_DIR", inDir(c.own));
        ScopedEnv xdg("XDG_DATA_HOME", inDir(c.xdg));
        ScopedEnv home("HOME", inDir(c.home));
        files::SetDataDir(c.override ? dir_ + "/set" : "");

        const std::string expected = dir_ + "/" + c.expected;
        EXPECT_EQ(files::DataDir(), expected);
        // Several cases expect nested paths such as home/.local/share/surgery-ward, of which the
        // test creates no part itself.
        EXPECT_TRUE(fs::is_directory(expected)) << "missing parents were not created";
    }
}

TEST_F(FilesTest, SetDataDirMakesRelativePathsAbsolute) {
    const fs::path old = fs::current_path();
    fs::current_path(dir_);
    files::SetDataDir("rel/data/");
    // Moving away after the call shows that the path was resolved when it was set: resolved on
    // use, it would come out as /rel/data. The expected value also lacks the trailing slash.
    fs::current_path("/");
    EXPECT_EQ(files::DataDir(), dir_ + "/rel/data");
    // The working directory belongs to the whole process, so later tests would inherit the change.
    fs::current_path(old);
}

TEST_F(FilesTest, DataPathRejectsEscapingNames) {
    struct Case {
        std::string name;
        bool ok;
    };
    // "saves/../../outside" goes down one level and up two, so a check of the first component
    // alone would miss it. The name with a NUL inside is built with an explicit length, as a plain
    // literal would end at "a".
    const std::vector<Case> cases = {
        {"prefs.json", true},   {"saves/slot1.json", true},      {"", false},
        {"/etc/passwd", false}, {"../outside", false},           {"saves/../../outside", false},
        {"..", false},          {std::string("a\0b", 3), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        problems_.clear();
        const std::string path = files::DataPath(c.name);
        if (c.ok) {
            EXPECT_EQ(path, dir_ + "/" + c.name);
            EXPECT_TRUE(problems_.empty());
        } else {
            EXPECT_EQ(path, "");
            // A refusal is reported exactly once, which is why problems_ is emptied for every
            // case.
            EXPECT_EQ(problems_.size(), 1u);
        }
    }
}

TEST_F(FilesTest, WriteThenReadKeepsEveryByte) {
    std::string big(3 * 1024 * 1024 + 17, '\0');
    // The values repeat every 251 bytes (0, 131, 11, ...), a period that does not line up with
    // power-of-two buffers, so a chunk that is lost, doubled or misplaced changes the content.
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 131 % 251);
    const std::vector<std::string> payloads = {"", "x", std::string("nul\0inside", 10), big};

    const std::string path = dir_ + "/data.bin";
    for (const std::string& payload : payloads) {
        SCOPED_TRACE(payload.size());
        ASSERT_TRUE(files::WriteAtomic(path, payload));
        // Old content shows whether the read replaces the string or appends to it; for the empty
        // payload it must end up empty.
        std::string back = "stale";
        ASSERT_TRUE(files::ReadWhole(path, back));
        EXPECT_EQ(back, payload);
        // Only the target may remain, with no temporary file beside it.
        EXPECT_EQ(Entries(), std::vector<std::string>{"data.bin"});
    }
    EXPECT_TRUE(problems_.empty());
}

TEST_F(FilesTest, ReadWholeFailsWithoutTouchingOutput) {
    fs::create_directory(dir_ + "/adir");
    // A missing path and a directory must fail alike, with the caller's string left as it was.
    for (const std::string& path : {dir_ + "/missing", dir_ + "/adir"}) {
        std::string out = "keep";
        EXPECT_FALSE(files::ReadWhole(path, out)) << path;
        EXPECT_EQ(out, "keep");
    }
}

TEST_F(FilesTest, WriteAtomicKeepsPermissionsOfReplacedFile) {
    const std::string path = dir_ + "/save.json";
    ASSERT_TRUE(files::WriteAtomic(path, "old"));
    // Replacing a file by renaming a new one over it would bring the new file's mode along, so the
    // owner-only mode has to be carried over on purpose.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(files::WriteAtomic(path, "new"));
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(FilesTest, FailedWriteLeavesOldFileAndNoTemporary) {
    using K = files::WriteFault;
    struct Case {
        const char* name;
        files::WriteFault fault;
    };
    // For the size faults the number is how many bytes get through. newData has 20 bytes, so 19
    // fails on the very last one, and by then as many bytes are written as oldData holds.
    const std::vector<Case> cases = {
        {"open", {K::FailOpen, 0}},
        {"disk full at once", {K::DiskFull, 0}},
        {"disk full midway", {K::DiskFull, 5}},
        {"disk full one byte short", {K::DiskFull, 19}},
        {"short write at once", {K::ShortWrite, 0}},
        {"short write midway", {K::ShortWrite, 7}},
        {"rename", {K::FailRename, 0}},
        {"fsync", {K::FailFsync, 0}},
    };
    const std::string oldData = "old contents, whole";
    const std::string newData = "new contents: twenty";  // one byte longer than oldData
    for (const Case& c : cases) {
        for (bool hadFile : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (hadFile ? ", replacing" : ", new file"));
            const std::string path = dir_ + "/save.json";
            files::ClearWriteFaults();
            fs::remove(path);
            if (hadFile) {
                ASSERT_TRUE(files::WriteAtomic(path, oldData));
            }
            // Drops anything logged by the preparation, so that the check below sees only the
            // failing writes.
            problems_.clear();

            files::InjectWriteFault(c.fault);
            EXPECT_FALSE(files::WriteAtomic(path, newData));
            EXPECT_FALSE(files::WriteAtomic(path, newData)) << "fault should hold until cleared";
            EXPECT_FALSE(problems_.empty()) << "failure was not logged";

            std::string back;
            if (hadFile) {
                ASSERT_TRUE(files::ReadWhole(path, back));
                EXPECT_EQ(back, oldData);
                // The old content must be whole and the temporary file gone, whichever step
                // failed.
                EXPECT_EQ(Entries(), std::vector<std::string>{"save.json"});
            } else {
                EXPECT_FALSE(files::Exists(path));
                EXPECT_TRUE(Entries().empty());
            }

            files::ClearWriteFaults();
            // The same path must be writable again once the fault is cleared, so a failed attempt
            // may leave nothing behind that blocks the next.
            ASSERT_TRUE(files::WriteAtomic(path, newData));
            ASSERT_TRUE(files::ReadWhole(path, back));
            EXPECT_EQ(back, newData);
        }
    }
}

TEST_F(FilesTest, SizeFaultsBeyondTheDataDoNotFire) {
    const std::string path = dir_ + "/save.json";
    for (auto kind : {files::WriteFault::DiskFull, files::WriteFault::ShortWrite}) {
        // The limit equals the length of "four". A size fault fires only when the data is longer
        // than its limit: 20 bytes against 19 fail above, 4 against 4 pass here.
        files::InjectWriteFault({kind, 4});
        EXPECT_TRUE(files::WriteAtomic(path, "four"));
        std::string back;
        ASSERT_TRUE(files::ReadWhole(path, back));
        EXPECT_EQ(back, "four");
    }
}

TEST_F(FilesTest, WriteIntoMissingDirectoryFails) {
    // WriteAtomic does not create missing parents, unlike the setting up of the data directory.
    EXPECT_FALSE(files::WriteAtomic(dir_ + "/no/such/dir/file", "x"));
    EXPECT_FALSE(problems_.empty());
}

// The browser build stores its data directory when told of a change: every change that went
// through is told once, with the path it changed, and nothing that failed is.
TEST_F(FilesTest, ChangeHookHearsEveryChangeThatWentThrough) {
    using K = files::WriteFault;
    const std::string a = dir_ + "/a", b = dir_ + "/b";
    struct Case {
        const char* name;
        std::function<bool()> change;
        std::vector<std::string> told;
    };
    // The cases run in order and build on each other: the copy makes b from a, the rename moves b
    // back over a, so the second rename finds no b, and the first remove leaves nothing for the
    // second. Reordering them changes the results.
    const std::vector<Case> cases = {
        {"write", [&] { return files::WriteAtomic(a, "x"); }, {a}},
        {"write refused at open",
         [&] {
             files::InjectWriteFault({K::FailOpen, 0});
             return files::WriteAtomic(a, "y");
         },
         {}},
        {"write whose rename fails",
         [&] {
             files::InjectWriteFault({K::FailRename, 0});
             return files::WriteAtomic(a, "y");
         },
         {}},
        {"write on a full disk",
         [&] {
             files::InjectWriteFault({K::DiskFull, 0});
             return files::WriteAtomic(a, "y");
         },
         {}},
        {"copy", [&] { return files::Copy(a, b); }, {b}},
        {"rename", [&] { return files::Rename(b, a); }, {a}},
        {"rename of a missing file", [&] { return files::Rename(b, a); }, {}},
        {"remove", [&] { return files::Remove(a); }, {a}},
        {"remove of a missing file", [&] { return files::Remove(a); }, {}},
    };
    std::vector<std::string> told;
    // The hook holds a reference to the local vector, so it must be taken away before this test
    // returns.
    files::SetChangeHook([&told](const std::string& path) { told.push_back(path); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        told.clear();
        const bool ok = c.change();
        // A case may have injected a fault, which would otherwise hold and break the cases after
        // it.
        files::ClearWriteFaults();
        // Success is not listed separately: a case that expects a notice must succeed, and one
        // that expects none must fail.
        EXPECT_EQ(ok, !c.told.empty());
        EXPECT_EQ(told, c.told);
    }
    files::SetChangeHook(nullptr);
    ASSERT_TRUE(files::WriteAtomic(a, "after"));
    // The last case left the vector empty, so an entry here could only come from the write just
    // made.
    EXPECT_EQ(told, std::vector<std::string>{}) << "a hook taken away is not told";
}

TEST_F(FilesTest, ExistsRemoveRenameCopy) {
    const std::string a = dir_ + "/a", b = dir_ + "/b", c = dir_ + "/c";
    EXPECT_FALSE(files::Exists(a));
    EXPECT_FALSE(files::Remove(a));
    EXPECT_TRUE(problems_.empty()) << "removing a missing file is not a problem";

    ASSERT_TRUE(files::WriteAtomic(a, "alpha"));
    ASSERT_TRUE(files::WriteAtomic(b, "beta"));
    EXPECT_TRUE(files::Exists(a));

    ASSERT_TRUE(files::Rename(a, b));  // replaces b
    EXPECT_FALSE(files::Exists(a));
    std::string back;
    ASSERT_TRUE(files::ReadWhole(b, back));
    EXPECT_EQ(back, "alpha");
    // The rename above moved a away, so there is no source left.
    EXPECT_FALSE(files::Rename(a, c));

    ASSERT_TRUE(files::Copy(b, c));
    ASSERT_TRUE(files::ReadWhole(c, back));
    EXPECT_EQ(back, "alpha");
    EXPECT_TRUE(files::Exists(b));
    // A copy from a missing source must not disturb an existing target.
    EXPECT_FALSE(files::Copy(a, c));
    ASSERT_TRUE(files::ReadWhole(c, back));
    EXPECT_EQ(back, "alpha");

    // Copy goes through the atomic write, so a failing disk leaves the target alone.
    ASSERT_TRUE(files::WriteAtomic(a, "gamma"));
    // "gamma" has 5 bytes, so the copy breaks off after 2.
    files::InjectWriteFault({files::WriteFault::DiskFull, 2});
    EXPECT_FALSE(files::Copy(a, c));
    ASSERT_TRUE(files::ReadWhole(c, back));
    EXPECT_EQ(back, "alpha");

    EXPECT_TRUE(files::Remove(c));
    EXPECT_FALSE(files::Exists(c));
}

// Only regular files are read, and only up to the cap: what stands in a file's place must
// neither hold the game at its open (a FIFO) nor fill its memory (a device, a huge file).
TEST_F(FilesTest, ReadWholeTakesOnlyRegularFilesUnderTheCap) {
    const std::string regular = dir_ + "/regular.json";
    ASSERT_TRUE(files::WriteAtomic(regular, std::string(2000, 'x')));
    // Nothing ever opens the FIFO for writing, so an ordinary blocking open for reading would hang
    // the test.
    ASSERT_EQ(::mkfifo((dir_ + "/fifo").c_str(), 0644), 0);
    // /dev/zero never reaches an end, so reading it until end of file would not stop.
    fs::create_symlink("/dev/zero", dir_ + "/zero");
    fs::create_symlink(regular, dir_ + "/link");
    fs::create_directory(dir_ + "/dir");
    struct Case {
        const char* name;
        size_t cap;
        bool reads;
        bool reported;  // an error names the file
    };
    // The cap is inclusive: 2000 bytes pass under a cap of 2000 and are refused under 1999. A link
    // to a regular file is read, while a directory or a missing file fails without a report.
    const std::vector<Case> cases = {
        {"regular.json", files::kMaxFileBytes, true, false},
        {"link", files::kMaxFileBytes, true, false},
        {"regular.json", 2000, true, false},
        {"regular.json", 1999, false, true},
        {"fifo", files::kMaxFileBytes, false, true},
        {"zero", files::kMaxFileBytes, false, true},
        {"dir", files::kMaxFileBytes, false, false},
        {"missing", files::kMaxFileBytes, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " under " + std::to_string(c.cap));
        problems_.clear();
        std::string out = "untouched";
        EXPECT_EQ(files::ReadWhole(dir_ + "/" + c.name, out, c.cap), c.reads);
        EXPECT_EQ(out, c.reads ? std::string(2000, 'x') : "untouched");
        // An assertion, because the next check indexes problems_[0].
        ASSERT_EQ(problems_.size(), c.reported ? 1u : 0u);
        if (c.reported) {
            EXPECT_NE(problems_[0].find(c.name), std::string::npos) << problems_[0];
        }
    }
}

// What a killed run leaves between creating its temporary file and renaming it goes at the
// next start; nothing else in the directory does.
TEST_F(FilesTest, RemoveStaleTempsTakesOnlyLeftoverTemporaries) {
    // A leftover is a name followed by ".tmp-", a number, "-" and another number.
    const std::vector<std::string> stale = {"SaveData.json.tmp-4242-0", "prefs.json.tmp-1-17"};
    // Each near miss breaks one part of that pattern: letters for the first number, no name in
    // front, only one number, or a character after the last digit.
    const std::vector<std::string> kept = {"SaveData.json", "notes.tmp-abc-1", ".tmp-1-2",
                                           "events.log.tmp-12", "SaveData.json.tmp-1-2x"};
    for (const auto& n : stale) ASSERT_TRUE(files::WriteAtomic(dir_ + "/" + n, "{}"));
    for (const auto& n : kept) ASSERT_TRUE(files::WriteAtomic(dir_ + "/" + n, "{}"));
    // The folder and the link below have matching names but are not regular files, so they must
    // survive, as must the file the link points to.
    fs::create_directory(dir_ + "/folder.tmp-1-2");
    const std::string outside = dir_ + "/folder.tmp-1-2/target";
    ASSERT_TRUE(files::WriteAtomic(outside, "keep"));
    fs::create_symlink(outside, dir_ + "/link.tmp-1-3");

    EXPECT_EQ(files::RemoveStaleTemps(dir_), 2);
    std::vector<std::string> expected = kept;
    expected.insert(expected.end(), {"folder.tmp-1-2", "link.tmp-1-3"});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Entries(), expected);
    EXPECT_TRUE(files::Exists(outside));
    // A second pass finds nothing more to remove.
    EXPECT_EQ(files::RemoveStaleTemps(dir_), 0);
}

}  // namespace
}  // namespace sw
