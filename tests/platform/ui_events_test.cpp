// UI pointer input from injected presses: clicks run authored calls, the topmost element
// takes the press, drags take it over, the event system switch and the world below.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/draw/render.h"
#include "platform/physics/physics2d.h"
#include "platform/ui/ui.h"
#include "probe.h"

namespace sw::test {
namespace {

class WorldTap : public Behaviour {
    SW_COMPONENT(WorldTap)

  public:
    static void Describe(ClassBuilder<WorldTap>& c) { c.base<Behaviour>(); }
    int downs = 0;
    void OnMouseDown() override { ++downs; }
};
SW_REGISTER(WorldTap)

using Kind = InputSystem::EventKind;

class UiEventsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Journal().clear();
        engine.input().screenSize = {540, 960};
        canvas = Object::Create("Canvas");
        canvas->addComponent<Canvas>();
        canvas->addComponent<CanvasScaler>();
        events = Object::Create("EventSystem")->addComponent<EventSystem>();
        target = Object::Create("Target")->addComponent<Probe>();
    }
    // A button of `size` reference units centred at reference point `at` (origin bottom left).
    Button* MakeButton(const char* name, Vec2 at, Vec2 size, Object* parent = nullptr) {
        Object* o = Object::Create(name, parent ? parent : canvas);
        auto* rt = o->addComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->sizeDelta = size;
        rt->anchoredPosition = at;
        o->addComponent<Image>();
        auto* b = o->addComponent<Button>();
        b->onClick.push_back(
            {Ref<Behaviour>(target), "PingWith", static_cast<int>(Journal().size() + 1)});
        b->onClick.back().argument = static_cast<int>(parent ? 100 : 0) + static_cast<int>(name[0]);
        return b;
    }
    // Screen pixels of a reference point (the canvas is at half scale).
    static Vec2 Px(Vec2 ref) { return ref * 0.5f; }
    void Tap(Vec2 ref) {
        engine.input().push(Kind::Press, Px(ref));
        engine.step();
        engine.input().push(Kind::Release, Px(ref));
        engine.step();
    }
    // The probe's calls by name, without its handler entries.
    static std::vector<std::string> Pings() {
        std::vector<std::string> out;
        for (const auto& e : Journal())
            if (e.find(".Ping") != std::string::npos) out.push_back(e);
        return out;
    }
    static std::string Ping(const Button* b) {
        return "Target.Ping" + std::to_string(b->onClick.front().argument);
    }
    Engine engine;
    Object* canvas = nullptr;
    EventSystem* events = nullptr;
    Probe* target = nullptr;
};

TEST_F(UiEventsTest, ClickRunsTheAuthoredCallsThenTheListeners) {
    Button* b = MakeButton("A", {540, 960}, {300, 120});
    int heard = 0;
    b->AddListener([&] { heard += 1; });
    engine.input().push(Kind::Press, Px({540, 960}));
    engine.step();
    EXPECT_TRUE(b->pressed());
    EXPECT_EQ(b->object()->getComponent<Image>()->tint, b->pressedColor);
    EXPECT_TRUE(Pings().empty());  // a click needs the release
    engine.input().push(Kind::Release, Px({560, 970}));
    engine.step();
    EXPECT_EQ(Pings(), (std::vector<std::string>{Ping(b)}));
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(b->object()->getComponent<Image>()->tint, b->normalColor);
    // Not interactable: no call, the disabled tint.
    b->interactable = false;
    Tap({540, 960});
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(b->object()->getComponent<Image>()->tint, b->disabledColor);
}

