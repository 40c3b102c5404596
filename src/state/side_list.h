// An authored list kept in a side file through JsonHelper: what the wardrobe and the
// achievements share. The authored list is taken at Open and is what every read merges onto.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "platform/data/files.h"
#include "state/json_helper.h"
#include "state/side_file.h"

namespace sw {

template <class T>
class SideList {
  public:
    // `settle` puts a read list in order (wearing rules); returns how many values it changed.
    using Settle = std::function<int(std::vector<T>&)>;

    SideFile::Outcome Open(const std::string& name, std::vector<T>& live, Settle settle = {}) {
        authored_ = live;
        settle_ = std::move(settle);
        file_ = SideFile(name);
        outcome_ = file_.Open(
            JsonHelper::ToJson(live),
            [this, &live](const std::string& text, bool& same, std::string& err) {
                std::vector<T> read = authored_;
                if (!JsonHelper::FromJson(text, read, &same, &err)) return false;
                if (settle_ && settle_(read) > 0) same = false;
                live = std::move(read);
                return true;
            },
            [&live] { return JsonHelper::ToJson(live); });
        return outcome_;
    }

    bool Write(const std::vector<T>& live) { return file_.Write(JsonHelper::ToJson(live)); }

    // Reads the file again onto the authored list; false (and `live` unchanged) when it does
    // not read.
    bool Read(std::vector<T>& live) {
        std::string text, err;
        std::vector<T> read = authored_;
        if (!files::ReadWhole(file_.path(), text, files::kMaxRecordBytes) ||
            !JsonHelper::FromJson(text, read, nullptr, &err)) {
            log::Error(file_.name() + " does not read" + (err.empty() ? "" : " (" + err + ")") +
                       "; keeping the list in memory");
            return false;
        }
        if (settle_) settle_(read);
        live = std::move(read);
        return true;
    }

    SideFile& file() { return file_; }
    SideFile::Outcome outcome() const { return outcome_; }

  private:
    std::vector<T> authored_;
    Settle settle_;
    SideFile file_{""};
    SideFile::Outcome outcome_ = SideFile::Outcome::NoDataDir;
};

}  // namespace sw
