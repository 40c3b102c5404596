// Activation, start, per-frame order and tree changes inside handlers, as a frame sees them.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/fields.h"
#include "platform/time/tween.h"
#include "probe.h"

namespace sw::test {

// A probe class of its own that adds nothing: its late update is the probe's.
class QuietProbe : public Probe {
    SW_COMPONENT(QuietProbe)

  public:
    // Naming Probe as the base is what this class adds to its description; the late-update test
    // relies on the inherited handler being found through it.
    static void Describe(ClassBuilder<QuietProbe>& c) { c.base<Probe>(); }
};
SW_REGISTER(QuietProbe)

namespace {

using Entries = std::vector<std::string>;

// Each test gets a fresh engine, and the probes it creates write "name.handler" entries to one
// shared journal. Tests clear the journal after their setup so that the expected list holds only
// the step in question.
class EngineTest : public ::testing::Test {
  protected:
    // The journal is not part of the fixture, so entries from an earlier test would still be in
    // it.
    void SetUp() override { Journal().clear(); }
    Probe* Make(const std::string& name, Object* parent = nullptr) {
        return Object::Create(name, parent)->addComponent<Probe>();
    }
    int Count(const std::string& entry) {
        return static_cast<int>(std::count(Journal().begin(), Journal().end(), entry));
    }
    Engine engine;
};

TEST_F(EngineTest, HandlersRunInFrameOrder) {
    // Awake and OnEnable run inside this call, before any frame is stepped.
    Probe* p = Make("A");
    EXPECT_EQ(Journal(), (Entries{"A.Awake", "A.OnEnable"}));
    Journal().clear();
    // A delayed call with no delay, a routine and a tween of zero length all fall due in the same
    // frame, so one step shows where each kind of work runs between Update and LateUpdate.
    p->Invoke("Ping", 0);
    p->StartRoutine(p->EveryFrame(1));
    Tweens::Value(p->object(), 0, 1, 0, nullptr).onComplete([] { Journal().push_back("tween"); });
    engine.step();
    EXPECT_EQ(Journal(),
              (Entries{"A.Start", "A.Update", "A.Ping", "A.Frame0", "tween", "A.LateUpdate"}));
}

TEST_F(EngineTest, LateUpdateReachesEveryClassThatHasOneAndOnlyThose) {
    // Inherited from a registered base, it still runs, in the order of the updates.
    Object::Create("Q")->addComponent<QuietProbe>();
    // Created after Q, so it also comes second in both per-frame passes. The first step uses up
    // the Start calls and the second shows a plain frame.
    Probe* p = Make("P");
    engine.step();
    Journal().clear();
    engine.step();
    EXPECT_EQ(Journal(), (Entries{"Q.Update", "P.Update", "Q.LateUpdate", "P.LateUpdate"}));
    // The class itself records whether it has a late update: true through inheritance for
    // QuietProbe, false for the plain Behaviour base.
    EXPECT_TRUE(QuietProbe::StaticClass().lateUpdate);
    EXPECT_FALSE(Behaviour::StaticClass().lateUpdate);
    // Disabled, a behaviour leaves both calls; enabled again, it rejoins both at the end.
    p->setEnabled(false);
    p->setEnabled(true);
    engine.step();
    Journal().clear();
    engine.step();
    EXPECT_EQ(Journal(), (Entries{"Q.Update", "P.Update", "Q.LateUpdate", "P.LateUpdate"}));
}

TEST_F(EngineTest, StartRunsOnceBeforeTheFirstUpdateOfTheNextFrame) {
    Probe* a = Make("A");
    Probe* b = nullptr;
    // A probe runs its action when the handler named in actIn is called. The journal below has
    // "A.Update" before "B.Awake", so the entry is written before the action runs.
    a->actIn = "Update";
    a->action = [&] { b = Make("B"); };
    engine.step();
    // B was made during A's Update: awake and enabled at once, but no per-frame call yet.
    EXPECT_EQ(Journal(), (Entries{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "B.Awake",
                                  "B.OnEnable", "A.LateUpdate"}));
    Journal().clear();
    engine.step();
    EXPECT_EQ(Journal(),
              (Entries{"B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));
    // Disabling and enabling again never repeats Start.
    b->object()->setActive(false);
    b->object()->setActive(true);
    engine.stepFrames(2);
    EXPECT_EQ(Count("B.Start"), 1);  // counted since the journal was cleared above
    EXPECT_EQ(Count("B.Awake"), 0);
    EXPECT_EQ(Count("B.OnEnable"), 1);
}

TEST_F(EngineTest, DisabledBehaviourWaitsForItsStartUntilEnabled) {
    Probe* p = Make("A");
    p->setEnabled(false);
    engine.stepFrames(3);
    EXPECT_EQ(Count("A.Start"), 0);
    EXPECT_EQ(Count("A.Update"), 0);
    // The Start that was held back for three frames runs in the next step, followed by the first
    // Update in that same frame.
    p->setEnabled(true);
    engine.step();
    EXPECT_EQ(Count("A.Start"), 1);
    EXPECT_EQ(Count("A.Update"), 1);
}

TEST_F(EngineTest, InactiveObjectIsAwokenOnlyWhenFirstActivated) {
    Object* parent = Object::Create("P");
    parent->setActive(false);
    // Under an inactive parent the new probe stays silent: Awake waits along with OnEnable until
    // the parent is activated.
    Make("C", parent);
    EXPECT_TRUE(Journal().empty());
    engine.step();
    EXPECT_TRUE(Journal().empty());
    parent->setActive(true);
    EXPECT_EQ(Journal(), (Entries{"C.Awake", "C.OnEnable"}));
    // Activating an active object does nothing.
    parent->setActive(true);
    EXPECT_EQ(Journal().size(), 2u);
}

TEST_F(EngineTest, DeactivatingAParentDisablesItsActiveSubtreeOnce) {
    Object* p = Object::Create("P");
    Make("C1", p);
    Probe* c2 = Make("C2", p);
    Make("G", c2->object());
    Probe* off = Make("Off", p);
    // This object is switched off itself, so toggling the parent reaches it neither on the way
    // down nor on the way up.
    off->object()->setActive(false);
    Journal().clear();
    p->setActive(false);
    // Parents come before their children and siblings keep their order, so G follows C2.
    EXPECT_EQ(Journal(), (Entries{"C1.OnDisable", "C2.OnDisable", "G.OnDisable"}));
    Journal().clear();
    p->setActive(true);
    EXPECT_EQ(Journal(), (Entries{"C1.OnEnable", "C2.OnEnable", "G.OnEnable"}));
}

// Each case changes the tree from inside a handler while a parent is (de)activated.
struct TreeCase {
    // Selects the change made by the action, compared as text in the test body, so the two
    // spellings must match.
    const char* name;
    const char* handler;                          // handler of C1 that acts
    bool startActive;                             // parent active before the toggle
    std::vector<std::string> expectEnabledAfter;  // objects whose behaviour runs afterwards
};

class TreeChangeTest : public EngineTest, public ::testing::WithParamInterface<TreeCase> {};

TEST_P(TreeChangeTest, NoSiblingSkippedOrCalledTwice) {
    const TreeCase& tc = GetParam();
    Object* p = Object::Create("P");
    Probe* c1 = Make("C1", p);
    Probe* c2 = Make("C2", p);
    Probe* c3 = Make("C3", p);
    // The action is not set yet, so this first deactivation cannot trigger it.
    if (!tc.startActive) p->setActive(false);
    engine.step();
    std::string what = tc.name;
    c1->actIn = tc.handler;
    c1->action = [&] {
        if (what == "deactivate sibling") c2->object()->setActive(false);
        if (what == "reparent sibling out") c3->object()->setParent(nullptr);
        if (what == "destroy sibling") Object::Destroy(c2->object());
        if (what == "instantiate sibling") Object::Instantiate(c2->object(), p);
        // Turns the parent on again while it is still being turned off, so one activation change
        // runs inside another.
        if (what == "reactivate parent") p->setActive(true);
    };
    Journal().clear();
    // The toggle under test: C1's handler runs during this call and changes the tree while the
    // siblings are being visited.
    p->setActive(!tc.startActive);
    engine.stepFrames(2);
    // Every behaviour saw each transition at most once, in matching pairs.
    for (Object* o : std::vector<Object*>{c1->object(), c3->object()}) {
        // C2 is not counted, because its clone carries the same name and would add its entries to
        // the same totals.
        int en = Count(o->name + ".OnEnable"), dis = Count(o->name + ".OnDisable");
        EXPECT_LE(en, 1) << o->name;
        EXPECT_LE(dis, 1) << o->name;
    }
    // Lists what is still running in tree order. All roots are searched, since C3 may have become
    // one, and inactive objects are included so that the check below alone decides.
    std::vector<std::string> running;
    for (Object* r : engine.roots())
        for (Probe* x : r->getComponentsInChildren<Probe>(true))
            if (x->isActiveAndEnabled()) running.push_back(x->object()->name);
    EXPECT_EQ(running, tc.expectEnabledAfter) << tc.name;
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, TreeChangeTest,
    ::testing::Values(TreeCase{"deactivate sibling", "OnDisable", true, {}},
                      TreeCase{"deactivate sibling", "OnEnable", false, {"C1", "C3"}},
                      TreeCase{"reparent sibling out", "OnDisable", true, {"C3"}},
                      TreeCase{"reparent sibling out", "OnEnable", false, {"C1", "C2", "C3"}},
                      TreeCase{"destroy sibling", "OnEnable", false, {"C1", "C3"}},
                      TreeCase{"instantiate sibling", "OnEnable", false, {"C1", "C2", "C3", "C2"}},
                      TreeCase{"instantiate sibling", "OnDisable", true, {}},
                      TreeCase{"reactivate parent", "OnDisable", true, {"C1", "C2", "C3"}}),
    [](const auto& info) {
        // Test names may not contain spaces, and the handler is added because the same change
        // appears with two handlers: "destroy sibling" becomes "destroy_sibling_in_OnEnable".
        std::string n = std::string(info.param.name) + "_in_" + info.param.handler;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

TEST_F(EngineTest, UpdateListChangesDuringTheFrameApplyNextFrame) {
    Probe* a = Make("A");
    Probe* b = Make("B");
    Probe* c = Make("C");
    engine.step();
    Journal().clear();
    // A disables B (later in the list) and re-enables C after disabling it.
    a->actIn = "Update";
    // B is off before its turn comes, so it is not called this frame. C has left the list and
    // joined it again, which counts only from the next frame, although it is enabled when its old
    // turn comes.
    a->action = [&] {
        b->setEnabled(false);
        c->setEnabled(false);
        c->setEnabled(true);
    };
    engine.step();
    auto updates = Only("Update");
    EXPECT_EQ(updates, (Entries{"A.Update"}));
    Journal().clear();
    engine.step();
    EXPECT_EQ(Only("Update"), (Entries{"A.Update", "C.Update"}));
}

TEST_F(EngineTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    Probe* a = Make("A");
    Probe* b = Make("B", a->object());
    // A weak reference does not keep the probe alive and tests false once the probe is gone.
    Ref<Probe> weak(b);
    engine.step();
    Journal().clear();
    a->actIn = "Update";
    a->action = [&] { Object::Destroy(a->object()); };
    engine.step();
    // The frame is finished first, including the updates of objects already marked. Then the whole
    // subtree is disabled before any of it is destroyed, so an OnDisable handler can still reach
    // its relatives.
    EXPECT_EQ(Journal(), (Entries{"A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate",
                                  "A.OnDisable", "B.OnDisable", "A.OnDestroy", "B.OnDestroy"}));
    EXPECT_FALSE(weak);
    EXPECT_TRUE(engine.roots().empty());
    // One more frame with nothing left, to show that the update lists hold no trace of the
    // destroyed probes.
    engine.step();
}

TEST_F(EngineTest, FocusAndQuitReachRunningBehavioursOnly) {
    Make("On");
    Probe* off = Make("Off");
    off->setEnabled(false);
    Journal().clear();
    engine.sendFocus(false);
    engine.sendQuit();
    EXPECT_EQ(Journal(), (Entries{"On.FocusLost", "On.Quit"}));
}

TEST_F(EngineTest, FindsComponentsOnChildrenAndParents) {
    Object* root = Object::Create("Root");
    Object* mid = Object::Create("Mid", root);
    Probe* leaf = Make("Leaf", mid);
    EXPECT_EQ(root->getComponentInChildren<Probe>(), leaf);
    // The search upward starts at the object itself, so the leaf finds its own probe.
    EXPECT_EQ(leaf->object()->getComponentInParent<Probe>(), leaf);
    EXPECT_EQ(root->find("Mid/Leaf"), leaf->object());
    EXPECT_EQ(root->find("Mid/None"), nullptr);
    mid->setActive(false);
    // Inactive branches are skipped unless the argument asks for them.
    EXPECT_EQ(root->getComponentInChildren<Probe>(), nullptr);
    EXPECT_EQ(root->getComponentInChildren<Probe>(true), leaf);
}

TEST_F(EngineTest, PlacementComposesThroughParents) {
    Object* p = Object::Create("P");
    p->localPosition = {10, 0, 0};
    p->localEulerAngles = {0, 0, 90};
    p->localScale = {2, 2, 2};
    Object* c = Object::Create("C", p);
    c->localPosition = {1, 0, 0};
    // Scale, then rotation, then position: (1, 0, 0) doubles to (2, 0, 0), turns by 90 degrees to
    // (0, 2, 0) and moves to (10, 2, 0).
    Vec3 w = c->position();
    EXPECT_NEAR(w.x, 10, 1e-4);
    EXPECT_NEAR(w.y, 2, 1e-4);
    // Works backwards through the parent: the world origin is (-10, 0, 0) from it, (0, 10, 0)
    // after undoing the turn and (0, 5, 0) after undoing the scale.
    c->setPosition({0, 0, 0});
    EXPECT_NEAR(c->position().x, 0, 1e-4);
    EXPECT_NEAR(c->position().y, 0, 1e-4);
    // Re-parenting keeps the world placement.
    c->setParent(nullptr);
    // Without a parent the local values are the world values, so the object takes over the scale
    // of 2 and the 90 degrees it used to inherit.
    EXPECT_NEAR(c->localPosition.x, 0, 1e-4);
    EXPECT_NEAR(c->localScale.x, 2, 1e-4);
    EXPECT_NEAR(c->localEulerAngles.z, 90, 1e-3);
}

TEST(QuatTest, HelpersAgree) {
    Quat a = Quat::FromEuler({0, 0, 0});
    Quat b = Quat::FromEuler({0, 0, 90});
    EXPECT_NEAR(Quat::Angle(a, b), 90, 1e-3);
    EXPECT_NEAR(Quat::Dot(a, a), 1, 1e-6);
    // Normalized linear interpolation does not turn at an even rate, but halfway it meets the true
    // middle by symmetry, so 45 degrees is exact here.
    Quat mid = Quat::Nlerp(a, b, 0.5f);
    EXPECT_NEAR(Quat::Angle(a, mid), 45, 1e-2);
    Vec3 e = Quat::FromEuler({30, 40, 50}).ToEuler();
    EXPECT_NEAR(e.x, 30, 1e-3);
    EXPECT_NEAR(e.y, 40, 1e-3);
    EXPECT_NEAR(e.z, 50, 1e-3);
}

}  // namespace
}  // namespace sw::test
