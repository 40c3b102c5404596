// The transform-change sub-step: the target walks, and when each input type completes.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "gameplay/gp_ui_manager.h"
#include "platform/ui/ui_graphic.h"
#include "procedure/transform_change.h"
#include "tool_scene.h"

namespace sw::test {
namespace {

// Holds one sub-step whose targets lie at x = 1, 2 and 3 while the moved object starts at 0, so
// X() alone tells how far the walk has come.
class TransformChangeTest : public ToolScene {
  protected:
    void SetUp() override {
        ToolScene::SetUp();
        // The step is active before the sub-step joins it, so switching on the sub-step's own
        // object in Begin is enough to enable it.
        stepObj_->setActive(true);
        moved_ = Object::Create("Moved", stepObj_);
        change_ = AddSubStep<TransformChange>("Change");
        change_->OperationObject = moved_;
        change_->isPositionChange = true;
        for (float x : {1.0f, 2.0f, 3.0f}) change_->Transforms.push_back({{x, 0}, {}, {1, 1}});
    }
    // Each test sets its fields first and calls this last, because activation starts the sub-step
    // with the values it then has.
    void Begin() { change_->object()->setActive(true); }
    float X() const { return moved_->localPosition.x; }

    Object* moved_ = nullptr;
    TransformChange* change_ = nullptr;
};

// The visits are zero-based indices into Transforms.
struct WalkCase {
    AnimType anim;
    std::vector<int> visits;
};

class TargetWalkTest : public TransformChangeTest,
                       public ::testing::WithParamInterface<WalkCase> {};

TEST_P(TargetWalkTest, VisitsTargetsInOrder) {
    change_->_anim = GetParam().anim;
    change_->Speed = 1000;  // every frame reaches its target
    // Forty frames last under a second, so the timer cannot end the walk while it is being
    // recorded.
    change_->TimeToComplete = 100;
    Begin();
    std::vector<int> visits;
    // Repeat and Yoyo have no last target, so recording stops once the expected number of visits
    // is in.
    for (int f = 0; f < 40 && visits.size() < GetParam().visits.size(); ++f) {
        Frames(1);
        // Rounds the position to a target index: x = 2 gives 2 - 1 = 1. The start at x = 0 would
        // give -1, so the next line skips it along with frames spent on the same target.
        const int at = static_cast<int>(X() + 0.5f) - 1;
        if (X() > 0.5f && (visits.empty() || visits.back() != at)) visits.push_back(at);
    }
    // Nothing is recorded here; the extra frames would expose a run that completes on reaching its
    // last target.
    if (GetParam().anim == AnimType::Once) Frames(10);
    EXPECT_EQ(visits, GetParam().visits);
    EXPECT_FALSE(change_->isCompleted);  // automatic runs end by their timer only
}

INSTANTIATE_TEST_SUITE_P(Walks, TargetWalkTest,
                         ::testing::Values(WalkCase{AnimType::Once, {0, 1, 2}},
                                           WalkCase{AnimType::Repeat, {0, 1, 2, 0, 1, 2, 0}},
                                           WalkCase{AnimType::Yoyo, {0, 1, 2, 1, 0, 1, 2}}));

TEST_F(TransformChangeTest, AutoCompletesByItsTimerAfterTheDelay) {
    change_->Delay = 1;
    change_->TimeToComplete = 2;
    change_->Speed = 0.01f;  // far from its targets when the time is up
    Begin();
    // Delay and run time add up to 3 s, so the two checks fall at 2.9 s and 3.1 s.
    Seconds(2.9);
    EXPECT_FALSE(change_->isCompleted);
    Seconds(0.2);
    EXPECT_TRUE(change_->isCompleted);
    EXPECT_LT(X(), 0.5f);
    Frames(2);
    EXPECT_EQ(step_->substepcompleted, 1);
}

TEST_F(TransformChangeTest, ClickStartsMovingAfterTheDelayWithoutATap) {
    change_->inputType = InputType::Click;
    change_->Delay = 0.5f;
    change_->Speed = 2;
    change_->TimeToComplete = 5;
    Begin();
    // The checks stand at 27 and 36 frames, on either side of the 30 frames the delay lasts.
    Seconds(0.45);
    EXPECT_FLOAT_EQ(X(), 0);
    Seconds(0.15);
    EXPECT_GT(X(), 0);
    // The test never sets Auto: the sub-step itself switches over from Click.
    EXPECT_EQ(change_->inputType, InputType::Auto);
}

TEST_F(TransformChangeTest, DragMovesOnlyWhileRubbingAndCompletesAtTheLastTarget) {
    DragInput* tool = MakeTool({-3, -3, 0}, DragDriection::Up);
    tool->dragOverride = true;
    tool->object()->setActive(true);
    change_->inputType = InputType::Drag;
    change_->dragInput = tool;
    change_->Speed = 30;
    Begin();
    Frames(2);
    Press({-3, -3, 0});
    MoveBy({0, 0});  // the first drag frame measures from wherever the finger last rubbed
    MoveBy({0, -2});
    // The base is read after the first wrong-way move, so whatever the opening drag frames did is
    // left out of the comparison.
    const float base = X();
    for (int i = 0; i < 20; ++i) MoveBy({0, -2});  // the wrong way
    EXPECT_FLOAT_EQ(X(), base);
    int frames = 0;
    // The cap turns a drag that never completes into a failed check instead of an endless loop.
    while (!change_->isCompleted && frames < 300) {
        MoveBy({0, 2});
        ++frames;
    }
    EXPECT_TRUE(change_->isCompleted);
    EXPECT_NEAR(X(), 3, 0.011f);
    Frames(2);
    EXPECT_EQ(step_->substepcompleted, 1);
}

// A pull the player drives over several targets: the bar measures the whole walk and never
// drops when a target is passed, and the last stretch pops by itself.
TEST_F(TransformChangeTest, DraggedWalkBarOnlyMovesForwardAndTheEndPops) {
    Object* uiObj = Object::Create("UI");
    auto* ui = uiObj->addComponent<GP_UI_Manager>();
    Object* bar = Object::Create("Bar");
    ui->StepProgressObj = bar;
    ui->filler = Object::Create("Fill", bar)->addComponent<Image>();
    gm_->ui_manager = ui;
    DragInput* tool = MakeTool({-3, -3, 0}, DragDriection::Right);
    tool->dragOverride = true;
    tool->object()->setActive(true);
    change_->inputType = InputType::Drag;
    change_->dragInput = tool;
    change_->Speed = 12;
    change_->showProgressBar = true;
    Begin();
    Frames(2);
    Press({-3, -3, 0});
    MoveBy({0, 0});
    // lowest keeps the smallest change between two frames: a bar falling from 0.40 to 0.35 would
    // leave -0.05 and fail the check after the loop.
    float fill = 0, lowest = 1;
    int frames = 0;
    while (!change_->isCompleted && frames < 300) {
        MoveBy({2, 0});
        ++frames;
        // Leaves before reading the bar, so fill keeps the last value drawn while the walk was
        // still going.
        if (change_->isCompleted) break;
        lowest = std::min(lowest, ui->filler->fillAmount - fill);
        fill = ui->filler->fillAmount;
        ASSERT_LT(fill, TransformChange::kNearlyDone + 0.05f);
    }
    EXPECT_GE(lowest, 0.0f);
    ASSERT_TRUE(change_->isCompleted);
    EXPECT_GT(fill, 0.6f);
    // Unlike the plain drag test, this one wants the last target matched to float precision, since
    // the end pops into place.
    EXPECT_FLOAT_EQ(X(), 3);
    EXPECT_EQ(change_->index, 2);
    EXPECT_EQ(FinishBursts(), 1);
    Frames(2);
    EXPECT_EQ(step_->substepcompleted, 1);
}

TEST_F(TransformChangeTest, MultiTapMovesInBurstsAndIgnoresQuickTaps) {
    Object* shown = Object::Create("Snip", stepObj_);
    shown->setActive(false);
    change_->inputType = InputType::MClick;
    change_->multipleClickTime = 0.5f;
    change_->activeObjetOnClick = shown;
    change_->Speed = 0.5f;
    Begin();
    // At 60 frames a second the first burst has run 17 frames when mid is read and 38 at the next
    // check, past the 30 frames of multipleClickTime.
    Seconds(0.1);
    Tap({4, 4, 0});
    EXPECT_TRUE(shown->activeSelf());
    Seconds(0.25);
    const float mid = X();
    EXPECT_GT(mid, 0);
    Seconds(0.35);  // the burst is over
    EXPECT_FALSE(shown->activeSelf());
    const float after = X();
    Seconds(0.2);
    EXPECT_FLOAT_EQ(X(), after);
    Tap({4, 4, 0});  // 0.9 s after the first: ignored
    Seconds(0.2);
    EXPECT_FLOAT_EQ(X(), after);
    Seconds(0.2);
    // About 1.3 s after the first tap but under half a second after the ignored one, so an ignored
    // tap does not start the wait anew.
    Tap({4, 4, 0});
    Seconds(0.2);
    EXPECT_GT(X(), after);
}

TEST_F(TransformChangeTest, ProgressBarFillsTowardsTheTargetAndUncountedNeverReports) {
    Object* uiObj = Object::Create("UI");
    auto* ui = uiObj->addComponent<GP_UI_Manager>();
    Object* bar = Object::Create("Bar");
    ui->StepProgressObj = bar;
    ui->filler = Object::Create("Fill", bar)->addComponent<Image>();
    gm_->ui_manager = ui;
    // One target two units away at speed 2 takes about a second, so the bar is nearly full long
    // before the 3 s timer completes the sub-step.
    change_->Transforms = {{{2, 0}, {}, {1, 1}}};
    change_->Speed = 2;
    change_->TimeToComplete = 3;
    change_->showProgressBar = true;
    change_->isCount = false;
    Begin();
    Frames(2);
    const float early = ui->filler->fillAmount;
    EXPECT_LT(early, 0.2f);
    Seconds(1);
    EXPECT_GT(ui->filler->fillAmount, 0.8f);
    Seconds(2.5);
    EXPECT_TRUE(change_->isCompleted);
    EXPECT_FALSE(bar->activeSelf());
    // With isCount off the sub-step still completes and hides its bar, but the step's count stays
    // at zero.
    EXPECT_EQ(step_->substepcompleted, 0);
}

}  // namespace
}  // namespace sw::test
