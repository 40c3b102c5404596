/*
 * Locates the data directory and reads, replaces, renames and removes files. The central path is
 * WriteAtomic: it picks up any injected fault, creates a temporary file through CreateTemp, sends
 * the bytes through WriteAll and WriteBudget, syncs, renames over the target and then tells the
 * change hook. Copy is ReadWhole followed by WriteAtomic, and RemoveStaleTemps recognises the
 * names CreateTemp gives. The override, its generation, the fault, the hook and the temporary-file
 * counter are plain globals without a lock, so callers must not use them from several threads at
 * once.
 */
#include "platform/data/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/core/log.h"

namespace sw::files {

namespace {

std::string g_dataDirOverride;
uint64_t g_dataDirGeneration = 0;
WriteFault g_fault;
std::atomic<uint64_t> g_writesStarted{0};
ChangeHook g_changed;

void Changed(const std::string& path) {
    if (g_changed) g_changed(path);
}
unsigned g_tempCounter = 0;

// An unset variable and an empty one look the same to the caller, and DataDir treats both as not
// given.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// A lone "/" is kept, since stripping it would leave an empty path: "/a//" becomes "/a", "/" stays
// "/".
std::string StripTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// "save" gives ".", "/save" gives "/" and "/a/save" gives "/a", so the result can always be opened
// as a directory name.
std::string ParentDir(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

void LogErrno(const std::string& what, const std::string& path, int err) {
    log::Error("files: " + what + " " + path + ": " + std::strerror(err));
}

// Stands between WriteAtomic and write(2) so the fault hook can cut a write short.
struct WriteBudget {
    WriteFault::Kind kind = WriteFault::None;
    size_t left = 0;

    // The other kinds do not limit the byte count; WriteAtomic acts on them at their own stages.
    bool Limited() const { return kind == WriteFault::DiskFull || kind == WriteFault::ShortWrite; }

    // With 10 bytes left and 25 offered, the first call writes at most 10. Once left reaches 0,
    // the next call returns 0 for ShortWrite, or -1 with ENOSPC for DiskFull, just as write(2)
    // would report it.
    ssize_t Write(int fd, const char* data, size_t size) {
        if (Limited()) {
            if (left == 0) {
                if (kind == WriteFault::ShortWrite) return 0;
                errno = ENOSPC;
                return -1;
            }
            size = std::min(size, left);
        }
        ssize_t n = ::write(fd, data, size);
        if (n > 0 && Limited()) left -= static_cast<size_t>(n);
        return n;
    }
};

// Loops because write() may take fewer bytes than offered.
bool WriteAll(int fd, std::string_view data, WriteBudget& budget, int& err) {
    // Empty data succeeds without a single write. err is set only when the result is false.
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = budget.Write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            return false;
        }
        if (n == 0) {
            // No progress and no error: retrying would spin forever.
            err = EIO;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Unique within the process by the counter and across processes by the pid; O_EXCL catches
// a leftover from an earlier run that had the same pid.
int CreateTemp(const std::string& path, std::string& tempPath, int& err) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath =
            path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(g_tempCounter++);
        // O_EXCL also refuses a symbolic link at this name. The mode is narrowed by the umask,
        // which decides the permissions of a file that did not exist before.
        int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) return fd;
        // Only a name that is already taken is worth another try with the next counter value; a
        // missing directory or denied access would fail the same way each time.
        if (errno != EEXIST) break;
    }
    err = errno;
    return -1;
}

// Syncing a file covers its contents, not its directory entry. Without this step a power loss
// could undo a rename that had already been reported as done.
void SyncDir(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        log::Warn("files: cannot open " + dir + " to sync it: " + std::strerror(errno));
        return;
    }
    if (::fsync(fd) != 0) log::Warn("files: cannot sync " + dir + ": " + std::strerror(errno));
    ::close(fd);
}

}  // namespace

void SetDataDir(const std::string& path) {
    // Bumped even when the path is the same or empty, so a path kept by a caller is rebuilt after
    // any call.
    ++g_dataDirGeneration;
    if (path.empty()) {
        g_dataDirOverride.clear();
        return;
    }
    std::error_code ec;
    std::filesystem::path abs = std::filesystem::absolute(path, ec);
    // "/a/b/../c/" becomes "/a/c". If the absolute path cannot be worked out, the path is used as
    // given.
    g_dataDirOverride = StripTrailingSlashes(ec ? path : abs.lexically_normal().string());
}

uint64_t DataDirGeneration() {
    return g_dataDirGeneration;
}

