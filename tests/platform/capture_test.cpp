// Headless frames as the player would see them: the demo scene against a reference picture,
// every shipped picture, fills and masks, and when labels are rendered again.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/core/scene.h"
#include "platform/data/resources.h"
#include "platform/draw/drawer/pictures.h"
#include "platform/draw/render.h"
#include "platform/headless/capture.h"
#include "platform/ui/ui.h"

namespace sw::test {
namespace {

// Reads one pixel and unpacks it to RGBA. The pitch is in bytes and is divided by 4 to count
// Uint32 pixels, so the surface must have a 32-bit format. Nothing checks x or the row, so callers
// must stay within the surface. Rows count down from the top, while the layout coordinates in the
// UI tests count up from the bottom.
SDL_Color PixelAt(SDL_Surface* s, int x, int yFromTop) {
    SDL_LockSurface(s);
    Uint32 p = static_cast<Uint32*>(s->pixels)[yFromTop * (s->pitch / 4) + x];
    SDL_UnlockSurface(s);
    SDL_Color c;
    SDL_GetRGBA(p, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

// Compares red, green and blue one by one and ignores alpha. With the default tolerance, 243 still
// counts as a full 255 but 242 does not.
bool Near(SDL_Color a, SDL_Color b, int tolerance = 12) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

const SDL_Color kRed{255, 0, 0, 255}, kWhite{255, 255, 255, 255};

TEST(CaptureTest, DemoSceneLooksLikeItsReference) {
    Engine engine;
    FrameCapture cap(engine, 270, 480);
    ASSERT_TRUE(cap.ok());
    ASSERT_TRUE(engine.scenes().loadNow(SceneManager::IndexOf("Demo")));
    engine.stepFrames(2);
    cap.draw();
    const std::string ref = std::string(SW_TEST_FIXTURES) + "/demo_scene_270x480.png";
    // Any value of the variable, even an empty one, switches from comparing to writing the
    // reference, and the test then reports itself skipped rather than passed.
    if (std::getenv("SW_UPDATE_FIXTURES")) {
        ASSERT_TRUE(cap.savePng(ref));
        GTEST_SKIP() << "reference written to " << ref;
    }
    SDL_Surface* want = IMG_Load(ref.c_str());
    ASSERT_NE(want, nullptr) << "no reference picture; run once with SW_UPDATE_FIXTURES=1";
    // PixelAt reads four bytes per pixel, while a PNG may load in another layout, so the picture
    // is converted first.
    SDL_Surface* wantArgb = SDL_ConvertSurfaceFormat(want, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(want);
    // The size has to be settled before the loops, which read 270 x 480 pixels from both surfaces
    // without bounds checks.
    ASSERT_EQ(wantArgb->w, 270);
    ASSERT_EQ(wantArgb->h, 480);
    // Small differences in rasterizing are fine; a moved, missing or recoloured element is not.
    long long total = 0;
    // Counts the pixels whose worst channel is more than 64 away from the reference.
    int off = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 270; ++x) {
            SDL_Color a = PixelAt(cap.surface(), x, y), b = PixelAt(wantArgb, x, y);
            int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            total += d;
            if (d > 64) ++off;
        }
    SDL_FreeSurface(wantArgb);
    // The average over 129600 pixels catches a broad shift in colour: below 3.0 means the summed
    // differences stay under 388800.
    double mean = static_cast<double>(total) / (270 * 480);
    EXPECT_LT(mean, 3.0) << "the demo scene no longer looks like " << ref
                         << " (after an intended change, rewrite it with SW_UPDATE_FIXTURES=1)";
    // At most 1295 pixels, just under one percent, may be far off. This catches a small element
    // that the mean would let through: 1296 pixels wrong by a full 255 raise the mean by only
    // 2.55.
    EXPECT_LT(off, 270 * 480 / 100);
}

TEST(CaptureTest, DemoButtonCountsClicksOnItsLabel) {
    Engine engine;
    FrameCapture cap(engine, 270, 480);
    ASSERT_TRUE(engine.scenes().loadNow(SceneManager::IndexOf("Demo")));
    engine.step();
    Object* counter = nullptr;
    for (Object* r : engine.roots())
        if (r->name == "Canvas") counter = r->find("Controls/Counter");
    ASSERT_NE(counter, nullptr);
    // The button's centre: (260, 470) in the reference, a quarter of it on this screen.
    for (int i = 0; i < 2; ++i) {
        // Press and release are pushed in separate frames, so each click takes two steps and the
        // loop makes two whole clicks.
        engine.input().push(InputSystem::EventKind::Press, {65, 117.5f});
        engine.step();
        engine.input().push(InputSystem::EventKind::Release, {65, 117.5f});
        engine.step();
    }
    EXPECT_EQ(counter->getComponent<Text>()->text, "Clicks: 2");
}

TEST(CaptureTest, EveryShippedPictureRasterizes) {
    namespace fs = std::filesystem;
    // Without this count a wrong or empty resource folder would pass, since the loop body would
    // never run.
    int checked = 0;
    for (const auto& e : fs::recursive_directory_iterator(Resources::Root())) {
        std::string ext = e.path().extension().string();
        if (!e.is_regular_file() || (ext != ".svg" && ext != ".png")) continue;
        // Pictures are looked up by their path below the resource root, with forward slashes on
        // every platform.
        std::string rel = fs::relative(e.path(), Resources::Root()).generic_string();
        SDL_Surface* s = sdl::LoadPictureSurface(rel);
        ASSERT_NE(s, nullptr) << rel;
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        int painted = 0;
        SDL_LockSurface(argb);
        for (int y = 0; y < argb->h; ++y) {
            // Rows are found through the pitch in bytes because a surface may pad the end of a
            // row, so width times four is not a sure step.
            const auto* row = reinterpret_cast<const Uint32*>(
                static_cast<const char*>(argb->pixels) + y * argb->pitch);
            // In ARGB8888 alpha is the top byte, so each pixel that is at least slightly opaque
            // adds one.
            for (int x = 0; x < argb->w; ++x) painted += (row[x] >> 24) != 0;
        }
        SDL_UnlockSurface(argb);
        Vec2 size = PictureSize(rel);
        EXPECT_GT(size.x, 0) << rel;
        EXPECT_GT(painted, 0) << rel << " draws nothing";
        SDL_FreeSurface(argb);
        ++checked;
    }
    EXPECT_GT(checked, 10);
}

// Sets up a 100 x 100 frame with a white camera and a bare canvas. The engine is declared before
// the capture that takes it, so it is constructed first and destroyed last. Both exist by the time
// SetUp creates objects.
class CaptureUiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Object* cam = Object::Create("Camera");
        cam->addComponent<Camera>()->backgroundColor = {1, 1, 1, 1};
        canvas = Object::Create("Canvas");
        canvas->addComponent<Canvas>();  // no scaler: one unit is one pixel
    }
    // Anchors and pivot all sit at the bottom left, so "at" is the distance from the parent's
    // bottom-left corner to the element's own, and the size does not depend on the parent.
    Object* Element(Object* parent, Vec2 size, Vec2 at) {
        Object* o = Object::Create("Element", parent);
        auto* rt = o->addComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->pivot = {0, 0};
        rt->sizeDelta = size;
        rt->anchoredPosition = at;
        return o;
    }
    Engine engine;
    FrameCapture cap{engine, 100, 100};
    Object* canvas = nullptr;
};

TEST_F(CaptureUiTest, RadialFillsCoverTheirShareAndMasksClip) {
    auto* img = Element(canvas, {80, 80}, {10, 10})->addComponent<Image>();
    img->color = {1, 0, 0, 1};
    img->type = Image::Type::Filled;
    img->fillMethod = Image::FillMethod::Radial360;
    img->fillOrigin = 2;  // from the top, clockwise: a quarter is the top-right quadrant
    img->fillAmount = 0.25f;
    cap.draw();
    // The image spans 10 to 90 both ways with its centre at (50, 50), so the three probes fall in
    // the top-right, top-left and bottom-right quadrants, counted from the top of the picture.
    EXPECT_TRUE(Near(PixelAt(cap.surface(), 70, 30), kRed));
    EXPECT_TRUE(Near(PixelAt(cap.surface(), 30, 30), kWhite));
    EXPECT_TRUE(Near(PixelAt(cap.surface(), 70, 70), kWhite));
    // Three quarters clockwise from the top leave only the top-left quadrant empty, so the
    // bottom-left probe turns red.
    img->fillAmount = 0.75f;
    cap.draw();
    EXPECT_TRUE(Near(PixelAt(cap.surface(), 30, 70), kRed));
    EXPECT_TRUE(Near(PixelAt(cap.surface(), 30, 30), kWhite));
    // Left visible, this image would paint (70, 20) red and spoil the clipping check below.
    img->object()->setActive(false);

    // A 40 x 40 mask at the bottom left; its child reaches out to 90 x 90.
    Object* mask = Element(canvas, {40, 40}, {0, 0});
    mask->addComponent<Image>()->color = {1, 1, 1, 1};
    mask->addComponent<Mask>();
    Element(mask, {90, 90}, {0, 0})->addComponent<Image>()->color = {1, 0, 0, 1};
    cap.draw();
    // Row 80 from the top is 20 units up, inside the mask. The second probe is 70 across and 80
    // up, which the child covers but the mask does not.
    EXPECT_TRUE(Near(PixelAt(cap.surface(), 20, 80), kRed));    // inside
    EXPECT_TRUE(Near(PixelAt(cap.surface(), 70, 20), kWhite));  // clipped
}

TEST_F(CaptureUiTest, LabelsRenderAgainOnlyWhenWhatShapesThemChanges) {
    auto* label = Element(canvas, {100, 40}, {0, 30})->addComponent<Text>();
    label->text = "Hello";
    label->fontSize = 20;
    label->color = {1, 0, 0, 1};
    auto& drawer = cap.drawer();
    cap.draw();
    cap.draw();
    EXPECT_EQ(drawer.textRenders(), 1u);
    label->color = {0, 0, 1, 1};  // recoloured: retinted, not rendered
    label->setAlpha(0.5f);
    cap.draw();
    EXPECT_EQ(drawer.textRenders(), 1u);
    label->text = "Hello!";
    cap.draw();
    label->fontSize = 24;
    cap.draw();
    // One render for the first text, one for the added "!" and one for the new size.
    EXPECT_EQ(drawer.textRenders(), 3u);
    // Markup makes part of it bigger; player text shows the tag as written.
    label->text = "a<size=40>b</size>";
    // The "a" keeps the label's size of 24 and the "b" takes 40 from the tag, hence two runs.
    ASSERT_EQ(label->runs().size(), 2u);
    EXPECT_EQ(label->runs()[1], (TextRun{"b", 40}));
    label->richText = false;
    EXPECT_EQ(label->runs(), (std::vector<TextRun>{{"a<size=40>b</size>", 24}}));
}

}  // namespace
}  // namespace sw::test
