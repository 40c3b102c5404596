// Sound as a headless run records it, and clip headers (the desktop device: tests/desktop/).
#include <gtest/gtest.h>

#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/os/os.h"

namespace sw {
namespace {

// Checks sound playback from three sides: the list a headless engine records, the calls a device
// receives, and the format and length read from clip headers. The fixture's Source builds a
// configured AudioSource, stepFrames moves time on, and Played shows what the AudioSystem noted.
// Sixty frames make a second, and frame counts are picked to land on either side of a clip's end.
// The device test puts a RecordingDevice in place through a factory.
const AudioRef kChime{"Sounds/chime.wav"};  // 0.9 s
const AudioRef kDrill{"Sounds/drill.wav"};  // 0.5 s
const AudioRef kClick{"Sounds/click.wav"};

class AudioTest : public ::testing::Test {
  protected:
    AudioSource* Source(const std::string& name, AudioRef clip, bool playOnAwake = false) {
        Object* o = Object::Create(name);
        // Inactive while it is set up, so that the clip and playOnAwake are in place before
        // activation acts on them.
        o->setActive(false);
        auto* s = o->addComponent<AudioSource>();
        s->clip = clip;
        s->playOnAwake = playOnAwake;
        o->setActive(true);
        return s;
    }
    const std::vector<PlayedSound>& Played() { return engine.system<AudioSystem>().played(); }
    Engine engine;
};

TEST_F(AudioTest, HeadlessRunRecordsWhatPlayedAndWhen) {
    // Starts by itself when Source activates it, with no Play call, which is why the first record
    // has time 0.
    AudioSource* music = Source("Music", kDrill, true);
    engine.stepFrames(30);
    music->PlayOneShot(kClick, 0.5f);
    AudioSource* sfx = Source("Sfx", kChime);
    sfx->volume = 0.8f;
    sfx->Play();
    ASSERT_EQ(Played().size(), 3u);
    EXPECT_EQ(Played()[0].clip, "Sounds/drill.wav");
    EXPECT_EQ(Played()[0].source.get(), music->object());
    EXPECT_FALSE(Played()[0].oneShot);
    EXPECT_DOUBLE_EQ(Played()[0].time, 0.0);
    EXPECT_EQ(Played()[1].clip, "Sounds/click.wav");
    EXPECT_TRUE(Played()[1].oneShot);
    // The scale given to PlayOneShot ends up in the record; the source's own volume was not
    // touched.
    EXPECT_FLOAT_EQ(Played()[1].volume, 0.5f);
    EXPECT_NEAR(Played()[1].time, 0.5, 1e-9);
    EXPECT_EQ(Played()[2].sourceName, "Sfx");
    EXPECT_FLOAT_EQ(Played()[2].volume, 0.8f);
}

TEST_F(AudioTest, SoundLastsItsClipAndLoopingOffFinishesThePass) {
    AudioSource* s = Source("Tool", kDrill);
    s->Play();
    engine.stepFrames(29);  // 0.483 s
    EXPECT_TRUE(s->isPlaying());
    // 31 frames are 0.517 s. Stepping two frames keeps the check off the exact end, where rounding
    // could decide it.
    engine.stepFrames(2);  // past 0.5 s
    EXPECT_FALSE(s->isPlaying());
    s->loop = true;
    s->Play();
    engine.stepFrames(40);  // 0.667 s: into the second pass
    EXPECT_TRUE(s->isPlaying());
    // Clearing loop does not cut the sound: the pass under way runs to 1.0 s, which is frame 60
    // counted from Play.
    s->loop = false;
    engine.stepFrames(19);  // 0.983 s from the start: the second pass is still on
    EXPECT_TRUE(s->isPlaying());
    // 61 frames, 1.017 s, just past the end of the second pass.
    engine.stepFrames(2);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, StopAndDisableEndSoundsMuteSilencesThem) {
    AudioSource* s = Source("Sfx", kChime);
    // Muting changes only the volume: the sounds are still recorded, at 0, and still count as
    // playing.
    s->mute = true;
    s->Play();
    s->PlayOneShot(kChime);
    EXPECT_FLOAT_EQ(Played().back().volume, 0.0f);
    engine.step();
    EXPECT_EQ(engine.system<AudioSystem>().playingCount(), 2);
    s->Stop();  // the one-shot plays on
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(engine.system<AudioSystem>().playingCount(), 1);
    // Deactivating the object also ends the one-shot that Stop left running.
    s->object()->setActive(false);
    EXPECT_EQ(engine.system<AudioSystem>().playingCount(), 0);
    // Playing on an inactive source is refused; on reactivation playOnAwake plays again.
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    s->playOnAwake = true;
    s->object()->setActive(true);
    EXPECT_TRUE(s->isPlaying());
    // Play, PlayOneShot and the start on reactivation make three; the refused Play leaves no
    // record.
    EXPECT_EQ(Played().size(), 3u);
}

TEST_F(AudioTest, MissingOrBrokenClipsAreLoggedAndPlayNothing) {
    std::vector<std::string> errors;
    log::SetSink([&](log::Level l, std::string_view m) {
        if (l == log::Level::Error) errors.emplace_back(m);
    });
    AudioSource* s = Source("Sfx", AudioRef{"Sounds/none.wav"});
    s->Play();
    s->PlayOneShot(AudioRef{"Scenes/build.json"});
    // The sink holds a reference to errors, so it has to be removed before that vector goes out of
    // scope.
    log::SetSink(nullptr);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(Played().empty());
    // One error for each of the two calls.
    EXPECT_EQ(errors.size(), 2u);
}

// A sound device that writes down what it was told.
class RecordingDevice : public AudioDevice {
  public:
    // Keeps a reference, so the vector must outlive the device; the test declares it before the
    // engine for that reason.
    explicit RecordingDevice(std::vector<std::string>& out) : out_(out) {}
    int play(const AudioClip& clip, float, bool) override {
        out_.push_back("play " + clip.path);
        // Handles count up from 1, so no two sounds share one.
        return next_++;
    }
    void stop(int) override { out_.push_back("stop"); }
    // Volume and end calls are left out of the list, so the exact comparison sees only play, stop,
    // pause and resume.
    void setVolume(int, float) override {}
    void endAfter(int, double) override {}
    bool playing(int) override { return true; }
    void pauseAll(bool paused) override { out_.push_back(paused ? "pause" : "resume"); }

