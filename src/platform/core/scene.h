// Scenes: object trees loaded from assets, listed by build index in "Scenes/build.json"
// ([{"name": "Splash", "path": "Scenes/Splash"}, ...]). Loading replaces the current scene
// whole at the end of the frame; objects marked to survive scene loads stay.
//
// An entry with "listed": false (the engine's demo) is off the game's build list: it has no
// build index of the game's, SceneCount leaves it out, and it is loaded by name. IndexOf
// still hands out a number for it, past the listed scenes, so loading by name and by that
// number agree.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/fields.h"

namespace sw {

class AsyncOperation {
  public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // While false the load stops at 0.9, ready, and waits.
    bool allowSceneActivation = true;

  private:
    friend class SceneManager;
    float progress_ = 0;
    bool done_ = false;
    int stage_ = 0;
    int index_ = -1;
    std::string text_;
    Json tree_;
};

class SceneManager : public EngineSystem {
  public:
    explicit SceneManager(Engine& e);
    ~SceneManager() override;

    static SceneManager& instance();
    // Loads now (between frames): tests and the runner's first scene.
    bool loadNow(int index);
    static bool LoadScene(int index);
    static bool LoadScene(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int index);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static int ActiveSceneIndex();
    static std::string ActiveSceneName();
    static int IndexOf(const std::string& name);
    // The listed scenes: build indices 0 to SceneCount() - 1.
    static int SceneCount();
    // Scenes loaded so far, by index (tests and the runner's summaries read it).
    const std::vector<int>& history() const { return history_; }

    void EndOfFrame() override;

  private:
    struct Entry {
        std::string name, path;
    };
    void readBuildList();
    bool swapTo(int index, const Json& tree);
    Engine& engine_;
    std::vector<Entry> build_;  // the listed scenes first, then the unlisted ones
    int listed_ = 0;
    bool buildRead_ = false;
    int active_ = -1;
    int pendingIndex_ = -1;
    std::shared_ptr<AsyncOperation> async_;
    std::vector<int> history_;
};

}  // namespace sw
