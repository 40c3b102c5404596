// A window without an accelerated renderer draws in SDL's software renderer with its pictures
// as textures, not onto a surface of its own as a capture does; it must show the same frame
// (the two blend through different paths: a mean difference of 0.01-0.02 levels, no channel
// off by more than 32; without the UI's pictures the mean was 6-36).
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "../state/temp_data_dir.h"
#include "../support/surface_pixels.h"
#include "app/app_gameplay.h"
#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/draw/drawer/frame_drawer.h"
#include "platform/headless/capture.h"

namespace sw::test {
namespace {

struct Difference {
    double mean = 0;   // per channel, 0..255
    double share = 0;  // of channels off by more than 32
};

Difference Compare(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
    Difference d;
    double sum = 0;
    size_t far = 0;
    for (size_t i = 0; i < a.size(); ++i)
        for (int shift = 0; shift < 24; shift += 8) {
            const int x = static_cast<int>((a[i] >> shift) & 0xff),
                      y = static_cast<int>((b[i] >> shift) & 0xff);
            sum += std::abs(x - y);
            far += std::abs(x - y) > 32;
        }
    d.mean = sum / static_cast<double>(a.size() * 3);
    d.share = static_cast<double>(far) / static_cast<double>(a.size() * 3);
    return d;
}

// A frame drawn by a software renderer onto `out`: straight onto the surface as a capture
// draws, or through the renderer alone as a window without acceleration does.
std::vector<Uint32> Draw(Engine& engine, SDL_Surface* out, bool asCapture) {
    SDL_FillRect(out, nullptr, 0);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(out);
    EXPECT_NE(r, nullptr);
    if (!r) return {};
    auto& drawer = engine.system<sdl::FrameDrawer>();
    drawer.attach(r, SDL_Rect{0, 0, out->w, out->h}, asCapture ? out : nullptr);
    drawer.drawFrame();
    SDL_RenderFlush(r);
    drawer.detach();
    SDL_DestroyRenderer(r);
    return Pixels(out);
}

// The description panel over the level, and the level at play: pictures in the world, the
// panel's and buttons' pictures in the UI, labels.
TEST(WindowSoftwareFrameTest, DrawsWhatACaptureDraws) {
    TempDataDir dir;
    Engine engine;
    engine.renderEnabled = false;
    engine.input().screenSize = {static_cast<float>(FrameCapture::kWidth),
                                 static_cast<float>(FrameCapture::kHeight)};
    ASSERT_TRUE(StartGameplay(engine, 0, 0));
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(
        0, FrameCapture::kWidth, FrameCapture::kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(out, nullptr);
    for (int frames : {10, 600}) {
        engine.stepFrames(frames);
        const std::vector<Uint32> captured = Draw(engine, out, true);
        const Difference d = Compare(Draw(engine, out, false), captured);
        EXPECT_LT(d.mean, 0.5) << "after " << frames << " more frames";
        EXPECT_LT(d.share, 0.001) << "after " << frames << " more frames";
    }
    SDL_FreeSurface(out);
}

}  // namespace
}  // namespace sw::test
