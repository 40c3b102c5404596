// Contacts and overlaps as handlers see them: begin and end once per pair, whatever ends the
// contact, delivered to both sides and their bodies, on shapes placed by world transforms.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/core/engine.h"
#include "platform/physics/physics2d.h"
#include "platform/ui/ui.h"

namespace sw {
namespace {

std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

// Writes "<receiver>:<handler>:<other object>" for every contact handler.
class ContactLog : public Behaviour {
    SW_COMPONENT(ContactLog)

  public:
    static void Describe(ClassBuilder<ContactLog>& c) { c.base<Behaviour>(); }
    std::function<void(const std::string&)> onEvent;

    void OnCollisionEnter2D(const Collision2D& c) override { note("CEnter", c); }
    void OnCollisionStay2D(const Collision2D& c) override { note("CStay", c); }
    void OnCollisionExit2D(const Collision2D& c) override { note("CExit", c); }
    void OnTriggerEnter2D(Collider2D* o) override { note("TEnter", o->object()->name); }
    void OnTriggerStay2D(Collider2D* o) override { note("TStay", o->object()->name); }
    void OnTriggerExit2D(Collider2D* o) override { note("TExit", o->object()->name); }

  private:
    void note(const std::string& what, const Collision2D& c) {
        // The unprefixed side is the one touched; "other" is the receiver's own collider.
        EXPECT_EQ(c.object, c.collider->object());
        EXPECT_EQ(c.otherObject, c.otherCollider->object());
        note(what, c.object->name + "/" + c.otherObject->name);
    }
    void note(const std::string& what, const std::string& other) {
        Log().push_back(object()->name + ":" + what + ":" + other);
        if (onEvent) onEvent(what);
    }
};
SW_REGISTER(ContactLog)

int Count(const std::string& entry) {
    return static_cast<int>(std::count(Log().begin(), Log().end(), entry));
}

class Physics2DTest : public ::testing::Test {
  protected:
    void SetUp() override { Log().clear(); }
    BoxCollider2D* Box(const std::string& name, Vec3 at, Vec2 size = {1, 1},
                       Object* parent = nullptr) {
        Object* o = Object::Create(name, parent);
        o->localPosition = at;
        o->addComponent<ContactLog>();
        auto* b = o->addComponent<BoxCollider2D>();
        b->size = size;
        return b;
    }
    std::vector<std::string> Seen() {
        std::vector<std::string> out;
        for (const auto& e : Log())
            if (e.find("Stay") == std::string::npos) out.push_back(e);
        return out;
    }
    Engine engine;
};

using Entries = std::vector<std::string>;

TEST_F(Physics2DTest, SolidContactBeginsStaysAndEndsOncePerPair) {
    BoxCollider2D* a = Box("A", {0, 0, 0});
    Box("B", {3, 0, 0});
    engine.step();
    EXPECT_TRUE(Log().empty());
    a->object()->localPosition = {2.2f, 0, 0};
    engine.stepFrames(3);
    EXPECT_EQ(Seen(), (Entries{"A:CEnter:B/A", "B:CEnter:A/B"}));
    EXPECT_EQ(Count("A:CStay:B/A"), 2);
    a->object()->localPosition = {0, 0, 0};
    engine.stepFrames(2);
    EXPECT_EQ(Count("A:CExit:B/A"), 1);
    EXPECT_EQ(Count("B:CExit:A/B"), 1);
    EXPECT_EQ(Count("A:CStay:B/A"), 2);
}

// Everything that can end a contact while the shapes still overlap, for both kinds.
struct EndCase {
    const char* name;
    bool trigger;
    std::function<void(BoxCollider2D* self)> end;
    // What the other side sees afterwards (the changed side may be gone).
    Entries afterwards;
};

TEST_F(Physics2DTest, EveryWayOfEndingAContactEndsItExactlyOnce) {
    const EndCase cases[] = {
        {"collider disabled",
         false,
         [](BoxCollider2D* c) { c->setEnabled(false); },
         {"B:CExit:A/B"}},
        {"object deactivated",
         false,
         [](BoxCollider2D* c) { c->object()->setActive(false); },
         {"B:CExit:A/B"}},
        {"object destroyed",
         false,
         [](BoxCollider2D* c) { Object::Destroy(c->object()); },
         {"B:CExit:A/B"}},
        {"collider destroyed",
         false,
         [](BoxCollider2D* c) { Object::Destroy(c); },
         {"B:CExit:A/B"}},
        {"made a trigger",
         false,
         [](BoxCollider2D* c) { c->isTrigger = true; },
         {"B:CExit:A/B", "B:TEnter:A"}},
        {"trigger disabled", true, [](BoxCollider2D* c) { c->setEnabled(false); }, {"B:TExit:A"}},
        {"trigger deactivated",
         true,
         [](BoxCollider2D* c) { c->object()->setActive(false); },
         {"B:TExit:A"}},
        {"trigger destroyed",
         true,
         [](BoxCollider2D* c) { Object::Destroy(c->object()); },
         {"B:TExit:A"}},
        {"trigger made solid",
         true,
         [](BoxCollider2D* c) { c->isTrigger = false; },
         {"B:TExit:A", "B:CEnter:A/B"}},
    };
    for (const EndCase& k : cases) {
        SCOPED_TRACE(k.name);
        Engine e;
        Log().clear();
        BoxCollider2D* a = Box("A", {0, 0, 0});
        a->isTrigger = k.trigger;
        Box("B", {0.5f, 0, 0});
        e.step();
        k.end(a);
        e.stepFrames(3);
        Entries seen;
        for (const auto& x : Seen())
            if (x.rfind("B:", 0) == 0) seen.push_back(x);
        Entries expected{k.trigger ? "B:TEnter:A" : "B:CEnter:A/B"};
        expected.insert(expected.end(), k.afterwards.begin(), k.afterwards.end());
        EXPECT_EQ(seen, expected);
    }
}

TEST_F(Physics2DTest, ReEnablingMidContactBeginsAgainOnce) {
    BoxCollider2D* a = Box("A", {0, 0, 0});
    Box("B", {0.5f, 0, 0});
    engine.step();
    a->setEnabled(false);
    a->setEnabled(true);
    engine.stepFrames(2);
    EXPECT_EQ(Seen(), (Entries{"A:CEnter:B/A", "B:CEnter:A/B", "A:CExit:B/A", "B:CExit:A/B",
                               "A:CEnter:B/A", "B:CEnter:A/B"}));
}

TEST_F(Physics2DTest, ContactReachesBodyObjectAndDisabledBehaviours) {
    // A tool: the body on the root, a tip collider on a child. The tool's own box and its tip
    // both touch the target: two pairs, each reported with its own colliders.
    Object* tool = Object::Create("Tool");
    tool->addComponent<Rigidbody2D>();
    auto* toolLog = tool->addComponent<ContactLog>();
    toolLog->setEnabled(false);
    tool->addComponent<BoxCollider2D>();
    Object* tip = Object::Create("Tip", tool);
    tip->tag = "ToolHit";
    tip->localPosition = {0, 0.5f, 0};
    tip->addComponent<CircleCollider2D>()->radius = 0.2f;
    Box("Target", {0, 0.55f, 0}, {1, 0.2f});
    engine.step();
    EXPECT_EQ(Seen(), (Entries{"Tool:CEnter:Target/Tool", "Target:CEnter:Tool/Target",
                               "Tool:CEnter:Target/Tip", "Target:CEnter:Tip/Target"}));
    // The tip and the tool are one body: they never touch each other.
    EXPECT_EQ(Count("Tool:CEnter:Tip/Tool"), 0);
    // The tip alone leaves: the body hears the end of the tip's pair only.
    Log().clear();
    tip->setActive(false);
    EXPECT_EQ(Seen(), (Entries{"Tool:CExit:Target/Tip", "Target:CExit:Tip/Target"}));
}

TEST_F(Physics2DTest, PhaseDeliversEndsThenBeginsInFirstEnabledOrder) {
    BoxCollider2D* a = Box("A", {0, 0, 0});
    Box("B", {0.5f, 0, 0});
    Box("C", {5, 0, 0});
    engine.step();
    Log().clear();
    a->object()->localPosition = {5.5f, 0, 0};
    engine.step();
    EXPECT_EQ(Seen(), (Entries{"A:CExit:B/A", "B:CExit:A/B", "A:CEnter:C/A", "C:CEnter:A/C"}));
}

TEST_F(Physics2DTest, HandlerThatDeactivatesAColliderEndsItsContactsLaterInThePhase) {
    // A touches B and C in the same phase; B's begin handler deactivates C before C's pair
    // was announced, so that pair never begins; A-B ends once when B deactivates itself.
    Box("A", {0, 0, 0}, {3, 1});
    BoxCollider2D* b = Box("B", {-1, 0, 0});
    BoxCollider2D* c = Box("C", {1, 0, 0});
    b->object()->getComponent<ContactLog>()->onEvent = [&](const std::string& what) {
        if (what != "CEnter") return;
        c->object()->setActive(false);
        b->object()->setActive(false);
    };
    engine.stepFrames(3);
    EXPECT_EQ(Seen(), (Entries{"A:CEnter:B/A", "B:CEnter:A/B", "A:CExit:B/A"}));
}

struct OverlapCase {
    const char* name;
    std::function<void(Object* self)> make;
    Vec2 probe;
    bool holds;
};

TEST_F(Physics2DTest, ShapesFollowWorldRotationScaleAndOffset) {
    const OverlapCase cases[] = {
        {"box",
         [](Object* o) {
             o->addComponent<BoxCollider2D>()->size = {2, 1};
         },
         {0.9f, 0.4f},
         true},
        {"box edge counts",
         [](Object* o) { o->addComponent<BoxCollider2D>(); },
         {0.5f, 0.5f},
         true},
        {"box outside",
         [](Object* o) {
             o->addComponent<BoxCollider2D>()->size = {2, 1};
         },
         {0.9f, 0.6f},
         false},
        {"box turned 90",
         [](Object* o) {
             o->localEulerAngles = {0, 0, 90};
             o->addComponent<BoxCollider2D>()->size = {2, 1};
         },
         {0.4f, 0.9f},
         true},
        {"box turned 45 misses its old corner",
         [](Object* o) {
             o->localEulerAngles = {0, 0, 45};
             o->addComponent<BoxCollider2D>();
         },
         {0.45f, 0.45f},
         false},
        {"box under scaled, turned parent",
         [](Object* o) {
             Object* p = Object::Create("P");
             p->localScale = {3, 1, 1};
             p->localEulerAngles = {0, 0, 90};
             p->localPosition = {10, 0, 0};
             o->setParent(p, false);
             o->addComponent<BoxCollider2D>();
         },
         {10.4f, 1.4f},
         true},
        {"box offset",
         [](Object* o) {
             o->addComponent<BoxCollider2D>()->offset = {2, 0};
         },
         {2.4f, 0},
         true},
        {"circle scaled by larger axis",
         [](Object* o) {
             o->localScale = {1, 4, 1};
             o->addComponent<CircleCollider2D>()->radius = 0.5f;
         },
         {1.9f, 0},
         true},
        {"circle outside",
         [](Object* o) { o->addComponent<CircleCollider2D>(); },
         {0.4f, 0.4f},
         false},
        {"concave polygon notch is empty",
         [](Object* o) {
             o->addComponent<PolygonCollider2D>()->points = {{0, 0}, {2, 0}, {2, 1},
                                                             {1, 1}, {1, 2}, {0, 2}};
         },
         {1.5f, 1.5f},
         false},
        {"concave polygon arm",
         [](Object* o) {
             o->addComponent<PolygonCollider2D>()->points = {{0, 0}, {2, 0}, {2, 1},
                                                             {1, 1}, {1, 2}, {0, 2}};
         },
         {0.5f, 1.8f},
         true},
        {"flat box holds nothing",
         [](Object* o) {
             o->localScale = {0, 1, 1};
             o->addComponent<BoxCollider2D>();
         },
         {0, 0},
         false},
        {"crossed outline holds nothing",
         [](Object* o) {
             o->addComponent<PolygonCollider2D>()->points = {{0, 0}, {3, 0}, {0, 1}, {1, 1}};
         },
         {0.5f, 0.2f},
         false},
    };
    for (const OverlapCase& k : cases) {
        SCOPED_TRACE(k.name);
        Engine e;
        Object* o = Object::Create("Shape");
        k.make(o);
        auto all = Physics2D::OverlapPointAll(k.probe);
        EXPECT_EQ(all.size(), k.holds ? 1u : 0u);
        EXPECT_EQ(Physics2D::OverlapPoint(k.probe) != nullptr, k.holds);
        // The same shape touches a tiny probe collider exactly when it holds the point.
        Object* probe = Object::Create("Probe");
        probe->localPosition = {k.probe.x, k.probe.y, 0};
        probe->addComponent<CircleCollider2D>()->radius = 1e-4f;
        probe->addComponent<ContactLog>();
        Log().clear();
        e.step();
        EXPECT_EQ(Count("Probe:CEnter:Shape/Probe"), k.holds ? 1 : 0);
    }
}

TEST_F(Physics2DTest, PointQuerySkipsDisabledAndInactiveColliders) {
    BoxCollider2D* a = Box("A", {0, 0, 0});
    BoxCollider2D* b = Box("B", {0.2f, 0, 0});
    b->isTrigger = true;
    EXPECT_EQ(Physics2D::OverlapPointAll({0.1f, 0}), (std::vector<Collider2D*>{a, b}));
    a->setEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0}), b);
    b->object()->setActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0}), nullptr);
}

