// The object tree at scale: the order of siblings after objects leave it in any pattern, frees
// queued for the end of the frame that overlap, objects made again from pooled memory,
// references taken at any moment of a target's life, and worlds of many megabytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/fields.h"
#include "platform/core/pool.h"
#include "platform/time/tween.h"
#include "probe.h"

namespace sw::test {
namespace {

using Names = std::vector<std::string>;

// Each sibling list reads the same through every accessor: the order, the indices, the lookups.
void ExpectList(const std::vector<Object*>& list, const Names& want, Object* parent,
                const std::string& what) {
    Names got;
    for (Object* o : list) {
        ASSERT_NE(o, nullptr) << what;
        got.push_back(o->name);
    }
    EXPECT_EQ(got, want) << what;
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i]->siblingIndex(), static_cast<int>(i)) << what << " " << list[i]->name;
        EXPECT_EQ(list[i]->parent(), parent) << what;
        if (parent) {
            EXPECT_EQ(parent->child(static_cast<int>(i)), list[i]) << what;
            EXPECT_EQ(parent->find(list[i]->name), list[i]) << what;
        }
    }
    if (parent) {
        EXPECT_EQ(parent->childCount(), static_cast<int>(want.size())) << what;
    }
}

struct LeaveCase {
    const char* name;
    int count;
    // Which of the objects 0..count-1 leave, in this order.
    std::function<std::vector<int>(int)> leavers;
    bool readBetween;  // read the list after every leave, or only at the end
};

std::vector<int> Range(int from, int to, int step) {
    std::vector<int> out;
    for (int i = from; step > 0 ? i < to : i > to; i += step) out.push_back(i);
    return out;
}

const LeaveCase kLeaveCases[] = {
    {"front first", 300, [](int n) { return Range(0, n, 1); }, false},
    {"front first, read each time", 40, [](int n) { return Range(0, n, 1); }, true},
    {"back first", 300, [](int n) { return Range(n - 1, -1, -1); }, false},
    {"every other", 300, [](int n) { return Range(0, n, 2); }, false},
    {"every other, read each time", 60, [](int n) { return Range(1, n, 2); }, true},
    {"middle out", 200,
     [](int n) {
         std::vector<int> out;
         for (int k = 0; k < n / 2; ++k) {
             out.push_back(n / 2 + k);
             out.push_back(n / 2 - 1 - k);
         }
         return out;
     },
     false},
    {"all but the last", 300, [](int n) { return Range(0, n - 1, 1); }, false},
    {"the last, then the front", 150,
     [](int n) {
         std::vector<int> out{n - 1};
         for (int i = 0; i < n - 1; ++i) out.push_back(i);
         return out;
     },
     false},
};

enum class Way { Reparent, DestroyAtFrameEnd, SceneUnload };

class LeaveTest : public ::testing::TestWithParam<std::tuple<LeaveCase, Way, bool>> {
  protected:
    Engine engine;
};

