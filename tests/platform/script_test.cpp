// Scripted input for headless runs.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/draw/render.h"
#include "platform/headless/script.h"
#include "platform/os/os.h"
#include "platform/physics/physics2d.h"
#include "platform/time/datetime.h"
#include "platform/ui/ui.h"
#include "probe.h"

namespace sw::test {
namespace {

// A script is text with one timed event a line: parse turns it into events or gives an error
// naming the line, feed hands over those due by a given time, and the engine step after it lets
// the game see them. Named taps are first resolved to an object and a screen point by
// FindTapTarget or FindTapOpTarget. The Journal, the quit request and the wall clock are shared
// between tests, so those that use them clear or restore them.
TEST(ScriptTest, ParsesEveryEventAndRejectsBadLines) {
    struct Case {
        const char* text;
        bool ok;
        const char* error;
    };
    const Case cases[] = {
        {"0.5 press 540 960\n0.6 move 1 2 # drag\n0.7 release 1 2\n1 back\n2 focus lost\n"
         "2.5 focus gained\n3 pause\n3.5 resume\n9 quit\n\n# end\n",
         true, ""},
        {"0.5 press 540\n", false, "line 1: 'press' needs a point x y"},
        {"x press 1 1\n", false, "line 1: expected a time"},
        {"1 jump\n", false, "line 1: unknown event 'jump'"},
        {"1 focus maybe\n", false, "line 1: 'focus' needs 'lost' or 'gained'"},
        {"-1 back\n", false, "line 1: time must be a number of seconds >= 0"},
        {"1 back extra\n", false, "line 1: unexpected 'extra'"},
        {"1 back\n2 press nan 3\n", false, "line 2: 'press' needs a point x y"},
        {"1 clock\n", false, "line 1: 'clock' needs hours (+24, -1.5)"},
        {"1 clock soon\n", false, "line 1: 'clock' needs hours (+24, -1.5)"},
        {"1 clock 2e9\n", false, "line 1: 'clock' needs hours (+24, -1.5)"},
        {"1 clock +24 more\n", false, "line 1: unexpected 'more'"},
    };
    for (const auto& c : cases) {
        InputScript s;
        std::string err;
        EXPECT_EQ(s.parse(c.text, err), c.ok) << c.text;
        EXPECT_EQ(err, c.error) << c.text;
        if (c.ok) {
            EXPECT_EQ(s.events().size(), 9u);
        }
    }
}

TEST(ScriptTest, ParsesTapsByNameAndByOperation) {
    struct Case {
        const char* text;
        const char* error;  // empty: parses to one event of `kind` on `name`
        ScriptEvent::Kind kind;
        const char* name;
    };
    // A tap's name is the rest of its line with the ends trimmed and the comment cut, so both
    // spaces inside "Start  Button" stay. An operation is a single word, which makes "now" an
    // error, and it must exist on some behaviour, so a misspelling fails when parsed rather than
    // when played.
    const Case cases[] = {
        {"1 tap PauseButton\n", "", ScriptEvent::Tap, "PauseButton"},
        {"1 tap  Start  Button \t# the name keeps its inner spaces\n", "", ScriptEvent::Tap,
         "Start  Button"},
        {"2 tap-op StartButton_Pressed\n", "", ScriptEvent::TapOp, "StartButton_Pressed"},
        {"1 tap\n", "line 1: 'tap' needs an object name", ScriptEvent::Tap, ""},
        {"1 back\n2 tap   # nothing\n", "line 2: 'tap' needs an object name", ScriptEvent::Tap, ""},
        {"1 tap-op\n", "line 1: 'tap-op' needs an operation", ScriptEvent::TapOp, ""},
        {"1 tap-op StartButton_Presed\n",
         "line 1: no behaviour has an operation 'StartButton_Presed'", ScriptEvent::TapOp, ""},
        {"1 tap-op Paused now\n", "line 1: unexpected 'now'", ScriptEvent::TapOp, ""},
    };
    for (const auto& c : cases) {
        InputScript s;
        std::string err;
        const bool ok = *c.error == 0;
        EXPECT_EQ(s.parse(c.text, err), ok) << c.text;
        EXPECT_EQ(err, c.error) << c.text;
        // A rejected text has only its error to check; the checks below need the one parsed event.
        if (!ok) continue;
        ASSERT_EQ(s.events().size(), 1u) << c.text;
        EXPECT_EQ(s.events()[0].kind, c.kind) << c.text;
        EXPECT_EQ(s.events()[0].name, c.name) << c.text;
        EXPECT_EQ(s.events()[0].line, 1) << c.text;
    }
}

TEST(ScriptTest, FeedsPointerAndAppEventsAtTheirTimes) {
    Engine engine;
    Journal().clear();
    Object::Create("A")->addComponent<Probe>();
    InputScript s;
    std::string err;
    ASSERT_TRUE(s.parse("0.1 press 0 0\n0.1 release 1080 1920\n0.2 focus lost\n0.3 quit\n", err));
    // A quit request left by an earlier test would end the loop before its first frame.
    Application::resetQuit();
    // The flags gather over the frames, because the loop doesn't know in which one the press and
    // the release will show.
    bool pressed = false, released = false;
    Vec2 at{};
    for (int i = 0; i < 30 && !Application::quitRequested(); ++i) {
        // The script is fed up to the time the coming step will reach, so an event falling inside
        // that frame is seen by that very step.
        s.feed(engine, engine.clock().unscaledTime + engine.config().fixedStep);
        engine.step();
        if (Input::GetMouseButtonDown()) pressed = true;
        if (Input::GetMouseButtonUp()) {
            released = true;
            at = Input::mousePosition();
        }
    }
    EXPECT_TRUE(pressed && released);
    // Reference space top-left (1080, 1920) is screen bottom-right (1080, 0).
    EXPECT_EQ(at, (Vec2{1080, 0}));
    EXPECT_NE(std::find(Journal().begin(), Journal().end(), "A.FocusLost"), Journal().end());
    EXPECT_TRUE(Application::quitRequested());
    // Quit is the last event, so nothing is left over even though the loop stops early on it.
    EXPECT_TRUE(s.finished());
    Application::resetQuit();
}

TEST(ScriptTest, ClockLinesMoveTheWallClockAndAddUp) {
    Engine engine;
    const DateTime pinned = DateTime::FromParts(2026, 5, 1, 23, 0, 0, 120);
    DateTime::SetNowOverride(pinned);
    InputScript s;
    std::string err;
    ASSERT_TRUE(s.parse("0.1 clock +24\n0.2 clock -1.5\n", err)) << err;
    // 0.15 lies between the two lines, so only the first shift applies: 1 May 23:00 becomes 2 May
    // 23:00.
    s.feed(engine, 0.15);
    EXPECT_EQ(DateTime::Now(), pinned.AddDays(1));
    s.feed(engine, 0.25);
    // The shifts add up: 24 - 1.5 = 22.5 hours past the pinned time, which is 2 May 21:30.
    EXPECT_EQ(DateTime::Now(), pinned.AddSeconds(22.5 * 3600));
    // Neither feeding nor clock lines advance the engine's own clock; no frame was stepped here.
    EXPECT_DOUBLE_EQ(engine.clock().unscaledTime, 0);
    // The pinned time and the shift are kept apart, so both have to be undone for the tests that
    // follow.
    DateTime::SetNowOverride(std::nullopt);
    DateTime::ResetNowShift();
}

// Counts presses and releases on a world object, so a tap that lands there can be told from a
// button click, which shows in the Journal instead.
class ScriptWorldTap : public Behaviour {
    SW_COMPONENT(ScriptWorldTap)

