// Loads every asset under the assets folder and prints each problem as
// "file: JSON path: problem". Exits 1 if there is any.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app_checks.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/data/assets.h"
#include "platform/data/json.h"
#include "platform/data/resources.h"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (argc > 2 && std::string(argv[1]) == "--assets") sw::Resources::SetRoot(argv[2]);
    const std::string root = sw::Resources::Root();
    sw::log::SetMinLevel(sw::log::Level::Error);
    sw::Engine engine;
    std::vector<sw::AssetIssue> issues;
    std::vector<std::string> paths;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::end(it);
         it.increment(ec))
        if (it->is_regular_file()) paths.push_back(fs::relative(it->path(), root).generic_string());
    if (ec) {
        std::fprintf(stderr, "levelcheck: cannot read %s: %s\n", root.c_str(),
                     ec.message().c_str());
        return 1;
    }
    std::sort(paths.begin(), paths.end());
    int checked = 0;
    for (const std::string& rel : paths) {
        ++checked;
        sw::CheckAssetFile(rel, issues);
    }
    for (const auto& i : issues)
        std::printf("%s: %s: %s\n", i.file.c_str(), i.path.c_str(), i.problem.c_str());
    std::printf("levelcheck: %d files, %zu problems\n", checked, issues.size());
    return issues.empty() ? 0 : 1;
}
