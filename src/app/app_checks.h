// What the level checker knows about each kind of file under the assets folder, and what the
// game needs there to start at all.
#pragma once

#include <string>
#include <vector>

#include "platform/data/assets.h"

namespace sw {

// Appends the problems of one file (a path relative to the assets folder): object trees,
// scenes, the build list, game data, clips and manifests are read as the game reads them;
// pictures and sounds are decoded.
void CheckAssetFile(const std::string& relPath, std::vector<AssetIssue>& issues);

// Every file under the assets folder (Resources::Root()), then what a start needs: the build
// list with at least one scene, the game data and the first level. `files` counts the
// files checked.
std::vector<AssetIssue> CheckAssetsFolder(int& files);

// The checker's command line: `[--assets DIR | --assets=DIR | DIR]`. False with a message
// for anything else.
bool ParseLevelcheckArgs(int argc, char** argv, std::string& assetsDir, std::string& error);

}  // namespace sw