// Objects leave a list of children (or the roots) in the case's pattern and way; what stays
// keeps its order, and objects added meanwhile go to the end.
TEST_P(LeaveTest, WhatStaysKeepsItsOrder) {
    const auto& [lc, way, asRoots] = GetParam();
    Object* parent = asRoots ? nullptr : Object::Create("parent");
    Object* elsewhere = Object::Create("elsewhere");
    if (way == Way::SceneUnload) elsewhere->dontDestroyOnLoad();
    auto list = [&]() -> const std::vector<Object*>& {
        return parent ? parent->children() : engine.roots();
    };
    std::vector<Object*> made;
    Names model;
    if (asRoots) model.push_back("elsewhere");
    for (int i = 0; i < lc.count; ++i) {
        made.push_back(Object::Create("o" + std::to_string(i), parent));
        model.push_back(made.back()->name);
    }
    const std::vector<int> leavers = lc.leavers(lc.count);
    std::vector<bool> leaving(static_cast<size_t>(lc.count), false);
    for (int i : leavers) leaving[static_cast<size_t>(i)] = true;
    if (way == Way::SceneUnload) {
        // The unload frees every root not kept; mark the stayers as kept.
        for (int i = 0; i < lc.count; ++i)
            if (!leaving[static_cast<size_t>(i)]) made[static_cast<size_t>(i)]->dontDestroyOnLoad();
        engine.destroySceneObjects();
        model.erase(std::remove_if(model.begin(), model.end(),
                                   [&](const std::string& n) {
                                       return n != "elsewhere" &&
                                              leaving[static_cast<size_t>(std::stoi(n.substr(1)))];
                                   }),
                    model.end());
        ExpectList(list(), model, parent, lc.name);
        return;
    }
    int added = 0;
    for (size_t k = 0; k < leavers.size(); ++k) {
        Object* o = made[static_cast<size_t>(leavers[k])];
        const std::string name = o->name;
        if (way == Way::Reparent) {
            o->setParent(asRoots ? elsewhere : nullptr);
        } else {
            Object::Destroy(o);
            if (lc.readBetween) engine.step();
        }
        if (way == Way::Reparent || lc.readBetween)
            model.erase(std::find(model.begin(), model.end(), name));
        if (k % 50 == 25) {  // a newcomer joins at the end while holes are open
            Object::Create("new" + std::to_string(added), parent);
            model.push_back("new" + std::to_string(added++));
        }
        if (lc.readBetween) ExpectList(list(), model, parent, lc.name);
    }
    if (way == Way::DestroyAtFrameEnd) {
        engine.step();
        if (!lc.readBetween)
            for (int i : leavers)
                model.erase(std::find(model.begin(), model.end(), "o" + std::to_string(i)));
    }
    ExpectList(list(), model, parent, lc.name);
    if (way == Way::Reparent && !asRoots) {
        // Those that left are roots now, after every root that was there before.
        const auto& roots = engine.roots();
        ASSERT_EQ(roots.size(), 2 + leavers.size());
        for (size_t k = 0; k < leavers.size(); ++k)
            EXPECT_EQ(roots[2 + k], made[static_cast<size_t>(leavers[k])]);
    }
}

// Every pattern, every way; a scene unload frees roots only.
std::vector<std::tuple<LeaveCase, Way, bool>> LeaveParams() {
    std::vector<std::tuple<LeaveCase, Way, bool>> out;
    for (const LeaveCase& lc : kLeaveCases)
        for (Way w : {Way::Reparent, Way::DestroyAtFrameEnd, Way::SceneUnload})
            for (bool roots : {false, true})
                if (roots || w != Way::SceneUnload) out.emplace_back(lc, w, roots);
    return out;
}

std::string LeaveName(const ::testing::TestParamInfo<std::tuple<LeaveCase, Way, bool>>& info) {
    static const char* const kWays[] = {"_reparented", "_destroyed", "_unloaded"};
    std::string n = std::get<0>(info.param).name;
    n += kWays[static_cast<int>(std::get<1>(info.param))];
    n += std::get<2>(info.param) ? "_roots" : "_children";
    for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
}

INSTANTIATE_TEST_SUITE_P(Patterns, LeaveTest, ::testing::ValuesIn(LeaveParams()), LeaveName);

TEST(ObjectTreeTest, SiblingIndexMovesKeepEveryIndexTrue) {
    Engine engine;
    Object* p = Object::Create("p");
    std::vector<Object*> kids;
    for (int i = 0; i < 6; ++i) kids.push_back(Object::Create(std::to_string(i), p));
    kids[1]->setParent(nullptr);   // a hole at 1
    kids[5]->setSiblingIndex(0);   // moved while the hole is open
    kids[0]->setSiblingIndex(99);  // clamped to the end
    ExpectList(p->children(), {"5", "2", "3", "4", "0"}, p, "moves");
    ExpectList(engine.roots(), {"p", "1"}, nullptr, "roots");
}

