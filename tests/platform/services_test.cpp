// The stand-ins' steering file and their answers given later, on the main thread.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../state/temp_data_dir.h"
#include "platform/core/engine.h"
#include "platform/data/files.h"
#include "platform/services/answers.h"
#include "platform/services/steering.h"
#include "platform/time/time.h"

namespace sw {
namespace {

struct SteeringCase {
    const char* name;
    const char* file;  // nullptr: no file at all
    bool loads;
    double fill;  // ads.fill as read, default 1
};

class SteeringTest : public ::testing::TestWithParam<SteeringCase> {
  protected:
    test::TempDataDir dir_;
};

TEST_P(SteeringTest, TheDataDirectorysFileSteersOrTheDefaultsStand) {
    const SteeringCase& c = GetParam();
    if (c.file) {
        ASSERT_TRUE(files::WriteAtomic(files::DataPath("services.json"), c.file));
    }
    // An empty path stands for services.json in the data directory. Having no file there counts as
    // loaded, while unreadable JSON or a top level that is no object does not.
    EXPECT_EQ(services::LoadSteering(""), c.loads);
    // The range is 0 to 1 and the default 1: 0.25 is kept, 7 is clamped to 1, and "half" gives the
    // default.
    EXPECT_DOUBLE_EQ(services::Number("ads", "fill", 1, 0, 1), c.fill);
    services::SetSteering(Json::object());
}

INSTANTIATE_TEST_SUITE_P(
    Files, SteeringTest,
    ::testing::Values(SteeringCase{"NoFile", nullptr, true, 1},
                      SteeringCase{"Steered", R"({"ads": {"fill": 0.25}})", true, 0.25},
                      SteeringCase{"OutOfRangeIsClamped", R"({"ads": {"fill": 7}})", true, 1},
                      SteeringCase{"WrongKindKeepsTheDefault", R"({"ads": {"fill": "half"}})", true,
                                   1},
                      SteeringCase{"SectionNotAnObject", R"({"ads": 3})", true, 1},
                      SteeringCase{"BrokenJson", R"({"ads": {"fill": 0.)", false, 1},
                      SteeringCase{"TopLevelNotAnObject", "[1, 2]", false, 1}),
    [](const ::testing::TestParamInfo<SteeringCase>& info) { return info.param.name; });

TEST(SteeringFileTest, ANamedFileThatIsMissingIsReportedAndTheOldSteeringGoes) {
    services::SetSteering(Json::parse(R"({"ads": {"offline": true}})"));
    EXPECT_TRUE(services::Flag("ads", "offline", false));
    // A path given outright must exist, unlike the empty one, and the failed load also drops the
    // values set before.
    EXPECT_FALSE(services::LoadSteering("/nonexistent/services.json"));
    EXPECT_FALSE(services::Flag("ads", "offline", false));
}

TEST(ServiceAnswersTest, AnswersComeByRealTimeInDueOrderAndNotWhileTheirFrameRuns) {
    Engine engine;
    auto& answers = engine.system<ServiceAnswers>();
    std::vector<std::string> heard;
    Time::setTimeScale(0);  // the game's clock stands still; service latency does not
    answers.After(0.5, [&] { heard.push_back("slow"); });
    answers.After(0.1, [&] {
        heard.push_back("fast");
        answers.After(0, [&] { heard.push_back("follow-up"); });
    });
    // Due at 0.2, after the answer at 0.15 that cancels it, so it must never be heard.
    uint64_t dropped = answers.After(0.2, [&] { heard.push_back("dropped"); });
    answers.After(0.15, [&] {
        heard.push_back("taker");
        answers.Cancel(dropped);
    });
    engine.stepFrames(6);  // 0.1 s
    EXPECT_EQ(heard, (std::vector<std::string>{"fast"}));
    // Queued with no delay from inside "fast", the follow-up still waits for the next frame.
    engine.stepFrames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"fast", "follow-up"}));
    engine.stepFrames(60);
    EXPECT_EQ(heard, (std::vector<std::string>{"fast", "follow-up", "taker", "slow"}));
    EXPECT_EQ(answers.pending(), 0u);
    EXPECT_DOUBLE_EQ(engine.clock().time, 0.0);
    Time::setTimeScale(1);
}

TEST(ServiceAnswersTest, AnswersDueInOneFrameRunEarliestFirst) {
    Engine engine;
    auto& answers = engine.system<ServiceAnswers>();
    std::vector<int> heard;
    // All three fall within one frame of 1/60 s, about 0.0167. The earliest due runs first, and
    // the two due at 0.012 keep the order they were queued in.
    answers.After(0.012, [&] { heard.push_back(2); });
    answers.After(0.004, [&] { heard.push_back(1); });
    answers.After(0.012, [&] { heard.push_back(3); });
    engine.step();
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace sw
