// Authored content under the assets folder, reached by paths relative to it
// ("Department/0/00", "Sprites/Tools/scalpel.svg"). A path given without an extension is
// looked up as a ".json" object tree, the way level and screen assets are named in code.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/fields.h"

namespace sw {

class Resources {
  public:
    static void SetRoot(const std::string& dir);
    static const std::string& Root();
    // Changes with every SetRoot, so what was resolved against the old folder is redone.
    static uint64_t RootGeneration();
    // Absolute file path of an asset, or empty for a path that leaves the assets folder.
    static std::string FilePath(const std::string& assetPath);
    static bool Exists(const std::string& assetPath);
    static bool LoadText(const std::string& assetPath, std::string& out);
    // Parsed once and kept; null (and logged) when missing or malformed.
    static std::shared_ptr<const Json> LoadJson(const std::string& assetPath);
    // Builds an object tree asset under parent; null when it cannot be loaded.
    static Object* Instantiate(const std::string& assetPath, Object* parent = nullptr);
    static void ClearCache();
};

// Kinds of asset a field may name.
struct SpriteAsset {
    static constexpr const char* kName = "sprite";
    static bool Accepts(const std::string& p);
};
struct AudioAsset {
    static constexpr const char* kName = "audio clip";
    static bool Accepts(const std::string& p);
};
struct PrefabAsset {
    static constexpr const char* kName = "prefab";
    static bool Accepts(const std::string& p);
};
struct FontAsset {
    static constexpr const char* kName = "font";
    static bool Accepts(const std::string& p);
};

template <class Kind>
struct AssetRef {
    std::string path;
    // What the drawer resolved `path` to (see PictureTable); checked against the path on use.
    mutable uint32_t resolved = 0;
    bool empty() const { return path.empty(); }
    friend bool operator==(const AssetRef& a, const AssetRef& b) { return a.path == b.path; }
};
using SpriteRef = AssetRef<SpriteAsset>;
using AudioRef = AssetRef<AudioAsset>;
using PrefabRef = AssetRef<PrefabAsset>;

template <class Kind>
struct Codec<AssetRef<Kind>> {
    static std::string name() { return Kind::kName; }
    static bool read(const Json& j, AssetRef<Kind>& v, ReadContext& c, const std::string& p) {
        if (j.is_null()) {
            v.path.clear();
            return true;
        }
        if (!j.is_string())
            return c.error(p, std::string("expected ") + Kind::kName + " path"), false;
        std::string s = j.get<std::string>();
        if (!s.empty()) {
            if (!Kind::Accepts(s)) {
                c.error(p, "'" + s + "' is not a " + Kind::kName);
                return false;
            }
            if (!c.assetExists(s)) {
                c.error(p, "missing asset '" + s + "'");
                v.path = s;  // kept: the game logs and shows nothing rather than losing the name
                return false;
            }
        }
        v.path = s;
        return true;
    }
    static void write(const AssetRef<Kind>& v, Json& j, WriteContext&) { j = v.path; }
};

}  // namespace sw