// Frees queued for the end of the frame overlap in every way a handler can make them: each
// destroy handler runs once, and what is freed with its parent leaves the queue.
TEST(ObjectTreeTest, OverlappingFreesRunEachDestroyHandlerOnce) {
    Engine engine;
    Journal().clear();
    Probe* a = Object::Create("A")->addComponent<Probe>();
    Probe* b = Object::Create("B", a->object())->addComponent<Probe>();
    Probe* c = Object::Create("C")->addComponent<Probe>();
    Probe* d = Object::Create("D")->addComponent<Probe>();
    Probe* e = Object::Create("E")->addComponent<Probe>();
    Probe* keep = Object::Create("Keep")->addComponent<Probe>();
    Probe* extra = keep->object()->addComponent<Probe>();
    engine.step();
    // B is queued after its parent A and freed with it; C's handler queues D, which is
    // already queued, and E, which is not; Keep loses one component, queued twice.
    c->actIn = "OnDestroy";
    c->action = [&] {
        Object::Destroy(d->object());
        Object::Destroy(e->object());
    };
    Object::Destroy(a->object());
    Object::Destroy(b->object());
    Object::Destroy(c->object());
    Object::Destroy(d->object());
    Object::Destroy(extra);
    Object::Destroy(extra);
    engine.step();
    Names destroyed = Only("OnDestroy");
    std::sort(destroyed.begin(), destroyed.end());
    EXPECT_EQ(destroyed, (Names{"A.OnDestroy", "B.OnDestroy", "C.OnDestroy", "D.OnDestroy",
                                "E.OnDestroy", "Keep.OnDestroy"}));
    ASSERT_EQ(engine.roots().size(), 1u);
    EXPECT_EQ(engine.roots()[0], keep->object());
    EXPECT_EQ(keep->object()->components().size(), 1u);
    Journal().clear();
    engine.step();
    EXPECT_EQ(Journal(), (Names{"Keep.Update", "Keep.LateUpdate"}));
}

// A behaviour with state of every kind the engine keeps for it.
class Stateful : public Behaviour {
    SW_COMPONENT(Stateful)

  public:
    static void Describe(ClassBuilder<Stateful>& c) {
        c.base<Behaviour>();
        c.field<&Stateful::level>("level");
        c.op<&Stateful::Tick>("Tick");
    }
    int level = 1;
    std::vector<int> seen;
    int ticks = 0;
    void Update() override { seen.push_back(level); }
    void Tick() { ++ticks; }
    Routine Forever() {
        for (;;) co_await NextFrame{};
    }
};
SW_REGISTER(Stateful)

// Objects and behaviours made from memory just given back start as new: nothing of the last
// owner's placement, tree, components, calls, routines, tweens or references shows through.
TEST(ObjectTreeTest, PooledMemoryStartsFresh) {
    Engine engine;
    const size_t objectsBefore = ObjectPool::LiveCount(sizeof(Object));
    const size_t behavioursBefore = ObjectPool::LiveCount(sizeof(Stateful));
    for (int round = 0; round < 20; ++round) {
        Object* o = Object::Create("o");
        auto* s = o->addComponent<Stateful>();
        EXPECT_EQ(o->tag, "Untagged");
        EXPECT_EQ(o->localPosition, (Vec3{0, 0, 0}));
        EXPECT_EQ(o->localScale, (Vec3{1, 1, 1}));
        EXPECT_TRUE(o->activeSelf());
        EXPECT_EQ(o->childCount(), 0);
        EXPECT_EQ(o->components().size(), 1u);
        EXPECT_EQ(s->level, 1);
        EXPECT_TRUE(s->seen.empty());
        EXPECT_EQ(s->runningRoutineCount(), 0);
        EXPECT_FALSE(s->IsInvoking("Tick"));
        EXPECT_FALSE(s->started());
        EXPECT_EQ(engine.tweens().activeCount(), 0u);
        // Give this owner everything, then let it go in one of two ways.
        o->tag = "Used";
        o->localPosition = {1, 2, 3};
        o->localScale = {4, 4, 4};
        s->level = 7;
        Object::Create("kid", o);
        s->Invoke("Tick", 0.5f);
        s->StartRoutine(s->Forever());
        Tweens::MoveLocal(o, {9, 9, 9}, 10);
        Ref<Object> oldObject(o);
        Ref<Stateful> oldBehaviour(s);
        engine.step();
        EXPECT_EQ(s->seen, (std::vector<int>{7}));
        if (round % 2) {
            Object::Destroy(o);
            engine.step();
        } else {
            engine.destroySceneObjects();
        }
        EXPECT_FALSE(oldObject);
        EXPECT_FALSE(oldBehaviour);
        engine.step();  // a stopped routine's record goes in the next routine phase
        EXPECT_EQ(engine.pendingInvokeCount(), 0u);
        EXPECT_EQ(engine.routineCount(), 0u);
        EXPECT_EQ(ObjectPool::LiveCount(sizeof(Object)), objectsBefore);
        EXPECT_EQ(ObjectPool::LiveCount(sizeof(Stateful)), behavioursBefore);
    }
    EXPECT_EQ(engine.updateListSize(), 0u);
}

