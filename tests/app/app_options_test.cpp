// The command line: each option lands in its field, and a bad one is refused with a message
// naming it (the game then prints the usage and exits 2 without starting).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/app_options.h"

namespace sw {
namespace {

// One row of the table. An accepted row is judged by holds and a refused one by errorNames; the
// other member is not looked at, which is why refused rows can leave holds null.
struct OptionCase {
    const char* name;
    std::vector<std::string> args;
    bool accepted;
    std::string errorNames;                        // part of the message when refused
    // Needed in each accepted row: calling an empty std::function throws.
    std::function<bool(const AppOptions&)> holds;  // what the options must say when accepted
};

// Lets the test framework print a failing row by its name instead of its raw bytes.
std::ostream& operator<<(std::ostream& os, const OptionCase& c) {
    return os << c.name;
}

class LaunchOptionsTest : public ::testing::TestWithParam<OptionCase> {};

TEST_P(LaunchOptionsTest, ParsesOrNamesTheBadOption) {
    const OptionCase& c = GetParam();
    // Fills argv[0], the place of the program's own name; the row's options follow from index 1.
    std::vector<std::string> words = {"surgery-ward"};
    words.insert(words.end(), c.args.begin(), c.args.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of words, so words must be complete before this loop and
    // stay unchanged until parsing is done.
    for (std::string& w : words) argv.push_back(w.data());
    AppOptions o;
    std::string error;
    EXPECT_EQ(ParseOptions(static_cast<int>(argv.size()), argv.data(), o, error), c.accepted)
        << error;
    if (c.accepted) {
        EXPECT_TRUE(c.holds(o));
    } else {
        // Only a part of the message has to match, so its wording can change while the option's
        // name stays in it.
        EXPECT_NE(error.find(c.errorNames), std::string::npos) << error;
    }
}

const OptionCase kCases[] = {
    {"Defaults",
     {},
     true,
     "",
     [](const AppOptions& o) {
         // Frames, seconds and mode are negative by default, which leaves 0 free as a real value,
         // as with mode 0 in the next row. The seed has a separate flag instead, so a given seed
         // of 0 can be told from none.
         return !o.headless && o.frames < 0 && o.seconds < 0 && o.mode < 0 && !o.seedGiven &&
                !o.unhurried;
     }},
    {"HeadlessLevelRun",
     {"--headless", "--mode", "0", "--level", "2", "--frames", "120"},
     true,
     "",
     [](const AppOptions& o) {
         return o.headless && o.mode == 0 && o.level == 2 && o.frames == 120;
     }},
    {"UnhurriedAutoplay",
     {"--autoplay-all", "--unhurried"},
     true,
     "",
     [](const AppOptions& o) { return o.autoplayAll && o.unhurried && !o.autoplay; }},
    {"CaptureEveryN",
     {"--capture", "out", "--capture-every", "30"},
     true,
     "",
     [](const AppOptions& o) { return o.captureDir == "out" && o.captureEvery == 30; }},
    {"CaptureOnStep",
     {"--capture", "out", "--capture-on", "step"},
     true,
     "",
     [](const AppOptions& o) { return o.captureDir == "out" && o.captureOnStep; }},
    {"SeedZeroIsGiven",
     {"--seed", "0"},
     true,
     "",
     [](const AppOptions& o) { return o.seedGiven && o.seed == 0; }},
    {"FractionalSeconds",
     {"--seconds", "2.5"},
     true,
     "",
     [](const AppOptions& o) { return o.seconds == 2.5; }},
    {"UnknownOption", {"--fast"}, false, "'--fast'", nullptr},
    {"MissingValue", {"--frames"}, false, "--frames needs a value", nullptr},
    {"NegativeFrames", {"--frames", "-1"}, false, "--frames", nullptr},
    {"FramesWithJunk", {"--frames", "10x"}, false, "--frames", nullptr},
    {"SecondsNotANumber", {"--seconds", "inf"}, false, "--seconds", nullptr},
    {"LevelOutOfRange", {"--level", "100"}, false, "--level needs a number 0..99", nullptr},
    {"CaptureEveryZero", {"--capture-every", "0"}, false, "--capture-every", nullptr},
    {"UnhurriedWithoutAutoplay", {"--unhurried"}, false, "--unhurried needs --autoplay", nullptr},
    {"CaptureOnOther", {"--capture-on", "frame"}, false, "--capture-on takes 'step'", nullptr},
    {"MonkeyZeroFrames", {"--monkey", "0"}, false, "--monkey", nullptr},
};

// The row's name becomes the end of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(CommandLine, LaunchOptionsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sw
