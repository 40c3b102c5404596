/*
 * Runs the haptics system against a fake motor that notes each strength with the engine time, then
 * compares the notes with the requested waveform. The fixture installs the motor's factory and
 * leaves headless mode only while it fetches the system; tests then request vibrations and step
 * the engine to let time pass. The final test checks how effects are built from bad arguments and
 * needs no engine.
 */
#include "platform/os/haptics.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../state/temp_data_dir.h"
#include "platform/data/eventlog.h"
#include "platform/os/os.h"

namespace sw {
namespace {

struct Rumble {
    double atMs;
    float strength;  // 0: stopped
};

// A rumble motor that writes down what it was told and when.
class RecordingMotor : public HapticsDevice {
  public:
    RecordingMotor(Engine& e, std::vector<Rumble>& out) : engine_(e), out_(out) {}
    // The duration is ignored, so the end of a vibration shows up only if stop() is called.
    void rumble(float strength, uint32_t) override { out_.push_back({now(), strength}); }
    void stop() override { out_.push_back({now(), 0}); }

  private:
    double now() const { return engine_.clock().unscaledTime * 1000; }
    Engine& engine_;
    // Borrowed from the fixture, which reads the notes while the motor adds to them.
    std::vector<Rumble>& out_;
};

class HapticsDeviceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Haptics::SetDeviceFactory(
            [this] { return std::make_unique<RecordingMotor>(engine_, rumbles_); });
        // The factory and this mode must be in place before the system is fetched, and both are
        // put back right after.
        Application::setHeadless(false);
        haptics_ = &engine_.system<Haptics>();
        Application::setHeadless(true);
        Haptics::SetDeviceFactory(nullptr);
        engine_.step();
    }
    // Declared before the engine, so the directory exists first and is removed last.
    test::TempDataDir dir_;
    Engine engine_;
    std::vector<Rumble> rumbles_;
    Haptics* haptics_ = nullptr;
};

TEST_F(HapticsDeviceTest, WaveformAlternatesAndLoopsFromItsRepeatIndexUntilCancelled) {
    ASSERT_TRUE(haptics_->hasDevice());
    const double t0 = engine_.clock().unscaledTime * 1000;
    // The segments start at 0, 0, 50, 150, 200 and 300 ms, so the motor is on from 0, 150 and 300
    // for 50 ms each, and a pass lasts 350 ms.
    haptics_->vibrate(
        VibrationEffect::CreateWaveform({0, 50, 100, 50, 100, 50}, {0, 10, 0, 10, 0, 10}, 0));
    engine_.stepFrames(60);
    haptics_->cancel();
    ASSERT_GE(rumbles_.size(), 7u);
    // One pass: on at 10/255 and off in turn, starting on (the first segment is 0 ms long).
    const double onAt[] = {0, 150, 300};
    // Stops at five entries because the alternation ends there: the last segment is on and runs
    // into the next pass, whose off segment has no length, so entry 5 is on as well.
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(rumbles_[i].strength, i % 2 == 0 ? 10.f / 255 : 0.f, 1e-6) << i;
        if (i % 2 == 0) {
            EXPECT_NEAR(rumbles_[i].atMs - t0, onAt[i / 2], 17) << i;
        }
    }
    // The loop starts over from segment 0: on again 350 ms after the start, within a frame.
    EXPECT_NEAR(rumbles_[5].strength, 10.f / 255, 1e-6);
    EXPECT_NEAR(rumbles_[5].atMs - t0, 350, 17);
    EXPECT_EQ(rumbles_[6].strength, 0);
    EXPECT_EQ(rumbles_.back().strength, 0);
    EXPECT_FALSE(haptics_->vibrating());
}

TEST_F(HapticsDeviceTest, OneShotRunsForItsLengthAndEveryRequestIsLogged) {
    haptics_->vibrate(VibrationEffect::CreateOneShot(50, 85));
    EXPECT_TRUE(haptics_->vibrating());
    ASSERT_EQ(rumbles_.size(), 1u);
    EXPECT_NEAR(rumbles_[0].strength, 85.f / 255, 1e-6);
    engine_.stepFrames(4);
    EXPECT_FALSE(haptics_->vibrating());
    std::vector<Json> log = eventlog::ReadAll();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0]["service"], "haptics");
    EXPECT_EQ(log[0]["timings"], Json::array({50}));
}

TEST(VibrationEffectTest, MismatchedWaveformsPlayNothing) {
    // Two timings need two amplitudes. In the next check, repeat index 2 lies past the last of two
    // segments.
    EXPECT_TRUE(VibrationEffect::CreateWaveform({10, 20}, {5}, -1).timings.empty());
    EXPECT_TRUE(VibrationEffect::CreateWaveform({10, 20}, 2).timings.empty());
    // Out-of-range values are clamped: -5 ms becomes 0 and strength 400 becomes 255.
    EXPECT_EQ(VibrationEffect::CreateOneShot(-5, 400).timings[0], 0);
    EXPECT_EQ(VibrationEffect::CreateOneShot(-5, 400).amplitudes[0], 255);
}

}  // namespace
}  // namespace sw