// Looks up the environment and creates the directory on each call. A changed variable does not
// bump the generation, so a kept path would not notice it. The name is returned even if creation
// fails, and the failure then shows up in the file operation that follows.
std::string DataDir() {
    std::string dir = g_dataDirOverride;
    if (dir.empty()) dir = Env("SURGERY_WARD_DATA_DIR");
    // Relative XDG values are invalid and ignored, as the convention asks.
    if (std::string xdg = Env("XDG_DATA_HOME"); dir.empty() && !xdg.empty() && xdg[0] == '/')
        dir = xdg + "/surgery-ward";
    if (std::string home = Env("HOME"); dir.empty() && !home.empty())
        dir = home + "/.local/share/surgery-ward";
    // The last resort is relative to the working directory of the moment.
    if (dir.empty()) dir = "surgery-ward-data";
    dir = StripTrailingSlashes(dir);

    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) log::Error("files: cannot create data directory " + dir + ": " + ec.message());
    return dir;
}

std::string DataPath(const std::string& name) {
    // Any ".." is refused, even inside a name such as "a..b". Subdirectories such as "sub/x" pass,
    // but only DataDir() itself is created.
    if (name.empty() || name[0] == '/' || name.find("..") != std::string::npos ||
        name.find('\0') != std::string::npos) {
        std::string shown = name;
        std::replace(shown.begin(), shown.end(), '\0', '?');
        log::Error("files: refusing data path \"" + shown + "\"");
        return {};
    }
    return DataDir() + "/" + name;
}

bool ReadWhole(const std::string& path, std::string& out, size_t maxBytes) {
    // Non-blocking, so a FIFO in the file's place cannot hold the game at its open.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return false;
    struct stat st {};
    // Asks about the open descriptor, not the path, so the checks below hold for the very file
    // that is read even if the path is replaced meanwhile.
    if (::fstat(fd, &st) != 0) {
        LogErrno("cannot stat", path, errno);
        ::close(fd);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        // A directory is an ordinary missing file to callers; anything else is worth a word.
        if (!S_ISDIR(st.st_mode)) log::Error("files: " + path + " is not a regular file; not read");
        ::close(fd);
        return false;
    }
    auto tooLarge = [&] {
        log::Error("files: " + path + " is larger than " + std::to_string(maxBytes) +
                   " bytes; not read");
        ::close(fd);
        return false;
    };
    // Checked before the reserve, so an oversized file costs no memory. Clamping at 0 keeps a
    // negative size from turning into a huge unsigned one.
    if (static_cast<uint64_t>(std::max<off_t>(st.st_size, 0)) > maxBytes) return tooLarge();
    std::string data;
    data.reserve(static_cast<size_t>(std::max<off_t>(st.st_size, 0)));
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            LogErrno("cannot read", path, errno);
            ::close(fd);
            return false;
        }
        // The end is found by reading, not from the reported size, which serves only as a hint for
        // the reserve.
        if (n == 0) break;
        // The file may grow while it is read.
        if (data.size() + static_cast<size_t>(n) > maxBytes) return tooLarge();
        data.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    // The caller's string is touched only here, after the last point of failure.
    out.swap(data);
    return true;
}

uint64_t WritesStarted() {
    return g_writesStarted.load(std::memory_order_relaxed);
}

