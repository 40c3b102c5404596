// Keyframe clips as data: tracks pose the animated objects, events call operations by name
// once at their times (also across long frames and loops); authored tween lists.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/data/json.h"
#include "platform/draw/render.h"
#include "platform/time/animation.h"
#include "platform/time/tween_list.h"

namespace sw {
namespace {

// Writes small clip files into a temporary asset root, plays them on a two-object tree, and checks
// the poses and the event calls that result. Events reach EventLog by operation name, and it
// appends to this one list, which lives for the whole process; SetUp clears it, and a test that
// runs several cases has to clear it between them. Clips must be written before the animation that
// names them is played. Time moves either by engine frames or by setting it directly, which gives
// exact values to compare. The last test does the same for tween lists.
std::vector<std::string>& Fired() {
    static std::vector<std::string> v;
    return v;
}

// Receives animation events: "Mark n @ time".
class EventLog : public Behaviour {
    SW_COMPONENT(EventLog)

  public:
    // The clips find these methods by the strings given here, so a name must match the "op" in the
    // JSON exactly.
    static void Describe(ClassBuilder<EventLog>& c) {
        c.base<Behaviour>();
        c.op<&EventLog::Mark>("Mark");
        c.op<&EventLog::Done>("Done");
    }
    // Runs after "Done" is already in the list, so a handler that restarts the animation cannot
    // lose or reorder the entry.
    std::function<void()> onDone;
    void Mark(int n) {
        char t[32];
        std::snprintf(t, sizeof t, "%.3f", Time::time());
        Fired().push_back("Mark" + std::to_string(n) + "@" + t);
    }
    void Done() {
        Fired().push_back("Done");
        if (onDone) onDone();
    }
};
SW_REGISTER(EventLog)

class AnimationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Fired().clear();
        // A name of its own per run: parallel runs (asan lays out memory alike) never share it.
        std::string tmpl = (std::filesystem::temp_directory_path() / "sw-anim-XXXXXX").string();
        // mkdtemp overwrites the X's in place, so it needs the string's own writable buffer, and
        // tmpl holds the real name afterwards.
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        std::filesystem::create_directories(dir_ / "Animations");
        std::filesystem::create_directories(dir_ / "Sprites");
        // A single letter is no image, but these tests need the sprite files to exist, not to be
        // drawn.
        std::ofstream(dir_ / "Sprites/a.png") << "x";
        std::ofstream(dir_ / "Sprites/b.png") << "x";
        Resources::SetRoot(dir_.string());
    }
    void TearDown() override {
        // The root goes back to the real assets before the directory is deleted, so it never
        // points at a missing one.
        Resources::SetRoot(SW_SOURCE_ASSETS);
        std::filesystem::remove_all(dir_);
    }
    void Clip(const std::string& name, const std::string& json) {
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before anything reads it.
        std::ofstream(dir_ / "Animations" / (name + ".json")) << json;
    }
    // An animated object with a child "Lid" (a sprite) and an event receiver.
    Animation* Animated(const std::string& clip, bool loop = false) {
        Object* o = Object::Create("Patient");
        // Kept inactive so that the clip and loop are set before the animation is enabled; the
        // caller then activates the object or calls Play.
        o->setActive(false);
        Object* lid = Object::Create("Lid", o);
        lid->addComponent<SpriteRenderer>();
        o->addComponent<EventLog>();
        auto* a = o->addComponent<Animation>();
        // The path carries no extension, although Clip stores the file with .json.
        a->clip.path = "Animations/" + clip;
        a->loop = loop;
        return a;
    }
    std::filesystem::path dir_;
    Engine engine;
};

struct EventCase {
    const char* name;
    double frame;  // fixed step of the engine
    int frames;
    bool loop;
    std::vector<std::string> fired;
};

