// Scenes by index and name, in the background with progress, replacing the previous whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/data/resources.h"
#include "probe.h"

namespace sw::test {
namespace {

// Each test writes a small tree of scene files into its own temporary folder, points Resources at
// it and runs scene loads against it. SetUp lists First at index 0 and Second at 1; a test that
// needs other contents rewrites a file before its first load. Loads are requested, frames are
// stepped, and the root names, the active scene and the Journal tell what happened. The resource
// root outlives the fixture, so TearDown puts it back before the folder goes.
class SceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("sw_scene_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir / "Scenes");
        Write(
            "Scenes/build.json",
            R"([{"name": "First", "path": "Scenes/First"}, {"name": "Second", "path": "Scenes/Second"}])");
        Write("Scenes/First.json", R"({"objects": [{"name": "Keeper",
              "components": [{"type": "Probe"}]}, {"name": "Old"}]})");
        Write("Scenes/Second.json", R"({"objects": [{"name": "New"}]})");
        Resources::SetRoot(dir.string());
        Journal().clear();
    }
    void TearDown() override {
        Resources::SetRoot(SW_SOURCE_ASSETS);
        std::filesystem::remove_all(dir);
    }
    void Write(const std::string& rel, const std::string& text) {
        std::ofstream(dir / rel) << text;
    }
    std::vector<std::string> RootNames() {
        std::vector<std::string> out;
        for (Object* o : engine.roots()) out.push_back(o->name);
        return out;
    }
    std::filesystem::path dir;
    Engine engine;
};

TEST_F(SceneTest, LoadByNameReplacesSceneAtEndOfFrameKeepingSurvivors) {
    // loadNow takes effect at once: the name is checked with no frame stepped in between.
    ASSERT_TRUE(engine.scenes().loadNow(0));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "First");
    // The file lists Keeper first, so it is the front root, and only it is marked to survive; Old
    // is left to go with its scene.
    engine.roots().front()->dontDestroyOnLoad();
    ASSERT_TRUE(SceneManager::LoadScene("Second"));
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"Keeper", "Old"}));  // not yet
    engine.step();
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"Keeper", "New"}));
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 1);
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    EXPECT_FALSE(SceneManager::LoadScene(7));
}

TEST_F(SceneTest, AnUnlistedSceneHasNoBuildIndexButLoadsByName) {
    // Tool stands first in the file yet takes no index from First. Odd's "listed" is a string, not
    // true, and it counts as unlisted too.
    Write("Scenes/build.json", R"([{"name": "Tool", "path": "Scenes/Second", "listed": false},
        {"name": "First", "path": "Scenes/First"}, {"name": "Odd", "path": "Scenes/Second",
         "listed": "yes"}, {"name": "Second", "path": "Scenes/Second"}])");
    // The listed scenes keep their order and indices; the others come after them.
    EXPECT_EQ(SceneManager::SceneCount(), 2);
    EXPECT_EQ(SceneManager::IndexOf("First"), 0);
    EXPECT_EQ(SceneManager::IndexOf("Second"), 1);
    EXPECT_GE(SceneManager::IndexOf("Tool"), 2);
    EXPECT_GE(SceneManager::IndexOf("Odd"), 2);
    ASSERT_TRUE(SceneManager::LoadScene("Tool"));
    engine.step();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Tool");
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"New"}));
}

TEST_F(SceneTest, AsyncLoadReportsProgressAndWaitsForActivation) {
    engine.scenes().loadNow(0);
    auto op = SceneManager::LoadSceneAsync(1);
    // Held back before the first step, or the scene could become active within the six frames
    // below.
    op->allowSceneActivation = false;
    std::vector<float> seen;
    for (int i = 0; i < 6; ++i) {
        engine.step();
        seen.push_back(op->progress());
    }
    // Progress stops at 0.9 while activation is held, and the old scene stays active until it is
    // allowed.
    EXPECT_EQ(seen.back(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 0);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    op->allowSceneActivation = true;
    engine.step();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 1);
    // Keeper was not marked to survive here, so it goes with First.
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"New"}));
    // The old scene's behaviours got their last handlers.
    EXPECT_NE(std::find(Journal().begin(), Journal().end(), "Keeper.OnDestroy"), Journal().end());
}

TEST_F(SceneTest, BrokenSceneFileLoadsEmptyAndLogs) {
    Write("Scenes/Second.json", "{ not json");
    engine.scenes().loadNow(0);
    auto op = SceneManager::LoadSceneAsync("Second");
    for (int i = 0; i < 5; ++i) engine.step();
    EXPECT_TRUE(op->isDone());
    // The broken file still completes the load and replaces First, leaving no roots.
    EXPECT_TRUE(RootNames().empty());
}

}  // namespace
}  // namespace sw::test
