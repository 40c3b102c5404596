// The window builds its first scene on a second thread while its renderer is made. A start
// built so draws and plays as one built on the window's own thread, and the backend answers
// the builder without calling SDL there.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../state/temp_data_dir.h"
#include "../support/surface_pixels.h"
#include "app/app_build_beside.h"
#include "app/app_options.h"
#include "app/app_runner.h"
#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/core/random.h"
#include "platform/headless/capture.h"
#include "platform/os/haptics.h"
#include "platform/os/links.h"
#include "platform/os/os.h"

namespace sw::test {
namespace {

struct StartCase {
    const char* what;
    int mode, level;    // -1: none
    const char* scene;  // when no level
};

const StartCase kStarts[] = {
    {"FOOT 0", 0, 0, ""},
    {"CANCER 3", 4, 3, ""},
    {"the menu", -1, -1, "Menu"},
};

constexpr int kShots[] = {1, 12, 60};

// Frames kShots of a start, drawn at the saved frames' size in every step, as in a window.
// Inline, the drawer is attached before the build, as the window did before it built beside
// its renderer; beside, after it, with the screen's size given first, as the window does.
std::vector<std::vector<Uint32>> Play(const StartCase& c, bool beside) {
    TempDataDir dir;
    Random::InitState(7);
    AppOptions o;
    o.mode = c.mode;
    o.level = c.level;
    o.scene = c.scene;
    Engine engine;
    engine.input().screenSize = {static_cast<float>(FrameCapture::kWidth),
                                 static_cast<float>(FrameCapture::kHeight)};
    std::unique_ptr<FrameCapture> cap;
    if (beside) {
        BuildBeside build{Backend{}};
        const BuildBeside::Result r = build.run(engine, o, [] { return true; });
        EXPECT_TRUE(r.started && r.alongside) << c.what;
        cap = std::make_unique<FrameCapture>(engine, FrameCapture::kWidth, FrameCapture::kHeight);
    } else {
        cap = std::make_unique<FrameCapture>(engine, FrameCapture::kWidth, FrameCapture::kHeight);
        EXPECT_TRUE(StartScene(engine, o)) << c.what;
    }
    std::vector<std::vector<Uint32>> shots;
    for (int frame = 1; frame <= kShots[std::size(kShots) - 1]; ++frame) {
        engine.step();
        for (int s : kShots)
            if (s == frame) shots.push_back(Pixels(cap->surface()));
    }
    return shots;
}

TEST(BuildBesideTest, AStartBuiltBesideDrawsAsOneBuiltInline) {
    for (const StartCase& c : kStarts) {
        const auto inline_ = Play(c, false);
        const auto beside = Play(c, true);
        ASSERT_EQ(inline_.size(), std::size(kShots)) << c.what;
        ASSERT_EQ(beside.size(), inline_.size()) << c.what;
        for (size_t i = 0; i < inline_.size(); ++i)
            EXPECT_TRUE(beside[i] == inline_[i]) << c.what << ", frame " << kShots[i];
    }
}

class CountedSound : public AudioDevice {
  public:
    explicit CountedSound(int* alive) : alive_(alive) { ++*alive_; }
    ~CountedSound() override { --*alive_; }
    int play(const AudioClip&, float, bool) override { return -1; }
    void stop(int) override {}
    void setVolume(int, float) override {}
    void endAfter(int, double) override {}
    bool playing(int) override { return false; }
    void pauseAll(bool) override {}

  private:
    int* alive_;
};

class CountedRumble : public HapticsDevice {
  public:
    explicit CountedRumble(std::vector<std::thread::id>* on) : on_(on) {}
    void rumble(float, uint32_t) override { on_->push_back(std::this_thread::get_id()); }
    void stop() override {}