TEST_F(AnimationTest, EventsFireOnceAtTheirTimesAlsoAcrossLongFrames) {
    // The events are listed out of order on purpose: they must fire by time, as Mark1, Mark2,
    // Mark3.
    Clip("Marks", R"({"length": 1, "events": [{"time": 1, "op": "Mark", "arg": 3},
        {"time": 0, "op": "Mark", "arg": 1}, {"time": 0.5, "op": "Mark", "arg": 2}]})");
    // Without looping, the frames after 1 s add nothing. With looping at 0.5 s, the frame that
    // reaches 1.0 fires the end of one pass and then the start of the next, Mark3 before Mark1. A
    // single frame of 2.25 s covers two full passes and a quarter of the third: 3 + 3 + 1 = 7
    // calls.
    const EventCase cases[] = {
        {"every frame", 0.25, 8, false, {"Mark1@0.250", "Mark2@0.500", "Mark3@1.000"}},
        {"one frame past them all", 3.0, 3, false, {"Mark1@3.000", "Mark2@3.000", "Mark3@3.000"}},
        {"looping, frame by frame",
         0.5,
         3,
         true,
         {"Mark1@0.500", "Mark2@0.500", "Mark3@1.000", "Mark1@1.000", "Mark2@1.500"}},
        {"looping past two passes in a frame",
         2.25,
         1,
         true,
         {"Mark1@2.250", "Mark2@2.250", "Mark3@2.250", "Mark1@2.250", "Mark2@2.250", "Mark3@2.250",
          "Mark1@2.250"}},
    };
    for (const EventCase& k : cases) {
        SCOPED_TRACE(k.name);
        Fired().clear();
        EngineConfig cfg;
        cfg.fixedStep = k.frame;
        // Each case needs an engine of its own because the frame length is fixed when it is built.
        Engine e(cfg);
        Animation* a = Animated("Marks", k.loop);
        a->object()->setActive(true);
        e.stepFrames(k.frames);
        EXPECT_EQ(Fired(), k.fired);
    }
}

TEST_F(AnimationTest, TracksPoseChildrenWithEasingAndSteps) {
    // No length is given, so it follows from the latest key, which is the rotation's at 2 s. An
    // ease belongs to the key it leads to, and a missing third number in a position counts as 0.
    Clip("Open", R"({"tracks": [
        {"path": "Lid", "property": "position",
         "keys": [{"time": 0, "value": [0, 0]}, {"time": 1, "value": [0, 2, 1]}]},
        {"path": "Lid", "property": "scale",
         "keys": [{"time": 0, "value": [1, 1, 1]}, {"time": 1, "value": [3, 3, 3], "ease": 1}]},
        {"path": "Lid", "property": "alpha", "keys": [{"time": 0.5, "value": 1}, {"time": 1, "value": 0}]},
        {"path": "Lid", "property": "sprite",
         "keys": [{"time": 0, "value": "Sprites/a.png"}, {"time": 0.6, "value": "Sprites/b.png"}]},
        {"path": "", "property": "rotation", "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 2, "value": [0, 0, 90]}]},
        {"path": "Lid", "property": "active",
         "keys": [{"time": 0, "value": true}, {"time": 1.5, "value": false}]}]})");
    Animation* a = Animated("Open");
    Object* lid = a->object()->find("Lid");
    auto* sprite = lid->getComponent<SpriteRenderer>();
    a->Play();
    // The object is not activated and no frame runs: setting the time applies the pose at once. At
    // 0.5 s, y is halfway to 2, the eased scale is 1 + 2 * 0.25 = 1.5, and the rotation is a
    // quarter of 90.
    a->setNormalizedTime(0.25f);  // 0.5 s of 2
    EXPECT_NEAR(lid->localPosition.y, 1.0f, 1e-5f);
    EXPECT_NEAR(lid->localPosition.z, 0.5f, 1e-5f);
    EXPECT_NEAR(lid->localScale.x, 1.5f, 1e-5f);  // InQuad: 0.25 of the way
    EXPECT_NEAR(sprite->color.a, 1.0f, 1e-5f);
    EXPECT_EQ(sprite->sprite.path, "Sprites/a.png");
    EXPECT_NEAR(a->object()->localEulerAngles.z, 22.5f, 1e-4f);
    // Alpha runs from 0.5 s to 1 s, so 0.75 s is its middle. The sprite has no in-between and
    // switches outright at its 0.6 s key.
    a->setNormalizedTime(0.375f);  // 0.75 s
    EXPECT_NEAR(sprite->color.a, 0.5f, 1e-5f);
    EXPECT_EQ(sprite->sprite.path, "Sprites/b.png");
    EXPECT_TRUE(lid->activeSelf());
    a->setNormalizedTime(1);
    EXPECT_NEAR(lid->localPosition.y, 2.0f, 1e-5f);  // held after the last key
    EXPECT_FALSE(lid->activeSelf());
}

