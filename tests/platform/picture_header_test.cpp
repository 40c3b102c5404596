// Hostile pictures (tests/fixtures/hostile_assets): rejected by their header before anything
// decodes them, with the reason, and a frame with them in it still shows everything else.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/core/engine.h"
#include "platform/data/resources.h"
#include "platform/draw/drawer/pictures.h"
#include "platform/draw/picture_header.h"
#include "platform/draw/render.h"
#include "platform/headless/capture.h"

namespace sw::test {
namespace {

// Passes broken or oversized PNG and SVG files through the header reader, the size query and the
// surface loader, which must all refuse them, then draws several over a good picture to see that
// the frame survives. The fixture points the resource root at its own folder for each test.
class PictureHeaderTest : public ::testing::Test {
  protected:
    void SetUp() override { Resources::SetRoot(std::string(SW_TEST_FIXTURES) + "/hostile_assets"); }
    // The root is shared by the whole process, so it is put back for tests that load the real
    // assets.
    void TearDown() override { Resources::SetRoot(SW_SOURCE_ASSETS); }
    Engine engine;
};

TEST_F(PictureHeaderTest, HostilePicturesAreRejectedBeforeDecoding) {
    struct Case {
        const char* picture;
        // Matched as a substring, so the full message may carry more detail.
        const char* problem;  // part of the reason given
    };
    const Case cases[] = {
        {"Sprites/png_30000.png", "30000 x 30000 pixels, more than 2048"},
        {"Sprites/not_a_png.png", "not a PNG"},
        {"Sprites/svg_30000.svg", "30000 x 30000 pixels, more than 2048"},
        {"Sprites/svg_inf.svg", "not a finite length"},
        {"Sprites/svg_1e30.svg", "more than 2048"},
        {"Sprites/svg_viewbox_1e30.svg", "viewBox out of range"},
        {"Sprites/svg_no_size.svg", "declares no size"},
        {"Sprites/svg_5000_shapes.svg", "more than 4096 elements"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        // The format follows the file's extension, not its content, so not_a_png.png is read as a
        // PNG and fails as one.
        const bool svg = std::string(c.picture).find(".svg") != std::string::npos;
        const PictureHeader h = ReadPictureHeaderOf(Resources::FilePath(c.picture), svg);
        EXPECT_NE(h.problem.find(c.problem), std::string::npos) << h.problem;
        // A refused picture reports zero for both sides instead of its declared size.
        EXPECT_EQ(PictureSize(c.picture).x, 0);
        EXPECT_EQ(PictureSize(c.picture).y, 0);
        SDL_Surface* s = sdl::LoadPictureSurface(c.picture);
        EXPECT_EQ(s, nullptr);
        if (s) SDL_FreeSurface(s);
        // The loader leaves the same reason in SDL's error text, which is read here before another
        // SDL call can replace it.
        EXPECT_NE(std::string(SDL_GetError()).find(c.problem), std::string::npos);
    }
    // Beside them, sane pictures load at their declared size.
    for (const char* good : {"Sprites/good.png", "Sprites/good.svg"}) {
        SCOPED_TRACE(good);
        SDL_Surface* s = sdl::LoadPictureSurface(good);
        // An assertion, because the lines below dereference the surface.
        ASSERT_NE(s, nullptr) << SDL_GetError();
        EXPECT_LE(s->w, kMaxPictureSide);
        SDL_FreeSurface(s);
        EXPECT_GT(PictureSize(good).x, 0);
    }
}

TEST_F(PictureHeaderTest, AFrameWithHostilePicturesStillShowsTheRest) {
    FrameCapture cap(engine, 90, 160);
    ASSERT_TRUE(cap.ok());
    Object* cam = Object::Create("Camera");
    cam->tag = "MainCamera";
    cam->localPosition = {0, 0, -10};
    cam->addComponent<Camera>()->orthographicSize = 5;
    // A smaller pixelsPerUnit draws a picture larger: at 0.2 each pixel covers 5 world units, so
    // even a tiny picture fills the 10-unit-high view.
    auto sprite = [&](const char* picture, Vec3 at, float pixelsPerUnit, int order) {
        Object* o = Object::Create(picture);
        o->localPosition = at;
        auto* r = o->addComponent<SpriteRenderer>();
        r->sprite.path = picture;
        r->pixelsPerUnit = pixelsPerUnit;
        r->sortingOrder = order;
    };
    // The good picture fills the view; every hostile one is drawn over it.
    sprite("Sprites/good.png", {0, 0, 0}, 0.2f, 0);
    // x grows before each use, so the bad pictures stand at -1.5, -1, -0.5, 0 and 0.5, around the
    // pixel sampled below.
    float x = -2;
    for (const char* bad : {"Sprites/png_30000.png", "Sprites/svg_30000.svg", "Sprites/svg_inf.svg",
                            "Sprites/svg_1e30.svg", "Sprites/svg_5000_shapes.svg"})
        sprite(bad, {x += 0.5f, 0, 0}, 1, 1);
    engine.stepFrames(2);
    cap.draw();
    SDL_Surface* s = cap.surface();
    SDL_LockSurface(s);
    // The pitch is in bytes and a pixel takes four, hence the division. Row 80, column 45 is the
    // middle of the 90 x 160 frame.
    const Uint32 centre = static_cast<Uint32*>(s->pixels)[80 * (s->pitch / 4) + 45];
    SDL_UnlockSurface(s);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(centre, s->format, &r, &g, &b, &a);
    // Red must come through at the centre, which shows that the good picture was drawn and that no
    // refused one covered it with a placeholder.
    EXPECT_GT(r, 200);
    EXPECT_LT(g, 40);
    EXPECT_LT(b, 40);
}

}  // namespace
}  // namespace sw::test
