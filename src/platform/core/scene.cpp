/*
 * Turns scene requests into a whole-scene swap at the end of a frame. The static load calls check
 * the index against the build list, which is read on first need, and store the request in
 * pendingIndex_ or async_. EndOfFrame carries it out: a plain load in one go, dropping any async
 * one, and an async load one stage per call. Both end in swapTo, as does loadNow, which does not
 * wait for the end of the frame.
 */
#include "platform/core/scene.h"

#include "platform/core/log.h"
#include "platform/data/assets.h"
#include "platform/data/json.h"
#include "platform/data/resources.h"

namespace sw {

SceneManager::SceneManager(Engine& e) : engine_(e) {
    engine_.addSystem(this);
}
SceneManager::~SceneManager() {
    engine_.removeSystem(this);
}

SceneManager& SceneManager::instance() {
    return Engine::current().scenes();
}

void SceneManager::readBuildList() {
    if (buildRead_) return;
    // Set before the read, so a missing or malformed file is reported once and the list then stays
    // empty.
    buildRead_ = true;
    auto j = Resources::LoadJson("Scenes/build");
    if (!j || !j->is_array()) {
        log::Error("Scenes/build.json is missing or not a list of scenes");
        return;
    }
    // Held back until the loop ends, so the listed scenes get an unbroken range from 0: entries A,
    // Demo (listed false), B become A 0, B 1, Demo 2, with listed_ at 2.
    std::vector<Entry> unlisted;
    for (const auto& e : *j) {
        if (!e.is_object() || !e.contains("name") || !e.contains("path") ||
            !e["name"].is_string() || !e["path"].is_string()) {
            log::Error("Scenes/build.json: each scene needs a name and a path");
            continue;
        }
        const auto listed = e.find("listed");
        if (listed != e.end() && !listed->is_boolean()) {
            log::Error("Scenes/build.json: 'listed' of scene '" + e["name"].get<std::string>() +
                       "' is not true or false; the scene stays off the list");
        }
        Entry entry{e["name"].get<std::string>(), e["path"].get<std::string>()};
        // A value that is not a boolean never equals true, so an entry reported above joins the
        // unlisted ones.
        if (listed == e.end() || *listed == true)
            build_.push_back(std::move(entry));
        else
            unlisted.push_back(std::move(entry));
    }
    listed_ = static_cast<int>(build_.size());
    for (Entry& e : unlisted) build_.push_back(std::move(e));
}

int SceneManager::IndexOf(const std::string& name) {
    SceneManager& s = instance();
    s.readBuildList();
    for (size_t i = 0; i < s.build_.size(); ++i)
        if (s.build_[i].name == name) return static_cast<int>(i);
    return -1;
}

int SceneManager::SceneCount() {
    instance().readBuildList();
    return instance().listed_;
}

int SceneManager::ActiveSceneIndex() {
    return instance().active_;
}
std::string SceneManager::ActiveSceneName() {
    SceneManager& s = instance();
    return s.active_ >= 0 && s.active_ < static_cast<int>(s.build_.size())
               ? s.build_[static_cast<size_t>(s.active_)].name
               : std::string();
}

bool SceneManager::LoadScene(int index) {
    SceneManager& s = instance();
    s.readBuildList();
    if (index < 0 || index >= static_cast<int>(s.build_.size())) {
        log::Error("no scene with build index " + std::to_string(index));
        return false;
    }
    // Only noted here: true means the index was accepted, and a later call before EndOfFrame
    // replaces this one.
    s.pendingIndex_ = index;
    return true;
}

bool SceneManager::LoadScene(const std::string& name) {
    int i = IndexOf(name);
    if (i < 0) {
        log::Error("no scene named '" + name + "'");
        return false;
    }
    return LoadScene(i);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int index) {
    SceneManager& s = instance();
    s.readBuildList();
    auto op = std::make_shared<AsyncOperation>();
    // Also catches the -1 of an unknown name. The operation comes back already done, so a caller
    // waiting on it is not stuck.
    if (index < 0 || index >= static_cast<int>(s.build_.size())) {
        log::Error("no scene with build index " + std::to_string(index));
        op->done_ = true;
        op->progress_ = 1;
        return op;
    }
    op->index_ = index;
    s.async_ = op;
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    return LoadSceneAsync(IndexOf(name));
}

bool SceneManager::loadNow(int index) {
    readBuildList();
    if (index < 0 || index >= static_cast<int>(build_.size())) {
        log::Error("no scene with build index " + std::to_string(index));
        return false;
    }
    // Read before anything is torn down, so a failure leaves the current scene, active_ and
    // history_ as they were.
    auto j = Resources::LoadJson(build_[static_cast<size_t>(index)].path);
    if (!j) return false;
    return swapTo(index, *j);
}

bool SceneManager::swapTo(int index, const Json& tree) {
    engine_.destroySceneObjects();
    // Set before the build, so code run by OnLoaded or activation already sees the new scene as
    // the active one.
    active_ = index;
    history_.push_back(index);
    std::vector<AssetIssue> issues;
    AssetLoader::BuildScene(tree, build_[static_cast<size_t>(index)].path, issues);
    AssetLoader::LogIssues(issues);
    return true;
}

void SceneManager::EndOfFrame() {
    if (pendingIndex_ >= 0) {
        int i = pendingIndex_;
        // Cleared before the load, because components it wakes may request another scene; that
        // request then waits for the next call.
        pendingIndex_ = -1;
        async_.reset();
        loadNow(i);
        return;
    }
    if (!async_) return;
    AsyncOperation& op = *async_;
    const Entry& e = build_[static_cast<size_t>(op.index_)];
    switch (op.stage_) {
        case 0:
            if (!Resources::LoadText(e.path, op.text_))
                log::Error("scene '" + e.name + "' not found at " + e.path);
            op.progress_ = 0.3f;
            op.stage_ = 1;
            break;
        case 1: {
            std::string err;
            if (!json::Parse(op.text_, op.tree_, &err)) {
                log::Error("scene '" + e.name + "' is not valid JSON: " + err);
                // An empty scene stands in, so the swap still happens and the operation still
                // finishes.
                op.tree_ = Json::object({{"objects", Json::array()}});
            }
            op.text_.clear();
            op.progress_ = 0.6f;
            op.stage_ = 2;
            break;
        }
        default:
            op.progress_ = 0.9f;
            if (!op.allowSceneActivation) break;
            {
                // op refers into *async_, and the caller may have dropped its own pointer, so keep
                // holds it alive. async_ is emptied before the swap so that a request made while
                // building is not wiped out afterwards.
                auto keep = async_;
                async_.reset();
                swapTo(op.index_, op.tree_);
                op.tree_ = Json();
                op.progress_ = 1;
                op.done_ = true;
            }
            break;
    }
}

}  // namespace sw
