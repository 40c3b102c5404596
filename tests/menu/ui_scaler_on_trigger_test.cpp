// The department strip's centre zone on a real canvas: buttons moved through it by their
// rectangles grow and unfold their heads, and shrink and fold them on leaving; colliders off
// the list, or in the world, leave the zone alone.
#include "menu/ui_scaler_on_trigger.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/ui/ui.h"

namespace sw {
namespace {

class UIScalerOnTriggerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine.input().screenSize = {540, 960};
        Object* canvas = Object::Create("Canvas");
        canvas->addComponent<Canvas>();
        canvas->addComponent<CanvasScaler>();
        Object* zone = Object::Create("Zone", canvas);
        zone->addComponent<RectTransform>()->sizeDelta = {300, 300};
        auto* box = zone->addComponent<BoxCollider2D>();
        box->size = {300, 300};
        box->isTrigger = true;
        scaler = zone->addComponent<UIScaler_OnTrigger>();
        strip = Object::Create("Strip", canvas);
        strip->addComponent<RectTransform>();
    }
    // A button of the strip at x (canvas units from the centre), with its head.
    Object* Button(const char* name, float x, bool listed = true) {
        Object* b = Object::Create(name, strip);
        auto* rt = b->addComponent<RectTransform>();
        rt->sizeDelta = {200, 200};
        rt->anchoredPosition = {x, 0};
        b->addComponent<BoxCollider2D>()->size = {200, 200};
        b->localScale = {0.8f, 0.8f, 1};
        Object* head = Object::Create("Head", b);
        head->addComponent<RectTransform>();
        head->localScale = {1, 0, 1};
        auto* mode = b->addComponent<Mode_Button>();
        mode->buttonHead = head;
        if (listed) {
            scaler->Item_List.push_back(Ref<Object>(b));
            scaler->Mode_Button.push_back(Ref<Mode_Button>(mode));
        }
        return b;
    }
    static float HeadY(Object* b) {
        return b->getComponent<Mode_Button>()->buttonHead->localScale.y;
    }
    Engine engine;
    UIScaler_OnTrigger* scaler = nullptr;
    Object* strip = nullptr;
};

TEST_F(UIScalerOnTriggerTest, AButtonInTheZoneGrowsAndOneLeavingItShrinks) {
    Object* a = Button("A", 0);
    Object* b = Button("B", 600);
    engine.stepFrames(3);
    // Mid-way through the quarter second the pose is under way, not there.
    EXPECT_GT(a->localScale.x, 0.8f);
    EXPECT_LT(a->localScale.x, 1.1f);
    engine.stepFrames(20);
    EXPECT_FLOAT_EQ(a->localScale.x, 1.1f);
    EXPECT_FLOAT_EQ(a->localScale.y, 1.1f);
    EXPECT_FLOAT_EQ(HeadY(a), 1);
    EXPECT_FLOAT_EQ(b->localScale.x, 0.8f);
    EXPECT_FLOAT_EQ(HeadY(b), 0);

    // The strip scrolls: B comes to the centre, A leaves it.
    strip->localPosition.x = -600;
    engine.stepFrames(20);
    EXPECT_FLOAT_EQ(a->localScale.x, 0.8f);
    EXPECT_FLOAT_EQ(HeadY(a), 0);
    EXPECT_FLOAT_EQ(b->localScale.x, 1.1f);
    EXPECT_FLOAT_EQ(HeadY(b), 1);
}

TEST_F(UIScalerOnTriggerTest, UnlistedAndWorldCollidersLeaveTheZoneAlone) {
    Object* stray = Button("Stray", 0, false);
    // A world box at the zone's numbers, in world units, is elsewhere altogether.
    Object* world = Object::Create("World");
    world->addComponent<BoxCollider2D>()->size = {2000, 2000};
    world->localPosition = {270, 480, 0};
    engine.stepFrames(30);
    EXPECT_FLOAT_EQ(stray->localScale.x, 0.8f);
    EXPECT_FLOAT_EQ(HeadY(stray), 0);
    EXPECT_EQ(engine.system<Physics2DSystem>().contactCount(), 1u);  // the stray in the zone
}

}  // namespace
}  // namespace sw
