// A steady frame of real play, engine step and software drawing both, makes no heap
// allocation; the counter that shows it sees every kind of allocation.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../state/temp_data_dir.h"
#include "app/app_gameplay.h"
#include "app/autoplay/autoplayer.h"
#include "gameplay/game_manager.h"
#include "gameplay/gp_ui_manager.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/data/eventlog.h"
#include "platform/headless/capture.h"
#include "platform/time/tween.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_scrollbar.h"
#include "support/alloc_counter.h"
#include "support/frame_work.h"

namespace sw::test {

// Allocates in every frame, the way a careless behaviour would.
class Allocator : public Behaviour {
    SW_COMPONENT(Allocator)

  public:
    static void Describe(ClassBuilder<Allocator>& c) { c.base<Behaviour>(); }
    // Empty until the test sets it, so the same object can first be measured idle and then
    // allocating.
    std::function<void()> each;
    void Update() override {
        // Calling an empty std::function throws, so frames before a case is set must skip the
        // call.
        if (each) each();
    }
};
SW_REGISTER(Allocator)

// Starts and ends the engine's short-lived work each frame, the way play does.
class Churn : public Behaviour {
    SW_COMPONENT(Churn)

  public:
    static void Describe(ClassBuilder<Churn>& c) {
        c.base<Behaviour>();
        // The name has 22 characters, more than the 15 libstdc++ keeps inside a std::string, so
        // copying it into a string there would reach the heap. The delayed call case passes the
        // same text and must follow any renaming.
        c.op<&Churn::AfterALongPause>("AfterALongPauseNamedSo");
    }
    std::function<void(Churn&)> each;
    // Raised by work that ran to its end. The test reads it to tell a frame that allocated nothing
    // from one in which nothing happened.
    int calls = 0;
    // The property moved by the getter and setter case, which aims at 1 while this is under 0.5
    // and at 0 otherwise, so a new tween has a distance to cover.
    float level = 0;
    void AfterALongPause() { ++calls; }
    // Counts only after two suspensions. With one started in each frame, earlier ones are still
    // waiting when the next begins, so several routine frames are alive together.
    Routine TwoFrames() {
        co_await NextFrame{};
        co_await NextFrame{};
        ++calls;
    }
    void Update() override {
        if (each) each(*this);
    }
};
SW_REGISTER(Churn)

namespace {

// Kept where the optimizer cannot see that nobody reads it.
void* volatile g_sink = nullptr;
// Returns its argument so it can wrap an allocation inside the expression that frees it. The
// volatile write makes the pointer matter; a compiler may otherwise drop a matching new and
// delete, and the case would count nothing.
void* Keep(void* p) {
    g_sink = p;
    return p;
}

struct AllocCase {
    const char* name;
    std::function<void()> allocate;
};

TEST(AllocCounter, SeesEveryKindOfAllocationInAFrame) {
    if (!AllocCounter::available()) GTEST_SKIP() << "a sanitizer owns the allocator";
    // Each case frees what it takes before it returns, so the counter must count allocations made,
    // not memory still held. The string case makes two, the string object and its 64 characters,
    // which is why the check below asks for at least one.
    const AllocCase cases[] = {
        {"operator new", [] { delete static_cast<int*>(Keep(new int(1))); }},
        {"malloc", [] { std::free(Keep(std::malloc(24))); }},
        {"calloc", [] { std::free(Keep(std::calloc(3, 8))); }},
        {"realloc", [] { std::free(Keep(std::realloc(nullptr, 40))); }},
        {"aligned_alloc", [] { std::free(Keep(std::aligned_alloc(64, 64))); }},
        {"a growing string", [] { Keep(std::make_unique<std::string>(64, 'x').get()); }},
    };
    for (const AllocCase& c : cases) {
        Engine engine;
        engine.renderEnabled = false;
        auto* a = Object::Create("a")->addComponent<Allocator>();
        // Lets first-use allocations of a new engine pass before the idle frame is measured.
        engine.stepFrames(3);
        {
            // The idle frame must count zero, or an allocation found in the next frame could not
            // be put down to the case.
            AllocScope idle;
            engine.step();
            EXPECT_EQ(idle.made(), 0) << "an idle frame";
        }
        // Set between the two scopes, because copying a std::function may itself allocate and must
        // be counted in neither.
        a->each = c.allocate;
        AllocScope scope;
        engine.step();
        EXPECT_GE(scope.made(), 1) << c.name;
    }
}

// What play starts and ends all the time costs no allocation once it has been done before:
// the engine keeps the storage of what ended for what starts next.
TEST(SteadyFrame, StartingAndEndingWorkAllocatesNothingOnceWarm) {
    if (!AllocCounter::available()) GTEST_SKIP() << "a sanitizer owns the allocator";
    // Declared ahead of the engines, so it is destroyed after the last of them.
    TempDataDir data;
    struct Case {
        const char* name;
        std::function<void(Churn&)> each;
        bool reportsBack = false;  // the work, once done, counts a call
    };
    const Case cases[] = {
        {"a tween made and killed",
         [](Churn& c) { Tweens::MoveLocalX(c.object(), 1, 0.5f).kill(); }},
        {"a tween of a new target that ends next frame",
         [](Churn& c) {
             // Clears what the frame before left on this object, so tweens do not pile up from
             // frame to frame.
             Tweens::Kill(c.object());
             Tweens::Scale(c.object(), 2, 0.001f);
         }},
        {"a sequence with a pause and a callback, killed",
         [](Churn& c) {
             Sequence q = Tweens::MakeSequence(c.object());
             q.append(Tweens::MoveLocalY(c.object(), 1, 0.2f)).appendInterval(0.1f);
             q.appendCallback([] {});
             q.kill();
         }},
        // Callbacks that hold a reference and a few values, as the game's own do.
        {"a tween ending with a call that holds a reference and two values",
         [](Churn& c) {
             // The callback runs after this function has returned, so it holds a reference and
             // tests it before use instead of keeping the bare address of c.
             const Ref<Churn> self(&c);
             const int step = 1;
             const float scale = 2;
             Tweens::MoveLocalX(c.object(), 1, 0.001f).onComplete([self, step, scale] {
                 // Uses both captured values, so neither can be left out of the callback: each
                 // finished tween adds 1 * 2 = 2 calls.
                 if (Churn* k = self.get()) k->calls += step * static_cast<int>(scale);
             });
         },
         true},
        {"a tween whose end starts the next, which ends with a call holding references",
         [](Churn& c) {
             const Ref<Churn> self(&c);
             const float seconds = 0.001f;
             // The second tween is made while the first is completing, so this covers taking
             // storage from inside a completion callback. Only the inner callback counts, so the
             // count proves that the whole chain ran.
             Tweens::ScaleX(c.object(), 2, seconds).onComplete([self, seconds] {
                 if (!self) return;
                 const Ref<Object> o(self->object());
                 Tweens::ScaleY(o.get(), 2, seconds).onComplete([o, self] {
                     if (o && self) ++self->calls;
                 });
             });
         },
         true},
        {"a sequence whose callbacks hold a reference and values",
         [](Churn& c) {
             const Ref<Churn> self(&c);
             const int step = 1;
             const float weight = 0.5f;
             // The appended callback and the completion each add step, so a finished sequence
             // gives 2 calls.
             Sequence q = Tweens::MakeSequence(c.object());
             q.append(Tweens::MoveLocalY(c.object(), 1, 0.001f))
                 .appendCallback([self, step, weight] {
                     if (self && weight > 0) self->calls += step;
                 })
                 .onComplete([self, step] {
                     if (self) self->calls += step;
                 });
         },
         true},
        {"a property moved by a getter and a setter that hold a reference",
         [](Churn& c) {
             const Ref<Churn> self(&c);
             // Both accessors test the reference; the getter answers 0 once it is empty. The
             // target alternates: from level 0 the tween goes to 1, and from 1 back to 0.
             Tweens::Float(
                 &c, [self] { return self ? self->level : 0.0f; },
                 [self](float v) {
                     if (self) self->level = v;
                 },
                 c.level < 0.5f ? 1.0f : 0.0f, 0.001f)
                 .onComplete([self] {
                     if (self) ++self->calls;
                 });
         },
         true},
        {"a counter whose steps hold a reference and a value",
         [](Churn& c) {
             const Ref<Churn> self(&c);
             const float at = 1;
             Tweens::Value(c.object(), 0, 1, 0.001f, [self, at](float v) {
                 // Values on the way, below 1, are ignored, so a counter reports only when it
                 // reaches its end value.
                 if (self && v >= at) ++self->calls;
             });
         },
         true},
        {"a button pressed, whose listener holds a reference and two values",
         [](Churn& c) {
             auto* b = c.object()->getComponent<Button>();
             // The button and its listener are made once, in the first warm-up frame. Adding a
             // listener in every frame would allocate and make each press count more than once.
             if (!b) {
                 b = c.object()->addComponent<Button>();
                 const Ref<Churn> self(&c);
                 const int step = 1;
                 const float weight = 0.5f;
                 b->AddListener([self, step, weight] {
                     if (self && weight > 0) self->calls += step;
                 });
             }
             b->Press();
         },
         true},
        {"a scrollbar dragged, whose listener holds a reference and a value",
         [](Churn& c) {
             auto* bar = c.object()->getComponent<Scrollbar>();
             if (!bar) {
                 bar = c.object()->addComponent<Scrollbar>();
                 const Ref<Churn> self(&c);
                 const float least = 0.1f;
                 bar->AddListener([self, least](float v) {
                     if (self && v > least) ++self->calls;
                 });
             }
             // Swings between 0.75 and 0.25, so every call is a real change, and both values lie
             // above the listener's 0.1, so each one counts.
             bar->setValue(bar->value < 0.5f ? 0.75f : 0.25f);
         },
         true},
        {"a routine started that ends two frames later",
         [](Churn& c) { c.StartRoutine(c.TwoFrames()); }, true},
        {"a routine started and stopped at once",
         [](Churn& c) {
             c.StartRoutine(c.TwoFrames());
             c.StopAllRoutines();
         }},
        {"a delayed call by a long name, and its cancel",
         [](Churn& c) {
             // Both calls are cancelled within the same Update, so this case does not ask for a
             // count.
             c.Invoke("AfterALongPauseNamedSo", 0);
             c.Invoke("AfterALongPauseNamedSo", 5);
             c.CancelInvoke("AfterALongPauseNamedSo");
         }},
        {"an event written to the log",
         [](Churn& c) {
             eventlog::RecordFields("test", "Churned", {{"calls", c.calls}, {"who", "churn"}});
         }},
    };
    // The level belongs to no single engine, so it is put back after the loop for the tests that
    // follow.
    log::SetMinLevel(log::Level::Error);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        engine.renderEnabled = false;
        auto* churn = Object::Create("churn")->addComponent<Churn>();
        churn->each = c.each;
        // Warm-up: thirty rounds of starting and ending the work, so that storage for as many
        // overlapping pieces as play needs already exists when counting begins.
        engine.stepFrames(30);
        long most = 0;
        for (int i = 0; i < 30; ++i) {
            AllocScope frame;
            engine.step();
            // Keeps the worst single frame, not the sum, so the failure message shows how much one
            // frame costs.
            most = std::max(most, frame.made());
        }
        EXPECT_EQ(most, 0) << "allocations in the worst frame";
        if (c.reportsBack) {
            // The work has been started in 60 frames by now. Asking for 30 calls leaves room for
            // work that ends some frames after it began, yet fails if the callbacks never ran and
            // the zero above meant nothing.
            EXPECT_GE(churn->calls, 30);
        }
    }
    log::SetMinLevel(log::Level::Info);
}

TEST(SteadyFrame, TheDescriptionScreenDrawsWithoutAllocating) {
    if (!AllocCounter::available()) GTEST_SKIP() << "a sanitizer owns the allocator";
    TempDataDir data;
    log::SetMinLevel(log::Level::Error);
    Engine engine;
    engine.renderEnabled = false;
    FrameCapture cap(engine, 360, 640);
    ASSERT_TRUE(StartGameplay(engine, 0, 1));
    GameManager* gm = GameManager::Instance;
    ASSERT_TRUE(gm && gm->ui_manager && gm->ui_manager->description_Canvas);
    // Until the screen has come in and everything on it has been drawn once.
    for (int i = 0; i < 180; ++i) {
        engine.step();
        cap.draw();
    }
    ASSERT_TRUE(gm->ui_manager->description_Canvas->activeInHierarchy());
    // Its countdown label changes once a second, composed from the digits its font already
    // has: those frames are steady too.
    long most = 0;
    int steady = 0, ticks = 0;
    for (int i = 0; i < 120; ++i) {
        // A frame is steady when this snapshot is equal before and after it. It is taken before
        // the scope opens, so its own cost is not counted.
        const FrameWork before = FrameWork::Now(engine, cap);
        const uint64_t layouts = cap.drawer().textLayouts();
        AllocScope frame;
        engine.step();
        cap.draw();
        // Read before the second snapshot, for the same reason.
        const long made = frame.made();
        if (!(FrameWork::Now(engine, cap) == before)) continue;
        ++steady;
        // Adds 1 when text was laid out during this steady frame, which is how a change of the
        // countdown is noticed.
        ticks += cap.drawer().textLayouts() != layouts;
        most = std::max(most, made);
    }
    log::SetMinLevel(log::Level::Info);
    // Guards the filter: if more than a few of the 120 frames were passed over as unsteady, a
    // worst count of zero would say little.
    EXPECT_GT(steady, 100);
    // Without a label change among the steady frames, the claim about the countdown would go
    // untested.
    EXPECT_GE(ticks, 1) << "steady frames in which the countdown changed";
    EXPECT_EQ(most, 0) << "allocations in the worst steady frame";
}

// A whole FOOT level played, then its reward page with the confetti falling: every steady
// frame, engine step and drawing both, makes no allocation. The level's end (the save written)
// and the ads' loading and showing are not steady; the test checks that they are few.
struct Moment {
    const char* name;
    // Each is a subset of the one before: quiet frames are steady ones in which neither step nor
    // drawing allocated.
    int frames = 0, steady = 0, quiet = 0;
    long worstDraw = 0;
    int worstDrawFrame = 0, drawing = 0;
    std::vector<int> allocating;  // steady frames whose step allocated, by number
};

// Returns void because the ASSERT macros need it. A failed ASSERT leaves only this function, so
// the caller still goes on to its next level.
void PlayAndCheck(int mode, int level, int width, int height) {
    TempDataDir data;
    log::SetMinLevel(log::Level::Error);
    Engine engine;
    engine.renderEnabled = false;
    FrameCapture cap(engine, width, height);
    ASSERT_TRUE(StartGameplay(engine, mode, level));
    Autoplayer player(engine);
    Moment play{"play", 0, 0, 0, 0, 0, 0, {}}, reward{"reward", 0, 0, 0, 0, 0, 0, {}};
    // Runs one frame: the player's input first, outside both scopes so that its own allocations
    // are not counted, then the step and the drawing, measured apart.
    auto frame = [&](Moment& m, bool afterLevel) {
        if (afterLevel)
            player.TapButtonAfterLevel("OkayButtonPressed");
        else
            player.BeforeFrame();
        const FrameWork before = FrameWork::Now(engine, cap);
        AllocScope step;
        engine.step();
        // The step's scope stays open until the end of the lambda, so its number is taken here,
        // before drawing can add to it.
        const long stepped = step.made();
        AllocScope draw;
        cap.draw();
        const long drawn = draw.made();
        // Counted before the steady check, so frame numbers start at 1 and include unsteady
        // frames.
        ++m.frames;
        if (!(FrameWork::Now(engine, cap) == before)) return;
        ++m.steady;
        // The strict comparison keeps the first frame that reached the worst count.
        if (drawn > m.worstDraw) m.worstDraw = drawn, m.worstDrawFrame = m.frames;
        m.drawing += drawn > 0;
        // The sum covers both halves, so a frame whose drawing alone allocated is listed too. The
        // list stops at 12 to keep the message short.
        if (stepped + drawn == 0)
            ++m.quiet;
        else if (m.allocating.size() < 12)
            m.allocating.push_back(m.frames);
    };
    while (!player.finished() && engine.clock().time < 600) frame(play, false);
    // The loop also ends at 600 seconds of game time, so a player that got stuck is caught here.
    ASSERT_TRUE(player.result().completed);
    // Nine seconds on the unscaled clock, which does not depend on the game's time scale.
    const double until = engine.clock().unscaledTime + 9.0;
    while (engine.clock().unscaledTime < until) frame(reward, true);
    log::SetMinLevel(log::Level::Info);
    for (const Moment* m : {&play, &reward}) {
        std::string which;
        for (int f : m->allocating) which += " " + std::to_string(f);
        // More than four fifths must be steady: of 541 frames, 541 * 4 / 5 gives 432, so at least
        // 433. A moment with no frames fails as well, since 0 is not greater than 0.
        EXPECT_GT(m->steady, m->frames * 4 / 5) << m->name;
        EXPECT_EQ(m->drawing, 0) << m->name << ": steady frames whose drawing allocated, the worst "
                                 << m->worstDraw << " in frame " << m->worstDrawFrame;
        EXPECT_EQ(m->quiet, m->steady)
            << m->name << ": " << m->steady - m->quiet << " of " << m->steady
            << " steady frames allocated, among them frames" << which;
    }
}

// FOOT 0 on a small screen, and BRAIN 2, whose close look draws the room past its largest
// kept picture and clips the world.
TEST(SteadyFrame, PlayAndTheRewardPageDrawWithoutAllocating) {
    if (!AllocCounter::available()) GTEST_SKIP() << "a sanitizer owns the allocator";
    const struct {
        const char* name;
        int mode, level, width, height;
    } levels[] = {{"FOOT 0", 0, 0, 270, 480}, {"BRAIN 2", 2, 2, 360, 640}};
    for (const auto& l : levels) {
        SCOPED_TRACE(l.name);
        PlayAndCheck(l.mode, l.level, l.width, l.height);
    }
}

}  // namespace
}  // namespace sw::test
