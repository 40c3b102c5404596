// The window reports what a phone's system would: focus lost and gained as application focus,
// minimise and restore as application pause, and no game time passes while minimised; F11
// twice brings the picture back as it was.
// Runs on SDL's dummy video driver, events injected as the system would send them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/core/fields.h"
#include "platform/core/input.h"
#include "platform/core/object.h"
#include "platform/draw/drawer/frame_drawer.h"
#include "platform/sdl/software_rule.h"
#include "platform/sdl/window.h"

namespace sw {
namespace {

std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

class AppStateLog : public Behaviour {
    SW_COMPONENT(AppStateLog)

  public:
    static void Describe(ClassBuilder<AppStateLog>& c) { c.base<Behaviour>(); }
    void OnApplicationFocus(bool f) override { Heard().push_back(f ? "focus" : "focus lost"); }
    void OnApplicationPause(bool p) override { Heard().push_back(p ? "pause" : "resume"); }
};
SW_REGISTER(AppStateLog)

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Heard().clear();
        ASSERT_TRUE(window.open("test", 540, 960));
        window.attach(engine);
        Object::Create("Listener")->addComponent<AppStateLog>();
        engine.step();
    }
    void Send(SDL_WindowEventID what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        SDL_PushEvent(&e);
        ASSERT_TRUE(window.pump());
    }
    void Key(SDL_Keycode k) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = k;
        SDL_PushEvent(&e);
        ASSERT_TRUE(window.pump());
    }
    sdl::GameWindow window;
    Engine engine;
};

TEST_F(WindowTest, FocusAndMinimiseReachTheGameAsFocusAndPause) {
    Send(SDL_WINDOWEVENT_FOCUS_LOST);
    Send(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(window.minimised());
    Send(SDL_WINDOWEVENT_MINIMIZED);  // told twice, paused once
    Send(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(window.minimised());
    Send(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"focus lost", "pause", "resume", "focus"}));
}

// Minimised, the game does not run: no frame, no game or unscaled time, however long it lasts.
TEST_F(WindowTest, MinimisedWindowStopsGameTime) {
    ASSERT_TRUE(window.step(0.1));
    const double time = engine.clock().time, unscaled = engine.clock().unscaledTime;
    const int64_t frames = engine.clock().frameCount;
    Send(SDL_WINDOWEVENT_MINIMIZED);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(window.step(0.25));
    EXPECT_EQ(engine.clock().time, time);
    EXPECT_EQ(engine.clock().unscaledTime, unscaled);
    EXPECT_EQ(engine.clock().frameCount, frames);
    Send(SDL_WINDOWEVENT_RESTORED);
    ASSERT_TRUE(window.step(0.1));
    EXPECT_NEAR(engine.clock().unscaledTime, unscaled + 0.1, 1e-9);
    EXPECT_EQ(engine.clock().frameCount, frames + 1);
}

TEST_F(WindowTest, FullScreenFillsTheDisplayAndTheSecondF11Restores) {
    const Vec2 windowed = engine.input().screenSize;
    EXPECT_EQ(windowed, (Vec2{540, 960}));
    SDL_Rect display{};
    ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0);
    Key(SDLK_F11);
    ASSERT_TRUE(window.pump());
    // The game's 9:16 picture as large as the display holds, all of it shown.
    SDL_Rect full = sdl::Letterbox(display.w, display.h);
    EXPECT_EQ(engine.input().screenSize,
              (Vec2{static_cast<float>(full.w), static_cast<float>(full.h)}));
    Key(SDLK_F11);
    ASSERT_TRUE(window.pump());
    EXPECT_EQ(engine.input().screenSize, windowed);
}

// Before the window exists it gives the engine the screen a scene is built for, and the
// drawer, detached; attaching keeps both.
TEST(WindowStartTest, PrepareGivesTheScreenBeforeTheWindow) {
    Engine engine;
    sdl::GameWindow window;
    window.prepare(engine, 540, 960);
    EXPECT_EQ(engine.input().screenSize, (Vec2{540, 960}));
    ASSERT_TRUE(window.openWindow("test", 540, 960));
    EXPECT_EQ(engine.input().screenSize, (Vec2{540, 960}));
    auto* drawer = engine.findSystem<sdl::FrameDrawer>();
    ASSERT_NE(drawer, nullptr);
    EXPECT_FALSE(drawer->attached());
    ASSERT_TRUE(window.createRenderer());
    window.attach(engine);
    EXPECT_TRUE(drawer->attached());
    EXPECT_EQ(engine.input().screenSize, (Vec2{540, 960}));
}

// Software is chosen only where the largest 9:16 area of the display stays within 720 x 1280.
TEST(SoftwareRuleTest, FitsWhileTheLargestAreaStaysSmall) {
    struct Case {
        int w, h;
        bool fits;
    };
    const Case cases[] = {
        {1280, 1024, true},   // 576 x 1024, a virtual display's usual size
        {1920, 1080, true},   // 607 x 1080
        {720, 1280, true},    // the limit itself
        {1080, 1920, false},  // 20 ms a frame in software
        {2560, 1440, false},  // 810 x 1440
        {3840, 2160, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sdl::SoftwareFits(c.w, c.h), c.fits) << c.w << " x " << c.h;
}

}  // namespace
}  // namespace sw