TEST_F(AnimationTest, PlaysWhenEnabledPausesRestartsAndEnds) {
    Clip("Slide", R"({"tracks": [{"path": "", "property": "position",
        "keys": [{"time": 0, "value": [0, 0]}, {"time": 1, "value": [6, 0]}]}],
        "events": [{"time": 1, "op": "Done"}]})");
    Animation* a = Animated("Slide");
    Object* o = a->object();
    o->setActive(true);
    EXPECT_TRUE(a->isPlaying());
    engine.stepFrames(30);
    EXPECT_NEAR(a->normalizedTime(), 0.5f, 1e-4f);
    a->Pause();
    engine.stepFrames(30);
    EXPECT_NEAR(o->localPosition.x, 3.0f, 1e-3f);
    EXPECT_FALSE(a->isPlaying());
    a->Resume();
    // One frame more than the remaining half second, so rounding in the summed time cannot leave
    // the end unreached.
    engine.stepFrames(31);
    EXPECT_EQ(Fired(), (std::vector<std::string>{"Done"}));
    EXPECT_FALSE(a->isPlaying());
    EXPECT_FLOAT_EQ(o->localPosition.x, 6.0f);
    engine.stepFrames(30);
    EXPECT_EQ(Fired().size(), 1u);  // ended: no more events
    // Enabled again it plays from the start; an event handler may restart it.
    int restarts = 0;
    // The first "Done" restarts the clip and the second does not, so two more calls join the
    // earlier one and make three.
    o->getComponent<EventLog>()->onDone = [&] {
        if (++restarts < 2) a->Restart();
    };
    o->setActive(false);
    o->setActive(true);
    // The start pose is there as soon as the object is enabled, before a frame has run.
    EXPECT_FLOAT_EQ(o->localPosition.x, 0.0f);
    // 130 frames are a little over two seconds, enough for both plays of the one-second clip.
    engine.stepFrames(130);
    EXPECT_EQ(Fired().size(), 3u);
}

TEST_F(AnimationTest, EventWithoutReceiverIsLoggedAndDisabledReceiversStillHearIt) {
    Clip("Calls", R"({"length": 0.1, "events": [{"time": 0, "op": "Nobody"},
        {"time": 0.05, "op": "Mark", "arg": 7}]})");
    std::vector<std::string> errors;
    // The sink holds a reference to the local errors, so it has to be removed before the test
    // returns.
    log::SetSink([&](log::Level l, std::string_view m) {
        if (l == log::Level::Error) errors.emplace_back(m);
    });
    Animation* a = Animated("Calls");
    a->object()->getComponent<EventLog>()->setEnabled(false);
    a->object()->setActive(true);
    engine.stepFrames(10);
    log::SetSink(nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Nobody"), std::string::npos);
    ASSERT_EQ(Fired().size(), 1u);
    // The time is left out of the comparison because it depends on which frame passes 0.05 s.
    EXPECT_EQ(Fired()[0].substr(0, 6), "Mark7@");
}

