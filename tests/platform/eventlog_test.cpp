// The event log appends only to a regular file of its own: never through a link planted in
// its place, never into a FIFO or a device.
#include "platform/data/eventlog.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../state/temp_data_dir.h"
#include "platform/core/log.h"

namespace sw {
namespace {

namespace fs = std::filesystem;

TEST(EventLogTest, AppendsOnlyToARegularFileOfItsOwn) {
    test::TempDataDir dir;
    const std::string log = dir.file("events.log");
    const std::string elsewhere = dir.file("elsewhere.txt");
    // Drops log messages while the cases run; the sink is reset at the end of the test.
    log::SetSink([](log::Level, std::string_view) {});
    struct Case {
        const char* name;
        // Puts something at the log's path before the call. The lambdas capture nothing, so they
        // convert to this plain function pointer and get both paths as arguments.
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
        // Clears what the previous case planted, whatever its kind. A link is removed itself and
        // not followed, so its target survives. The error code keeps a path with nothing at it
        // from throwing.
        fs::remove_all(log, ec);
        ASSERT_TRUE(files::WriteAtomic(elsewhere, "before\n"));
        c.plant(log, elsewhere);
        // The return value tells whether the record was written. For the FIFO the call must also
        // come back at all, although nobody reads from the other end.
        EXPECT_EQ(eventlog::Record("test", "Call", {{"n", 1}}), c.appends);
        std::string text;
        ASSERT_TRUE(files::ReadWhole(elsewhere, text));
        // Had the record gone through the link, it would show up after this line of text.
        EXPECT_EQ(text, "before\n");
        EXPECT_EQ(eventlog::ReadCalls("test", "Call").size(), c.appends ? 1u : 0u);
        // Opening a dangling link for writing can create its target, so the target must still be
        // absent.
        EXPECT_FALSE(fs::exists(log + ".gone"));
    }
    log::SetSink(nullptr);
}

// A record written field by field reads back as the same record built as a JSON value, awkward
// text included.
TEST(EventLogTest, FieldsWrittenDirectlyReadBackAsTheSameRecord) {
    test::TempDataDir dir;
    const std::vector<int64_t> timings{0, 40, 1200};
    const std::vector<int> amplitudes{255, 0, -3};
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"plain", "step_complete"},
        {"quotes and a backslash", "say \"hi\" \\ there"},
        {"control characters", std::string("tab\tnew\nline\x01\x1f end")},
        {"beyond ASCII", "caf\xc3\xa9 \xe2\x9c\x93"},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ec;
        // Each case starts without a log, so exactly the two records written below are read back.
        fs::remove(dir.file("events.log"), ec);
        // The awkward text serves as the call's name as well as a field, so both places must
        // escape it. 1 << 40 does not fit in 32 bits, and 0.25 has an exact binary form, so the
        // number can be compared without tolerance.
        ASSERT_TRUE(eventlog::Record("test", c.text,
                                     {{"text", c.text},
                                      {"n", 42},
                                      {"big", int64_t{1} << 40},
                                      {"x", 0.25},
                                      {"on", true},
                                      {"timings", timings},
                                      {"amplitudes", amplitudes}}));
        // Takes the same fields in the same order as above, so any difference between the records
        // comes from the way they were written.
        ASSERT_TRUE(eventlog::RecordFields("test", c.text,
                                           {{"text", c.text},
                                            {"n", 42},
                                            {"big", int64_t{1} << 40},
                                            {"x", 0.25},
                                            {"on", true},
                                            {"timings", timings},
                                            {"amplitudes", amplitudes}}));
        const std::vector<Json> got = eventlog::ReadCalls("test", c.text);
        ASSERT_EQ(got.size(), 2u);
        EXPECT_EQ(got[0], got[1]);
        // Equal records could still share the same mistake, so the text and one list are also
        // checked against the values that went in.
        EXPECT_EQ(got[1].value("text", "?"), c.text);
        EXPECT_EQ(got[1]["amplitudes"], Json::parse("[255, 0, -3]"));
    }
}

}  // namespace
}  // namespace sw
