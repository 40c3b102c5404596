// Object trees as data: building, references, problems with their paths, and copies.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/data/assets.h"
#include "platform/data/json.h"
#include "probe.h"

namespace sw::test {
namespace {

// Feeds small JSON trees to AssetLoader and checks the objects, issue lists and component
// callbacks that come out. Parse turns the text into Json, which goes to Build or BuildScene for
// live objects, or to Check for issues alone; copies are made with Object::Instantiate. Probe's
// handlers write to a shared Journal that the fixture empties before a test, so both the order and
// the absence of handler calls can be asserted. LoadWatch samples its own fields inside OnLoaded,
// because a look afterwards could not tell when they were set.
Json Parse(const std::string& text) {
    Json j;
    // ASSERT_TRUE needs a void function, so a parse failure marks the test as failed but still
    // returns whatever j holds.
    EXPECT_TRUE(json::Parse(text, j));
    return j;
}

class AssetsTest : public ::testing::Test {
  protected:
    // The journal is reached through a function and outlives one fixture; entries left by an
    // earlier test would break the exact comparisons.
    void SetUp() override { Journal().clear(); }
    Engine engine;
};

TEST_F(AssetsTest, BuildsTreeWithReferencesAndRunsHandlersAfterwards) {
    // Targets 10 and 11 are declared further down than the Probe that names them, so ids can be
    // resolved only once the whole tree exists. The child's partner is 1, an object id where a
    // Probe is wanted.
    Json tree = Parse(R"({
        "name": "Level", "id": 1,
        "components": [{"type": "Probe", "id": 2, "fields": {
            "count": 3, "label": "root", "target": 10, "partner": 11,
            "targets": [10, 1, null], "offset": [1, 2, 3]}}],
        "children": [
            {"name": "Tool", "id": 10, "tag": "Tool", "position": [4, 5, 0], "active": false,
             "components": [{"type": "Probe", "id": 11, "enabled": false,
                             "fields": {"partner": 1}}]}
        ]})");
    std::vector<AssetIssue> issues;
    Object* root = AssetLoader::Build(tree, nullptr, "level.json", issues);
    // The streamed text is evaluated only on failure, so front() is not called on an empty vector.
    ASSERT_TRUE(issues.empty()) << issues.front().path << " " << issues.front().problem;
    Probe* p = root->getComponent<Probe>();
    Object* tool = root->find("Tool");
    ASSERT_TRUE(p && tool);
    EXPECT_EQ(p->count, 3);
    EXPECT_EQ(p->target.get(), tool);
    EXPECT_EQ(p->partner.get(), tool->getComponent<Probe>());
    EXPECT_EQ(tool->getComponent<Probe>()->partner.get(), p);  // object id taken as its Probe
    // The null keeps its slot as an empty reference, giving 3 entries and not 2. The size is
    // asserted first because the lines below index into the list.
    ASSERT_EQ(p->targets.size(), 3u);
    EXPECT_EQ(p->targets[1].get(), root);
    EXPECT_FALSE(p->targets[2]);
    EXPECT_EQ(p->offset, (Vec3{1, 2, 3}));
    EXPECT_EQ(tool->localPosition, (Vec3{4, 5, 0}));
    EXPECT_EQ(tool->tag, "Tool");
    EXPECT_FALSE(tool->activeSelf());
    EXPECT_FALSE(tool->getComponent<Probe>()->enabled());
    // Fields were in place before the first handler ran; the inactive child was not woken.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Level.Awake", "Level.OnEnable"}));
    // A Ref does not keep its object alive: after the destroy and one step, target reads as empty.
    Object::Destroy(tool);
    engine.step();
    EXPECT_FALSE(p->target);
}

TEST_F(AssetsTest, ReportsEveryProblemWithItsPath) {
    // Components and objects draw on the same ids: the Probe takes 5, so the child Dup with 5 is
    // the duplicate. Id 7 does exist, but its object carries no Probe, which is a different
    // problem from the dangling 99.
    Json tree = Parse(R"({
        "name": "Bad", "colour": 1,
        "components": [
            {"type": "NoSuchThing"},
            {"type": "Probe", "id": 5, "fields": {
                "count": "three", "speed": 2, "nope": 1, "target": 99,
                "picture": "Sprites/none.svg", "partner": 7}},
            {"type": "Behaviour"}
        ],
        "children": [{"name": "Dup", "id": 5}, {"name": "Obj", "id": 7}, 3]})");
    auto issues = AssetLoader::Check(tree, "bad.json");
    std::vector<std::string> got;
    for (auto& i : issues) got.push_back(i.path + ": " + i.problem);
    std::vector<std::string> want = {
        "/colour: unknown key",
        "/components/0/type: unknown component 'NoSuchThing'",
        "/children/0/id: duplicate id 5",
        "/children/2: expected object",
        "/components/1/fields/count: expected int",
        "/components/1/fields/target: dangling reference to id 99",
        "/components/1/fields/picture: missing asset 'Sprites/none.svg'",
        "/components/1/fields/partner: object id 7 ('Obj') has no Probe",
        "/components/1/fields/nope: unknown field",
    };
    // Membership is tested, not equality, so the order in which problems are reported is free.
    for (const auto& w : want)
        EXPECT_NE(std::find(got.begin(), got.end(), w), got.end()) << "missing: " << w;
    // Checking runs no handler and leaves nothing behind.
    EXPECT_TRUE(Journal().empty());
    EXPECT_TRUE(engine.roots().empty());
}

