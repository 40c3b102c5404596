// The phone's bridge for links, sharing, keeping the screen on and the review sheet: only the
// game's own links reach the browser, and every request leaves its trace in the event log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../state/temp_data_dir.h"
#include "platform/core/engine.h"
#include "platform/data/eventlog.h"
#include "platform/os/links.h"
#include "platform/os/os.h"
#include "platform/services/review.h"
#include "platform/services/steering.h"

namespace sw {
namespace {

// Stands in for the phone by recording what reaches it: opened addresses, shared texts and
// screen-awake changes each go into a vector the tests compare with the event log. The hooks are
// set on static functions and capture this, so TearDown has to clear them before the fixture is
// destroyed.
class OsBridgeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Both callbacks return true, so a false from OpenURL in these tests was decided by links
        // and not by the device.
        links::SetDevice(
            [this](const std::string& url) {
                opened_.push_back(url);
                return true;
            },
            [this](const std::string& text) {
                clipboard_.push_back(text);
                return true;
            });
        Application::SetScreenAwakeHook([this](bool on) { awake_.push_back(on); });
        // Must be off for calls to get as far as the hooks; in headless mode they are logged and
        // go no further.
        Application::setHeadless(false);
    }
    void TearDown() override {
        Application::setHeadless(true);
        links::SetDevice(nullptr, nullptr);
        links::SetOwnLinks({});
        Application::SetScreenAwakeHook(nullptr);
        services::SetSteering(Json::object());
    }
    // The tests compare exact numbers of log entries, so each one needs a log that starts empty.
    test::TempDataDir dir_;
    std::vector<std::string> opened_, clipboard_;
    std::vector<bool> awake_;
};

TEST_F(OsBridgeTest, OnlyTheGamesOwnLinksOpen) {
    const std::string rate = "market://details?id=com.example.ward";
    const std::string privacy = "https://example.com/privacy";
    // Three entries are there to be refused although they are listed: a script, a local file and
    // the empty string.
    links::SetOwnLinks({rate, privacy, "javascript:alert(1)", "file:///etc/passwd", ""});
    struct Case {
        std::string url;
        bool opens;
    };
    const Case cases[] = {
        {rate, true},
        {privacy, true},
        {"https://example.com/privacy?x=1", false},  // a remote setting's look-alike
        {"javascript:alert(1)", false},              // dropped from the list itself
        {"file:///etc/passwd", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // opened_ keeps growing through the loop, so each case is judged by the difference: one
        // more for an opened link, none for a refused one.
        const size_t before = opened_.size();
        EXPECT_EQ(links::OpenURL(c.url), c.opens);
        EXPECT_EQ(opened_.size() - before, c.opens ? 1u : 0u);
    }
    auto log = eventlog::ReadCalls("os", "OpenURL");
    // Refused calls are logged as well, giving six entries in call order. The loop below relies on
    // this, as it pairs log[i] with cases[i].
    ASSERT_EQ(log.size(), std::size(cases));
    for (size_t i = 0; i < log.size(); ++i) {
        EXPECT_EQ(log[i]["url"], cases[i].url);
        EXPECT_EQ(log[i]["refused"], !cases[i].opens);
    }

    // Without a store app a store link fails, so the game can fall back to the web page.
    services::SetSteering({{"os", {{"no_store_app", true}}}});
    // The same link opened in the loop above, so the steering alone makes it fail here.
    EXPECT_FALSE(links::OpenURL(rate));
    EXPECT_TRUE(links::OpenURL(privacy));
    services::SetSteering({{"os", {{"open_link_fails", true}}}});
    EXPECT_FALSE(links::OpenURL(privacy));
    // Two openings come from the loop and one from the privacy page under no_store_app. The two
    // failed calls did not reach the device.
    EXPECT_EQ(opened_.size(), 3u);
}

TEST_F(OsBridgeTest, ShareGoesToTheClipboardAndScreenAwakeToTheBackendBothLogged) {
    EXPECT_TRUE(links::ShareText("Try this game: https://example.com/ward"));
    EXPECT_EQ(clipboard_, std::vector<std::string>{"Try this game: https://example.com/ward"});
    // Stops the test on an empty log, since the next line indexes entry 0.
    ASSERT_EQ(eventlog::ReadCalls("os", "ShareText").size(), 1u);
    EXPECT_EQ(eventlog::ReadCalls("os", "ShareText")[0]["toClipboard"], true);

    Application::KeepScreenAwake(true);
    EXPECT_TRUE(Application::screenKeptAwake());
    Application::KeepScreenAwake(false);
    EXPECT_EQ(awake_, (std::vector<bool>{true, false}));
    EXPECT_EQ(eventlog::ReadCalls("os", "KeepScreenAwake").size(), 2u);

    // Headless nothing reaches a device; the log still has it.
    Application::setHeadless(true);
    // Sharing still reports success when headless, though the clipboard keeps its one earlier
    // text.
    EXPECT_TRUE(links::ShareText("again"));
    Application::KeepScreenAwake(true);
    Application::KeepScreenAwake(false);
    EXPECT_EQ(clipboard_.size(), 1u);
    EXPECT_EQ(awake_.size(), 2u);
    EXPECT_EQ(eventlog::ReadCalls("os", "ShareText").size(), 2u);
}

TEST_F(OsBridgeTest, ReviewSheetShowsOnceAfterASuccessfulRequestAndNeverOnAnError) {
    Application::setHeadless(true);
    for (bool fail : {false, true}) {
        SCOPED_TRACE(fail ? "request fails" : "request answers");
        services::SetSteering({{"review", {{"fail", fail}}}});
        // A new engine for each round; its frames are what bring the review callbacks.
        Engine engine;
        InAppReview& review = InAppReview::instance();
        bool answered = false, ok = false, launched = false;
        ReviewInfo info;
        review.RequestReviewFlow([&](bool good, ReviewInfo i, const std::string& error) {
            answered = true;
            ok = good;
            info = i;
            // An error text comes with a failed request and is empty on a good one.
            EXPECT_EQ(error.empty(), good);
        });
        engine.stepFrames(10);
        EXPECT_FALSE(answered);  // not on the frame it was asked
        // The answer has to arrive after frame 10 and no later than frame 30.
        engine.stepFrames(20);
        ASSERT_TRUE(answered);
        EXPECT_EQ(ok, !fail);
        // The failed round stops here without a launch, so it adds no LaunchReviewFlow entry to
        // the log.
        if (!ok) continue;
        review.LaunchReviewFlow(info, [&] { launched = true; });
        engine.stepFrames(30);
        EXPECT_FALSE(launched);  // the sheet is up
        // 70 frames after the launch in total, by which time the sheet must have closed and called
        // back.
        engine.stepFrames(40);
        EXPECT_TRUE(launched);
        // The same info a second time shows nothing.
        bool again = false;
        // A used info still gets its callback, within a single step, so a caller waiting for it is
        // not left hanging.
        review.LaunchReviewFlow(info, [&] { again = true; });
        engine.step();
        EXPECT_TRUE(again);
    }
    auto launches = eventlog::ReadCalls("review", "LaunchReviewFlow");
    // Both entries come from the successful round: the first launch and the repeated one.
    ASSERT_EQ(launches.size(), 2u);
    EXPECT_EQ(launches[0]["shown"], true);
    EXPECT_EQ(launches[1]["shown"], false);
}

}  // namespace
}  // namespace sw
