// The game's assets with one asset taken out, for a test of what the game does when a file it
// expects is missing: the tree is hard-linked (copied where links cannot be made) into a
// scratch folder, which becomes the assets root until the object goes.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/data/resources.h"

namespace sw::test {

class AssetsWithout {
  public:
    explicit AssetsWithout(const std::string& assetFile) : oldRoot_(Resources::Root()) {
        namespace fs = std::filesystem;
        std::string tmpl = (fs::temp_directory_path() / "sw-assets-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) return;
        dir_ = tmpl;
        const fs::path to = fs::path(dir_) / "assets";
        std::error_code ec;
        fs::copy(oldRoot_, to, fs::copy_options::recursive | fs::copy_options::create_hard_links,
                 ec);
        if (ec) {
            fs::remove_all(to, ec);
            fs::copy(oldRoot_, to, fs::copy_options::recursive, ec);
        }
        ok_ = !ec && fs::remove(to / assetFile, ec);
        Resources::SetRoot(to.string());
        Resources::ClearCache();
    }
    ~AssetsWithout() {
        Resources::SetRoot(oldRoot_);
        Resources::ClearCache();
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }
    AssetsWithout(const AssetsWithout&) = delete;
    AssetsWithout& operator=(const AssetsWithout&) = delete;

    // The copy was made and the asset was in it.
    bool ok() const { return ok_; }

  private:
    std::string oldRoot_;
    std::string dir_;
    bool ok_ = false;
};

}  // namespace sw::test