TEST_F(AssetsTest, TheGeneratorNoteIsSkippedAtTheTopOfAFileOnly) {
    const char* level = R"({"generatedBy": "tools/generate.py", "name": "Level",
        "children": [{"name": "Child", "generatedBy": "y"}]})";
    const char* scene = R"({"generatedBy": "tools/generate.py", "objects": [{"name": "A"}]
})";
    std::vector<std::string> got;
    for (auto& i : AssetLoader::Check(Parse(level), "level.json"))
        got.push_back(i.path + ": " + i.problem);
    // Compared as a whole list: the note at the top must add no issue, while the same key one
    // level down must add exactly this one.
    const std::vector<std::string> want = {"/children/0/generatedBy: unknown key"};
    EXPECT_EQ(got, want);

    std::vector<AssetIssue> issues;
    auto roots = AssetLoader::BuildScene(Parse(scene), "scene.json", issues);
    EXPECT_TRUE(issues.empty());
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0]->name, "A");
}

TEST_F(AssetsTest, InstantiateCopiesFieldsAndRemapsInternalReferences) {
    // Has no parent and is not under orig, so the copy holds no counterpart for it to be mapped
    // to.
    Object* outside = Object::Create("Outside");
    Object* orig = Object::Create("Orig");
    Object* child = Object::Create("Child", orig);
    Probe* p = orig->addComponent<Probe>();
    p->count = 42;
    p->target = child;       // inside: points at the copy's child
    p->targets = {outside};  // outside: kept
    // Component references are remapped like object references: the copy's partner must be the
    // Probe on the copied child, not this one.
    p->partner = child->addComponent<Probe>();
    Object* copy = Object::Instantiate(orig, nullptr);
    Probe* q = copy->getComponent<Probe>();
    ASSERT_TRUE(q);
    EXPECT_EQ(q->count, 42);
    EXPECT_EQ(q->target.get(), copy->find("Child"));
    EXPECT_EQ(q->partner.get(), copy->find("Child")->getComponent<Probe>());
    ASSERT_EQ(q->targets.size(), 1u);
    EXPECT_EQ(q->targets[0].get(), outside);
    EXPECT_NE(copy, orig);
}

