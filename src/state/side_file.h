// A file of its own beside the save record (the wardrobe, the achievements), written as the
// record is: atomically, the file it replaces kept as "<name>.bak". At launch:
//   - neither the file nor its backup: the authored list is written;
//   - the file reads: it is merged onto the authored list; when its lengths or keys differ
//     from the authored ones the merged list is written back (the old file becomes the
//     backup);
//   - the file does not read: it is moved aside as "<name>.corrupt" and never overwritten by
//     authored content; the backup is tried and, when it reads, becomes the file again.
//     When the file cannot be moved aside, nothing is written to it for the rest of the run.
#pragma once

#include <functional>
#include <string>

namespace sw {

class SideFile {
  public:
    enum class Outcome { NoDataDir, Created, Read, Merged, FromBackup, Unreadable };

    // Merges `text` onto what the caller holds; false when it does not read.
    using Reader = std::function<bool(const std::string& text, bool& sameShape, std::string& err)>;

    explicit SideFile(std::string name);

    // `authored` is the list's text as authored, `current` the text of what `read` left (called
    // after a read that merged, to write it back).
    Outcome Open(const std::string& authored, const Reader& read,
                 const std::function<std::string()>& current);
    // False when nothing was written (no data directory, a file kept in place, a failed write).
    bool Write(const std::string& text);

    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    std::string backupPath() const { return path_ + ".bak"; }
    std::string corruptPath() const { return path_ + ".corrupt"; }
    bool writable() const { return writable_; }

    static const char* Describe(Outcome o);

  private:
    bool ReadFile(const std::string& file, const Reader& read, bool& sameShape, std::string& err);

    std::string name_;
    std::string path_;
    bool writable_ = true;
};

}  // namespace sw
