// World picking: the topmost collider under the pointer takes the press and keeps the drag
// until release, wherever the pointer goes; presses over the UI never reach the world.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/draw/render.h"
#include "platform/headless/script.h"
#include "platform/physics/physics2d.h"

namespace sw {
namespace {

std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

class MouseLog : public Behaviour {
    SW_COMPONENT(MouseLog)

  public:
    static void Describe(ClassBuilder<MouseLog>& c) { c.base<Behaviour>(); }
    void OnMouseDown() override { note("Down"); }
    void OnMouseDrag() override { note("Drag"); }
    void OnMouseUp() override { note("Up"); }

  private:
    void note(const char* what) { Log().push_back(object()->name + ":" + what); }
};
SW_REGISTER(MouseLog)

using Entries = std::vector<std::string>;

class InputPickTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log().clear();
        Object* cam = Object::Create("Camera");
        cam->tag = "MainCamera";
        cam->localPosition = {0, 0, -10};
        cam->addComponent<Camera>()->orthographicSize = 5;
    }
    // A unit box at a world point, drawn on a layer with an order.
    Object* Item(const std::string& name, Vec2 at, const std::string& layer = "Default",
                 int order = 0) {
        Object* o = Object::Create(name);
        o->localPosition = {at.x, at.y, 0};
        auto* r = o->addComponent<SpriteRenderer>();
        r->sortingLayer = layer;
        r->sortingOrder = order;
        o->addComponent<BoxCollider2D>();
        o->addComponent<MouseLog>();
        return o;
    }
    // World point to screen pixels under the 10-unit-high view centred on the origin.
    Vec2 Screen(Vec2 world) {
        Vec2 s = engine.input().screenSize;
        float k = s.y / 10.0f;
        return {s.x * 0.5f + world.x * k, s.y * 0.5f + world.y * k};
    }
    void Push(InputSystem::EventKind k, Vec2 world) { engine.input().push(k, Screen(world)); }
    Engine engine;
};

TEST_F(InputPickTest, TopmostColliderTakesThePressAndKeepsTheDragOffIt) {
    Item("Patient", {0, 0}, "Body", 5);
    Item("Tool", {0.3f, 0}, "Tools", 0);
    engine.step();
    Push(InputSystem::EventKind::Press, {0.2f, 0});
    engine.step();
    Push(InputSystem::EventKind::Move, {4, 4});  // far off every collider
    engine.stepFrames(2);
    Push(InputSystem::EventKind::Release, {4, 4});
    engine.step();
    engine.step();
    EXPECT_EQ(Log(), (Entries{"Tool:Down", "Tool:Drag", "Tool:Drag", "Tool:Up"}));
}

struct TopCase {
    const char* name;
    std::string layerA;
    int orderA;
    std::string layerB;
    int orderB;
    const char* winner;
};

TEST_F(InputPickTest, DrawOrderDecidesWhichColliderIsOnTop) {
    const TopCase cases[] = {
        {"higher layer", "Tools", 0, "Body", 9, "A"},
        {"higher order in a layer", "Items", 1, "Items", 2, "B"},
        {"equal: later in the tree", "Items", 0, "Items", 0, "B"},
    };
    for (const TopCase& k : cases) {
        SCOPED_TRACE(k.name);
        Engine e;
        Log().clear();
        Item("A", {0, 0}, k.layerA, k.orderA);
        Item("B", {0.2f, 0}, k.layerB, k.orderB);
        e.step();
        e.input().push(InputSystem::EventKind::Press, Screen({0.1f, 0}));
        e.input().push(InputSystem::EventKind::Release, Screen({0.1f, 0}));
        e.step();
        std::string w = k.winner;
        EXPECT_EQ(Log(), (Entries{w + ":Down", w + ":Up"}));
    }
}

TEST_F(InputPickTest, PressOverUiOrOnNothingReachesNoCollider) {
    Item("Tool", {0, 0});
    engine.input().uiHitTest = [&](Vec2 p) { return p.y > Screen({0, 0}).y - 1; };
    Push(InputSystem::EventKind::Press, {0, 0});
    engine.stepFrames(2);
    Push(InputSystem::EventKind::Release, {0, 0});
    engine.step();
    EXPECT_TRUE(Log().empty());
    engine.input().uiHitTest = nullptr;
    Push(InputSystem::EventKind::Press, {3, 3});
    engine.step();
    Push(InputSystem::EventKind::Move, {0, 0});  // dragging onto a collider does not press it
    engine.step();
    Push(InputSystem::EventKind::Release, {0, 0});
    engine.step();
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(engine.input().pressedObject(), nullptr);
}

TEST_F(InputPickTest, DisabledHandlersHearThePressButAnInactiveObjectDoesNot) {
    Object* tool = Item("Tool", {0, 0});
    tool->getComponent<MouseLog>()->setEnabled(false);
    Push(InputSystem::EventKind::Press, {0, 0});
    engine.step();
    tool->setActive(false);
    engine.step();
    Push(InputSystem::EventKind::Release, {0, 0});
    engine.step();
    EXPECT_EQ(Log(), (Entries{"Tool:Down"}));
}

TEST_F(InputPickTest, PointerWorldPositionFollowsTheMainCamera) {
    Camera::main()->object()->localPosition = {2, 1, -10};
    Push(InputSystem::EventKind::Press, {0.5f, -1});
    engine.step();
    Vec3 w = Input::mouseWorldPosition();
    EXPECT_NEAR(w.x, 2.5f, 1e-4f);
    EXPECT_NEAR(w.y, 0.0f, 1e-4f);
    // The press lands on what is under it in the world, not on the screen.
    Item("Tool", {2.5f, 0});
    Push(InputSystem::EventKind::Release, {0.5f, -1});
    Push(InputSystem::EventKind::Press, {0.5f, -1});
    engine.stepFrames(2);  // the release's frame, then the press's
    EXPECT_EQ(Log(), (Entries{"Tool:Down"}));
}

// A quick lift and touch elsewhere lands between two frames: the held object must still hear
// its release, and the new press goes to the object under it, one frame later.
TEST_F(InputPickTest, ReleaseAndNewPressInOneFrameReleaseTheHeldObjectFirst) {
    Item("Patient", {-1.5f, 0});
    Item("Tool", {1.5f, 0});
    engine.step();
    InputScript script;
    std::string error;
    ASSERT_TRUE(
        script.parse("0.10 press 828 960\n"
                     "0.30 release 828 960\n"
                     "0.30 press 252 960\n"
                     "0.50 release 252 960\n",
                     error))
        << error;
    std::vector<std::pair<bool, bool>> downUp;  // (pressed, released) per frame with either
    while (engine.clock().unscaledTime < 0.7) {
        script.feed(engine, engine.clock().unscaledTime + engine.config().fixedStep);
        engine.step();
        if (Input::GetMouseButtonDown() || Input::GetMouseButtonUp())
            downUp.emplace_back(Input::GetMouseButtonDown(), Input::GetMouseButtonUp());
    }
    Entries presses;
    for (const std::string& e : Log())
        if (e.find(":Drag") == std::string::npos) presses.push_back(e);
    EXPECT_EQ(presses, (Entries{"Tool:Down", "Tool:Up", "Patient:Down", "Patient:Up"}));
    // Game code reading the button sees the release and the press on separate frames.
    using Flags = std::vector<std::pair<bool, bool>>;
    EXPECT_EQ(downUp, (Flags{{true, false}, {false, true}, {true, false}, {false, true}}));
}

}  // namespace
}  // namespace sw
