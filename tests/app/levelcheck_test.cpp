// The level checker on a copy of the shipped assets with one defect each: garbage pictures and
// sounds (tests/fixtures/broken_assets), the game data gone, an empty folder; and its command
// line, which names the folder in any of its documented ways and refuses anything else.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/app_checks.h"
#include "platform/core/engine.h"
#include "platform/data/resources.h"

namespace sw::test {
namespace {

namespace fs = std::filesystem;

// Each test gets its own scratch folder, and the shipped assets are only read, so a test may
// damage its copy at will. The resource root is shared by the whole process, which is why TearDown
// has to put it back.
class LevelcheckTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the unique name over the six X's in place, so it needs a writable string,
        // and the finished path is read back from that same string.
        std::string tmpl = (fs::temp_directory_path() / "sw-levelcheck-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        scratch_ = tmpl;
    }
    void TearDown() override {
        // The root moves back before the folder goes, so that a later test in this process does
        // not look for assets in a deleted place.
        Resources::SetRoot(SW_SOURCE_ASSETS);
        // With an error code remove_all reports a failure instead of throwing, so leftovers in the
        // temp folder do not fail the test.
        std::error_code ec;
        fs::remove_all(scratch_, ec);
    }
    // A fresh copy of the shipped assets, the checker pointed at it.
    fs::path Copy(const std::string& name) {
        fs::path dir = scratch_ / name;
        fs::copy(SW_SOURCE_ASSETS, dir, fs::copy_options::recursive);
        Resources::SetRoot(dir.string());
        return dir;
    }
    static fs::path Broken(const char* file) {
        return fs::path(SW_TEST_FIXTURES) / "broken_assets" / file;
    }
    fs::path scratch_;
    Engine engine;
};

// The file must match exactly but the problem only in part, so the checker may add detail to its
// message. Other issues in the list are ignored.
bool Reports(const std::vector<AssetIssue>& issues, const std::string& file,
             const std::string& problem) {
    for (const AssetIssue& i : issues)
        if (i.file == file && i.problem.find(problem) != std::string::npos) return true;
    return false;
}

TEST_F(LevelcheckTest, EachDefectIsReportedWithItsFile) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
        const char* file;
        const char* problem;
    };
    const Case cases[] = {
        {"garbage PNG",
         [](const fs::path& d) { fs::copy_file(Broken("garbage.png"), d / "Sprites/x.png"); },
         "Sprites/x.png", "picture does not decode"},
        {"garbage SVG",
         [](const fs::path& d) {
             // Without overwrite_existing, copy_file throws when the target is already there.
             fs::copy_file(Broken("garbage.svg"), d / "Sprites/Menu/splash.svg",
                           fs::copy_options::overwrite_existing);
         },
         "Sprites/Menu/splash.svg", "picture does not decode"},
        {"WAV of an unknown encoding",
         [](const fs::path& d) {
             fs::copy_file(Broken("garbage.wav"), d / "Sounds/button.wav",
                           fs::copy_options::overwrite_existing);
         },
         "Sounds/button.wav", "sound does not decode"},
        {"game data deleted", [](const fs::path& d) { fs::remove(d / "Data/GameData.json"); },
         "Data/GameData.json", "missing"},
        {"build list deleted", [](const fs::path& d) { fs::remove(d / "Scenes/build.json"); },
         "Scenes/build.json", "missing"},
        {"first level deleted", [](const fs::path& d) { fs::remove(d / "Department/0/00.json"); },
         "Department/0/00.json", "missing"},
    };
    // One copy holds every defect (decoding every picture is the slow part of a check).
    fs::path dir = Copy("damaged");
    // Each case damages a different file, so no defect hides another and one check can answer for
    // them all.
    for (const Case& c : cases) c.damage(dir);
    int files = 0;
    const auto damaged = CheckAssetsFolder(files);
    EXPECT_GT(files, 100);
    for (const Case& c : cases) EXPECT_TRUE(Reports(damaged, c.file, c.problem)) << c.name;
    // Nothing at all to check is no pass either.
    fs::create_directories(scratch_ / "empty");
    Resources::SetRoot((scratch_ / "empty").string());
    const auto issues = CheckAssetsFolder(files);
    // The same variable held more than 100 after the first check, so this also shows that the
    // count starts afresh on each call.
    EXPECT_EQ(files, 0);
    EXPECT_TRUE(Reports(issues, "Data/GameData.json", "missing"));
    EXPECT_TRUE(Reports(issues, "Scenes/build.json", "missing"));
}

TEST(LevelcheckArgsTest, TheFolderIsTakenAsDocumentedAndAnythingElseRefused) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        const char* dir;
    };
    // No argument at all is accepted and leaves the folder empty, while an option with its value
    // left out is an error.
    const Case cases[] = {
        {{}, true, ""},
        {{"some/assets"}, true, "some/assets"},
        {{"--assets", "some/assets"}, true, "some/assets"},
        {{"--assets=some/assets"}, true, "some/assets"},
        {{"--assets"}, false, ""},
        {{"--assets="}, false, ""},
        {{"--verbose"}, false, ""},
        {{"-x", "some/assets"}, false, ""},
        {{"one", "two"}, false, ""},
    };
    for (const Case& c : cases) {
        // The program's name comes first, as in main, so {"--assets", "some/assets"} is passed
        // with a count of 3.
        std::vector<std::string> argv = {"levelcheck"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        std::vector<char*> raw;
        // These pointers lead into the strings of argv, so they are taken by reference and only
        // after the last insert, which could move the strings.
        for (auto& a : argv) raw.push_back(a.data());
        std::string dir, error;
        const bool ok = ParseLevelcheckArgs(static_cast<int>(raw.size()), raw.data(), dir, error);
        SCOPED_TRACE(c.args.empty() ? "(none)" : c.args.front());
        EXPECT_EQ(ok, c.ok) << error;
        EXPECT_EQ(dir, c.dir);
        EXPECT_EQ(error.empty(), c.ok);
    }
}

}  // namespace
}  // namespace sw::test
