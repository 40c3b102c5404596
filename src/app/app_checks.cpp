#include "app/app_checks.h"

#include "platform/data/json.h"
#include "platform/data/resources.h"
#include "platform/draw/video.h"
#include "platform/time/animation.h"
#include "state/game_data.h"

namespace sw {

namespace {

bool EndsWith(const std::string& s, const std::string& x) {
    return s.size() >= x.size() && s.compare(s.size() - x.size(), x.size(), x) == 0;
}

void CheckBuildList(const Json& j, const std::string& file, std::vector<AssetIssue>& issues) {
    if (!j.is_array()) {
        issues.push_back({file, "/", "expected a list of scenes"});
        return;
    }
    for (size_t i = 0; i < j.size(); ++i) {
        std::string p = "/" + std::to_string(i);
        const Json& e = j[i];
        if (!e.is_object() || !e.contains("name") || !e["name"].is_string() ||
            !e.contains("path") || !e["path"].is_string()) {
            issues.push_back({file, p, "each scene needs a name and a path"});
            continue;
        }
        if (e.contains("listed") && !e["listed"].is_boolean())
            issues.push_back({file, p + "/listed", "expected true or false"});
        if (!Resources::Exists(e["path"].get<std::string>()))
            issues.push_back(
                {file, p + "/path", "missing scene '" + e["path"].get<std::string>() + "'"});
    }
}

}  // namespace

void CheckAssetFile(const std::string& rel, std::vector<AssetIssue>& issues) {
    if (!EndsWith(rel, ".json")) return;  // pictures and sounds are checked where they are drawn
    std::string text;
    if (!Resources::LoadText(rel, text)) {
        issues.push_back({rel, "/", "cannot read"});
        return;
    }
    Json j;
    std::string err;
    if (!json::Parse(text, j, &err)) {
        issues.push_back({rel, "/", "not valid JSON: " + err});
        return;
    }
    if (rel == "Scenes/build.json") {
        CheckBuildList(j, rel, issues);
        return;
    }
    // Files under Data/ are records, not object trees; a record without a checker of its
    // own only has to parse.
    if (rel.rfind("Data/", 0) == 0) {
        if (rel == GameData::kAssetPath) {
            GameData d;
            std::vector<LoadIssue> problems;
            GameData::FromJson(j, d, problems);
            for (auto& p : problems) issues.push_back({rel, p.path, p.problem});
        }
        return;
    }
    // Animation clips and video manifests have formats of their own.
    if (rel.rfind("Animations/", 0) == 0) {
        AnimationClip clip;
        AnimationClip::Parse(j, rel, clip, issues);
        return;
    }
    if (rel.rfind("StreamingAssets/", 0) == 0) {
        VideoPlayer::CheckManifest(j, rel, issues);
        return;
    }
    // Everything else is an object tree or a scene.
    for (auto& i : AssetLoader::Check(j, rel)) issues.push_back(std::move(i));
}

}  // namespace sw
