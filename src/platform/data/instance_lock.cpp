/*
 * Takes a non-blocking flock on a file in the directory and keeps the descriptor in fd_, which is
 * non-negative exactly while the lock is held. The process id in the file is for messages only and
 * does not decide who owns the directory. Release gives up the lock but leaves the file in place.
 */
#include "platform/data/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/log.h"

namespace sw {

InstanceLock::~InstanceLock() {
    Release();
}

InstanceLock::Result InstanceLock::Acquire(const std::string& dir, std::string* holder) {
    // An object holds one lock at a time, and after a failed or refused attempt it holds none.
    Release();
    const std::string path = dir + "/instance.lock";
    // Not through a link: the lock file is truncated and written below.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        log::Error("cannot open the instance lock " + path + ": " + std::strerror(errno));
        return Result::Failed;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        log::Error("the instance lock " + path + " is not a regular file");
        ::close(fd);
        return Result::Failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved because the calls below may change errno.
        const int err = errno;
        if (err == EWOULDBLOCK) {
            if (holder) {
                char buf[32] = {};
                ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
                // "4321\n" is trimmed to "4321". The result is empty if the read fails or the
                // other run has not written its id yet.
                holder->assign(buf, n > 0 ? static_cast<size_t>(n) : 0);
                while (!holder->empty() && (holder->back() == '\n' || holder->back() == ' '))
                    holder->pop_back();
            }
            ::close(fd);
            return Result::Taken;
        }
        log::Error("cannot lock " + path + ": " + std::strerror(err));
        ::close(fd);
        return Result::Failed;
    }
    // The process id, so the refused run can say who has the directory.
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Done only once the lock is held, or it would erase a live run's id. Without the truncation,
    // "99\n" over "12345\n" would leave "99\n45\n". A failure only warns, as the lock itself
    // stands.
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) < 0)
        log::Warn("cannot write the process id into " + path + ": " + std::strerror(errno));
    fd_ = fd;
    return Result::Held;
}

void InstanceLock::Release() {
    if (fd_ < 0) return;
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
}

}  // namespace sw
