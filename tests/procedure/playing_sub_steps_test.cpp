// The kinds that play something: picture sequences and their timing, authored animations
// completed by their clip's end (once, looping, or with no event at all), camera zooms with
// their completion time and fade, stitches drawn by the finger, and the decorative
// flip-book.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "gameplay/gp_ui_manager.h"
#include "platform/time/animation.h"
#include "platform/ui/ui_graphic.h"
#include "procedure/animation_step.h"
#include "procedure/animation_substep_complete_event.h"
#include "procedure/camera_manager.h"
#include "procedure/camera_zooming.h"
#include "procedure/sequence_step.h"
#include "procedure/sprite_changer.h"
#include "procedure/stitches_controller.h"
#include "tool_scene.h"

namespace sw::test {
namespace {

// Every picture in these tests is named through here, so checks can compare whole paths: Pic("a")
// gives "Sprites/a.svg".
SpriteRef Pic(const std::string& name) {
    SpriteRef r;
    r.path = "Sprites/" + name + ".svg";
    return r;
}

// ---- picture sequences ----

class SequenceStepTest : public ToolScene {
  protected:
    // A display starts without a picture; the empty path is how the tests tell that its turn has
    // not come yet.
    SpriteRenderer* Display(const std::string& name) {
        return Object::Create(name, stepObj_)->addComponent<SpriteRenderer>();
    }
};

TEST_F(SequenceStepTest, SingleDisplayShowsEachPictureInTurnThenCompletes) {
    SpriteRenderer* screen = Display("Scan");
    auto* seq = AddSubStep<SequenceStep>("Slides");
    seq->isSingleSpriteChange = true;
    seq->OperationObject.emplace_back(screen);
    seq->spriteList = {Pic("a"), Pic("b"), Pic("c"), Pic("d")};
    // With the 0.5 s delay, picture k is due at 0.5 + 0.25 * k, so the fourth (k = 3) appears at
    // 1.25 s. Completion would come at k = 4, which gives the last picture a full beat on screen
    // before the step moves on.
    seq->speed = 0.25f;
    seq->Delay = 0.5f;
    stepObj_->setActive(true);
    seq->object()->setActive(true);
    // Shown at 0.5, 0.75, 1.0 and 1.25 s; complete and reported at 1.5 s.
    const struct {
        // Counted from activation. Each row samples 0.05 s before or after a beat, wide enough
        // that a frame of rounding cannot move a check to the wrong side of it.
        double at;
        const char* picture;
        bool done;
    } timeline[] = {{0.45, "", false},
                    {0.55, "Sprites/a.svg", false},
                    {0.8, "Sprites/b.svg", false},
                    {1.05, "Sprites/c.svg", false},
                    {1.3, "Sprites/d.svg", false},
                    {1.45, "Sprites/d.svg", false},
                    {1.55, "Sprites/d.svg", true}};
    double now = 0;
    for (const auto& t : timeline) {
        // Seconds advances by a duration, so the absolute times of the table are turned into
        // differences; the first row runs 0.45 s.
        Seconds(t.at - now);
        now = t.at;
        EXPECT_EQ(screen->sprite.path, t.picture) << "at " << t.at;
        EXPECT_EQ(seq->substepCompleted, t.done) << "at " << t.at;
    }
    EXPECT_EQ(step_->substepcompleted, 1);
    // With one display the total is the number of pictures, not the number of displays.
    EXPECT_EQ(seq->totalItems, 4);
}

TEST_F(SequenceStepTest, RowModeFillsOneDisplayPerBeatAndReportsWhateverIsCount) {
    SpriteRenderer* row[] = {Display("Dot0"), Display("Dot1"), Display("Dot2")};
    auto* seq = AddSubStep<SequenceStep>("Row");
    seq->isSingleSpriteChange = false;
    for (SpriteRenderer* d : row) seq->OperationObject.emplace_back(d);
    // In row mode each display gets the first picture of the list. The second entry is there to
    // show that it is not reached, even though there are three displays to fill.
    seq->spriteList = {Pic("dot"), Pic("unused")};
    seq->speed = 0.5f;
    // The flag that elsewhere keeps a sub-step out of the step's count has no such effect here:
    // the count at the end is still 1.
    seq->isCount = false;
    stepObj_->setActive(true);
    seq->object()->setActive(true);
    Frames(2);
    EXPECT_EQ(row[0]->sprite.path, "Sprites/dot.svg");
    EXPECT_TRUE(row[1]->sprite.empty());
    Seconds(0.5);
    EXPECT_EQ(row[1]->sprite.path, "Sprites/dot.svg");
    EXPECT_TRUE(row[2]->sprite.empty());
    Seconds(0.5);
    EXPECT_EQ(row[2]->sprite.path, "Sprites/dot.svg");
    EXPECT_FALSE(seq->substepCompleted);
    // The displays fill at about 0, 0.5 and 1.0 s, and as with a single display one more beat
    // passes before completion, at about 1.5 s.
    Seconds(0.5);
    EXPECT_TRUE(seq->substepCompleted);
    EXPECT_EQ(step_->substepcompleted, 1);
}

// ---- authored animations ----

class AnimationStepTest : public ToolScene {
  protected:
    // Points the resource root at a fresh directory, so clips written by a test load by the same
    // kind of path as shipped ones. mkdtemp replaces the X's inside the buffer it is given, which
    // is why the template is a writable string and dir_ is set after the call.
    void SetUp() override {
        ToolScene::SetUp();
        std::string tmpl = (std::filesystem::temp_directory_path() / "sw-animstep-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        std::filesystem::create_directories(dir_ / "Animations");
        Resources::SetRoot(dir_.string());
    }
    // The root is set through a static call and outlives the fixture, so it must go back to the
    // source assets before the directory is deleted, or later tests in this process would look in
    // a missing place.
    void TearDown() override {
        Resources::SetRoot(SW_SOURCE_ASSETS);
        std::filesystem::remove_all(dir_);
    }
    // An animated object playing `clip` (written under a name of this run), listening for
    // its end on behalf of `s`.
    Object* Animated(AnimationStep* s, const std::string& clip, bool loop) {
        // The counter separates clips within one test and restarts with each fixture; the random
        // directory name separates tests. Together they keep two different clips from sharing a
        // resource path.
        const std::string name = "Clip" + std::to_string(clips_++) + dir_.filename().string();
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anything can load it.
        std::ofstream(dir_ / "Animations" / (name + ".json")) << clip;
        Object* o = Object::Create("Drill", stepObj_);
        // Off from the start, so that its becoming active is evidence that the step's delay has
        // run out and the step switched it on.
        o->setActive(false);
        auto* a = o->addComponent<Animation>();
        // The path is relative to the resource root and leaves out the .json extension that the
        // file on disk has.
        a->clip.path = "Animations/" + name;
        a->loop = loop;
        // The listener sits on the same object as the Animation and carries the pointer back to
        // the step; animator holds the link the other way, from the step to what it plays.
        o->addComponent<AnimationSubstepCompleteEvent>()->subStep = s;
        s->animator.emplace_back(o);
        return o;
    }
    std::filesystem::path dir_;
    int clips_ = 0;
};

// One second long, with the completion event on the very last instant, where a looping clip wraps
// round. An event lost at the wrap would fail the looping case.
constexpr const char* kEndsByEvent =
    R"({"length": 1, "tracks": [{"path": "", "property": "rotation", "keys": [
        {"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 0, 90]}]}],
        "events": [{"time": 1, "op": "AnimationCompleted"}]})";
// No events at all, so completion has to follow from the clip reaching its length of 1.5 s.
constexpr const char* kNoEvent =
    R"({"length": 1.5, "tracks": [{"path": "", "property": "position", "keys": [
        {"time": 0, "value": [0, 0, 0]}, {"time": 1.5, "value": [1, 0, 0]}]}]})";