  private:
    std::vector<std::string>& out_;
    int next_ = 1;
};

TEST(AudioDeviceCallsTest, BackgroundHoldsEverySoundAndTheReturnLetsThemGoOn) {
    std::vector<std::string> calls;
    AudioSystem::SetDeviceFactory([&calls] { return std::make_unique<RecordingDevice>(calls); });
    Application::setHeadless(false);
    Engine engine;
    // The device is chosen when the system is first asked for, so this must happen while headless
    // is off and the factory is set. Both are global and are put back straight afterwards; the
    // system keeps the device it has.
    engine.system<AudioSystem>();
    Application::setHeadless(true);
    AudioSystem::SetDeviceFactory(nullptr);
    Object* o = Object::Create("Music");
    auto* s = o->addComponent<AudioSource>();
    s->clip = kDrill;
    s->loop = true;
    s->Play();
    engine.stepFrames(2);
    engine.sendPause(true);
    engine.sendPause(false);
    engine.stepFrames(2);
    // The whole list is compared: the pause must not come through as a stop, nor the return as a
    // second play.
    EXPECT_EQ(calls, (std::vector<std::string>{"play Sounds/drill.wav", "pause", "resume"}));
}

TEST(AudioClipTest, HeadersGiveTheLength) {
    // Writes the low n bytes of v, lowest first: le(8000, 4) gives 40 1f 00 00 in hex.
    auto le = [](uint32_t v, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
        return s;
    };
    // 8 kHz mono 16-bit: 16000 bytes a second; a cut-short data chunk counts what is there.
    std::string fmt = "fmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(8000, 4) + le(16000, 4) +
                      le(2, 2) + le(16, 2);
    // The LIST chunk has an odd size of 3, so a padding byte follows it; a reader that did not
    // skip it would miss the fmt chunk. The data chunk claims 32000 bytes but holds 8000, and 8000
    // / 16000 gives 0.5 s, not 2.
    std::string wav = "RIFF" + le(0, 4) + "WAVE" + "LIST" + le(3, 4) + "abc" + std::string(1, 0) +
                      fmt + "data" + le(32000, 4) + std::string(8000, '\0');
    AudioClip c;
    ASSERT_TRUE(AudioClip::ReadHeader(wav, c));
    EXPECT_DOUBLE_EQ(c.length, 0.5);
    EXPECT_EQ(c.frequency, 8000);
    // Ogg Vorbis: rate from the identification header, samples from the last page.
    std::string page = "OggS" + std::string(2, '\0');
    // The last page's 64-bit sample position is written as two halves, low one first: 88200
    // samples at 44100 a second give 2 s.
    std::string ogg = page + le(0, 4) + le(0, 4) + std::string(14, '\0') + "\x01vorbis" + le(0, 4) +
                      std::string(1, 2) + le(44100, 4) + std::string(20, '\0') + page +
                      le(88200, 4) + le(0, 4) + std::string(16, '\0');
    AudioClip o;
    ASSERT_TRUE(AudioClip::ReadHeader(ogg, o));
    EXPECT_EQ(o.channels, 2);
    EXPECT_DOUBLE_EQ(o.length, 2.0);
    AudioClip bad;
    // Right opening marks are not enough: the first has no fmt chunk, the second no Vorbis header.
    EXPECT_FALSE(AudioClip::ReadHeader("RIFF....WAVEdata", bad));
    EXPECT_FALSE(AudioClip::ReadHeader(std::string("OggS") + std::string(30, 'x'), bad));
}

}  // namespace
}  // namespace sw
