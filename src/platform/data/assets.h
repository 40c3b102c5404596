// Object trees as data.
//
//   { "name": "Step 1", "id": 3, "tag": "TaskCollider", "active": false,
//     "position": [0, 1, 0], "rotation": [0, 0, 90], "scale": [1, 1, 1],
//     "components": [ { "type": "Step", "id": 4, "enabled": true, "fields": { ... } } ],
//     "children": [ ... ] }
//
// Ids are unique within one file; a reference field holds the id of an object or of a
// component (an object id given for a component field means that object's component of the
// field's type). A scene file is { "objects": [ ...root objects... ] }.
//
// Building never crashes on bad data: each problem is reported with the file and JSON path,
// and the rest of the tree is built.
#pragma once

#include <string>
#include <vector>

#include "platform/core/fields.h"

namespace sw {

// A generated asset names the script that writes it under this top-level key; loaders skip it.
inline constexpr const char* kGeneratedByKey = "generatedBy";

struct AssetIssue {
    std::string file;
    std::string path;
    std::string problem;
};

class AssetLoader {
  public:
    // Builds one object tree under parent (or as a root). Handlers run once the whole tree is
    // built, as the tree's authored active flags allow.
    static Object* Build(const Json& tree, Object* parent, const std::string& file,
                         std::vector<AssetIssue>& issues);
    // Builds a scene's root objects.
    static std::vector<Object*> BuildScene(const Json& scene, const std::string& file,
                                           std::vector<AssetIssue>& issues);
    // Validates a tree or scene without running any handler; problems only.
    static std::vector<AssetIssue> Check(const Json& treeOrScene, const std::string& file);
    // The tree as data, with references inside it as ids and references outside it kept
    // as they were (used to copy live objects).
    static Object* Clone(const Object* original, Object* parent);
    static void LogIssues(const std::vector<AssetIssue>& issues);
};

}  // namespace sw
