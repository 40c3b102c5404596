// Loads every asset under the assets folder as the game would (pictures and sounds decoded),
// checks that what the game needs to start is there, and prints each problem as
// "file: JSON path: problem". Exits 1 if there is any, 2 on a bad command line.
//
//   levelcheck [--assets DIR | --assets=DIR | DIR]     (default: the source tree's assets)
#include <cstdio>
#include <string>
#include <vector>

#include "app/app_checks.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/data/resources.h"

int main(int argc, char** argv) {
    std::string dir, error;
    if (!sw::ParseLevelcheckArgs(argc, argv, dir, error)) {
        std::fprintf(stderr, "levelcheck: %s\nusage: levelcheck [--assets DIR | DIR]\n",
                     error.c_str());
        return 2;
    }
    if (!dir.empty()) sw::Resources::SetRoot(dir);
    sw::log::SetMinLevel(sw::log::Level::Error);
    sw::Engine engine;
    int checked = 0;
    const std::vector<sw::AssetIssue> issues = sw::CheckAssetsFolder(checked);
    for (const auto& i : issues)
        std::printf("%s: %s: %s\n", i.file.c_str(), i.path.c_str(), i.problem.c_str());
    std::printf("levelcheck: %d files, %zu problems\n", checked, issues.size());
    return issues.empty() ? 0 : 1;
}
