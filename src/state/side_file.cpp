/*
 * Loads a side file through a reader the caller supplies, falls back to its backup, and replaces
 * the file atomically on writing. Open must come first, as it decides whether this run may write
 * at all; Write then refuses when that flag is off. The reader changes the caller's list, and the
 * text to write back is asked for only after a read has succeeded. Each successful Write also
 * tells the purchase journal, which may then be able to go.
 */
#include "state/side_file.h"

#include <utility>

#include "platform/core/log.h"
#include "platform/data/files.h"
#include "platform/data/json.h"
#include "state/purchase_journal.h"

namespace sw {

// An unnamed file (a list not opened yet) has no path; it is not a bad name to report.
SideFile::SideFile(std::string name)
    : name_(std::move(name)), path_(name_.empty() ? std::string() : files::DataPath(name_)) {}

const char* SideFile::Describe(Outcome o) {
    switch (o) {
        case Outcome::NoDataDir:
            return "no data directory";
        case Outcome::Created:
            return "created";
        case Outcome::Read:
            return "read";
        case Outcome::Merged:
            return "merged onto the authored list";
        case Outcome::FromBackup:
            return "restored from its backup";
        case Outcome::Unreadable:
            return "unreadable";
    }
    return "";
}

bool SideFile::ReadFile(const std::string& file, const Reader& read, bool& sameShape,
                        std::string& err) {
    std::string text;
    if (!files::ReadWhole(file, text, files::kMaxRecordBytes)) {
        err = "cannot be read";
        return false;
    }
    return read(text, sameShape, err);
}

SideFile::Outcome SideFile::Open(const std::string& authored, const Reader& read,
                                 const std::function<std::string()>& current) {
    writable_ = !path_.empty();
    if (path_.empty()) return Outcome::NoDataDir;
    const bool hasMain = files::Exists(path_);
    const bool hasBackup = files::Exists(backupPath());
    if (!hasMain && !hasBackup) {
        Write(authored);
        return Outcome::Created;
    }
    // Starts true and is cleared by the reader. SideList also clears it when settling changed a
    // value, so a corrected list is written back too.
    bool same = true;
    std::string err;
    if (hasMain) {
        if (ReadFile(path_, read, same, err)) {
            if (same) return Outcome::Read;
            log::Warn(name_ +
                      ": its lists differ in length from the authored ones; merged by index");
            // Write first copies the file as it was read to the backup, then puts the merged list
            // in its place.
            Write(current());
            return Outcome::Merged;
        }
        // An earlier damaged file set aside is kept too: it may hold what this one lost.
        std::string aside = corruptPath();
        // Tries ".corrupt", then ".corrupt.1" and so on up to ".corrupt.9", stopping at the first
        // name not taken.
        for (int n = 1; files::Exists(aside) && n < 10; ++n)
            aside = corruptPath() + "." + std::to_string(n);
        log::Error(name_ + " does not read (" + err + "); kept as " + aside +
                   ", trying the backup");
        if (!files::Rename(path_, aside)) {
            log::Error(name_ + ": could not be moved aside; it will not be written this run");
            // The unreadable file still sits at path_, and a later Write would replace it, so
            // writing is turned off for this run.
            writable_ = false;
        }
    }
    if (hasBackup) {
        err.clear();
        if (ReadFile(backupPath(), read, same, err)) {
            log::Warn(name_ + ": restored from " + backupPath());
            // Goes past Write because no file is left at path_ to back up, and the backup just
            // read stays as it is. A failure here is only logged, since the list is already in
            // memory.
            if (writable_ && !files::WriteAtomic(path_, current()))
                log::Error(name_ + ": the restored list could not be written");
            return Outcome::FromBackup;
        }
        log::Error(name_ + ": the backup does not read either (" + err + ")");
    }
    // If the damaged file was moved aside, writable_ is still true, so a later Write creates a new
    // file from the list in memory.
    log::Error(name_ + ": keeping the authored list in memory");
    return Outcome::Unreadable;
}

bool SideFile::Write(const std::string& text) {
    if (!writable_ || path_.empty()) return false;
    // The file being replaced becomes the backup when it is at least well-formed; a damaged
    // one must not push out a good backup.
    std::string old;
    // The conditions run in order and the backup is written last, so the warning appears only when
    // that write fails. The new text is written either way.
    Json tree;
    if (files::Exists(path_) && files::ReadWhole(path_, old, files::kMaxRecordBytes) &&
        json::Parse(old, tree) && tree.is_object() && tree.contains("Items") &&
        !files::WriteAtomic(backupPath(), old))
        log::Warn(name_ + ": backup not written");
    if (files::WriteAtomic(path_, text)) {
        // Told only after the new file has landed, since the journal may be removed on this call
        // and is the one other copy of the purchase.
        PurchaseJournal::NoteSideFileWritten(name_);
        return true;
    }
    log::Error(name_ + ": could not write " + path_);
    return false;
}

}  // namespace sw