struct AnimationCase {
    const char* name;
    const char* clip;
    bool loop;
    double notYet;  // seconds after the delay when it has not completed
    double doneBy;  // seconds more until it has
};

class AnimationCompletionTest : public AnimationStepTest,
                                public ::testing::WithParamInterface<AnimationCase> {};

TEST_P(AnimationCompletionTest, CompletesOnceAtTheClipsEnd) {
    const AnimationCase& c = GetParam();
    auto* s = AddSubStep<AnimationStep>("Animate");
    s->Delay = 0.5f;
    Object* animated = Animated(s, c.clip, c.loop);
    stepObj_->setActive(true);
    s->object()->setActive(true);
    Seconds(0.45);
    EXPECT_FALSE(animated->activeSelf()) << "animated before its delay";
    // The first 0.05 s uses up the rest of the delay, so notYet counts from the clip's start. For
    // the one-second clip the checks fall at 0.9 and 1.1 s of play, for the longer one at 1.4 and
    // 1.6 s, on either side of the end.
    Seconds(0.05 + c.notYet);
    EXPECT_TRUE(animated->activeSelf());
    EXPECT_FALSE(s->substepCompleted);
    Seconds(c.doneBy);
    EXPECT_TRUE(s->substepCompleted);
    EXPECT_EQ(step_->substepcompleted, 1);
    // A looping clip reports at every pass; the step hears of it once.
    Seconds(3.5);
    // By now the looping one-second clip has also passed its end at 2, 3 and 4 s of play, and the
    // 1.5 s one at 3 and 4.5 s; a step that counted each pass would show more than 1.
    EXPECT_EQ(step_->substepcompleted, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Clips, AnimationCompletionTest,
    ::testing::Values(AnimationCase{"EndEvent", kEndsByEvent, false, 0.9, 0.2},
                      AnimationCase{"LoopingEndEvent", kEndsByEvent, true, 0.9, 0.2},
                      AnimationCase{"NoEvent", kNoEvent, false, 1.4, 0.2},
                      AnimationCase{"LoopingNoEvent", kNoEvent, true, 1.4, 0.2}),
    [](const ::testing::TestParamInfo<AnimationCase>& i) { return std::string(i.param.name); });

// ---- camera zooms ----

class CameraZoomTest : public ToolScene {
  protected:
    // Builds the default view that the tests compare against, size 5 at (0, 0, -10), and hands
    // both managers to the game manager. The camera manager sits on the main camera's own object,
    // so camObj_ is what moves during a zoom.
    void SetUp() override {
        ToolScene::SetUp();
        camObj_ = Camera::main()->object();
        camera_ = camObj_->addComponent<Camera_Manager>();
        camera_->cam = Camera::main();
        camera_->defaultPos = {0, 0, -10};
        camera_->defaultOrthoSize = 5;
        camera_->time = 1;
        gm_->camera_main = camera_;
        Object* ui = Object::Create("GP_UI");
        fade_ = Object::Create("Fade", ui)->addComponent<Image>();
        // Hidden at first, so an active image later means that a zoom asked for the fade.
        fade_->object()->setActive(false);
        ui_ = ui->addComponent<GP_UI_Manager>();
        ui_->Fade_Img = fade_;
        gm_->ui_manager = ui_;
    }
    // Adds and starts a zoom with a fixed timetable: it begins at 0.5 s (Delay), reaches the
    // target at 1.5 s (TimeToComplete) and completes at 2.0 s (extraDelay). The checks in the
    // tests below are timed against these three moments.
    CameraZooming* Zoom(bool fade, bool back) {
        auto* z = AddSubStep<CameraZooming>("Zoom");
        z->StartorthoSize = 4;
        z->TargetorthoSize = 2;
        // The depth equals the default one, so the zoom shows in x, y and the size alone.
        z->TargetPostion = {1, 2, -10};
        z->TimeToComplete = 1;
        z->extraDelay = 0.5f;
        z->FadeImage = fade;
        z->ZoomBack = back;
        z->Delay = 0.5f;
        stepObj_->setActive(true);
        z->object()->setActive(true);
        return z;
    }
    Camera* cam() const { return camera_->cam.get(); }
    Object* camObj_ = nullptr;
    Camera_Manager* camera_ = nullptr;
    GP_UI_Manager* ui_ = nullptr;
    Image* fade_ = nullptr;
};

TEST_F(CameraZoomTest, ZoomsInUnderTheFadeCompletesAtFullBlackAndSnapsBack) {
    CameraZooming* z = Zoom(true, true);
    Seconds(0.45);
    EXPECT_FLOAT_EQ(cam()->orthographicSize, 5);  // nothing during the delay
    Seconds(0.1);
    // At 0.55 s the size has jumped from the default 5 to the zoom's own start size of 4 and is
    // shrinking from there; easing from 5 would still be well above this bound.
    EXPECT_LT(cam()->orthographicSize, 4.01f);
    EXPECT_GT(cam()->orthographicSize, 2);
    EXPECT_TRUE(fade_->object()->activeSelf());
    // Now at 1.05 s, about half-way through the zoom, so both the fade and the camera's x should
    // be well between their end values. The bounds are loose so as not to depend on the easing
    // curve.
    Seconds(0.5);
    EXPECT_GT(fade_->alpha(), 0.3f);
    EXPECT_LT(fade_->alpha(), 0.95f);
    EXPECT_GT(camObj_->position().x, 0.3f);
    // The zoom ends at 1.5 s and snaps the camera back behind the black screen.
    Seconds(0.5);
    EXPECT_FLOAT_EQ(cam()->orthographicSize, 5);
    EXPECT_EQ(camObj_->position(), (Vec3{0, 0, -10}));
    EXPECT_NEAR(fade_->alpha(), 1, 0.02f);
    EXPECT_FALSE(z->substepCompleted);
    // This reaches 2.1 s. The camera was already back at 1.5 s, so the return to the default view
    // and the completion are separate moments.
    Seconds(0.55);  // TimeToComplete + extraDelay after the zoom began
    EXPECT_TRUE(z->substepCompleted);
    EXPECT_EQ(step_->substepcompleted, 1);
    EXPECT_NEAR(fade_->alpha(), 1, 0.02f);  // held for FadeTime
    Seconds(0.9);  // clearing since 2.5 s
    EXPECT_TRUE(fade_->object()->activeSelf());
    EXPECT_LT(fade_->alpha(), 0.9f);
    // At 3.6 s, a little over a second after the clearing began, the image is switched off
    // altogether and not merely left transparent.
    Seconds(0.6);
    EXPECT_FALSE(fade_->object()->activeSelf());
    EXPECT_FLOAT_EQ(ui_->FadeTime, 1);
}

TEST_F(CameraZoomTest, WithoutZoomBackTheCameraStaysOnTheTargetUntilTheLevelLoadsAgain) {
    CameraZooming* z = Zoom(false, false);
    Seconds(2.2);
    EXPECT_TRUE(z->substepCompleted);
    EXPECT_FALSE(fade_->object()->activeSelf());
    EXPECT_FLOAT_EQ(cam()->orthographicSize, 2);
    EXPECT_EQ(camObj_->position(), (Vec3{1, 2, -10}));
    // The view is checked with no frame in between, so loading the level has to restore the camera
    // within the call itself.
    gm_->LoadLevel();
    EXPECT_FLOAT_EQ(cam()->orthographicSize, 5);
    EXPECT_EQ(camObj_->position(), (Vec3{0, 0, -10}));
}

TEST_F(CameraZoomTest, TheLevelsEndMidZoomLeavesTheDefaultViewForTheNext) {
    Zoom(false, false);
    Seconds(1.0);  // half-way in
    // Without this the test would also pass for a zoom that had never begun.
    ASSERT_TRUE(camera_->zooming());
    gm_->LoadLevel();
    // Runs to 2.0 s, beyond the 1.5 s at which the zoom would have ended. A zoom still running
    // after the reload would have pulled the size to 2 by now.
    Seconds(1.0);
    EXPECT_FALSE(camera_->zooming());
    EXPECT_FLOAT_EQ(cam()->orthographicSize, 5);
    EXPECT_EQ(camObj_->position(), (Vec3{0, 0, -10}));
}

TEST_F(CameraZoomTest, AZoomDueWhileHaltedWaitsForPlay) {
    gm_->IsGamePlayHalted = true;
    CameraZooming* z = Zoom(true, true);
    // Longer than the whole 2 s timetable, so it is the halt and not the delay that holds the zoom
    // back.
    Seconds(3);
    EXPECT_FALSE(z->zoomStarted());
    EXPECT_FALSE(z->substepCompleted);
    EXPECT_FLOAT_EQ(cam()->orthographicSize, 5);
    EXPECT_FALSE(fade_->object()->activeSelf());
    gm_->IsGamePlayHalted = false;
    Seconds(0.2);
    EXPECT_TRUE(z->zoomStarted());
    // The delay ran out during the halt and is not counted again: the zoom and its extra delay
    // need 1.5 s, and 1.8 s have passed since play resumed.
    Seconds(1.6);
    EXPECT_TRUE(z->substepCompleted);
}

// ---- stitches ----

class StitchTest : public ToolScene {
  protected:
    // Lays out a cut with its thread running from (-1, 0) to (1.5, 0.5). The grab box is centred
    // on the start point, and the references are filled in before the objects are switched on, so
    // the controller finds them when it starts.
    StitchesController* Stitch() {
        cut_ = Object::Create("Cut", stepObj_)->addComponent<SpriteRenderer>();
        cut_->sprite = Pic("cut_open");
        Object* from = Object::Create("From", stepObj_);
        from->localPosition = {-1, 0, 0};
        Object* to = Object::Create("To", stepObj_);
        to->localPosition = {1.5f, 0.5f, 0};
        auto* s = AddSubStep<StitchesController>("Stitch");
        Object* o = s->object();
        o->localPosition = {-1, 0, 0};
        auto* box = o->addComponent<BoxCollider2D>();
        box->size = {0.6f, 0.6f};
        line_ = Object::Create("Thread", o)->addComponent<LineRenderer>();
        s->lineRenderer = line_;
        s->startPos = from;
        s->endPos = to;
        s->collider_start = box;
        s->cutImg = cut_;
        s->cutCloseSprite = Pic("cut_closed");
        stepObj_->setActive(true);
        o->setActive(true);
        Frames(1);
        return s;
    }
    // Presses on the grab area and drags through `points`, a frame each, without release.
    void Draw(std::initializer_list<Vec3> points) {
        Press({-1, 0, 0});
        for (Vec3 p : points) MoveTo(p);
    }
    SpriteRenderer* cut_ = nullptr;
    LineRenderer* line_ = nullptr;
};

TEST_F(StitchTest, ThreadFollowsTheFingerAndClosesTheCutAtTheEnd) {
    StitchesController* s = Stitch();
    // Before it is touched the thread has no length: both of its ends lie on the start point.
    EXPECT_EQ(line_->start, (Vec3{-1, 0, 0}));
    EXPECT_EQ(line_->end, (Vec3{-1, 0, 0}));
    Draw({{0, 0.2f, 0}});
    EXPECT_TRUE(s->isStart);
    EXPECT_NEAR(line_->end.x, 0, 0.02f);
    EXPECT_NEAR(line_->end.y, 0.2f, 0.02f);
    EXPECT_EQ(line_->end.z, 0);
    // Off by 0.09 on both axes, about 0.127 in a straight line, and still accepted, while the next
    // test is refused at 0.11 along x alone. Closeness is therefore judged per axis, not as a
    // radius.
    MoveTo({1.5f + 0.09f, 0.5f - 0.09f, 0});
    EXPECT_TRUE(s->isEnd);
    EXPECT_FALSE(s->isStart);
    // The thread ends exactly on the end point and not where the finger was.
    EXPECT_EQ(line_->end, (Vec3{1.5f, 0.5f, 0}));
    EXPECT_EQ(cut_->sprite.path, "Sprites/cut_closed.svg");
    EXPECT_FALSE(s->collider_start->enabled());
    // The stitch ends within the move itself, but the step's count is read a frame later.
    Frames(1);
    EXPECT_EQ(step_->substepcompleted, 1);
    // The finger lifting or coming back changes nothing.
    Release();
    Draw({{-0.5f, 0, 0}});
    Release();
    EXPECT_EQ(line_->end, (Vec3{1.5f, 0.5f, 0}));
    EXPECT_EQ(step_->substepcompleted, 1);
}

TEST_F(StitchTest, ShortOfTheEndItSnapsBackAndCanBeDrawnAgain) {
    StitchesController* s = Stitch();
    // The second point is 0.11 beyond the end in x and level with it in y, just outside what
    // counts as arrived.
    Draw({{0.5f, 0.3f, 0}, {1.5f + 0.11f, 0.5f, 0}});
    EXPECT_FALSE(s->isEnd);
    Release();
    EXPECT_EQ(line_->end, (Vec3{-1, 0, 0}));
    EXPECT_EQ(cut_->sprite.path, "Sprites/cut_open.svg");
    // Out of order: the end point first, then the way there, then the end again.
    Draw({{1.5f, 0.5f + 0.3f, 0}, {0, 0, 0}, {1.5f, 0.5f, 0}});
    // The first point was 0.3 above the end; the last one lies exactly on it.
    EXPECT_TRUE(s->isEnd);
    Frames(1);
    EXPECT_EQ(step_->substepcompleted, 1);
}

TEST_F(StitchTest, TakesNoInputWhileHalted) {
    StitchesController* s = Stitch();
    gm_->IsGamePlayHalted = true;
    Draw({{0, 0, 0}, {1.5f, 0.5f, 0}});
    EXPECT_FALSE(s->isStart);
    EXPECT_FALSE(s->isEnd);
    EXPECT_EQ(line_->end, (Vec3{-1, 0, 0}));
    // Lifting the finger before play resumes makes the next Draw a fresh press and not the tail of
    // the ignored stroke.
    Release();
    gm_->IsGamePlayHalted = false;
    Draw({{0, 0, 0}});
    gm_->IsGamePlayHalted = true;  // halted mid-stroke: the thread stays where it was
    MoveTo({1.5f, 0.5f, 0});
    EXPECT_FALSE(s->isEnd);
    EXPECT_NEAR(line_->end.x, 0, 0.02f);
}

// ---- decorative flip-book ----

TEST_F(ToolScene, SpriteChangerLoopsItsSheetAndLeavesTheDisplayAloneWithoutOne) {
    auto* shown = Object::Create("Monitor")->addComponent<SpriteRenderer>();
    auto* flip = shown->object()->addComponent<SpriteChanger>();
    flip->spriteRenderer = shown;
    flip->spriteSheet = {Pic("a"), Pic("b"), Pic("c")};
    flip->timeDelay = 0;  // a picture a frame
    std::string seen;
    for (int f = 0; f < 7; ++f) {
        Frames(1);
        // "Sprites/" is eight characters long, so index 8 is the one-letter name of the picture.
        seen += shown->sprite.path.substr(8, 1);
    }
    // Seven frames over three pictures wrap round twice, and the first frame already shows the
    // first picture.
    EXPECT_EQ(seen, "abcabca");

    auto* still = Object::Create("Still")->addComponent<SpriteRenderer>();
    still->sprite = Pic("keep");
    auto* empty = still->object()->addComponent<SpriteChanger>();
    empty->spriteRenderer = still;
    // With no wait between pictures, a changer with an empty sheet has five chances to blank the
    // display.
    empty->timeDelay = 0;
    Frames(5);
    EXPECT_EQ(still->sprite.path, "Sprites/keep.svg");
}

}  // namespace
}  // namespace sw::test
