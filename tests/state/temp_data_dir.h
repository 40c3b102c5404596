// A fresh data directory (save file, preferences, event log) for one test, removed after it.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/data/files.h"
#include "platform/data/prefs.h"

namespace sw::test {

class TempDataDir {
  public:
    TempDataDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "sw-data-XXXXXX").string();
        // mkdtemp fills in the X's within the string's own buffer, so dir_ gets the finished name;
        // it stays empty if the directory can't be made.
        if (mkdtemp(tmpl.data())) dir_ = tmpl;
        files::SetDataDir(dir_);
        files::ClearWriteFaults();
        // Comes after the directory switch, so preferences cached from an earlier directory are
        // not carried into this one.
        Prefs::Reset();
    }
    ~TempDataDir() {
        Prefs::Reset();
        files::ClearWriteFaults();
        files::SetDataDir("");
        // The error_code overload keeps a failed removal from throwing out of the destructor,
        // which would end the process.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    TempDataDir(const TempDataDir&) = delete;
    TempDataDir& operator=(const TempDataDir&) = delete;

    const std::string& path() const { return dir_; }
    std::string file(const std::string& name) const { return dir_ + "/" + name; }

  private:
    std::string dir_;
};

}  // namespace sw::test
