// The camera's screen/world mapping, picture sizes and the draw order picking relies on.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/draw/render.h"
#include "platform/time/tween.h"

namespace sw::test {
namespace {

struct ScreenCase {
    Vec2 screen;  // window size in pixels
    float size;   // orthographicSize
    Vec3 cameraAt;
    Vec2 point;  // screen point
    Vec3 world;  // expected world point
};

class RenderTest : public ::testing::Test {
  protected:
    Camera* MakeCamera(const char* name, Vec3 at, bool mainTag) {
        Object* o = Object::Create(name);
        o->localPosition = at;
        if (mainTag) o->tag = "MainCamera";
        return o->addComponent<Camera>();
    }
    Engine engine;
};

TEST_F(RenderTest, ScreenAndWorldPointsMatchAtTwoWindowSizes) {
    const ScreenCase cases[] = {
        // Portrait phone: 10 units tall, 5.625 wide; the centre of the screen is the camera.
        {{1080, 1920}, 5, {0, 0, -10}, {540, 960}, {0, 0, -10}},
        {{1080, 1920}, 5, {0, 0, -10}, {0, 0}, {-2.8125f, -5, -10}},
        {{1080, 1920}, 5, {0, 0, -10}, {1080, 1920}, {2.8125f, 5, -10}},
        // Half-size window, camera moved and zoomed: the same fractions of the view.
        {{540, 960}, 2.5f, {1, 2, -10}, {270, 480}, {1, 2, -10}},
        {{540, 960}, 2.5f, {1, 2, -10}, {540, 0}, {1 + 1.40625f, -0.5f, -10}},
    };
    Camera* cam = MakeCamera("Cam", {}, true);
    for (const ScreenCase& c : cases) {
        engine.input().screenSize = c.screen;
        cam->orthographicSize = c.size;
        cam->object()->localPosition = c.cameraAt;
        Vec3 w = cam->ScreenToWorldPoint(c.point);
        EXPECT_NEAR(w.x, c.world.x, 1e-4f);
        EXPECT_NEAR(w.y, c.world.y, 1e-4f);
        EXPECT_NEAR(w.z, c.world.z, 1e-4f);
        Vec3 back = cam->WorldToScreenPoint({w.x, w.y, 0});
        EXPECT_NEAR(back.x, c.point.x, 1e-2f);
        EXPECT_NEAR(back.y, c.point.y, 1e-2f);
        EXPECT_NEAR(back.z, 10, 1e-4f);  // depth in front of the camera
    }
}

TEST_F(RenderTest, MainCameraPrefersTheTaggedActiveOne) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = MakeCamera("First", {}, false);
    EXPECT_EQ(Camera::main(), first);
    Camera* tagged = MakeCamera("Tagged", {}, true);
    EXPECT_EQ(Camera::main(), tagged);
    tagged->object()->setActive(false);
    EXPECT_EQ(Camera::main(), first);
    tagged->object()->setActive(true);
    first->setEnabled(false);
    EXPECT_EQ(Camera::main(), tagged);
}

TEST_F(RenderTest, CameraSizeTweens) {
    Camera* cam = MakeCamera("Cam", {}, true);
    cam->TweenSize(3, 0.5f).setEase(Ease::Linear);
    engine.stepFrames(15);
    EXPECT_NEAR(cam->orthographicSize, 4, 0.05f);
    engine.stepFrames(20);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 3);
}

TEST_F(RenderTest, SpriteSizeComesFromThePictureAndPixelsPerUnit) {
    Object* o = Object::Create("Star");
    auto* s = o->addComponent<SpriteRenderer>();
    s->sprite.path = "Sprites/Interface/star.svg";  // 128 x 128
    EXPECT_FLOAT_EQ(s->localSize().x, 1.28f);
    o->localPosition = {2, 1, 0};
    o->localScale = {2, 1, 1};
    Rect b = s->bounds();
    EXPECT_NEAR(b.min.x, 2 - 1.28f, 1e-4f);
    EXPECT_NEAR(b.max.y, 1 + 0.64f, 1e-4f);
    o->localEulerAngles = {0, 0, 90};  // turned: the box swaps its sides
    b = s->bounds();
    EXPECT_NEAR(b.size().x, 1.28f, 1e-3f);
    EXPECT_NEAR(b.size().y, 2.56f, 1e-3f);
    s->sprite.path = "Sprites/Interface/no_such_picture.svg";
    EXPECT_EQ(s->localSize().x, 0);
}

TEST_F(RenderTest, DrawOrderFollowsLayerThenOrderThenDepthThenTree) {
    auto make = [](const char* name, const char* layer, int order, float z = 0) {
        Object* o = Object::Create(name);
        o->localPosition.z = z;
        auto* r = o->addComponent<SpriteRenderer>();
        r->sortingLayer = layer;
        r->sortingOrder = order;
        return o;
    };
    Object* back = make("Back", "Background", 50);
    Object* body = make("Body", "Body", 0);
    Object* tool = make("Tool", "Tools", -5);
    Object* tool2 = make("Tool 2", "Tools", -5);
    Object* near = make("Near", "Tools", -5, -1);
    Object* bogus = make("Bogus", "NoSuchLayer", 0);  // drawn as Default
    EXPECT_TRUE(DrawnAbove(body, back));
    EXPECT_TRUE(DrawnAbove(tool, body));
    EXPECT_TRUE(DrawnAbove(tool2, tool));  // same key: later in the tree
    EXPECT_TRUE(DrawnAbove(near, tool2));  // nearer the camera
    EXPECT_TRUE(DrawnAbove(body, bogus));
    EXPECT_TRUE(DrawnAbove(bogus, back));
    // A collider child without a renderer draws as its parent; nothing drawn is lowest.
    Object* tip = Object::Create("Tip", tool);
    EXPECT_EQ(DrawOrderOf(tip), DrawOrderOf(tool));
    EXPECT_LT(DrawOrderOf(Object::Create("Empty")), DrawOrderOf(back));
}

}  // namespace
}  // namespace sw::test