// Contacts are measured where colliders stand at the physics phase, not as they move: a move
// on and back off between two frames touches nothing; one frame standing on touches once.
TEST_F(Physics2DTest, ContactsAreMeasuredWhereCollidersStandAtThePhase) {
    Box("A", {0, 0, 0});
    BoxCollider2D* b = Box("B", {3, 0, 0});
    engine.step();
    b->object()->localPosition = {0.5f, 0, 0};
    b->object()->localPosition = {3, 0, 0};
    engine.stepFrames(2);
    EXPECT_TRUE(Log().empty());
    b->object()->localPosition = {0.5f, 0, 0};
    engine.step();
    b->object()->localPosition = {3, 0, 0};
    engine.stepFrames(2);
    EXPECT_EQ(Log(), (std::vector<std::string>{"A:CEnter:B/A", "B:CEnter:A/B", "A:CExit:B/A",
                                               "B:CExit:A/B"}));
}

}  // namespace
}  // namespace sw

namespace sw {
namespace {

// UI boxes meet only UI boxes. A world circle or polygon that takes over the place a UI box
// held in the phase (that box gone, as with a menu screen left behind) is a world shape
// again: it meets the world and answers point queries.
TEST_F(Physics2DTest, AWorldShapeAfterAUiBoxIsInTheWorldAgain) {
    struct Case {
        const char* kind;
        std::function<Collider2D*(Object*)> add;
    };
    const std::vector<Case> cases = {
        {"circle",
         [](Object* o) {
             auto* c = o->addComponent<CircleCollider2D>();
             c->radius = 0.5f;
             return c;
         }},
        {"polygon",
         [](Object* o) {
             auto* p = o->addComponent<PolygonCollider2D>();
             p->points = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
             return p;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Log().clear();
        Object* canvas = Object::Create("Canvas");
        canvas->addComponent<Canvas>();
        Object* chip = Object::Create("Chip", canvas);
        chip->addComponent<RectTransform>()->sizeDelta = {100, 100};
        chip->addComponent<BoxCollider2D>();
        engine.step();
        Object::Destroy(canvas);
        engine.step();
        Object* shape = Object::Create("Shape");
        shape->addComponent<ContactLog>();
        Collider2D* collider = c.add(shape);
        BoxCollider2D* tool = Box("Tool", {0.2f, 0, 0});
        engine.step();
        EXPECT_EQ(Count("Shape:CEnter:Tool/Shape"), 1);
        EXPECT_EQ(Physics2D::OverlapPoint({-0.3f, 0}), collider);
        Object::Destroy(shape);
        Object::Destroy(tool->object());
        engine.step();
    }
}

}  // namespace
}  // namespace sw
