/*
 * Checks game assets and appends each problem found to a caller's list as file, place inside the
 * file and message, so one run can report many faults. CheckAssetsFolder walks the folder
 * Resources currently has as its root, which must therefore be set beforehand, and hands each
 * relative path to CheckAssetFile. That picks a checker by extension first and by folder second,
 * and the walk ends by requiring the files a start depends on. ParseLevelcheckArgs stands apart:
 * it turns a command line into a folder name and touches no files.
 */
#include "app/app_checks.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>

#include "gameplay/game_manager.h"
#include "platform/audio/audio.h"
#include "platform/data/json.h"
#include "platform/data/resources.h"
#include "platform/draw/drawer/pictures.h"
#include "platform/draw/video.h"
#include "platform/time/animation.h"
#include "state/game_data.h"

namespace sw {

namespace {

// The size test comes first because the subtraction is unsigned: "a.js" against ".json" would wrap
// at 4 - 5.
bool EndsWith(const std::string& s, const std::string& x) {
    return s.size() >= x.size() && s.compare(s.size() - x.size(), x.size(), x) == 0;
}

// Places are written as JSON pointers, so a missing scene file in the third entry is reported at
// "/2/path". A malformed entry is skipped and the later ones are still checked.
void CheckBuildList(const Json& j, const std::string& file, std::vector<AssetIssue>& issues) {
    if (!j.is_array()) {
        issues.push_back({file, "/", "expected a list of scenes"});
        return;
    }
    for (size_t i = 0; i < j.size(); ++i) {
        std::string p = "/" + std::to_string(i);
        const Json& e = j[i];
        // Presence and type are settled here because the get<std::string>() below throws on a
        // value that isn't a string.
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

void CheckPicture(const std::string& rel, std::vector<AssetIssue>& issues) {
    SDL_Surface* s = sdl::LoadPictureSurface(rel);
    if (!s) {
        issues.push_back({rel, "/", std::string("picture does not decode: ") + SDL_GetError()});
        return;
    }
    SDL_FreeSurface(s);
}

void CheckSound(const std::string& rel, std::vector<AssetIssue>& issues) {
    std::string bytes;
    AudioClip clip;
    if (!Resources::LoadText(rel, bytes)) {
        issues.push_back({rel, "/", "cannot read"});
        return;
    }
    if (!AudioClip::ReadHeader(bytes, clip)) {
        issues.push_back({rel, "/", "not a readable WAV or Ogg Vorbis file"});
        return;
    }
    if (!EndsWith(rel, ".wav")) return;  // Ogg is decoded by the mixer alone: its header must do
    SDL_AudioSpec wavFormat{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The stream reads `bytes` in place, so the string must outlive it. The 1 below makes SDL
    // close the stream, also when loading fails.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &wavFormat, &buffer, &length)) {
        issues.push_back({rel, "/", std::string("sound does not decode: ") + SDL_GetError()});
        return;
    }
    SDL_FreeWAV(buffer);
}

void Require(const std::string& rel, const std::string& why, std::vector<AssetIssue>& issues) {
    if (!Resources::Exists(rel)) issues.push_back({rel, "/", "missing: " + why});
}

}  // namespace

// Extension decides before folder, so a picture under Data/ is still decoded as a picture. A file
// that is no picture, sound or .json passes without an issue.
void CheckAssetFile(const std::string& rel, std::vector<AssetIssue>& issues) {
    if (SpriteAsset::Accepts(rel)) return CheckPicture(rel, issues);
    if (AudioAsset::Accepts(rel)) return CheckSound(rel, issues);
    if (!EndsWith(rel, ".json")) return;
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
        // An empty list gives CheckBuildList no entry to fault, so it is reported here; a value
        // that isn't a list was already reported there.
        if (j.is_array() && j.empty()) issues.push_back({rel, "/", "lists no scene"});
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
        // The parsed clip is thrown away; only the issues matter.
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

// `files` counts each regular file found, including kinds without a checker, and stays 0 when the
// root is not a folder.
std::vector<AssetIssue> CheckAssetsFolder(int& files) {
    namespace fs = std::filesystem;
    const std::string root = Resources::Root();
    std::vector<AssetIssue> issues;
    std::vector<std::string> paths;
    std::error_code ec;
    files = 0;
    if (!fs::is_directory(root, ec)) {
        issues.push_back({root, "/", "not an assets folder"});
        return issues;
    }
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::end(it);
         it.increment(ec))
        if (it->is_regular_file()) paths.push_back(fs::relative(it->path(), root).generic_string());
    // A failed step ends the walk with `ec` set; the paths gathered until then are still checked.
    if (ec) issues.push_back({root, "/", "cannot be read: " + ec.message()});
    // Directory order is unspecified, so sorting keeps the report's order stable between runs.
    std::sort(paths.begin(), paths.end());
    for (const std::string& rel : paths) {
        ++files;
        CheckAssetFile(rel, issues);
    }
    // A folder whose files are all fine may still lack what the game opens first.
    Require("Scenes/build.json", "the list of scenes the game starts from", issues);
    Require(GameData::kAssetPath, "the departments, prices and fresh record", issues);
    Require(GameManager::LevelPath(0, 0) + ".json", "the first level, opened by a plain start",
            issues);
    return issues;
}

// Accepts "--assets dir", "--assets=dir" or a bare "dir", once. `assetsDir` is written only on
// success, and becomes empty when no folder was given.
bool ParseLevelcheckArgs(int argc, char** argv, std::string& assetsDir, std::string& error) {
    bool given = false;
    std::string chosen;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        std::string dir;
        if (a == "--assets") {
            if (i + 1 >= argc) return error = "--assets needs a folder", false;
            // The next argument is taken whatever it looks like, so "--assets --x" names the
            // folder "--x".
            dir = argv[++i];
        } else if (a.rfind("--assets=", 0) == 0) {
            // 9 is the length of "--assets=", so "--assets=a/b" gives "a/b".
            dir = a.substr(9);
        } else if (!a.empty() && a[0] != '-') {
            dir = a;
        } else {
            return error = "unknown argument '" + a + "'", false;
        }
        if (given) return error = "more than one assets folder given", false;
        // Reached by "--assets=" or an empty argument after "--assets"; a bare empty argument is
        // refused above as unknown.
        if (dir.empty()) return error = "an empty assets folder name", false;
        chosen = dir;
        given = true;
    }
    assetsDir = chosen;
    return true;
}

}  // namespace sw
