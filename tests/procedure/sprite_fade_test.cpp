// The sprite-fade sub-step: fade speeds, instant fades, the progress bar, and when each input
// type fades and completes.
#include <gtest/gtest.h>

#include <string>

#include "gameplay/gp_ui_manager.h"
#include "platform/draw/particles.h"
#include "platform/ui/ui_graphic.h"
#include "procedure/sprite_fade.h"
#include "tool_scene.h"

namespace sw::test {
namespace {

// Gives each test a picture and a fade sub-step aimed at it. The tests set the fade's options
// first, then call Start, and judge the result by the picture's opacity, the fade's own completed
// flag and the step's count. The parameterised suites below derive from it to run one scenario
// over a table of cases.
class SpriteFadeTest : public ToolScene {
  protected:
    void SetUp() override {
        ToolScene::SetUp();
        stepObj_->setActive(true);
        picture_ = Object::Create("Dirt", stepObj_)->addComponent<SpriteRenderer>();
        fade_ = AddSubStep<SpriteFade>("Fade");
        fade_->OperationObject = picture_;
    }
    // The opacity is in place before the sub-step is switched on, so the fade begins from it. The
    // colour channels differ from one another and from 0 and 1, which makes a fade that touched
    // them show.
    void Start(Fade f, float from) {
        fade_->fade = f;
        picture_->color = {0.5f, 0.4f, 0.3f, from};
        fade_->object()->setActive(true);
    }
    float A() const { return picture_->color.a; }
    // Frames until the fade completes, at most `limit`.
    int FramesToComplete(int limit) {
        // The limit keeps a fade that never completes from hanging the run; the caller then gets
        // the limit back and its own checks fail.
        int n = 0;
        while (!fade_->isCompleted && n < limit) {
            Frames(1);
            ++n;
        }
        return n;
    }