TEST_F(AssetsTest, SceneRootsShareOneIdSpace) {
    // A points at id 2, which belongs to a root that comes after it, so references must wait until
    // the last root is built.
    Json scene = Parse(R"({"objects": [
        {"name": "A", "id": 1, "components": [{"type": "Probe", "fields": {"target": 2}}]},
        {"name": "B", "id": 2}]})");
    std::vector<AssetIssue> issues;
    auto roots = AssetLoader::BuildScene(scene, "scene.json", issues);
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_TRUE(issues.empty());
    EXPECT_EQ(roots[0]->getComponent<Probe>()->target.get(), roots[1]);
}

}  // namespace

// Notes what it saw when told it was loaded.
class LoadWatch : public Behaviour {
    SW_COMPONENT(LoadWatch)

  public:
    // Only the fields described here can be filled from data or carried into a copy. The counters
    // are left out on purpose of the checks: were loaded copied as 1, the copy's own OnLoaded
    // would raise it to 2.
    static void Describe(ClassBuilder<LoadWatch>& c) {
        c.base<Behaviour>();
        c.field<&LoadWatch::count>("count");
        c.field<&LoadWatch::target>("target");
    }
    int count = 0;
    Ref<Object> target;
    // countSeen starts at -1 so that a callback that never ran cannot pass for one that saw a
    // count of 0, which two of the watchers expect.
    int loaded = 0, countSeen = -1;
    bool targetSeen = false, awakeFirst = false;
    // Counts its calls as well as sampling, so a second call shows up as loaded being 2.
    void OnLoaded() override {
        ++loaded;
        countSeen = count;
        targetSeen = target.get() != nullptr;
        awakeFirst = awake();
    }
};
SW_REGISTER(LoadWatch)

namespace {

TEST_F(AssetsTest, ComponentsBuiltFromDataAreToldOnceAllIsReadActiveOrNot) {
    // The links run both ways between parent and child, so whichever is built first, one of them
    // names an object that does not exist yet. The inactive child shows that the callback does not
    // depend on being woken.
    Json tree = Parse(R"({"name": "Root", "id": 1,
        "components": [{"type": "LoadWatch", "fields": {"count": 7, "target": 10}}],
        "children": [{"name": "Later", "id": 10, "active": false,
                      "components": [{"type": "LoadWatch", "fields": {"target": 1}},
                                     {"type": "LoadWatch"}]}]})");
    std::vector<AssetIssue> issues;
    Object* root = AssetLoader::Build(tree, nullptr, "level.json", issues);
    ASSERT_TRUE(issues.empty()) << issues.front().path << " " << issues.front().problem;
    Object* later = root->find("Later");
    ASSERT_TRUE(later);
    struct Want {
        const char* name;
        LoadWatch* watch;
        int count;
        bool target;
    };
    std::vector<LoadWatch*> inLater;
    // Later carries two LoadWatch components, so they are taken from the component list in data
    // order rather than by getComponent. A component of another type would give null and fail the
    // assertion in the loop.
    for (Component* c : later->components()) inLater.push_back(dynamic_cast<LoadWatch*>(c));
    const Want wants[] = {
        {"root's, linking to a child built after it", root->getComponent<LoadWatch>(), 7, true},
        {"an inactive child's, linking back", inLater[0], 0, true},
        {"one with no fields", inLater[1], 0, false}};
    for (const Want& w : wants) {
        // Adds the row's name to any failure inside this pass of the loop.
        SCOPED_TRACE(w.name);
        ASSERT_TRUE(w.watch);
        EXPECT_EQ(w.watch->loaded, 1);
        EXPECT_EQ(w.watch->countSeen, w.count);
        EXPECT_EQ(w.watch->targetSeen, w.target);
        EXPECT_FALSE(w.watch->awakeFirst) << "told before it wakes";
    }
    // A copy is built from data too; one made in code is not told.
    Object* copy = Object::Instantiate(root, nullptr);
    // Exactly 1 means the copy was told once itself and did not inherit the original's count.
    EXPECT_EQ(copy->getComponent<LoadWatch>()->loaded, 1);
    EXPECT_EQ(Object::Create("Coded")->addComponent<LoadWatch>()->loaded, 0);
}

}  // namespace
}  // namespace sw::test
