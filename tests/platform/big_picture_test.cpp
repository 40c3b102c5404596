// A picture drawn larger on screen than the largest raster kept (a camera close-up) still
// shows in software frames: the capped raster scaled up, within a stated tolerance of the
// picture rasterized at its full drawn size; one under the cap is the kept picture's blit.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <ostream>

#include "platform/core/engine.h"
#include "platform/draw/drawer/picture_raster.h"
#include "platform/draw/drawer/pictures.h"
#include "platform/draw/picture_header.h"
#include "platform/draw/picture_table.h"
#include "platform/draw/render.h"
#include "platform/headless/capture.h"

namespace sw::test {
namespace {

constexpr int kW = 360, kH = 640;
constexpr const char* kRoom = "Sprites/UI/bg_clinic.svg";  // 1080 x 1920, opaque
const Color kClear{1, 0, 1, 1};                            // in no picture here
constexpr Uint32 kClearPixel = 0xFFFF00FFu;

struct BigCase {
    const char* name;
    int height;      // drawn, in pixels
    float atX, atY;  // the room's point (authored units) at the frame's centre
    float degrees;   // turned anticlockwise in the world
    bool flipX;
};

void PrintTo(const BigCase& c, std::ostream* os) {
    *os << c.name;
}

struct Drawn {
    SDL_Surface* frame = nullptr;  // the drawer's, freed with the capture
    int w = 0, h = 0, deg = 0;
    SDL_Point at{};  // the top left of the picture's (turned) canvas
};

Uint32 At(const SDL_Surface* s, int x, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const char*>(s->pixels) + y * s->pitch)[x];
}

// The premultiplied picture over the clear colour at `at`, as the frame would show it exactly.
SDL_Surface* OverClear(SDL_Surface* pic, SDL_Point at) {
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(out, nullptr, kClearPixel);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const int px = x - at.x, py = y - at.y;
            if (px < 0 || py < 0 || px >= pic->w || py >= pic->h) continue;
            const Uint32 p = At(pic, px, py), a = p >> 24, under = At(out, x, y);
            Uint32 mixed = 0xFF000000u;
            for (int sh = 0; sh < 24; sh += 8)
                mixed |= std::min<Uint32>(255, ((p >> sh) & 0xFF) +
                                                   (((under >> sh) & 0xFF) * (255 - a) + 127) / 255)
                         << sh;
            reinterpret_cast<Uint32*>(static_cast<char*>(out->pixels) + y * out->pitch)[x] = mixed;
        }
    return out;
}

struct Difference {
    double mean = 0;   // per channel, of 255
    double share = 0;  // of pixels off by more than 64 in a channel
};

Difference Compare(const SDL_Surface* a, const SDL_Surface* b) {
    long long total = 0, off = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const Uint32 pa = At(a, x, y), pb = At(b, x, y);
            int worst = 0;
            for (int sh = 0; sh < 24; sh += 8) {
                const int d = std::abs(static_cast<int>((pa >> sh) & 0xFF) -
                                       static_cast<int>((pb >> sh) & 0xFF));
                total += d;
                worst = std::max(worst, d);
            }
            off += worst > 64;
        }
    const double px = static_cast<double>(kW) * kH;
    return {static_cast<double>(total) / (px * 3), static_cast<double>(off) / px};
}

// The room alone in front of the camera, drawn once.
class Room {
  public:
    explicit Room(const BigCase& c) {
        engine_.renderEnabled = false;
        Object* cam = Object::Create("Camera");
        cam->tag = "MainCamera";
        camera_ = cam->addComponent<Camera>();
        camera_->orthographicSize = 3;
        camera_->backgroundColor = kClear;
        Object* o = Object::Create("Room");
        sprite_ = o->addComponent<SpriteRenderer>();
        sprite_->sprite = SpriteRef{kRoom};
        sprite_->flipX = c.flipX;
        capture_ = std::make_unique<FrameCapture>(engine_, kW, kH);
        const float k = camera_->unitsPerPixel();
        const Vec2 size = sprite_->localSize();
        const float scale = static_cast<float>(c.height) * k / size.y;
        o->localScale = {scale, scale, 1};
        o->localEulerAngles = {0, 0, c.degrees};
        drawn_.w = static_cast<int>(std::round(size.x * scale / k));
        drawn_.h = static_cast<int>(std::round(size.y * scale / k));
        // The room's point, from its centre in drawn pixels (y down), turned and mirrored as
        // the sprite is, put at the frame's centre.
        float dx = (c.atX / 1080.0f - 0.5f) * static_cast<float>(drawn_.w),
              dy = (c.atY / 1920.0f - 0.5f) * static_cast<float>(drawn_.h);
        if (c.flipX) dx = -dx;
        const float a = -c.degrees * 3.14159265f / 180.0f;
        const float tx = dx * std::cos(a) - dy * std::sin(a),
                    ty = dx * std::sin(a) + dy * std::cos(a);
        o->setPosition({-tx * k, ty * k, 0});
        engine_.step();
        drawn_.deg = sdl::SnapAngle(-c.degrees, drawn_.w, drawn_.h);
        const SDL_Point box = sdl::TurnedSize(drawn_.w, drawn_.h, static_cast<float>(drawn_.deg));
        const Vec3 c3 = camera_->WorldToScreenPoint(o->position());
        drawn_.at = {static_cast<int>(std::lround(c3.x - box.x * 0.5f)),
                     static_cast<int>(std::lround(static_cast<float>(kH) - c3.y - box.y * 0.5f))};
        capture_->draw();
        drawn_.frame = capture_->surface();
    }
    const Drawn& drawn() const { return drawn_; }
    size_t spritesDrawn() const { return capture_->drawer().spritesDrawn(); }

