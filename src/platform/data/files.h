// The per-user data directory and the few file operations saves and preferences need.
// Writes go through WriteAtomic so a crash or a full disk never leaves a half-written save.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace sw::files {

// Overrides where data lives (the runner's --data-dir). Relative paths are made absolute now,
// so a later chdir does not move the data. An empty path drops the override.
void SetDataDir(const std::string& path);

// The override, else $SURGERY_WARD_DATA_DIR, else $XDG_DATA_HOME/surgery-ward, else
// $HOME/.local/share/surgery-ward. Created, with any missing parents, when asked for.
std::string DataDir();
// Bumped by every SetDataDir, so a path built from DataDir() can be kept until it changes.
uint64_t DataDirGeneration();

// DataDir() + "/" + name. Empty if name is empty, absolute, holds ".." or a NUL byte.
std::string DataPath(const std::string& name);

// Caps on what ReadWhole takes in: the game's own files are far smaller, so anything larger
// is not one of them. Records (save, preferences, achievements, schedules) are a few KB; the
// largest asset, a music track, is about 6 MB.
inline constexpr size_t kMaxRecordBytes = size_t(1) << 20;
inline constexpr size_t kMaxFileBytes = size_t(64) << 20;

// Reads a regular file whole. False if it is missing or unreadable, and false (and logged)
// if it is anything but a regular file (a FIFO, a device, a directory) or larger than
// maxBytes; `out` is only changed on success. Never blocks on what it opens.
bool ReadWhole(const std::string& path, std::string& out, size_t maxBytes = kMaxFileBytes);

// Writes a temporary file beside `path`, syncs it and renames it over `path`. On failure the
// old file is left as it was, the temporary file is removed and the reason is logged.
bool WriteAtomic(const std::string& path, std::string_view data);
// WriteAtomic calls made since start, failed ones included: a frame that writes a file does
// I/O, as one that loads does.
uint64_t WritesStarted();

bool Exists(const std::string& path);
// Removes what WriteAtomic leaves behind when a run dies between creating its temporary file
// and renaming it: regular files in `dir` named "<name>.tmp-<pid>-<n>". Only safe while no
// other run writes there (hold the data directory's InstanceLock). Returns how many went.
int RemoveStaleTemps(const std::string& dir);
// True if the file was removed; false if it was not there or could not be removed.
bool Remove(const std::string& path);
// Replaces `to` if it exists.
bool Rename(const std::string& from, const std::string& to);
// Reads `from` whole and writes it to `to` with WriteAtomic.
bool Copy(const std::string& from, const std::string& to);

// Told the path after each write, removal or rename that went through: the browser build
// stores its data directory then. Empty: no one is told.
using ChangeHook = std::function<void(const std::string& path)>;
void SetChangeHook(ChangeHook hook);

// Makes every following WriteAtomic fail in the chosen way, until cleared.
struct WriteFault {
    enum Kind {
        None,
        FailOpen,    // the temporary file cannot be created
        DiskFull,    // write() fails with ENOSPC once afterBytes have been written
        ShortWrite,  // write() stops making progress once afterBytes have been written
        FailRename,  // the final rename fails
        FailFsync,   // syncing the temporary file fails
    };
    Kind kind = None;
    int afterBytes = 0;
    // This many writes go through whole before the fault starts: a kill after the Nth write.
    int afterWrites = 0;
};
void InjectWriteFault(WriteFault fault);
void ClearWriteFaults();

}  // namespace sw::files
