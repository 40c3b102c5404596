// Video from the streaming-assets folder: frames shown at their rate on a RawImage, looping,
// stop and rewind; bad or unsafe sources show nothing.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/data/resources.h"
#include "platform/draw/video.h"
#include "platform/ui/ui_graphic.h"

namespace sw {
namespace {

namespace fs = std::filesystem;

// 2 x 2 frames in one colour each.
const uint32_t kColours[] = {0xff0000ffu, 0x00ff00ffu, 0x0000ffffu};

class VideoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A name of its own per run: parallel runs (asan lays out memory alike) never share it.
        std::string tmpl = (fs::temp_directory_path() / "sw-video-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        root_ = tmpl;
        fs::create_directories(root_ / "StreamingAssets/Intro");
        for (int i = 0; i < 3; ++i) {
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA8888);
            SDL_FillRect(s, nullptr, kColours[i]);
            std::string p =
                (root_ / ("StreamingAssets/Intro/" + std::to_string(i) + ".png")).string();
            ASSERT_EQ(IMG_SavePNG(s, p.c_str()), 0);
            SDL_FreeSurface(s);
        }
        Write("Intro.json",
              R"({"frameRate": 10, "frames": ["Intro/0.png", "Intro/1.png", "Intro/2.png"]})");
        Resources::SetRoot(root_.string());
        Object* o = Object::Create("Video");
        o->setActive(false);
        image = o->addComponent<RawImage>();
        player = o->addComponent<VideoPlayer>();
        player->targetImage.reset(image);
    }
    void TearDown() override {
        Resources::SetRoot(SW_SOURCE_ASSETS);
        fs::remove_all(root_);
    }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(root_ / "StreamingAssets" / name) << text;
    }
    uint32_t Shown() { return image->texture ? image->texture->pixels.at(0) : 0; }
    fs::path root_;
    Engine engine;
    RawImage* image = nullptr;
    VideoPlayer* player = nullptr;
};

TEST_F(VideoTest, FramesShowAtTheirRateAndTheLastOneStays) {
    player->url = StreamingAssets::Path() + "/Intro.mp4";  // the way the game names its video
    player->object()->setActive(true);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(Shown(), kColours[0]);
    EXPECT_EQ(image->texture->width, 2);
    engine.stepFrames(7);  // 0.117 s
    EXPECT_EQ(Shown(), kColours[1]);
    engine.stepFrames(6);  // 0.217 s
    EXPECT_EQ(Shown(), kColours[2]);
    engine.stepFrames(20);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(Shown(), kColours[2]);
    // Restart: stop, rewind, play.
    player->Stop();
    EXPECT_EQ(image->texture, nullptr);
    player->setTime(0);
    player->Play();
    EXPECT_EQ(Shown(), kColours[0]);
    // The video keeps real time while the game is paused, and loops when asked.
    player->isLooping = true;
    Time::setTimeScale(0);
    engine.stepFrames(32);  // 0.533 s: 5 frames in, the second pass
    Time::setTimeScale(1);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->frame(), 2);
    engine.stepFrames(5);  // past 0.6 s: the third pass begins
    EXPECT_EQ(player->frame(), 0);
    // Deactivating the object stops the video.
    player->object()->setActive(false);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(image->texture, nullptr);
}

TEST_F(VideoTest, BadOrUnsafeSourcesAreLoggedAndShowNothing) {
    Write("NoRate.json", R"({"frames": ["Intro/0.png"]})");
    Write("Climb.json", R"({"frameRate": 5, "frames": ["../../secret.png"]})");
    Write("Broken.json", R"({"frameRate": 5, "frames": [)");
    Write("Gone.json", R"({"frameRate": 5, "frames": ["Intro/none.png"]})");
    struct Case {
        std::string url;
        bool loads;  // the manifest itself is fine (a frame may still fail)
    };
    const Case cases[] = {
        {"Missing.mp4", false},         {"../Intro.json", false}, {"/etc/passwd", false},
        {"Intro/../Intro.json", false}, {"NoRate.json", false},   {"Climb.json", false},
        {"Broken.json", false},         {"Gone.json", true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.url);
        int problems = 0;
        log::SetSink([&](log::Level l, std::string_view) {
            if (l >= log::Level::Warn) ++problems;
        });
        player->object()->setActive(false);
        player->url = k.url;
        player->object()->setActive(true);
        engine.step();
        log::SetSink(nullptr);
        EXPECT_EQ(player->isPrepared(), k.loads);
        EXPECT_EQ(image->texture, nullptr);
        EXPECT_EQ(problems, 1);
    }
}

}  // namespace
}  // namespace sw
