// Rect-transform layout on a scaled canvas: corner and stretched anchors, pivots, offsets,
// and the placement tweens act on (local position and scale).
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/ui/ui.h"

namespace sw::test {
namespace {

// Places elements under one canvas and compares the screen rectangle they report with pixels
// worked out by hand. The fixture holds the engine and a canvas whose scaler turns canvas units
// into pixels; Element() sets up an element and ExpectRect() compares its four edges. Rects have
// their origin at the bottom left with y going up, while sizes and positions are in canvas units,
// so they halve on the fixture's screen. Rectangles are read straight after a change, with no
// engine step in between.
struct LayoutCase {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect expected;  // screen pixels on a 540 x 960 screen (canvas scale 0.5)
};

class UiLayoutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The expected pixels rest on this size: with the scaler's default settings it gives a
        // scale of 0.5.
        engine.input().screenSize = {540, 960};
        canvas = Object::Create("Canvas");
        canvas->addComponent<Canvas>();
        canvas->addComponent<CanvasScaler>();
    }
    RectTransform* Element(Object* parent, Vec2 amin, Vec2 amax, Vec2 pivot, Vec2 size, Vec2 pos) {
        Object* o = Object::Create("Element", parent);
        auto* rt = o->addComponent<RectTransform>();
        rt->anchorMin = amin;
        rt->anchorMax = amax;
        rt->pivot = pivot;
        rt->sizeDelta = size;
        rt->anchoredPosition = pos;
        return rt;
    }
    static void ExpectRect(const Rect& got, const Rect& want, const char* what) {
        EXPECT_NEAR(got.min.x, want.min.x, 1e-3f) << what;
        EXPECT_NEAR(got.min.y, want.min.y, 1e-3f) << what;
        EXPECT_NEAR(got.max.x, want.max.x, 1e-3f) << what;
        EXPECT_NEAR(got.max.y, want.max.y, 1e-3f) << what;
    }
    Engine engine;
    Object* canvas = nullptr;
};

TEST_F(UiLayoutTest, AnchorsPivotsAndSizesOnAScaledCanvas) {
    EXPECT_FLOAT_EQ(canvas->getComponent<Canvas>()->scaleFactor(), 0.5f);
    // Traced for "stretched with margins": the anchors span 1080 x 1920 units and sizeDelta brings
    // that to 1040 x 1820, or 520 x 910 pixels. The centre goes up 10 units, from y 480 to 485, so
    // y runs from 30 to 940.
    const LayoutCase cases[] = {
        {"centred",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {200, 100},
         {0, 0},
         {{220, 455}, {320, 505}}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {200, 100}, {40, -20}, {{20, 900}, {120, 950}}},
        {"bottom-right corner",
         {1, 0},
         {1, 0},
         {1, 0},
         {300, 80},
         {-10, 10},
         {{385, 5}, {535, 45}}},
        {"stretched", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {{0, 0}, {540, 960}}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {-40, -100},
         {0, 10},
         {{10, 30}, {530, 940}}},
        {"top bar", {0, 1}, {1, 1}, {.5f, 1}, {0, 230}, {0, 0}, {{0, 845}, {540, 960}}},
    };
    for (const LayoutCase& c : cases) {
        RectTransform* rt =
            Element(canvas, c.anchorMin, c.anchorMax, c.pivot, c.sizeDelta, c.anchoredPosition);
        ExpectRect(rt->screenRect(), c.expected, c.what);
    }
}

TEST_F(UiLayoutTest, ChildrenLayOutInsideTheirParentAndFollowItsScale) {
    RectTransform* panel = Element(canvas, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {400, 400}, {0, 0});
    RectTransform* child = Element(panel->object(), {0, 0}, {0.5f, 1}, {0, 0}, {0, 0}, {0, 0});
    ExpectRect(child->screenRect(), {{170, 380}, {270, 580}}, "left half");
    // The size is in canvas units, half of the panel's 400, although the child covers 100 pixels
    // on screen.
    EXPECT_FLOAT_EQ(child->rectSize().x, 200);
    // A popping panel: scale about its pivot, children with it.
    panel->object()->localScale = {0.5f, 0.5f, 1};
    ExpectRect(child->screenRect(), {{220, 430}, {270, 530}}, "scaled");
    // Placement tweens move UI through the local position, added to the layout.
    panel->object()->localScale = {1, 1, 1};
    // 100 units are 50 pixels here, so the left edge goes from 170 to 220 and y stays.
    panel->object()->localPosition = {100, 0, 0};
    ExpectRect(child->screenRect(), {{220, 380}, {320, 580}}, "moved");
    // Not under an active canvas: no rect.
    canvas->setActive(false);
    EXPECT_EQ(child->screenRect().size().x, 0);
}

TEST_F(UiLayoutTest, OffsetsEditTheCornersRelativeToTheAnchors) {
    RectTransform* rt = Element(canvas, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0});
    rt->setOffsetMin({20, 40});
    // The two offsets together amount to a sizeDelta of (-40, -100) and a position of (0, -10),
    // which halve to the inset below.
    rt->setOffsetMax({-20, -60});
    EXPECT_FLOAT_EQ(rt->offsetMin().x, 20);
    EXPECT_FLOAT_EQ(rt->offsetMax().y, -60);
    ExpectRect(rt->screenRect(), {{10, 20}, {530, 930}}, "inset");
}

TEST_F(UiLayoutTest, ScalerMatchesWidthOrHeightOnOtherAspects) {
    auto* s = canvas->getComponent<CanvasScaler>();
    engine.input().screenSize = {1080, 960};  // a wide window: half the reference height
    s->matchWidthOrHeight = 0;
    EXPECT_FLOAT_EQ(canvas->getComponent<Canvas>()->scaleFactor(), 1);
    s->matchWidthOrHeight = 1;
    EXPECT_FLOAT_EQ(canvas->getComponent<Canvas>()->scaleFactor(), 0.5f);
    // Halfway is the geometric mean of the two ratios, sqrt(1 * 0.5) = 0.7071, not the average
    // 0.75.
    s->matchWidthOrHeight = 0.5f;
    EXPECT_NEAR(canvas->getComponent<Canvas>()->scaleFactor(), 0.7071f, 1e-3f);
}

}  // namespace
}  // namespace sw::test