bool WriteAtomic(const std::string& path, std::string_view data) {
    g_writesStarted.fetch_add(1, std::memory_order_relaxed);
    if (path.empty()) {
        log::Error("files: cannot write to an empty path");
        return false;
    }
    // The countdown runs on the global while this call works on its copy. With afterWrites at 2,
    // two writes get a cleared copy and go through, and the third and later ones meet the fault.
    WriteFault fault = g_fault;
    if (fault.kind != WriteFault::None && g_fault.afterWrites > 0) {
        --g_fault.afterWrites;
        fault = WriteFault{};
    }
    int err = 0;
    std::string tempPath;

    int fd = -1;
    // Injected faults set a plausible errno value and take the same exits as real errors, so the
    // cleanup is exercised too.
    if (fault.kind == WriteFault::FailOpen) {
        err = EACCES;
    } else {
        fd = CreateTemp(path, tempPath, err);
    }
    if (fd < 0) {
        LogErrno("cannot create temporary file for", path, err);
        return false;
    }

    // err must be set before this is called. The temporary file is removed at whatever stage the
    // write stopped, and the target has not been touched yet.
    auto fail = [&](const char* stage) {
        LogErrno(stage, path, err);
        if (fd >= 0) ::close(fd);
        ::unlink(tempPath.c_str());
        return false;
    };

    // Keep the permissions of the file being replaced.
    struct stat st {};
    // The mask drops the file type bits and keeps the permission bits. When there is no old file,
    // the mode from CreateTemp stands.
    if (::stat(path.c_str(), &st) == 0) ::fchmod(fd, st.st_mode & 07777);

    // A negative afterBytes counts as 0; cast directly, -1 would become an enormous budget.
    WriteBudget budget{fault.kind, static_cast<size_t>(std::max(fault.afterBytes, 0))};
    if (!WriteAll(fd, data, budget, err)) return fail("cannot write");

    if (fault.kind == WriteFault::FailFsync) {
        err = EIO;
        return fail("cannot sync");
    }
    // Has to come before the rename, or a power loss could leave the target's name on contents
    // that never reached the disk.
    if (::fsync(fd) != 0) {
        err = errno;
        return fail("cannot sync");
    }
    int closeResult = ::close(fd);
    // Cleared before the result is checked, so that fail does not close the number again; by then
    // it could belong to another file.
    fd = -1;
    if (closeResult != 0) {
        err = errno;
        return fail("cannot close");
    }

    if (fault.kind == WriteFault::FailRename) {
        err = EXDEV;
        return fail("cannot rename over");
    }
    if (::rename(tempPath.c_str(), path.c_str()) != 0) {
        err = errno;
        return fail("cannot rename over");
    }

    // The new contents are in place; a failed directory sync only weakens durability.
    SyncDir(ParentDir(path));
    Changed(path);
    return true;
}

// Follows links, so a dangling link counts as missing, and a directory counts as existing.
bool Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

int RemoveStaleTemps(const std::string& dir) {
    std::error_code ec;
    int removed = 0;
    // An error on opening the directory or on stepping through it ends the loop, and the count so
    // far is returned.
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const size_t tmp = name.rfind(".tmp-");
        // A match at 0 means nothing precedes the marker, so the name was not made from a target
        // file's name.
        if (tmp == std::string::npos || tmp == 0) continue;
        // "<pid>-<n>", both all digits, as CreateTemp names them.
        const std::string tail = name.substr(tmp + 5);
        // "save.json.tmp-4321-7" has the tail "4321-7", which splits into "4321" and "7" and
        // qualifies. A tail of "4321-7-2" leaves "7-2" after the first dash, which is not all
        // digits, so that file stays.
        const size_t dash = tail.find('-');
        auto digits = [](const std::string& t) {
            return !t.empty() &&
                   std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
        };
        if (dash == std::string::npos || !digits(tail.substr(0, dash)) ||
            !digits(tail.substr(dash + 1)))
            continue;
        std::error_code sec;
        // is_regular_file follows links, so a link to a regular file needs its own test to be left
        // alone.
        if (!it->is_regular_file(sec) || it->is_symlink(sec)) continue;
        if (Remove(it->path().string())) ++removed;
    }
    if (removed > 0)
        log::Info("files: removed " + std::to_string(removed) + " temporary file" +
                  (removed == 1 ? "" : "s") + " left by an earlier run in " + dir);
    return removed;
}

bool Remove(const std::string& path) {
    if (::unlink(path.c_str()) == 0) {
        Changed(path);
        return true;
    }
    // A file that is already gone returns false without a log entry.
    if (errno != ENOENT) LogErrno("cannot remove", path, errno);
    return false;
}

// The hook hears of the new name only. Unlike WriteAtomic, nothing is synced here.
bool Rename(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) == 0) {
        Changed(to);
        return true;
    }
    log::Error("files: cannot rename " + from + " to " + to + ": " + std::strerror(errno));
    return false;
}

// The contents pass through memory and are subject to ReadWhole's default cap of 64 MiB.
bool Copy(const std::string& from, const std::string& to) {
    std::string data;
    if (!ReadWhole(from, data)) {
        log::Error("files: cannot copy " + from + ": unreadable");
        return false;
    }
    return WriteAtomic(to, data);
}

// Replaces the earlier hook. The hook runs inside the file call, before that call returns to its
// caller.
void SetChangeHook(ChangeHook hook) {
    g_changed = std::move(hook);
}

// Replaces any fault still pending, its remaining countdown included.
void InjectWriteFault(WriteFault fault) {
    g_fault = fault;
}
void ClearWriteFaults() {
    g_fault = WriteFault{};
}

}  // namespace sw::files