  private:
    Engine engine_;
    Camera* camera_ = nullptr;
    SpriteRenderer* sprite_ = nullptr;
    std::unique_ptr<FrameCapture> capture_;
    Drawn drawn_;
};

// The room rasterized at exactly its drawn size, then turned and mirrored as drawn.
SDL_Surface* Exact(const Drawn& d, bool flipX) {
    SDL_RWops* rw = SDL_RWFromFile(PictureTable::File(PictureTable::Resolve(kRoom)).c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* raw = IMG_LoadSizedSVG_RW(rw, d.w, d.h);
    SDL_RWclose(rw);
    if (!raw) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    SDL_Surface* exact = sdl::Resample(argb, d.w, d.h, static_cast<float>(d.deg), flipX, false);
    SDL_FreeSurface(argb);
    return exact;
}

// Tolerance: a mean difference under 3 of 255 per channel and under 1 % of pixels off by more
// than a quarter of the range (an outline's edge a pixel softer or moved). Drawn in the clear
// colour instead, the mean is over 100.
class BigPictureTest : public ::testing::TestWithParam<BigCase> {};

TEST_P(BigPictureTest, ShowsWithinToleranceOfItsFullSizeRaster) {
    const BigCase c = GetParam();
    Room room(c);
    const Drawn& d = room.drawn();
    ASSERT_EQ(d.h, c.height);
    EXPECT_EQ(room.spritesDrawn(), 1u) << c.name;
    SDL_Surface* exact = Exact(d, c.flipX);
    ASSERT_NE(exact, nullptr);
    SDL_Surface* expected = OverClear(exact, d.at);
    const Difference diff = Compare(d.frame, expected);
    EXPECT_LT(diff.mean, 3.0) << c.name;
    EXPECT_LT(diff.share, 0.01) << c.name;
    // Where the room is wholly in front, no clear pixel shows through it.
    int clear = 0, covered = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if ((At(expected, x, y) & 0xFFFFFFu) != (kClearPixel & 0xFFFFFFu) &&
                (At(exact, std::clamp(x - d.at.x, 0, exact->w - 1),
                    std::clamp(y - d.at.y, 0, exact->h - 1)) >>
                 24) == 0xFF) {
                ++covered;
                clear += At(d.frame, x, y) == kClearPixel;
            }
    EXPECT_GT(covered, kW * kH / 3) << c.name;
    EXPECT_EQ(clear, 0) << c.name << ": the clear colour shows through the room";
    SDL_FreeSurface(expected);
    SDL_FreeSurface(exact);
}

INSTANTIATE_TEST_SUITE_P(
    CloseUps, BigPictureTest,
    ::testing::Values(BigCase{"at the counter", 3072, 540, 1450, 0, false},
                      BigCase{"its left edge in view", 3000, 30, 1400, 0, false},
                      BigCase{"its top edge in view", 3400, 700, 40, 0, false},
                      BigCase{"mirrored", 3072, 200, 1450, 0, true},
                      BigCase{"turned", 2900, 300, 1420, 9, false},
                      BigCase{"just past the cap", kMaxPictureSide + 1, 540, 1400, 0, false},
                      BigCase{"just under the cap", kMaxPictureSide, 540, 1400, 0, false}));

// Under the cap nothing changes: the frame is the kept picture at that size, blitted.
TEST(BigPicture, UnderTheCapIsTheKeptPictureBlitted) {
    const BigCase c{"under", 1900, 540, 1400, 0, false};
    Room room(c);
    const Drawn& d = room.drawn();
    sdl::PictureCache cache(nullptr, true);
    const sdl::SizedPicture pic = cache.sized(PictureTable::Resolve(kRoom), d.w, d.h, false);
    ASSERT_NE(pic.surface, nullptr);
    SDL_Surface* expected = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(expected, nullptr, kClearPixel);
    SDL_Rect at{d.at.x, d.at.y, pic.w, pic.h};
    SDL_BlitSurface(pic.surface, nullptr, expected, &at);
    int differ = 0;
    for (int y = 0; y < kH; ++y)
        differ +=
            std::memcmp(static_cast<char*>(d.frame->pixels) + y * d.frame->pitch,
                        static_cast<char*>(expected->pixels) + y * expected->pitch, kW * 4) != 0;
    EXPECT_EQ(differ, 0) << "rows differ";
    SDL_FreeSurface(expected);
}

// A close-up grows through many sizes past the cap: they all draw from the cap's one raster,
// made once.
TEST(BigPicture, SizesPastTheCapShareOneRaster) {
    sdl::PictureCache cache(nullptr, true);
    const PictureId id = PictureTable::Resolve(kRoom);
    SDL_Surface* first = cache.raster(id, 1152, 2049);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->h, kMaxPictureSide);
    for (int h : {2300, 3072, 4000, 6000})
        EXPECT_EQ(cache.raster(id, h * 9 / 16, h), first) << h << " px";
    EXPECT_EQ(cache.rasterizations(), 1u);
    EXPECT_EQ(cache.entries(), 1u);
}

}  // namespace
}  // namespace sw::test
