// The inertial drag scrollers, driven by injected drags on a real canvas: where they start,
// how far a drag may push them, how they settle on release and how the content eases after.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/ui/ui.h"
#include "ui/horizontal_ui_scroller.h"
#include "ui/vertical_ui_scroller.h"

namespace sw::test {
namespace {

using Kind = InputSystem::EventKind;

class UiScrollerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine.input().screenSize = {540, 960};
        Object* canvas = Object::Create("Canvas");
        canvas->addComponent<Canvas>();
        canvas->addComponent<CanvasScaler>();
        Object::Create("EventSystem")->addComponent<EventSystem>();
        panel = Object::Create("Panel", canvas);
        panel->addComponent<RectTransform>()->stretch();
        panel->addComponent<Image>();
        Object* content = Object::Create("Content", panel);
        content->addComponent<RectTransform>();
        contentRt = content->getComponent<RectTransform>();
    }
    HorizontalUIScroller* Horizontal() {
        auto* s = panel->addComponent<HorizontalUIScroller>();
        s->Content = contentRt;
        s->MinPos = 0;
        s->MaxPos = 1000;
        return s;
    }
    // Drags from `from` by `by` screen pixels in `frames` equal moves, then holds or lets go.
    void Drag(Vec2 from, Vec2 by, int frames, bool release = true) {
        engine.input().push(Kind::Press, from);
        engine.step();
        for (int i = 1; i <= frames; ++i) {
            engine.input().push(Kind::Move, from + by * (static_cast<float>(i) / frames));
            engine.step();
        }
        if (release) {
            engine.input().push(Kind::Release, from + by);
            engine.step();
        }
    }
    float ContentX() const { return contentRt->object()->localPosition.x; }
    Engine engine;
    Object* panel = nullptr;
    RectTransform* contentRt = nullptr;
};

TEST_F(UiScrollerTest, StartsAtTheSnapItemClampedIntoTheList) {
    struct Case {
        HorizontalDirection dir;
        bool snap;
        int item;
        std::vector<float> items;
        float expected;
    };
    const std::vector<Case> cases = {
        {HorizontalDirection::LeftToRight, true, 2, {0, 300, 600}, 300},
        {HorizontalDirection::RightToLeft, true, 1, {0, 300, 600}, 600},
        {HorizontalDirection::RightToLeft, true, 3, {0, 300, 600}, 0},
        // A number past the list takes its nearest end instead of reading past it.
        {HorizontalDirection::LeftToRight, true, 7, {0, 300, 600}, 600},
        {HorizontalDirection::LeftToRight, true, 0, {0, 300, 600}, 0},
        {HorizontalDirection::RightToLeft, true, -2, {0, 300, 600}, 600},
        // Without items, or not snapping, the direction's own end.
        {HorizontalDirection::LeftToRight, true, 1, {}, 0},
        {HorizontalDirection::RightToLeft, false, 2, {0, 300, 600}, 1000},
        {HorizontalDirection::LeftToRight, false, 2, {0, 300, 600}, 0},
    };
    for (const Case& c : cases) {
        auto* s = Horizontal();
        s->Direction = c.dir;
        s->IsSnapTo = c.snap;
        s->SnapToItem = c.item;
        s->itemPositions = c.items;
        engine.step();
        EXPECT_FLOAT_EQ(s->value, c.expected)
            << "direction " << static_cast<int>(c.dir) << " item " << c.item;
        Object::Destroy(s);
        engine.step();
    }
}

TEST_F(UiScrollerTest, ReleasedPastTheEndSpringsBackAndTheContentEasesAfter) {
    auto* s = Horizontal();
    s->ScrollerInertia = 6;
    engine.step();
    s->value = s->MaxPos + 200;
    engine.step();
    EXPECT_FLOAT_EQ(s->value, 1000);
    // The content covers a tenth of the remaining way a frame (6 x 1/60), so it lags.
    const float first = ContentX();
    EXPECT_LT(first, 0);
    EXPECT_GT(first, -1000 * 0.2f);
    engine.stepFrames(240);
    EXPECT_NEAR(ContentX(), -1000, 1);
    EXPECT_FLOAT_EQ(contentRt->object()->localPosition.z, 0);
}

TEST_F(UiScrollerTest, ADragOvershootsAtMostThreeHundredThenSettlesInside) {
    auto* s = Horizontal();
    s->DragSpeed = 30;
    s->MaxStepInterval = 100;
    engine.step();
    // A long, steady drag to the left pushes the value up, never beyond the overshoot.
    Drag({500, 480}, {-480, 0}, 120, false);
    EXPECT_GT(s->value, 1000);
    EXPECT_LE(s->value, 1300);
    EXPECT_TRUE(s->isTouched);
    engine.input().push(Kind::Release, {20, 480});
    engine.step();
    EXPECT_FALSE(s->isTouched);
    EXPECT_FLOAT_EQ(s->value, 1000);
    // And a drag the other way cannot sink it below the start less the overshoot.
    Drag({20, 480}, {500, 0}, 240, false);
    EXPECT_GE(s->value, -300);
    EXPECT_LT(s->value, 0);
    engine.input().push(Kind::Release, {520, 480});
    engine.stepFrames(300);
    EXPECT_FLOAT_EQ(s->value, 0);
    EXPECT_NEAR(ContentX(), 0, 1);
}

TEST_F(UiScrollerTest, AHeldFingerStopsTheScrollOnceTheAnchorCatchesUp) {
    auto* s = Horizontal();
    s->DragSpeed = 5;
    s->MinPos = -5000;
    s->MaxPos = 5000;
    engine.step();
    const float start = s->value;
    Drag({400, 480}, {-100, 0}, 6, false);
    EXPECT_GT(s->value, start);
    // Held still, the anchor moves to the finger at the next check and the value stays.
    engine.stepFrames(30);
    const float held = s->value;
    engine.stepFrames(30);
    EXPECT_FLOAT_EQ(s->value, held);
    EXPECT_FLOAT_EQ(s->difference, 0);
}

TEST_F(UiScrollerTest, TuningFromTextTakesWholeNumbersOnly) {
    auto* s = Horizontal();
    s->SetDragSpeed("25");
    s->SetScrollerInertia("7");
    s->SetMaxStepInterval("abc");
    s->SetMaxStepInterval("12.5");
    s->SetMaxStepInterval("");
    EXPECT_FLOAT_EQ(s->DragSpeed, 25);
    EXPECT_FLOAT_EQ(s->ScrollerInertia, 7);
    EXPECT_FLOAT_EQ(s->MaxStepInterval, 100);
}

TEST_F(UiScrollerTest, TheVerticalOneClampsItsSnapItemAndScrollsOnY) {
    auto* v = panel->addComponent<VerticalUIScroller>();
    v->Content = contentRt;
    v->MinPos = 0;
    v->MaxPos = 800;
    v->Direction = VerticalDirection::BottomToTop;
    v->IsSnapTo = true;
    v->SnapToItem = 9;
    v->itemPositions = {0, 200, 400};
    v->DragSpeed = 30;
    engine.step();
    EXPECT_FLOAT_EQ(v->value, 400);
    // A finger moving down pushes the value up, within the overshoot.
    Drag({270, 900}, {0, -600}, 120);
    EXPECT_FLOAT_EQ(v->value, 800);
    engine.stepFrames(300);
    EXPECT_NEAR(contentRt->object()->localPosition.y, -800, 1);
    EXPECT_FLOAT_EQ(contentRt->object()->localPosition.x, 0);
}

}  // namespace
}  // namespace sw::test