    SpriteRenderer* picture_ = nullptr;
    SpriteFade* fade_ = nullptr;
};

TEST_F(SpriteFadeTest, FadeInAtHalfAnOpacityASecond) {
    fade_->fadeSpeed = 5;
    Start(Fade::In, 0);
    const int frames = FramesToComplete(600);
    // 0.99 at 0.5 a second, plus the frame the delay ends on.
    EXPECT_NEAR(frames / 60.0, 1.98, 2.5 / 60);
    // A fade in counts as complete from 0.99, so the opacity may end a little short of 1.
    EXPECT_GE(A(), 0.99f);
    EXPECT_LE(A(), 1.0f);
    EXPECT_FLOAT_EQ(picture_->color.r, 0.5f);  // only the opacity changes
    Frames(2);
    EXPECT_EQ(step_->substepcompleted, 1);
}

struct InstantCase {
    Fade fade;
    float from, to;
};

class InstantFadeTest : public SpriteFadeTest, public ::testing::WithParamInterface<InstantCase> {};

TEST_P(InstantFadeTest, CompletesOnTheFirstFadingFrame) {
    Start(GetParam().fade, GetParam().from);
    // One frame for the delay to end and one that makes the whole change.
    EXPECT_LE(FramesToComplete(10), 2);
    EXPECT_FLOAT_EQ(A(), GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(Instant, InstantFadeTest,
                         ::testing::Values(InstantCase{Fade::InInstant, 0, 1},
                                           InstantCase{Fade::OutInstant, 1, 0}));

TEST_F(SpriteFadeTest, FadeOutFillsTheProgressBar) {
    Object* uiObj = Object::Create("UI");
    auto* ui = uiObj->addComponent<GP_UI_Manager>();
    Object* bar = Object::Create("Bar");
    bar->setActive(false);
    ui->StepProgressObj = bar;
    ui->filler = Object::Create("Fill", bar)->addComponent<Image>();
    gm_->ui_manager = ui;
    // Speeds are in tenths of an opacity a second, so 10 clears the picture in one second and
    // leaves it half faded at the check below.
    fade_->fadeSpeed = 10;
    fade_->showProgressBar = true;
    Start(Fade::Out, 1);
    Frames(1);
    EXPECT_TRUE(bar->activeSelf());
    Seconds(0.5);
    // The bar shows how much has been cleared, the reverse of the picture's opacity.
    EXPECT_NEAR(ui->filler->fillAmount, 1 - A(), 1e-5);
    EXPECT_NEAR(A(), 0.5f, 0.05f);
    FramesToComplete(120);
    EXPECT_LE(A(), 0.001f);
    EXPECT_FALSE(bar->activeSelf());
}

TEST_F(SpriteFadeTest, ClickFadeStartsWithAnyTapAfterTheDelay) {
    Object* shown = Object::Create("Swab", stepObj_);
    shown->setActive(false);
    fade_->inputType = InputType::Click;
    fade_->Delay = 0.5f;
    fade_->fadeSpeed = 600;  // a whole fade in one frame
    fade_->isActivevateobjOnClick = true;
    fade_->activeObjetOnClick = {shown};
    Start(Fade::In, 0);
    Tap({4, -4, 0});  // before the delay: nothing
    Seconds(1);
    // The early tap is dropped, not saved up: the 0.5 s delay is long over and the picture has
    // still not begun to fade.
    EXPECT_FLOAT_EQ(A(), 0);
    Tap({4, -4, 0});  // far from the picture
    EXPECT_TRUE(shown->activeSelf());
    Frames(3);
    EXPECT_TRUE(fade_->isCompleted);
}

TEST_F(SpriteFadeTest, MultiTapFadesInBurstsOfItsClickTime) {
    Object* shown = Object::Create("Spark", stepObj_);
    fade_->inputType = InputType::MClick;
    fade_->multipleClickTime = 0.5f;
    fade_->activeObjetOnClick = {shown};
    fade_->fadeSpeed = 2;
    Start(Fade::In, 0);
    // Lets the delay end, so that the tap that follows is accepted.
    Frames(1);
    Tap({0, 0, 0});
    Seconds(0.7);
    EXPECT_NEAR(A(), 0.1f, 0.01f);  // 0.5 s at 0.2 a second
    // The object began active, so this shows that the end of the burst switches it off.
    EXPECT_FALSE(shown->activeSelf());
    Tap({0, 0, 0});  // too soon after the first
    // Had the second tap been accepted, 0.2 s at 0.2 a second would have brought the opacity to
    // about 0.14, outside the tolerance.
    Seconds(0.2);
    EXPECT_NEAR(A(), 0.1f, 0.01f);
}

struct DragFadeCase {
    bool lastTask;
    bool isCount;
    // Expected outcome. In the table the tool goes home just in the case where the fade counts and
    // is not the last task.
    bool toolGoesHome;
};

class DragFadeTest : public SpriteFadeTest, public ::testing::WithParamInterface<DragFadeCase> {};

TEST_P(DragFadeTest, FadesOnlyWhileRubbingThenSendsTheToolHome) {
    const DragFadeCase c = GetParam();
    // Keeps the step unfinished when the tested fade reports, so what happens to the tool comes
    // from that fade alone.
    AddSubStep<SpriteFade>("Other");  // a second sub-step still to report
    DragInput* tool = MakeTool({-3, -3, 0}, DragDriection::Right);
    tool->dragOverride = true;
    tool->object()->setActive(true);
    fade_->inputType = InputType::Drag;
    fade_->dragInput = tool;
    fade_->fadeSpeed = 20;
    fade_->LastTask = c.lastTask;
    fade_->isCount = c.isCount;
    Start(Fade::Out, 1);
    Frames(1);
    Press({-3, -3, 0});
    MoveBy({0, 0});
    MoveBy({-2, 0});
    // Read after the opening moves and not assumed to be 1, because the zero move at the start can
    // itself rub a little off.
    const float base = A();
    for (int i = 0; i < 10; ++i) MoveBy({-2, 0});  // the wrong way
    EXPECT_FLOAT_EQ(A(), base);
    // Speed 20 takes off 1/30 a frame, so about 30 strokes the right way are enough and 60 leave
    // room to spare.
    for (int i = 0; i < 60 && !fade_->isCompleted; ++i) MoveBy({2, 0});
    ASSERT_TRUE(fade_->isCompleted);
    MoveBy({2, 0});
    // Time for the tool to travel back; its home is where it was made, at x = -3, hence the + 3 in
    // the next check.
    Seconds(1.05);
    const bool home = std::abs(tool->object()->position().x + 3) < 1e-3;
    EXPECT_EQ(home, c.toolGoesHome);
    // A tool that has gone home is disabled as well, while one that stays out can still be used.
    EXPECT_EQ(tool->enabled(), !c.toolGoesHome);
    EXPECT_EQ(step_->substepcompleted, c.isCount ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Endings, DragFadeTest,
                         ::testing::Values(DragFadeCase{false, true, true},
                                           DragFadeCase{true, true, false},
                                           DragFadeCase{false, false, false}));

// A spray or water tool shows its effect while it works, not only over relay targets.
TEST_F(SpriteFadeTest, ToolEffectShowsWhileRubbingAndGoesOnRelease) {
    DragInput* tool = MakeTool({-3, -3, 0}, DragDriection::Up);
    Object* mist = Object::Create("Mist", tool->object());
    mist->setActive(false);
    tool->particles = mist->addComponent<ParticleSystem>();
    tool->dragOverride = true;
    tool->object()->setActive(true);
    fade_->inputType = InputType::Drag;
    fade_->dragInput = tool;
    // Slow enough, at 0.1 a second, that the fade cannot complete within these few moves and end
    // the effect by itself.
    fade_->fadeSpeed = 1;
    Start(Fade::Out, 1);
    Frames(1);
    Press({-3, -3, 0});
    MoveBy({0, 0});  // measured from where the finger last rubbed: a stroke
    MoveBy({0, -2});
    // The first moves may have switched the effect on, so it is cleared by hand; if it were active
    // after the next move, the wrong-way stroke would have done it.
    mist->setActive(false);
    MoveBy({0, -2});  // the wrong way
    EXPECT_FALSE(mist->activeSelf());
    MoveBy({0, 2});
    EXPECT_TRUE(mist->activeSelf());
    Release();
    EXPECT_FALSE(mist->activeSelf());
}

struct FinishCase {
    const char* name;
    Fade fade;
    float from;
    int rubFrames;  // at 0.05 opacity a frame
    bool finishes;
};

class NearlyDoneFadeTest : public SpriteFadeTest,
                           public ::testing::WithParamInterface<FinishCase> {};

// Players stop rubbing once a patch is nearly invisible: the last stretch then runs by
// itself and the patch sparkles; a patch still plainly there waits for more rubbing.
TEST_P(NearlyDoneFadeTest, RubbedFadeFinishesByItselfOnlyWhenNearlyDone) {
    const FinishCase c = GetParam();
    DragInput* tool = MakeTool({-3, -3, 0}, DragDriection::Up);
    tool->dragOverride = true;
    tool->object()->setActive(true);
    fade_->inputType = InputType::Drag;
    fade_->dragInput = tool;
    fade_->fadeSpeed = 30;
    Start(c.fade, c.from);
    Frames(1);
    Press({-3, -3, 0});
    MoveBy({0, 0});
    for (int i = 0; i < c.rubFrames; ++i) MoveBy({0, 2});
    // Eighteen strokes at 0.05 change the opacity by about 0.9, leaving a tenth to go; ten change
    // it by about half.
    const float rubbed = A();
    // Zero moves keep the finger down without rubbing. Over these 0.4 s a nearly finished fade
    // runs to its end, and a half-done one must not change at all.
    for (int i = 0; i < 24; ++i) MoveBy({0, 0});  // the finger rests
    EXPECT_EQ(fade_->isCompleted, c.finishes);
    EXPECT_EQ(FinishBursts(), c.finishes ? 1 : 0);
    if (c.finishes) {
        // The margin covers the 0.99 at which a fade in already counts as complete.
        EXPECT_NEAR(A(), c.fade == Fade::In ? 1.0f : 0.0f, 0.011f);
    } else {
        EXPECT_FLOAT_EQ(A(), rubbed);
    }
    Release();
    Seconds(1.2);
    EXPECT_EQ(FinishBursts(), 0);  // the sparkle clears itself away
}

INSTANTIATE_TEST_SUITE_P(Fades, NearlyDoneFadeTest,
                         ::testing::Values(FinishCase{"OutNearlyClear", Fade::Out, 1, 18, true},
                                           FinishCase{"OutHalfway", Fade::Out, 1, 10, false},
                                           FinishCase{"InNearlyFull", Fade::In, 0, 18, true},
                                           FinishCase{"InHalfway", Fade::In, 0, 10, false}),
                         [](const ::testing::TestParamInfo<FinishCase>& i) {
                             return std::string(i.param.name);
                         });

}  // namespace
}  // namespace sw::test