  public:
    static void Describe(ClassBuilder<ScriptWorldTap>& c) { c.base<Behaviour>(); }
    int downs = 0, ups = 0;
    void OnMouseDown() override { ++downs; }
    void OnMouseUp() override { ++ups; }
};
SW_REGISTER(ScriptWorldTap)

std::vector<std::string> Pings() {
    std::vector<std::string> out;
    // rfind starting at 0 can match only at the very beginning, which makes this a prefix test. A
    // PingWith click with argument 2 is journalled as "Target.Ping2", so the number tells which
    // button was clicked.
    for (const auto& e : Journal())
        if (e.rfind("Target.Ping", 0) == 0) out.push_back(e);
    return out;
}

// Named taps pick as the pointer does: UI above the world, the topmost of a name first,
// nothing inactive, and a tap-op only an interactable button bound to that operation.
TEST(ScriptTest, TapsFindTheirTargetsAsPointerPickingOrdersThem) {
    Engine engine;
    Journal().clear();
    Object* cam = Object::Create("Camera");
    cam->tag = "MainCamera";
    cam->localPosition = {0, 0, -10};
    cam->addComponent<Camera>()->orthographicSize = 5;
    auto world = [](const char* name, Vec2 at, int order) {
        Object* o = Object::Create(name);
        o->localPosition = {at.x, at.y, 0};
        o->addComponent<SpriteRenderer>()->sortingOrder = order;
        o->addComponent<BoxCollider2D>();
        return o->addComponent<ScriptWorldTap>();
    };
    // The one drawn on top is neither the first nor the last in the tree.
    world("Rock", {0, 2}, 1);
    Object* rockTop = world("Rock", {-2, 1}, 5)->object();
    world("Rock", {2, -1}, 2);
    ScriptWorldTap* thingWorld = world("Thing", {1, 0}, 0);
    Object* canvas = Object::Create("Canvas");
    canvas->addComponent<Canvas>();
    canvas->addComponent<CanvasScaler>();
    Object::Create("EventSystem")->addComponent<EventSystem>();
    Probe* target = Object::Create("Target")->addComponent<Probe>();
    auto button = [&](const char* name, Vec2 at, int ping) {
        Object* o = Object::Create(name, canvas);
        auto* rt = o->addComponent<RectTransform>();
        // With both anchors in the canvas's corner, anchoredPosition comes out as the screen
        // point; the check for {600, 600} relies on this.
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->sizeDelta = {100, 100};
        rt->anchoredPosition = at;
        o->addComponent<Image>();
        auto* b = o->addComponent<Button>();
        b->onClick.push_back({Ref<Behaviour>(target), "PingWith", ping});
        return b;
    };
    button("Thing", {200, 200}, 1);
    // Made after the first Thing button, so it lies above it. The next one is later still but
    // inactive, and Locked is bound to PingWith but not interactable; neither may be picked.
    Button* upper = button("Thing", {600, 600}, 2);
    button("Thing", {900, 900}, 3)->object()->setActive(false);
    button("Locked", {100, 1500}, 4)->interactable = false;
    engine.step();

    TapTarget t;
    ASSERT_TRUE(FindTapTarget(engine, "Thing", t));
    EXPECT_EQ(t.object, upper->object());
    EXPECT_EQ(t.screen, (Vec2{600, 600}));
    ASSERT_TRUE(FindTapOpTarget(engine, "PingWith", t));
    EXPECT_EQ(t.object, upper->object());
    ASSERT_TRUE(FindTapTarget(engine, "Rock", t));
    EXPECT_EQ(t.object, rockTop);
    // At 1080 x 1920 a size of 5 gives 192 pixels a unit, so {-2, 1} lands at 540 - 384 = 156
    // across and 960 + 192 = 1152 up.
    const Vec3 rockAt = Camera::main()->WorldToScreenPoint(Vec3{-2, 1, 0});
    EXPECT_EQ(t.screen, (Vec2{rockAt.x, rockAt.y}));
    EXPECT_FALSE(FindTapTarget(engine, "Target", t));  // neither UI nor drawn nor collider
    // Operations match whole: the buttons are bound to PingWith, and "Ping" is merely its
    // beginning.
    EXPECT_FALSE(FindTapOpTarget(engine, "Ping", t));

    // Through the pointer queue: the UI button clicks; with the UI gone, the world one.
    InputScript s;
    std::string err;
    // Both taps fall due at the same moment and reach the same button, yet must arrive as two
    // separate clicks, hence two Ping2 entries.
    ASSERT_TRUE(s.parse("0.1 tap Thing\n0.1 tap-op PingWith\n", err)) << err;
    for (int i = 0; i < 10; ++i) {
        s.feed(engine, engine.clock().unscaledTime + engine.config().fixedStep);
        engine.step();
    }
    EXPECT_EQ(Pings(), (std::vector<std::string>{"Target.Ping2", "Target.Ping2"}));
    EXPECT_EQ(thingWorld->downs, 0);
    // Turning the canvas off takes its buttons with it, leaving the world object as the only Thing
    // to tap.
    canvas->setActive(false);
    ASSERT_TRUE(s.parse("0 tap Thing\n", err));
    for (int i = 0; i < 3; ++i) {
        // A time far ahead makes the line due at once. Feeding it on each of the three frames must
        // not repeat the tap: one press and one release are expected.
        s.feed(engine, 1e9);
        engine.step();
    }
    EXPECT_EQ(thingWorld->downs, 1);
    EXPECT_EQ(thingWorld->ups, 1);
    EXPECT_TRUE(s.failures().empty());
}

}  // namespace
}  // namespace sw::test