  private:
    std::vector<std::thread::id>* on_;
};

// What the fake backend was asked, and on which thread.
struct Calls {
    std::vector<std::thread::id> soundOpened, rumbleOpened, rumbled, linksOpened;
    std::vector<std::pair<std::thread::id, bool>> awake;
    int soundsAlive = 0;
};

Backend Recording(Calls& calls) {
    Backend b;
    b.audio = [&calls]() -> std::unique_ptr<AudioDevice> {
        calls.soundOpened.push_back(std::this_thread::get_id());
        return std::make_unique<CountedSound>(&calls.soundsAlive);
    };
    b.haptics = [&calls]() -> std::unique_ptr<HapticsDevice> {
        calls.rumbleOpened.push_back(std::this_thread::get_id());
        return std::make_unique<CountedRumble>(&calls.rumbled);
    };
    b.keepAwake = [&calls](bool on) { calls.awake.emplace_back(std::this_thread::get_id(), on); };
    b.openLink = [&calls](const std::string&) {
        calls.linksOpened.push_back(std::this_thread::get_id());
        return true;
    };
    return b;
}

TEST(BuildBesideTest, TheBackendAnswersOtherThreadsOnTheOwnersThread) {
    TempDataDir dir;
    Application::setHeadless(false);
    const std::thread::id owner = std::this_thread::get_id();
    Calls calls;
    const std::string link = "https://example.org/surgery-ward";
    links::SetOwnLinks({link});
    bool linkFromOther = true, linkFromOwner = false;
    {
        BuildBeside build(Recording(calls));
        // The sound device opens at once, here, before anything is built.
        ASSERT_EQ(calls.soundOpened.size(), 1u);
        EXPECT_EQ(calls.soundOpened[0], owner);
        AppOptions o;
        o.mode = 0;
        o.level = 0;
        Engine engine;
        std::unique_ptr<Haptics> motor;
        const BuildBeside::Result r = build.run(engine, o, [&] {
            // Meanwhile another thread asks what the builder might.
            std::thread other([&] {
                Application::KeepScreenAwake(true);
                linkFromOther = links::OpenURL(link);
                motor = std::make_unique<Haptics>(engine);  // its device only: no engine use
            });
            other.join();
            linkFromOwner = links::OpenURL(link);
            return true;
        });
        EXPECT_TRUE(r.started && r.alongside);
        // The level's sound system took the device opened here; none other was opened.
        ASSERT_NE(engine.findSystem<AudioSystem>(), nullptr);
        EXPECT_FALSE(engine.findSystem<AudioSystem>()->silent());
        EXPECT_EQ(calls.soundOpened.size(), 1u);
        EXPECT_FALSE(linkFromOther);
        EXPECT_TRUE(linkFromOwner);
        EXPECT_EQ(calls.linksOpened, std::vector<std::thread::id>{owner});
        // The screen-saver request came once the build was over, on this thread.
        ASSERT_EQ(calls.awake.size(), 1u);
        EXPECT_EQ(calls.awake[0].first, owner);
        EXPECT_TRUE(calls.awake[0].second);
        // A motor made for another thread is found here once the build is over, and drops
        // that thread's requests.
        ASSERT_FALSE(calls.rumbleOpened.empty());
        for (std::thread::id on : calls.rumbleOpened) EXPECT_EQ(on, owner);
        const VibrationEffect buzz = VibrationEffect::CreateOneShot(200, 255);
        std::thread([&] { motor->vibrate(buzz); }).join();
        EXPECT_TRUE(calls.rumbled.empty());
        motor->vibrate(buzz);
        ASSERT_FALSE(calls.rumbled.empty());
        for (std::thread::id on : calls.rumbled) EXPECT_EQ(on, owner);
        motor.reset();
    }
    EXPECT_EQ(calls.soundsAlive, 0);
    Application::setHeadless(true);
    links::SetOwnLinks({});
}

// A device nothing asked for is closed by the build's end, not left to the program's exit.
TEST(BuildBesideTest, ASoundDeviceNothingTookClosesWithTheBuild) {
    TempDataDir dir;
    Calls calls;
    {
        BuildBeside build(Recording(calls));
        EXPECT_EQ(calls.soundsAlive, 1);
        Engine engine;  // headless: its sound system opens no device
        AppOptions o;
        o.scene = "Menu";
        EXPECT_TRUE(build.run(engine, o, [] { return true; }).started);
        EXPECT_EQ(calls.soundsAlive, 1);
    }
    EXPECT_EQ(calls.soundsAlive, 0);
}

}  // namespace
}  // namespace sw::test
