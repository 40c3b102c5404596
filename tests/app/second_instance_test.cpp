// A run on a data directory another live run holds exits at once with kAlreadyRunning and
// touches nothing there; a run that gets the directory first clears the temporary files a
// killed run left behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../state/temp_data_dir.h"
#include "app/app_runner.h"
#include "platform/core/log.h"
#include "platform/data/instance_lock.h"

namespace sw::test {
namespace {

AppOptions ShortRun(const std::string& dataDir) {
    AppOptions o;
    o.headless = true;
    o.frames = 3;
    o.dataDir = dataDir;
    return o;
}

TEST(SecondInstanceTest, IsRefusedAndLeavesTheDataDirectoryAlone) {
    TempDataDir dir;
    const std::string temp = dir.file("SaveData.json.tmp-777-0");
    ASSERT_TRUE(files::WriteAtomic(temp, "{"));
    InstanceLock running;
    ASSERT_EQ(running.Acquire(dir.path()), InstanceLock::Result::Held);

    std::vector<std::string> errors;
    log::SetSink([&errors](log::Level level, std::string_view msg) {
        if (level == log::Level::Error) errors.emplace_back(msg);
    });
    EXPECT_EQ(RunGame(ShortRun(dir.path())), kAlreadyRunning);
    log::SetSink(nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("already running"), std::string::npos) << errors[0];
    EXPECT_FALSE(files::Exists(dir.file("SaveData.json")));
    EXPECT_TRUE(files::Exists(temp));

    running.Release();
    EXPECT_EQ(RunGame(ShortRun(dir.path())), 0);
    EXPECT_TRUE(files::Exists(dir.file("SaveData.json")));
    EXPECT_FALSE(files::Exists(temp));
}

}  // namespace
}  // namespace sw::test