TEST_F(AnimationTest, BrokenClipsReportEachProblemWithItsPath) {
    struct Bad {
        const char* json;
        const char* path;
    };
    // Each clip holds exactly one mistake, and the expected path leads to the offending entry by
    // key and array index.
    const Bad cases[] = {
        {R"({"tracks": [{"property": "colour", "keys": [{"time": 0, "value": 1}]}]})",
         "/tracks/0/property"},
        {R"({"tracks": [{"property": "position", "keys": [{"time": 0, "value": 1}]}]})",
         "/tracks/0/keys/0/value"},
        {R"({"tracks": [{"property": "active", "keys": [{"time": -1, "value": true}]}]})",
         "/tracks/0/keys/0/time"},
        {R"({"tracks": [{"property": "sprite", "keys": [{"time": 0, "value": "Sprites/none.png"}]}]})",
         "/tracks/0/keys/0/value"},
        {R"({"tracks": [{"property": "alpha", "keys": [{"time": 0, "value": 1, "ease": 99}]}]})",
         "/tracks/0/keys/0/ease"},
        {R"({"events": [{"time": 1}]})", "/events/0"},
        {R"({"events": [{"time": 1, "op": "Mark", "arg": "x"}]})", "/events/0/arg"},
        {R"({"lenght": 1})", "/lenght"},
    };
    for (const Bad& k : cases) {
        SCOPED_TRACE(k.json);
        Json j;
        ASSERT_TRUE(json::Parse(k.json, j, nullptr));
        AnimationClip c;
        std::vector<AssetIssue> issues;
        // Parse returns true even for these clips, so its result alone does not mean that the clip
        // is free of problems; the issue list does that.
        EXPECT_TRUE(AnimationClip::Parse(j, "Animations/X.json", c, issues));
        ASSERT_EQ(issues.size(), 1u);
        EXPECT_EQ(issues[0].path, k.path);
    }
    Animation* a = Animated("Missing");
    a->object()->setActive(true);  // logged; nothing plays
    EXPECT_FALSE(a->isPlaying());
}

TEST_F(AnimationTest, TweenListPlaysOnEnablePausesAndRestartsTogether) {
    Object* tool = Object::Create("Drill");
    tool->setActive(false);
    Object* pic = Object::Create("Picture", tool);
    pic->addComponent<SpriteRenderer>();
    auto* list = tool->addComponent<TweenList>();
    // Moves up by 0.1 from wherever the picture stands and back again, 0.25 s each way, without
    // end.
    TweenDesc shake;
    shake.kind = TweenDesc::Kind::MoveLocal;
    shake.target.reset(pic);
    shake.to = {0, 0.1f, 0};
    shake.relative = true;
    shake.duration = 0.25f;
    shake.ease = Ease::Linear;
    shake.loops = -1;
    shake.loopType = LoopType::Yoyo;
    TweenDesc fade;
    fade.kind = TweenDesc::Kind::Fade;
    fade.target.reset(pic);
    fade.to = {0, 0, 0};
    fade.duration = 0.5f;
    fade.delay = 0.5f;
    fade.ease = Ease::Linear;
    list->tweens = {shake, fade};
    // Set before activation, because the relative move takes its starting point from here.
    pic->localPosition = {1, 1, 0};
    tool->setActive(true);
    auto* sprite = pic->getComponent<SpriteRenderer>();
    // Advancing by hand gives exact times. At 0.125 s the move is half done, 1 + 0.05; at 0.375 s
    // it is one and a half legs in, so it passes the same height on its way down.
    list->Advance(0.125f);
    EXPECT_NEAR(pic->localPosition.y, 1.05f, 1e-5f);
    list->Advance(0.25f);  // 0.375: on the way back
    EXPECT_NEAR(pic->localPosition.y, 1.05f, 1e-5f);
    // The fade waits 0.5 s and then takes 0.5 s, so at 0.75 s alpha is 1 - 0.25 / 0.5 = 0.5.
    list->Advance(0.375f);  // 0.75: fade half done
    EXPECT_NEAR(sprite->color.a, 0.5f, 1e-5f);
    list->Pause();
    engine.stepFrames(30);
    EXPECT_NEAR(sprite->color.a, 0.5f, 1e-5f);
    EXPECT_FALSE(list->isPlaying());
    list->Restart();  // every target back where its entry found it
    EXPECT_NEAR(pic->localPosition.y, 1.0f, 1e-5f);
    EXPECT_NEAR(sprite->color.a, 1.0f, 1e-5f);
    EXPECT_TRUE(list->isPlaying());
    // Delay and fade together last 60 frames, and one more covers rounding. The list still counts
    // as playing because the shake never ends.
    engine.stepFrames(61);  // the fade has ended, the shake goes on
    EXPECT_NEAR(sprite->color.a, 0.0f, 1e-5f);
    EXPECT_TRUE(list->isPlaying());
}

}  // namespace
}  // namespace sw