// A listener may add listeners or clear them during a click: those added first hear the next
// click, and once cleared, none of the old ones hears the rest of this one.
TEST_F(UiEventsTest, ListenersThatChangeTheListenersDuringAClick) {
    struct Case {
        const char* name;
        std::function<void(Button*, std::string&)> first;  // what the first listener does too
        std::string heard;                                 // over two clicks
    };
    const Case cases[] = {
        {"nothing", [](Button*, std::string&) {}, "ABAB"},
        {"adds one", [](Button* b, std::string& h) { b->AddListener([&h] { h += 'C'; }); },
         "ABABC"},
        {"clears them and adds one",
         [](Button* b, std::string& h) {
             b->RemoveAllListeners();
             b->AddListener([&h] { h += 'D'; });
         },
         "AD"},
        {"clears them", [](Button* b, std::string&) { b->RemoveAllListeners(); }, "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Button* b = MakeButton("L", {540, 960}, {300, 120});
        std::string heard;
        bool once = false;
        b->AddListener([&] {
            heard += 'A';
            if (!once) c.first(b, heard);
            once = true;
        });
        b->AddListener([&heard] { heard += 'B'; });
        Tap({540, 960});
        Tap({540, 960});
        EXPECT_EQ(heard, c.heard);
        Object::Destroy(b->object());
        engine.step();
    }
}

TEST_F(UiEventsTest, AuthoredCallsThatChangeTheirListDuringAClick) {
    struct Case {
        const char* name;
        std::function<void(Button*)> during;  // what the first call does too
        std::vector<std::string> pings;       // over two clicks
    };
    const Case cases[] = {
        {"adds calls, so the list moves",
         [this](Button* b) {
             for (int i = 0; i < 16; ++i)
                 b->onClick.push_back({Ref<Behaviour>(target), "PingWith", 7});
         },
         {"Target.Ping1", "Target.Ping2", "Target.Ping1", "Target.Ping2", "Target.Ping7"}},
        {"clears the list", [](Button* b) { b->onClick.clear(); }, {"Target.Ping1"}},
        {"ends the button",
         [](Button* b) { Object::Destroy(b->object()); },
         {"Target.Ping1", "Target.Ping2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal().clear();
        Button* b = MakeButton("C", {540, 960}, {300, 120});
        const Ref<Button> kept(b);
        b->onClick = {{Ref<Behaviour>(target), "PingWith", 1},
                      {Ref<Behaviour>(target), "PingWith", 2}};
        target->actIn = "Ping1";
        target->action = [&c, b] { c.during(b); };
        Tap({540, 960});
        target->action = nullptr;
        Tap({540, 960});
        std::vector<std::string> pings = Pings();
        if (pings.size() > c.pings.size()) pings.resize(c.pings.size());  // the rest: more 7s
        EXPECT_EQ(pings, c.pings);
        if (Button* live = kept.get()) Object::Destroy(live->object());
        engine.step();
    }
}

TEST_F(UiEventsTest, TheTopmostElementTakesThePress) {
    Button* under = MakeButton("U", {540, 960}, {400, 400});
    Button* over = MakeButton("O", {600, 960}, {300, 300});  // later sibling: drawn on top
    // A label on top lets the press through to the button below it.
    Object* label = Object::Create("Label", over->object());
    label->addComponent<RectTransform>()->stretch();
    label->addComponent<Text>()->text = "Go";
    Tap({600, 960});
    Tap({380, 960});  // only the lower one is there
    EXPECT_EQ(Pings(), (std::vector<std::string>{Ping(over), Ping(under)}));
    // A picture that is not a raycast target lets presses through.
    Journal().clear();
    over->object()->getComponent<Image>()->raycastTarget = false;
    Tap({600, 960});
    EXPECT_EQ(Pings(), (std::vector<std::string>{Ping(under)}));
    // A canvas with a higher sorting order lies above, wherever it is in the tree.
    Journal().clear();
    Object* popup = Object::Create("Popup");
    popup->addComponent<Canvas>()->sortingOrder = 5;
    popup->addComponent<CanvasScaler>();
    Button* top = MakeButton("P", {540, 960}, {200, 200}, popup);
    Object::Create("Late")->setParent(canvas);  // the first canvas changes after it
    Tap({540, 960});
    EXPECT_EQ(Pings(), (std::vector<std::string>{Ping(top)}));
}

TEST_F(UiEventsTest, ReleasingOffTheButtonIsNoClick) {
    Button* b = MakeButton("A", {540, 960}, {300, 120});
    engine.input().push(Kind::Press, Px({540, 960}));
    engine.step();
    engine.input().push(Kind::Release, Px({540, 400}));
    engine.step();
    EXPECT_TRUE(Pings().empty());
    EXPECT_FALSE(b->pressed());
}

TEST_F(UiEventsTest, EventSystemOffStopsUiInputAndTheUiNoLongerShieldsTheWorld) {
    Button* b = MakeButton("A", {540, 960}, {300, 300});
    Object* cam = Object::Create("Camera");
    cam->tag = "MainCamera";
    cam->localPosition = {0, 0, -10};
    cam->addComponent<Camera>();
    Object* thing = Object::Create("Thing");
    thing->addComponent<BoxCollider2D>()->size = {2, 2};
    thing->addComponent<SpriteRenderer>();
    auto* tap = thing->addComponent<WorldTap>();
    Tap({540, 960});
    EXPECT_EQ(Pings(), (std::vector<std::string>{Ping(b)}));
    EXPECT_EQ(tap->downs, 0);  // the UI above took it
    events->object()->setActive(false);
    Tap({540, 960});
    EXPECT_EQ(Pings().size(), 1u);
    EXPECT_EQ(tap->downs, 1);
    events->object()->setActive(true);
    Tap({540, 960});
    EXPECT_EQ(Pings().size(), 2u);
    EXPECT_EQ(tap->downs, 1);
}

TEST_F(UiEventsTest, DraggingAScrollViewMovesItsContentAndCancelsTheClick) {
    // A 400 x 400 view with 1000 units of content, its top at the view's top.
    Object* view = Object::Create("View", canvas);
    auto* vrt = view->addComponent<RectTransform>();
    vrt->sizeDelta = {400, 400};
    view->addComponent<Image>();
    view->addComponent<Mask>();
    auto* scroll = view->addComponent<ScrollRect>();
    Object* content = Object::Create("Content", view);
    auto* crt = content->addComponent<RectTransform>();
    crt->anchorMin = {0, 1};
    crt->anchorMax = {1, 1};
    crt->pivot = {0.5f, 1};
    crt->sizeDelta = {0, 1000};
    scroll->content = crt;
    Button* item = MakeButton("I", {200, 950}, {380, 90}, content);
    item->object()->getComponent<RectTransform>()->anchorMin = {0, 0};
    item->object()->getComponent<RectTransform>()->anchorMax = {0, 0};
    engine.step();
    // Outside the mask the item takes no press, although its rect is there.
    ASSERT_LT(item->object()->getComponent<RectTransform>()->screenRect().max.y,
              Px({0, 1160}).y + 1);
    engine.input().push(Kind::Press, Px({540, 1100}));
    engine.step();
    ASSERT_TRUE(item->pressed());
    for (int i = 1; i <= 10; ++i) {
        engine.input().push(Kind::Move, Px({540, 1100.0f + i * 30}));
        engine.step();
    }
    EXPECT_FALSE(item->pressed());  // the drag took the press over
    // The content follows the finger from where the drag began (past the threshold).
    EXPECT_NEAR(crt->anchoredPosition.y, 270, 1);
    engine.input().push(Kind::Release, Px({540, 1400}));
    engine.stepFrames(30);
    EXPECT_TRUE(Pings().empty());
    // Released while moving, it glides on.
    EXPECT_GT(crt->anchoredPosition.y, 280);
    // Dragged past the end it stretches less than the finger, then springs back.
    engine.input().push(Kind::Press, Px({540, 1100}));
    engine.step();
    for (int i = 1; i <= 20; ++i) {
        engine.input().push(Kind::Move, Px({540, 1100.0f + i * 40}));
        engine.step();
    }
    EXPECT_GT(crt->anchoredPosition.y, 600);
    EXPECT_LT(crt->anchoredPosition.y, 300 + 800);
    engine.input().push(Kind::Release, Px({540, 1900}));
    engine.stepFrames(90);
    EXPECT_NEAR(crt->anchoredPosition.y, 600, 1);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0, 0.01f);
}

TEST_F(UiEventsTest, TypedTextIsShownLiterallyAndEndsTheEditWithItsNumber) {
    Object* o = Object::Create("Field", canvas);
    o->addComponent<RectTransform>()->sizeDelta = {600, 100};
    o->addComponent<Image>();
    auto* field = o->addComponent<InputField>();
    Object* label = Object::Create("Text", o);
    label->addComponent<RectTransform>()->stretch();
    auto* text = label->addComponent<Text>();
    field->textComponent = text;
    field->characterLimit = 12;
    field->onEndEdit.push_back({Ref<Behaviour>(target), "PingWith", 0});
    UiSystem& ui = UiSystem::of(engine);
    ui.typeText("ignored");  // nothing focused yet
    Tap({540, 960});
    ASSERT_TRUE(field->isFocused());
    ui.typeText("<size=90>\x01");
    ui.typeText("Dr Bob\xC3\xA9 and more");  // a two-byte letter, then past the limit
    engine.step();
    EXPECT_EQ(field->text, "<size=90>Dr ");
    ui.backspace();
    ui.typeText("B");
    engine.step();
    ASSERT_EQ(text->runs().size(), 1u);
    EXPECT_EQ(text->runs()[0].text, "<size=90>DrB|");  // literal, with the caret
    EXPECT_EQ(text->runs()[0].size, text->fontSize);
    // A number field keeps digits only; ending the edit passes the number on.
    field->text.clear();
    field->contentType = InputField::ContentType::IntegerNumber;
    ui.typeText("-4x2");
    ui.submit();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(field->text, "-42");
    EXPECT_EQ(Pings(), (std::vector<std::string>{"Target.Ping-42"}));
    EXPECT_EQ(text->text, "-42");
}

TEST_F(UiEventsTest, TogglesFlipAndSlidersFollowThePress) {
    Object* t = Object::Create("Toggle", canvas);
    auto* trt = t->addComponent<RectTransform>();
    trt->anchorMin = trt->anchorMax = {0, 0};
    trt->anchoredPosition = {200, 200};
    t->addComponent<Image>();
    auto* check = Object::Create("Check", t)->addComponent<Image>();
    auto* toggle = t->addComponent<Toggle>();
    toggle->graphic = check;
    toggle->onValueChanged.push_back({Ref<Behaviour>(target), "PingWith", 9});
    Tap({200, 200});
    EXPECT_FALSE(toggle->isOn);
    EXPECT_FALSE(check->enabled());
    Tap({200, 200});
    EXPECT_TRUE(check->enabled());
    EXPECT_EQ(Pings(), (std::vector<std::string>{"Target.Ping0", "Target.Ping1"}));

    Object* s = Object::Create("Slider", canvas);
    auto* srt = s->addComponent<RectTransform>();
    srt->sizeDelta = {800, 60};  // 140 .. 940 across
    s->addComponent<Image>();
    Object* fill = Object::Create("Fill", s);
    auto* frt = fill->addComponent<RectTransform>();
    auto* slider = s->addComponent<Slider>();
    slider->fillRect = frt;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    Tap({140 + 800 * 0.74f, 960});
    EXPECT_EQ(slider->value, 7);
    EXPECT_FLOAT_EQ(frt->anchorMax.x, 0.7f);
}

}  // namespace
}  // namespace sw::test
