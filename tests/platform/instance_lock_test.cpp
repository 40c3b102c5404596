// One run per data directory: a second lock is refused while the first is held, and named by
// the holder's process id; releasing (or dying) frees the directory.
#include "platform/data/instance_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "../state/temp_data_dir.h"
#include "platform/core/log.h"

namespace sw {
namespace {

TEST(InstanceLockTest, SecondHolderIsRefusedUntilTheFirstLetsGo) {
    test::TempDataDir dir;
    InstanceLock first, second;
    ASSERT_EQ(first.Acquire(dir.path()), InstanceLock::Result::Held);
    std::string holder;
    // Both locks belong to this process, so the exclusion works between objects and not just
    // between processes, and the reported holder is our own id.
    EXPECT_EQ(second.Acquire(dir.path(), &holder), InstanceLock::Result::Taken);
    EXPECT_EQ(holder, std::to_string(::getpid()));
    first.Release();
    EXPECT_EQ(second.Acquire(dir.path()), InstanceLock::Result::Held);
}

TEST(InstanceLockTest, AKilledHolderLeavesTheDirectoryFree) {
    test::TempDataDir dir;
    // The child reports through this pipe once it has tried the lock; without that the parent
    // could try first and win.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        InstanceLock lock;
        char ok = lock.Acquire(dir.path()) == InstanceLock::Result::Held ? 'y' : 'n';
        (void)!::write(ready[1], &ok, 1);
        ::pause();  // held until killed
        ::_exit(0);
    }
    char ok = 0;
    // Blocks until the child's byte arrives.
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    ASSERT_EQ(ok, 'y');
    InstanceLock mine;
    EXPECT_EQ(mine.Acquire(dir.path()), InstanceLock::Result::Taken);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // SIGKILL runs no destructor, so the system itself must free the lock. Waiting for the child
    // first makes sure it is gone, and an object that was refused before can try again.
    EXPECT_EQ(mine.Acquire(dir.path()), InstanceLock::Result::Held);
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST(InstanceLockTest, ALinkInPlaceOfTheLockFileIsNotFollowed) {
    test::TempDataDir dir;
    // Swallows log output during the expected failure; it is undone at the end because the sink is
    // shared by all tests.
    log::SetSink([](log::Level, std::string_view) {});
    const std::string target = dir.file("target");
    ASSERT_TRUE(files::WriteAtomic(target, "keep"));
    ASSERT_EQ(::symlink(target.c_str(), dir.file("instance.lock").c_str()), 0);
    InstanceLock lock;
    EXPECT_EQ(lock.Acquire(dir.path()), InstanceLock::Result::Failed);
    std::string text;
    ASSERT_TRUE(files::ReadWhole(target, text));
    // Had the link been followed, the lock could have overwritten this file.
    EXPECT_EQ(text, "keep");
    log::SetSink(nullptr);
}

}  // namespace
}  // namespace sw
