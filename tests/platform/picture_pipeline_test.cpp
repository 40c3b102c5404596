// Pictures as the software frames draw them: resampled from one raster per size step and
// snapped to an angle step, they stay within a stated tolerance of the exact raster; a run
// draws the same frames whatever its cache holds; the cache keeps to its budget.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "../state/temp_data_dir.h"
#include "app/app_gameplay.h"
#include "app/autoplay/autoplayer.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/data/files.h"
#include "platform/draw/drawer/picture_raster.h"
#include "platform/draw/drawer/pictures.h"
#include "platform/draw/drawer/surface_blend.h"
#include "platform/draw/picture_table.h"
#include "platform/headless/capture.h"

namespace sw::test {
namespace {

// The premultiplied picture laid centred on a white size x size canvas, as 8-bit RGB.
std::vector<int> OnWhite(SDL_Surface* s, int size) {
    std::vector<int> out(static_cast<size_t>(size) * size * 3, 255);
    SDL_LockSurface(s);
    const int ox = (size - s->w) / 2, oy = (size - s->h) / 2;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const int cx = x + ox, cy = y + oy;
            if (cx < 0 || cy < 0 || cx >= size || cy >= size) continue;
            Uint32 p = reinterpret_cast<const Uint32*>(static_cast<const char*>(s->pixels) +
                                                       y * s->pitch)[x];
            const int a = static_cast<int>(p >> 24);
            const int rgb[3] = {static_cast<int>((p >> 16) & 0xFF),
                                static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
            for (int c = 0; c < 3; ++c)
                out[(static_cast<size_t>(cy) * size + cx) * 3 + c] =
                    (rgb[c] * a + 255 * (255 - a) + 127) / 255;
        }
    SDL_UnlockSurface(s);
    return out;
}

struct Difference {
    double mean = 0;   // per channel, of 255
    double share = 0;  // of pixels off by more than 64 in a channel
};

Difference Compare(SDL_Surface* a, SDL_Surface* b) {
    const int size = std::max({a->w, a->h, b->w, b->h}) + 2;
    std::vector<int> pa = OnWhite(a, size), pb = OnWhite(b, size);
    long long total = 0, off = 0;
    for (size_t i = 0; i < pa.size(); i += 3) {
        int worst = 0;
        for (int c = 0; c < 3; ++c) {
            total += std::abs(pa[i + c] - pb[i + c]);
            worst = std::max(worst, std::abs(pa[i + c] - pb[i + c]));
        }
        off += worst > 64;
    }
    const double px = static_cast<double>(pa.size() / 3);
    return {static_cast<double>(total) / (px * 3), static_cast<double>(off) / px};
}

// What the cache draws a picture as, against the SVG rasterized at exactly that size and
// turned by exactly that angle, both over white. Tolerance: a mean difference under 4 of 255
// per channel (the worst seen is 3.7, on a 29 px star) and under 1.5 % of pixels off by more
// than a quarter of the range (an edge moved by a pixel).
struct SnapCase {
    const char* picture;
    int w, h;
    float degrees;
};

class PictureSnapTest : public ::testing::TestWithParam<SnapCase> {};

TEST_P(PictureSnapTest, DrawnPictureStaysWithinToleranceOfItsExactRaster) {
    const SnapCase c = GetParam();
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(r, nullptr);
    {
        sdl::PictureCache cache(r, true);
        PictureId id = PictureTable::Resolve(c.picture);
        const int snapped = sdl::SnapAngle(c.degrees, c.w, c.h);
        sdl::SizedPicture drawn = cache.turned(id, c.w, c.h, snapped, false, false, true);
        ASSERT_NE(drawn.surface, nullptr);

        SDL_RWops* rw = SDL_RWFromFile(PictureTable::File(id).c_str(), "rb");
        ASSERT_NE(rw, nullptr);
        SDL_Surface* raw = IMG_LoadSizedSVG_RW(rw, c.w, c.h);
        SDL_RWclose(rw);
        ASSERT_NE(raw, nullptr);
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(raw);
        // On the drawn picture's canvas, so both share one centre.
        SDL_Surface* exact = sdl::Resample(argb, c.w, c.h, std::fmod(c.degrees + 360.0f, 360.0f),
                                           false, false, drawn.w, drawn.h);
        SDL_FreeSurface(argb);
        ASSERT_NE(exact, nullptr);

        Difference d = Compare(drawn.surface, exact);
        EXPECT_LT(d.mean, 4.0) << c.picture << " " << c.w << "x" << c.h << " at " << c.degrees;
        EXPECT_LT(d.share, 0.015) << c.picture << " " << c.w << "x" << c.h << " at " << c.degrees;
        SDL_FreeSurface(exact);
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
}

INSTANTIATE_TEST_SUITE_P(
    SizesAndAngles, PictureSnapTest,
    ::testing::Values(SnapCase{"Sprites/Tools/scalpel.svg", 37, 150, 0},
                      SnapCase{"Sprites/Tools/scalpel.svg", 61, 247, 13.4f},
                      SnapCase{"Sprites/Tools/scalpel.svg", 120, 480, -31.7f},
                      SnapCase{"Sprites/Interface/star.svg", 12, 12, 44.0f},
                      SnapCase{"Sprites/Interface/star.svg", 29, 29, 7.5f},
                      SnapCase{"Sprites/Interface/star.svg", 97, 97, 181.2f},
                      SnapCase{"Sprites/Interface/button.svg", 233, 91, 0},
                      SnapCase{"Sprites/Interface/button.svg", 180, 70, 2.6f},
                      SnapCase{"Sprites/Patient/foot_dirt_1.svg", 75, 60, -88.8f},
                      SnapCase{"Sprites/Patient/foot_dirt_1.svg", 300, 240, 0}));

TEST(PictureSnap, AngleStepsMoveCornersByUnderAPixel) {
    for (int size : {8, 16, 40, 100, 300})
        for (float deg : {0.4f, 3.3f, 17.9f, 89.5f, -45.2f}) {
            const int snapped = sdl::SnapAngle(deg, size, size);
            float off = std::fabs(std::remainder(static_cast<float>(snapped) - deg, 360.0f));
            float radius = 0.5f * std::sqrt(2.0f) * static_cast<float>(size);
            // Whole degrees are the finest step, so large pictures may shift by half of one.
            float allowed = std::max(sdl::kMaxCornerShift, radius * 0.5f * 3.14159265f / 180.0f);
            EXPECT_LE(radius * off * 3.14159265f / 180.0f, allowed + 1e-3f) << size << " " << deg;
        }
}

// A particle drawn straight from its raster lands pixel for pixel where, and as, the turned
// picture blitted with its tint would: sizes, angles, tints, and places cut by the clip.
TEST(PictureSnap, StraightFromTheRasterMatchesTurnedThenBlitted) {
    const PictureId id = PictureTable::Resolve("Sprites/UI/confetti_1.svg");
    struct Case {
        int size, degrees;
        SDL_Color tint;
        SDL_Point at;
    } const cases[] = {
        {24, 0, {255, 255, 255, 255}, {10, 10}},  {24, 33, {255, 255, 255, 255}, {3, 40}},
        {31, 117, {250, 40, 90, 200}, {50, 5}},   {40, 270, {255, 255, 255, 30}, {20, 20}},
        {17, 201, {10, 200, 255, 128}, {-6, 30}}, {33, 45, {255, 255, 255, 255}, {70, 70}},
        {28, 359, {255, 128, 0, 255}, {40, -10}},
    };
    SDL_Renderer* none = nullptr;
    sdl::PictureCache pictures(none, true);
    for (const Case& c : cases) {
        SDL_Surface* raster = pictures.raster(id, c.size, c.size);
        ASSERT_NE(raster, nullptr);
        SDL_Surface* a = SDL_CreateRGBSurfaceWithFormat(0, 80, 80, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* b = SDL_CreateRGBSurfaceWithFormat(0, 80, 80, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(a, nullptr, 0xFF406080u);
        SDL_FillRect(b, nullptr, 0xFF406080u);
        const SDL_Rect clip{0, 0, 76, 78};
        SDL_Surface* turned = sdl::Resample(raster, c.size, c.size, static_cast<float>(c.degrees));
        ASSERT_NE(turned, nullptr);
        sdl::TintedBlit(turned, nullptr, a, c.at, clip, c.tint);
        EXPECT_TRUE(sdl::ResampleOnto(raster, c.size, c.size, static_cast<float>(c.degrees), b,
                                      c.at, clip, c.tint));
        const SDL_Point box = sdl::TurnedSize(c.size, c.size, static_cast<float>(c.degrees));
        EXPECT_EQ(box.x, turned->w);
        EXPECT_EQ(box.y, turned->h);
        int differ = 0;
        for (int y = 0; y < 80; ++y)
            differ += std::memcmp(static_cast<char*>(a->pixels) + y * a->pitch,
                                  static_cast<char*>(b->pixels) + y * b->pitch, 80 * 4) != 0;
        EXPECT_EQ(differ, 0) << c.size << " px at " << c.degrees << " degrees: rows differ";
        SDL_FreeSurface(turned);
        SDL_FreeSurface(a);
        SDL_FreeSurface(b);
    }
    // A raster twice the size or more is halved first: that one is left to the turned path.
    SDL_Surface* big = pictures.raster(id, 48, 48);
    SDL_Surface* onto = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    EXPECT_FALSE(sdl::ResampleOnto(big, big->w / 2, big->h / 2, 0, onto, {0, 0}, {0, 0, 8, 8},
                                   {255, 255, 255, 255}));
    SDL_FreeSurface(onto);
}

// A FOOT level played with a frame drawn every few: a hash of each drawn frame.
std::vector<uint64_t> PlayAndHash(size_t budget, size_t* peakBytes) {
    TempDataDir data;
    log::SetMinLevel(log::Level::Error);
    Engine engine;
    engine.renderEnabled = false;
    FrameCapture cap(engine, 360, 640);
    cap.drawer().setPictureBudget(budget);
    std::vector<uint64_t> hashes;
    if (!StartGameplay(engine, 0, 1)) return hashes;
    Autoplayer player(engine);
    *peakBytes = 0;
    while (!player.finished() && engine.clock().time < 300) {
        player.BeforeFrame();
        engine.step();
        if (engine.clock().frameCount % 6) continue;
        cap.draw();
        const sdl::PictureCache* pictures = cap.drawer().pictures();
        *peakBytes = std::max(*peakBytes, pictures->bytes());
        SDL_Surface* s = cap.surface();
        uint64_t h = 1469598103934665603ull;
        for (int y = 0; y < s->h; ++y) {
            const auto* row = static_cast<const unsigned char*>(s->pixels) + y * s->pitch;
            for (int x = 0; x < s->w * 4; ++x) h = (h ^ row[x]) * 1099511628211ull;
        }
        hashes.push_back(h);
    }
    log::SetMinLevel(log::Level::Info);
    return hashes;
}

// Pictures in motion draw from rasters alone, with no sized picture made after them: the
// rasters too must make room, not wait for the next picture kept.
TEST(PictureCacheRun, RastersAloneKeepTheBudget) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    {
        const size_t budget = size_t{200} << 10;
        sdl::PictureCache cache(r, true, budget);
        const char* pictures[] = {
            "Sprites/Tools/scalpel.svg",      "Sprites/Tools/syringe.svg",
            "Sprites/Interface/star.svg",     "Sprites/Interface/button.svg",
            "Sprites/Patient/foot_clean.svg", "Sprites/UI/panel_description.svg"};
        for (const char* picture : pictures) {
            ASSERT_NE(cache.raster(PictureTable::Resolve(picture), 100, 100), nullptr) << picture;
            EXPECT_LE(cache.bytes(), budget) << picture;
        }
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
}

TEST(PictureCacheRun, SameRunSameFramesAndTheCacheKeepsItsBudget) {
    size_t roomyPeak = 0, tightPeak = 0;
    const size_t tight = size_t{3} << 20;
    std::vector<uint64_t> roomy = PlayAndHash(sdl::PictureCache::kDefaultBudget, &roomyPeak);
    // A cache that must drop pictures all the time makes them again: the frames are the same.
    std::vector<uint64_t> squeezed = PlayAndHash(tight, &tightPeak);
    ASSERT_GT(roomy.size(), 50u);
    EXPECT_EQ(roomy, squeezed);
    EXPECT_LE(roomyPeak, sdl::PictureCache::kDefaultBudget);
    EXPECT_LE(tightPeak, tight);
    EXPECT_GT(tightPeak, tight / 2);  // it was full, so the bound held under pressure
}

}  // namespace
}  // namespace sw::test
