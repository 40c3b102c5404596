// Delayed calls, routines and tweens against game time, unscaled time and time scale 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "platform/core/engine.h"
#include "platform/time/tween.h"
#include "probe.h"

namespace sw::test {
namespace {

// Steps an engine frame by frame and checks which delayed calls, routines and tweens acted, and
// when. Probes write named entries to a journal that outlives a single test, so it is emptied
// before each one. Run steps the engine and stamps the entries each step added with the frame
// number; Count reads the journal itself, while FrameOf reads the stamps. Tween tests look at
// object values and callback counters instead. A step is 1/60 s, so a delay turns into a frame
// number by multiplying by 60. The easing tests at the end need no engine.
class TimingTest : public ::testing::Test {
  protected:
    void SetUp() override { Journal().clear(); }
    Probe* Make(const std::string& name) { return Object::Create(name)->addComponent<Probe>(); }
    // Matches whole entries, so counting "A.Ping" does not pick up "A.Ping0".
    int Count(const std::string& e) {
        return static_cast<int>(std::count(Journal().begin(), Journal().end(), e));
    }
    // Frame number (1-based) at which an entry first appeared, or -1.
    int FrameOf(const std::string& e) {
        for (auto& [frame, entry] : stamped)
            if (entry == e) return frame;
        // An entry written outside Run, such as during setup, has no stamp and also gives -1, even
        // though Count finds it.
        return -1;
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The size is taken before the step, so the loop below stamps just the entries this
            // frame added. This relies on the journal not shrinking during a step.
            size_t before = Journal().size();
            engine.step();
            for (size_t k = before; k < Journal().size(); ++k)
                stamped.emplace_back(static_cast<int>(engine.clock().frameCount), Journal()[k]);
        }
    }
    Engine engine;
    std::vector<std::pair<int, std::string>> stamped;
};

TEST_F(TimingTest, DelayedCallFiresAfterDeactivationAndOnTime) {
    Probe* p = Make("A");
    p->Invoke("Ping", 0.5f);
    p->object()->setActive(false);
    Run(40);
    EXPECT_EQ(FrameOf("A.Ping"), 30);  // 0.5 s at 60 frames a second
    EXPECT_EQ(Count("A.Ping"), 1);
}

TEST_F(TimingTest, DelayedCallCancelledByNameOnly) {
    Probe* p = Make("A");
    p->Invoke("Ping", 0.2f);
    p->Invoke("PingWith", 0.2f);
    p->CancelInvoke("Ping");
    EXPECT_FALSE(p->IsInvoking("Ping"));
    EXPECT_TRUE(p->IsInvoking("PingWith"));
    p->Invoke("NoSuchOperation", 0);  // logged; nothing is scheduled
    // The one left is PingWith: the cancelled call and the unknown name both take up no place.
    EXPECT_EQ(engine.pendingInvokeCount(), 1u);
    Run(20);
    EXPECT_EQ(Count("A.Ping"), 0);
    // Invoke passes no argument, and PingWith then logs a 0, hence "Ping0".
    EXPECT_EQ(Count("A.Ping0"), 1);
}

TEST_F(TimingTest, RepeatingCallKeepsItsRateAndDiesWithItsObject) {
    Probe* p = Make("A");
    p->InvokeRepeating("Ping", 0.1f, 0.2f);
    Run(60);  // fires at 0.1, 0.3, 0.5, 0.7, 0.9
    EXPECT_EQ(Count("A.Ping"), 5);
    Object::Destroy(p->object());
    // Without the Destroy, this second would bring five more calls, at 1.1 to 1.9 s.
    Run(60);
    EXPECT_EQ(Count("A.Ping"), 5);
    EXPECT_EQ(engine.pendingInvokeCount(), 0u);
}

TEST_F(TimingTest, RoutineStopsForGoodWhenItsObjectIsDeactivated) {
    Probe* p = Make("A");
    p->StartRoutine(p->Countdown(0.25f, 4));
    Run(20);
    EXPECT_EQ(FrameOf("A.Tick0"), 15);
    p->object()->setActive(false);
    p->object()->setActive(true);
    // Tick1 would have been due at 0.5 s, frame 30, and this runs on to frame 80. Its absence
    // shows that reactivating the object does not resume the routine.
    Run(60);
    EXPECT_EQ(Count("A.Tick1"), 0);
    EXPECT_EQ(p->runningRoutineCount(), 0);
}

TEST_F(TimingTest, RoutineOfADisabledBehaviourGoesOn) {
    Probe* p = Make("A");
    p->StartRoutine(p->Countdown(0.25f, 2));
    p->setEnabled(false);
    // Tick1 is due at frame 30. Disabling the behaviour leaves its routine running, unlike
    // deactivating the object.
    Run(40);
    EXPECT_EQ(Count("A.Tick1"), 1);
}

TEST_F(TimingTest, StopOneOrAllRoutines) {
    Probe* p = Make("A");
    RoutineId first = p->StartRoutine(p->Countdown(0.1f, 3));
    p->StartRoutine(p->EveryFrame(100));
    // Stopped before its first wait is over; Tick0 would have come at 0.1 s, frame 6.
    p->StopRoutine(first);
    Run(30);
    EXPECT_EQ(Count("A.Tick0"), 0);
    EXPECT_EQ(Count("A.Frame9"), 1);
    // EveryFrame(100) is far from finished after 30 frames, so the running count of 0 below comes
    // from this call and not from the routine reaching its end.
    p->StopAllRoutines();
    Run(5);
    EXPECT_EQ(Count("A.Frame35"), 0);
    EXPECT_EQ(p->runningRoutineCount(), 0);
}

TEST_F(TimingTest, RoutineRefusedOnAnInactiveObject) {
    Probe* p = Make("A");
    p->object()->setActive(false);
    // The returned id tests as false when the routine is refused.
    EXPECT_FALSE(p->StartRoutine(p->Countdown(0.1f, 1)));
    Run(10);
    EXPECT_EQ(Count("A.Tick0"), 0);
}

TEST_F(TimingTest, RoutineThatDeactivatesItsOwnObjectEndsCleanly) {
    Probe* p = Make("A");
    p->actIn = "Frame0";
    // Runs from inside the routine's own step, so the routine is stopped while its body is still
    // executing. Frame1 must not follow, and the engine must drop its entry.
    p->action = [&] { p->object()->setActive(false); };
    p->StartRoutine(p->EveryFrame(5));
    Run(10);
    EXPECT_EQ(Count("A.Frame0"), 1);
    EXPECT_EQ(Count("A.Frame1"), 0);
    EXPECT_EQ(engine.routineCount(), 0u);
}

TEST_F(TimingTest, TimeScaleZeroFreezesGameTimeOnly) {
    Probe* p = Make("A");
    p->StartRoutine(p->Countdown(0.5f, 1));
    p->StartRoutine(p->CountdownUnscaled(0.5f, 1));
    p->Invoke("Ping", 0.5f);
    Object* scaled = Object::Create("Scaled");
    Object* unscaled = Object::Create("Unscaled");
    Tweens::MoveLocal(scaled, {1, 0, 0}, 0.5f);
    Tweens::MoveLocal(unscaled, {1, 0, 0}, 0.5f).setUnscaled();
    // Set before the first step, so the scaled timers have used up none of their 0.5 s when time
    // freezes.
    engine.clock().timeScale = 0;
    Run(60);
    EXPECT_EQ(Count("A.RealTick0"), 1);
    EXPECT_EQ(Count("A.Tick0"), 0);
    EXPECT_EQ(Count("A.Ping"), 0);
    EXPECT_EQ(scaled->localPosition.x, 0);
    EXPECT_EQ(unscaled->localPosition.x, 1);
    engine.clock().timeScale = 1;
    // The frozen timers still have their full 0.5 s to go, which is 30 frames; this runs one more.
    Run(31);
    EXPECT_EQ(Count("A.Tick0"), 1);
    EXPECT_EQ(Count("A.Ping"), 1);
    EXPECT_EQ(scaled->localPosition.x, 1);
}

TEST_F(TimingTest, TweensLandExactlyAndCallBackOnce) {
    Object* o = Object::Create("T");
    int done = 0;
    const Vec3 first{0.1f, 0.3f, 0.7f}, second{-3.3f, 1.0f / 3.0f, 2.2f};
    Vec3 atFirstEnd{};
    Tweens::MoveLocal(o, first, 0.37f).setEase(Ease::OutBounce).onComplete([&] {
        ++done;
        // Copied inside the callback to show that the end value is already written when onComplete
        // runs.
        atFirstEnd = o->localPosition;
        Tweens::MoveLocal(o, second, 0.29f).setEase(Ease::InOutElastic).onComplete([&] { ++done; });
    });
    Run(23);  // 0.37 s ends in frame 23
    EXPECT_EQ(done, 1);
    EXPECT_EQ(atFirstEnd, first);
    EXPECT_EQ(o->localPosition, first);  // the next tween steps from the next frame on
    // 0.29 s is 17.4 frames, so the second tween ends on its 18th. The comparison is exact: start
    // + (end - start) in floats can miss the end by a last digit, so landing must give the target
    // itself.
    Run(18);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(o->localPosition, second);
    Run(10);
    EXPECT_EQ(done, 2);
}

TEST_F(TimingTest, TweenLoopsAndDelay) {
    Object* yoyo = Object::Create("Y");
    Object* restart = Object::Create("R");
    Object* forever = Object::Create("F");
    Object* late = Object::Create("L");
    int yoyoDone = 0, restartDone = 0;
    Tweens::ScaleX(yoyo, 3, 0.25f).setLoops(2, LoopType::Yoyo).onComplete([&] { ++yoyoDone; });
    Tweens::MoveLocalY(restart, 5, 0.25f).setLoops(3).onComplete([&] { ++restartDone; });
    Tween f = Tweens::RotateLocal(forever, {0, 0, 90}, 0.1f).setLoops(-1);
    late->localPosition = {1, 0, 0};
    Tweens::MoveLocalX(late, 2, 0.5f).setDelay(0.5f).setEase(Ease::Linear);
    // Frame 15 is 0.25 s: the yoyo has finished its outward leg, and the delayed tween is halfway
    // through its wait.
    Run(15);
    EXPECT_EQ(yoyo->localScale.x, 3);
    EXPECT_EQ(late->localPosition.x, 1);  // still waiting
    late->localPosition.x = 0;            // the start value is taken when the delay ends
    Run(15);
    EXPECT_EQ(yoyoDone, 1);
    EXPECT_EQ(yoyo->localScale.x, 1);  // back where it began
    Run(15);
    // Frame 45 is 0.25 s into the 0.5 s move. Had the start been taken at creation, when x was 1,
    // this would read 1.5.
    EXPECT_NEAR(late->localPosition.x, 1, 1e-5);  // halfway from 0 to 2
    Run(15);
    // Three loops of 0.25 s end at 0.75 s, frame 45; a restarting loop finishes on its end value,
    // not its start.
    EXPECT_EQ(restartDone, 1);
    EXPECT_EQ(restart->localPosition.y, 5);
    EXPECT_EQ(late->localPosition.x, 2);
    EXPECT_TRUE(f.isActive());
    f.kill();
    EXPECT_FALSE(f.isActive());
}

TEST_F(TimingTest, TweenDiesWithItsTargetAndKillByTarget) {
    Object* a = Object::Create("A");
    Object* b = Object::Create("B");
    bool called = false;
    Tweens::Scale(a, 2.0f, 1).onComplete([&] { called = true; });
    Tweens::Scale(b, 2.0f, 1).onComplete([&] { called = true; });
    Tweens::Move(b, {1, 1, 1}, 1);
    // Kill returns how many tweens it ended: the scale and the move on b. Neither this nor
    // destroying the target runs onComplete.
    EXPECT_EQ(Tweens::Kill(b), 2);
    Object::Destroy(a);
    Run(80);
    EXPECT_FALSE(called);
    EXPECT_EQ(engine.tweens().activeCount(), 0u);
}

TEST_F(TimingTest, SequencePlaysInOrderAndLandsExactly) {
    Object* o = Object::Create("S");
    std::vector<std::string> order;
    Sequence s = Tweens::MakeSequence(o);
    // Timeline: x moves from 0 to 0.2 s, the callback follows, the interval lasts until 0.5 s,
    // then y moves until 0.7 s. The joined scale starts together with y at 0.5 s and ends at 0.6
    // s.
    s.append(Tweens::MoveLocalX(o, 0.3f, 0.2f))
        .appendCallback([&] { order.push_back("cb at x=" + std::to_string(o->localPosition.x)); })
        .appendInterval(0.3f)
        .append(Tweens::MoveLocalY(o, 0.7f, 0.2f))
        .join(Tweens::ScaleX(o, 0.2f, 0.1f))
        .onComplete([&] { order.push_back("done"); });
    // Frame 20 is 0.33 s, inside the interval: x has landed and y has not begun. The next 22
    // frames reach 0.7 s, the end.
    Run(20);
    EXPECT_EQ(o->localPosition.x, 0.3f);
    EXPECT_EQ(o->localPosition.y, 0);
    Run(22);
    EXPECT_EQ(order, (std::vector<std::string>{"cb at x=0.300000", "done"}));
    EXPECT_EQ(o->localPosition.y, 0.7f);
    EXPECT_EQ(o->localScale.x, 0.2f);
}

// The newer of two tweens on one value wins while both run, whichever pool slots they got:
// the newer one here reuses the slot freed before it, ahead of the older one's.
TEST_F(TimingTest, NewerTweenOnTheSameValueWinsWhateverSlotItGot) {
    Object* o = Object::Create("T");
    // Takes a slot first, so that killing it later leaves a free one ahead of the older move.
    Tween filler = Tweens::Value(o, 0, 1, 5, [](float) {});
    Tweens::MoveLocalX(o, 10, 2).setEase(Ease::Linear);
    Run(30);
    filler.kill();
    const float before = o->localPosition.x;
    // After 0.5 s of a 2 s move to 10, x is about 2.5. The newer tween needs this height to fall
    // from.
    ASSERT_GT(before, 2);
    float atEnd = -1;
    Tweens::MoveLocalX(o, 0, 0.5f).setEase(Ease::Linear).onComplete([&] {
        atEnd = o->localPosition.x;
    });
    float last = before;
    for (int i = 0; i < 30; ++i) {
        Run(1);
        // The older tween alone would raise x every frame, so a single frame in which it wrote
        // last would break the fall.
        EXPECT_LT(o->localPosition.x, last) << "frame " << i;
        last = o->localPosition.x;
    }
    EXPECT_EQ(atEnd, 0);
    // Also holds after the newer tween's final frame, although the older one still has a second to
    // run.
    EXPECT_EQ(o->localPosition.x, 0);
}

// Mid-curve values of every easing, worked out from each curve's formula: two easings
// swapped, or one curve's constants changed, show here.
TEST(EaseTest, EveryEasePassesThroughItsCurveMidway) {
    struct Case {
        Ease ease;
        const char* name;
        float quarter, threeQuarters;
    };
    // The rows can be checked against each other: an Out value is 1 minus the In value at the
    // mirrored time, as OutQuad at a quarter is 1 - 0.5625 = 0.4375, and the two values of an
    // InOut row add up to 1. Elastic and Back leave the 0 to 1 range on purpose of their formulas.
    const Case cases[] = {
        {Ease::Linear, "Linear", 0.250000f, 0.750000f},
        {Ease::InQuad, "InQuad", 0.062500f, 0.562500f},
        {Ease::OutQuad, "OutQuad", 0.437500f, 0.937500f},
        {Ease::InOutQuad, "InOutQuad", 0.125000f, 0.875000f},
        {Ease::InCubic, "InCubic", 0.015625f, 0.421875f},
        {Ease::OutCubic, "OutCubic", 0.578125f, 0.984375f},
        {Ease::InOutCubic, "InOutCubic", 0.062500f, 0.937500f},
        {Ease::InBounce, "InBounce", 0.027344f, 0.527344f},
        {Ease::OutBounce, "OutBounce", 0.472656f, 0.972656f},
        {Ease::InOutBounce, "InOutBounce", 0.117188f, 0.882812f},
        {Ease::InElastic, "InElastic", -0.005524f, 0.088388f},
        {Ease::OutElastic, "OutElastic", 0.911612f, 1.005524f},
        {Ease::InOutElastic, "InOutElastic", 0.011969f, 0.988031f},
        {Ease::InBack, "InBack", -0.064137f, 0.182590f},
        {Ease::OutBack, "OutBack", 0.817410f, 1.064137f},
        {Ease::InOutBack, "InOutBack", -0.099682f, 1.099682f},
    };
    // Counts from Linear at 0 up to InOutBack, so InOutBack has to stay the last easing for a new
    // one to be noticed here.
    ASSERT_EQ(std::size(cases), static_cast<size_t>(Ease::InOutBack) + 1) << "an easing is missing";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(EaseValue(c.ease, 0.25f), c.quarter, 2e-6f);
        EXPECT_NEAR(EaseValue(c.ease, 0.75f), c.threeQuarters, 2e-6f);
    }
}

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBack); ++e) {
        EXPECT_EQ(EaseValue(static_cast<Ease>(e), 0), 0) << e;
        EXPECT_EQ(EaseValue(static_cast<Ease>(e), 1), 1) << e;
        // Close to the end the curve must already be near 1, so an exact 1 at the end cannot hide
        // a jump.
        EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 0.999f), 1, 0.05) << e;
    }
    // Default evaluates as OutQuad, 0.75 at the midpoint.
    EXPECT_EQ(EaseValue(Ease::Default, 0.5f), EaseValue(Ease::OutQuad, 0.5f));
}

}  // namespace
}  // namespace sw::test