// A reference first taken at any moment of its target's life, up to its destroy handler,
// reads empty once the target is gone; one to a neighbour that stays keeps reading it.
struct RefCase {
    const char* name;
    const char* takenIn;  // "" before the first frame, else the handler that takes it
    bool ofBehaviour;     // the behaviour, or its object
    bool sceneUnload;     // gone by a scene unload, or by a destroy at the end of a frame
};

const RefCase kRefCases[] = {
    {"object, before any frame", "", false, false},
    {"behaviour, before any frame", "", true, false},
    {"object, in an update", "Update", false, false},
    {"behaviour, in an update", "Update", true, true},
    {"object, in its disable handler", "OnDisable", false, false},
    {"behaviour, in its disable handler", "OnDisable", true, true},
    {"object, in its destroy handler", "OnDestroy", false, true},
    {"behaviour, in its destroy handler", "OnDestroy", true, false},
};

class RefTimingTest : public ::testing::TestWithParam<RefCase> {};

TEST_P(RefTimingTest, EmptyOnceTheTargetIsGone) {
    const RefCase& c = GetParam();
    Engine engine;
    Probe* doomed = Object::Create("doomed")->addComponent<Probe>();
    Probe* stays = Object::Create("stays")->addComponent<Probe>();
    stays->object()->dontDestroyOnLoad();
    Ref<Object> toObject;
    Ref<Probe> toBehaviour;
    Ref<Probe> toNeighbour;
    auto take = [&] {
        if (c.ofBehaviour)
            toBehaviour.reset(doomed);
        else
            toObject.reset(doomed->object());
        toNeighbour.reset(stays);
    };
    if (*c.takenIn)
        doomed->actIn = c.takenIn, doomed->action = take;
    else
        take();
    engine.step();
    if (c.sceneUnload)
        engine.destroySceneObjects();
    else
        Object::Destroy(doomed->object());
    engine.step();
    EXPECT_FALSE(toObject) << c.name;
    EXPECT_FALSE(toBehaviour) << c.name;
    EXPECT_EQ(toNeighbour.get(), stays) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Moments, RefTimingTest, ::testing::ValuesIn(kRefCases),
                         [](const ::testing::TestParamInfo<RefCase>& info) {
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

// Moves its object by an amount of its own every frame.
class Drifter : public Behaviour {
    SW_COMPONENT(Drifter)

  public:
    static void Describe(ClassBuilder<Drifter>& c) { c.base<Behaviour>(); }
    float speed = 0;
    void Update() override { object()->localPosition.x += speed * Time::deltaTime(); }
};
SW_REGISTER(Drifter)

// A world of many megabytes of objects, made, played, freed and made again: every object
// keeps its own name, placement and behaviour wherever the pool's memory came from.
TEST(ObjectTreeTest, LargeWorldsKeepEveryObjectApart) {
    Engine engine;
    const size_t objectsBefore = ObjectPool::LiveCount(sizeof(Object));
    constexpr int kCount = 40000;  // past 12 MB of objects and behaviours
    for (int round = 0; round < 2; ++round) {
        std::vector<Object*> all;
        for (int i = 0; i < kCount; ++i) {
            Object* o = Object::Create(std::to_string(i));
            ASSERT_EQ(o->localPosition, (Vec3{0, 0, 0})) << "round " << round << " object " << i;
            o->addComponent<Drifter>()->speed = static_cast<float>(i);
            Tweens::ScaleY(o, 3, 100);
            all.push_back(o);
        }
        engine.stepFrames(3);
        const float dt = engine.clock().deltaTime;
        for (int i = 0; i < kCount; ++i) {
            float x = 0;
            for (int f = 0; f < 3; ++f) x += static_cast<float>(i) * dt;
            Object* o = all[static_cast<size_t>(i)];
            ASSERT_EQ(o->name, std::to_string(i));
            ASSERT_EQ(o->localPosition, (Vec3{x, 0, 0})) << "object " << i;
            ASSERT_GT(o->localScale.y, 1.0f) << "object " << i;
            ASSERT_EQ(o->localScale.x, 1.0f) << "object " << i;
            ASSERT_EQ(o->getComponent<Drifter>()->speed, static_cast<float>(i));
        }
        engine.destroySceneObjects();
        EXPECT_EQ(ObjectPool::LiveCount(sizeof(Object)), objectsBefore);
        EXPECT_EQ(engine.tweens().activeCount(), 0u);
        EXPECT_EQ(engine.updateListSize(), 0u);
    }
}

}  // namespace
}  // namespace sw::test
