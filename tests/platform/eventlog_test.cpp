// The event log appends only to a regular file of its own: never through a link planted in
// its place, never into a FIFO or a device.
#include "platform/data/eventlog.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "../state/temp_data_dir.h"
#include "platform/core/log.h"

namespace sw {
namespace {

namespace fs = std::filesystem;

TEST(EventLogTest, AppendsOnlyToARegularFileOfItsOwn) {
    test::TempDataDir dir;
    const std::string log = dir.file("events.log");
    const std::string elsewhere = dir.file("elsewhere.txt");
    log::SetSink([](log::Level, std::string_view) {});
    struct Case {
        const char* name;
        void (*plant)(const std::string& log, const std::string& elsewhere);
        bool appends;
    };
    const Case cases[] = {
        {"no file yet", [](const std::string&, const std::string&) {}, true},
        {"a link to another file",
         [](const std::string& l, const std::string& e) { fs::create_symlink(e, l); }, false},
        {"a link to nowhere",
         [](const std::string& l, const std::string&) { fs::create_symlink(l + ".gone", l); },
         false},
        {"a FIFO", [](const std::string& l, const std::string&) { ::mkfifo(l.c_str(), 0644); },
         false},
        {"a directory", [](const std::string& l, const std::string&) { fs::create_directory(l); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ec;
        fs::remove_all(log, ec);
        ASSERT_TRUE(files::WriteAtomic(elsewhere, "before\n"));
        c.plant(log, elsewhere);
        EXPECT_EQ(eventlog::Record("test", "Call", {{"n", 1}}), c.appends);
        std::string text;
        ASSERT_TRUE(files::ReadWhole(elsewhere, text));
        EXPECT_EQ(text, "before\n");
        EXPECT_EQ(eventlog::ReadCalls("test", "Call").size(), c.appends ? 1u : 0u);
        EXPECT_FALSE(fs::exists(log + ".gone"));
    }
    log::SetSink(nullptr);
}

}  // namespace
}  // namespace sw
