// What the level checker knows about each kind of file under the assets folder.
#pragma once

#include <string>
#include <vector>

#include "platform/data/assets.h"

namespace sw {

// Appends the problems of one file (a path relative to the assets folder).
void CheckAssetFile(const std::string& relPath, std::vector<AssetIssue>& issues);

}  // namespace sw
