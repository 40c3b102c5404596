/*
 * Turns asset paths into file paths under one root folder, and reads, parses and caches the JSON
 * ones. Exists and LoadText both go through FilePath, so its path rules hold for them and for
 * LoadJson, which Instantiate builds on. The root, its generation number and the cache are shared
 * by the whole process.
 */
#include "platform/data/resources.h"

#include <sys/stat.h>
#include <map>

#include "platform/core/log.h"
#include "platform/data/assets.h"
#include "platform/data/files.h"
#include "platform/data/json.h"

namespace sw {

namespace {
std::string& RootDir() {
    static std::string root = SW_SOURCE_ASSETS;
    return root;
}
std::map<std::string, std::shared_ptr<const Json>>& JsonCache() {
    static std::map<std::string, std::shared_ptr<const Json>> cache;
    return cache;
}
// Only `s` is lowered, so the suffix must be given in lower case: "A.PNG" matches ".png".
bool EndsWith(const std::string& s, const char* suffix) {
    std::string x(suffix);
    if (s.size() < x.size()) return false;
    for (size_t i = 0; i < x.size(); ++i) {
        char a = s[s.size() - x.size() + i];
        if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
        if (a != x[i]) return false;
    }
    return true;
}
// A dot in a folder name does not count: "v1.2/level" has no extension.
bool HasExtension(const std::string& p) {
    size_t slash = p.rfind('/');
    size_t dot = p.rfind('.');
    return dot != std::string::npos && (slash == std::string::npos || dot > slash);
}
uint64_t& Generation() {
    static uint64_t generation = 1;
    return generation;
}
}  // namespace

void Resources::SetRoot(const std::string& dir) {
    RootDir() = dir;
    ++Generation();
    // Cache keys are relative paths, so entries from the old folder would otherwise answer for the
    // new one.
    ClearCache();
}
uint64_t Resources::RootGeneration() {
    return Generation();
}
const std::string& Resources::Root() {
    return RootDir();
}

std::string Resources::FilePath(const std::string& assetPath) {
    // Asset paths come from data; none may climb out of the assets folder.
    if (assetPath.empty() || assetPath[0] == '/' || assetPath.find("..") != std::string::npos ||
        assetPath.find('\0') != std::string::npos || assetPath.find('\\') != std::string::npos)
        return {};
    std::string p = RootDir() + "/" + assetPath;
    // With root "/a", "Department/0/00" becomes "/a/Department/0/00.json".
    if (!HasExtension(assetPath)) p += ".json";
    return p;
}

bool Resources::Exists(const std::string& assetPath) {
    std::string p = FilePath(assetPath);
    struct stat st {};
    return !p.empty() && ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool Resources::LoadText(const std::string& assetPath, std::string& out) {
    std::string p = FilePath(assetPath);
    return !p.empty() && files::ReadWhole(p, out);
}

// Failures are not cached, so a missing or malformed asset is read and logged again on each call.
std::shared_ptr<const Json> Resources::LoadJson(const std::string& assetPath) {
    auto& cache = JsonCache();
    if (auto it = cache.find(assetPath); it != cache.end()) return it->second;
    std::string text;
    if (!LoadText(assetPath, text)) {
        log::Error("asset '" + assetPath + "' not found");
        return nullptr;
    }
    auto j = std::make_shared<Json>();
    std::string err;
    if (!json::Parse(text, *j, &err)) {
        log::Error("asset '" + assetPath + "' is not valid JSON: " + err);
        return nullptr;
    }
    // Keyed by the path as given: "x" and "x.json" name one file but make two entries.
    cache[assetPath] = j;
    return j;
}

Object* Resources::Instantiate(const std::string& assetPath, Object* parent) {
    auto j = LoadJson(assetPath);
    if (!j) return nullptr;
    std::vector<AssetIssue> issues;
    Object* o = AssetLoader::Build(*j, parent, assetPath, issues);
    AssetLoader::LogIssues(issues);
    return o;
}

void Resources::ClearCache() {
    // Callers still holding a returned pointer keep their tree alive.
    JsonCache().clear();
}

bool SpriteAsset::Accepts(const std::string& p) {
    return EndsWith(p, ".png") || EndsWith(p, ".svg");
}
bool AudioAsset::Accepts(const std::string& p) {
    return EndsWith(p, ".wav") || EndsWith(p, ".ogg");
}
bool PrefabAsset::Accepts(const std::string& p) {
    // A bare path passes because FilePath adds ".json" to it.
    return !HasExtension(p) || EndsWith(p, ".json");
}
bool FontAsset::Accepts(const std::string& p) {
    return EndsWith(p, ".ttf");
}

}  // namespace sw
