// Tool dragging: the press, the carry, the rubbing table, and the contacts with the main
// target, relay targets and per-target triggers, driven by injected pointer input.
#include <gtest/gtest.h>

#include <string>

#include "platform/time/tween.h"
#include "procedure/drag_collider.h"
#include "procedure/input_thro_col.h"
#include "procedure/multiple_objects_action.h"
#include "procedure/tool_trigger.h"
#include "timed_sub_step.h"
#include "tool_scene.h"

namespace sw::test {
namespace {

// Compares world x and y to within 0.001 and ignores z, so the depth a tool is drawn at cannot
// fail a test. The label tells which stage failed where a test calls this more than once.
void ExpectAt(const Object* o, Vec3 want, const char* what) {
    EXPECT_NEAR(o->position().x, want.x, 1e-3) << what;
    EXPECT_NEAR(o->position().y, want.y, 1e-3) << what;
}

// One row of the rubbing table: the tool's allowed direction, a single finger movement, and
// whether isDragging must be set after it. Positive y is upwards, as the Up row with {0, 1} shows.
struct RubCase {
    DragDriection direction;
    Vec2 move;  // screen pixels in one drag frame
    bool rubbing;
};

class RubbingTest : public ToolScene, public ::testing::WithParamInterface<RubCase> {};

TEST_P(RubbingTest, MovementInOneDragFrame) {
    const RubCase c = GetParam();
    DragInput* tool = MakeTool({0, 0, 0}, c.direction);
    tool->dragOverride = true;  // rubbing measured without touching anything
    tool->object()->setActive(true);
    // The test places no target, so contact here has to come from dragOverride. Checking it first
    // separates a missing contact from a wrong direction rule when a row fails.
    ASSERT_TRUE(tool->isCollide);
    Press({0, 0, 0});
    MoveBy({0, 0});  // the first drag frame measures from wherever the last test ended
    MoveBy(c.move);
    EXPECT_EQ(tool->isDragging, c.rubbing);
    // Only for that frame: a still finger is not rubbing (except where nothing can be).
    MoveBy({0, 0});
    EXPECT_FALSE(tool->isDragging);
}

// For Up, one pixel counts and half a pixel does not, so the limit lies above 0.5 and at most at
// 1. Movement across or against the direction is rejected even when it is larger, such as 8 pixels
// sideways for Up. Both accepts a quarter pixel on either axis, so it must not share the
// one-direction limit.
INSTANTIATE_TEST_SUITE_P(Directions, RubbingTest,
                         ::testing::Values(RubCase{DragDriection::Up, {0, 1}, true},
                                           RubCase{DragDriection::Up, {0, 0.5f}, false},
                                           RubCase{DragDriection::Up, {0, -6}, false},
                                           RubCase{DragDriection::Up, {8, 0}, false},
                                           RubCase{DragDriection::Down, {0, -1}, true},
                                           RubCase{DragDriection::Down, {0, 4}, false},
                                           RubCase{DragDriection::Left, {-1, 0}, true},
                                           RubCase{DragDriection::Left, {3, 0}, false},
                                           RubCase{DragDriection::Right, {1, 0}, true},
                                           RubCase{DragDriection::Right, {0, 5}, false},
                                           RubCase{DragDriection::Both, {0.25f, 0}, true},
                                           RubCase{DragDriection::Both, {0, -0.25f}, true}));

using DragInputTest = ToolScene;

TEST_F(DragInputTest, PressGrowsCarriesWithOffsetAndReleaseSendsHome) {
    DragInput* tool = MakeTool({1, 1, 0});
    tool->object()->setActive(true);
    Press({1.2f, 1.1f, 0});  // off the tool's centre: the grip offset is kept
    // Gives the growth on press time to finish before the scale is measured.
    Seconds(0.3);
    EXPECT_NEAR(tool->object()->localScale.x, 1.05f, 1e-4);
    MoveTo({2, -1, 0});
    // The press was (0.2, 0.1) from the centre, so a finger at (2, -1) leaves the tool at (1.8,
    // -1.1). A tool that snapped its centre to the finger would be at (2, -1) and fail.
    ExpectAt(tool->object(), {1.8f, -1.1f, 0}, "carried");
    Release();
    Seconds(0.3);
    ExpectAt(tool->object(), {1, 1, 0}, "home");
    EXPECT_NEAR(tool->object()->localScale.x, 1.0f, 1e-4);
}

TEST_F(DragInputTest, HaltedOrDisabledToolIgnoresTheFinger) {
    DragInput* tool = MakeTool({0, 0, 0});
    tool->object()->setActive(true);
    gm_->IsGamePlayHalted = true;
    Press({0, 0, 0});
    MoveTo({2, 2, 0});
    Seconds(0.3);
    ExpectAt(tool->object(), {0, 0, 0}, "halted");
    // A press during a halt must not start the growth either; otherwise the tool would look picked
    // up while it stays put.
    EXPECT_FLOAT_EQ(tool->object()->localScale.x, 1);
    // Ends the halted press before the halt is lifted, so the second half starts from a new press
    // and tests the disabled component alone.
    Release();
    gm_->IsGamePlayHalted = false;
    tool->setEnabled(false);
    Press({0, 0, 0});
    MoveTo({2, 2, 0});
    ExpectAt(tool->object(), {0, 0, 0}, "disabled");
}

// A step input and what the first touch does to the scene: toolStays covers both the tool and the
// target, which are expected to stay or vanish together.
struct MainTargetCase {
    InputType input;
    bool toolStays;
};

class MainTargetTest : public ToolScene, public ::testing::WithParamInterface<MainTargetCase> {};

TEST_P(MainTargetTest, FirstTouchStartsTheSubSteps) {
    Object* placeholder = Object::Create("Placeholder", stepObj_);
    step_->TrayObjectPlaceHolder = placeholder;
    step_->_input = GetParam().input;
    auto* sub = AddSubStep<TimedSubStep>("Sub");
    // Stops the sub-step from finishing by itself, so that its active state still shows that the
    // touch started it.
    sub->autoComplete = false;
    Object* target = MakeTarget("Target", "TaskCollider", {2, 0, 0});
    DragInput* tool = MakeTool({-2, 0, 0});
    tool->object()->setActive(true);
    stepObj_->setActive(true);
    Frames(1);
    // The step has to be the manager's current one before the tool touches anything, and it gets a
    // frame after activation to become so.
    ASSERT_EQ(gm_->currentStep.get(), step_);

    Press({-2, 0, 0});
    // Stops two units short of the target, which shows that carrying the tool is not enough to
    // count as contact.
    MoveTo({0, 0, 0});
    EXPECT_FALSE(tool->isCollide);
    MoveTo({2, 0, 0});  // the tip reaches the target
    Frames(2);
    EXPECT_TRUE(sub->object()->activeSelf());
    EXPECT_FALSE(placeholder->activeSelf());
    EXPECT_EQ(tool->object()->activeSelf(), GetParam().toolStays);
    EXPECT_EQ(target->activeSelf(), GetParam().toolStays);
    // With Auto and MClick the touch has switched off both tool and target, so there is nothing
    // left to rub. Drag needs both for the checks below.
    if (!GetParam().toolStays) return;

    EXPECT_TRUE(tool->isCollide);
    MoveBy({0, 3});
    EXPECT_TRUE(tool->isDragging);
    // The finger is still down here, so isDragging has to be cleared by the loss of contact and
    // not by a release.
    MoveTo({-2, 0, 0});  // off the target: the contact ends
    Frames(1);
    EXPECT_FALSE(tool->isCollide);
    EXPECT_FALSE(tool->isDragging);
}

INSTANTIATE_TEST_SUITE_P(StepInputs, MainTargetTest,
                         ::testing::Values(MainTargetCase{InputType::Auto, false},
                                           MainTargetCase{InputType::MClick, false},
                                           MainTargetCase{InputType::Drag, true}));

// Relay 0 sits at x = 0 and relay 1 at x = 3, each tied to the sub-step with its own number. The
// tool visits the first twice and then the second, which shows that a fired relay stays spent
// without blocking the other one.
TEST_F(DragInputTest, RelayTargetsFireOnceEachAndOnlyForTheTip) {
    step_->_input = InputType::Drag;
    auto* sub0 = AddSubStep<TimedSubStep>("Sub0");
    auto* sub1 = AddSubStep<TimedSubStep>("Sub1");
    sub0->autoComplete = sub1->autoComplete = false;
    DragInput* tool = MakeTool({0, -3, 0});
    InputThroCol* relays[2];
    for (int i = 0; i < 2; ++i) {
        Object* r = MakeTarget("Relay" + std::to_string(i), "SinglTask", {3.0f * i, 0, 0});
        relays[i] = r->addComponent<InputThroCol>();
        relays[i]->Draginput = tool;
        // The number selects the sub-step by its place in the order they were added: touching
        // relay 0 starts Sub0 and leaves Sub1 off.
        relays[i]->TaskNumbr = i;
    }
    tool->object()->setActive(true);
    stepObj_->setActive(true);
    Frames(1);

    Press({0, -3, 0});
    MoveTo({0, -0.9f, 0});  // only the grip overlaps the relay
    Frames(1);
    EXPECT_FALSE(relays[0]->TaskActive);
    MoveTo({0, 0, 0});  // the tip touches it
    Frames(2);
    EXPECT_TRUE(relays[0]->TaskActive);
    EXPECT_TRUE(sub0->object()->activeSelf());
    EXPECT_FALSE(sub1->object()->activeSelf());
    EXPECT_EQ(tool->InputCol.get(), relays[0]);
    MoveBy({0, 2});  // rubbing upwards over the relay
    EXPECT_TRUE(relays[0]->IsDrag);
    MoveBy({0, -2});
    EXPECT_FALSE(relays[0]->IsDrag);
    // Rubs once more so that IsDrag is set when the tool leaves. Without this the check after
    // leaving would pass on the value the downward move had already cleared.
    MoveBy({0, 2});

    MoveTo({0, -3, 0});
    Frames(1);
    EXPECT_FALSE(relays[0]->IsDrag);
    EXPECT_FALSE(tool->isCollide);
    EXPECT_EQ(tool->InputCol.get(), relays[0]);  // still the relay last touched

    // Switched off by hand so that a second start would be visible; left on, the sub-step would
    // look the same whether or not the relay fired again.
    sub0->object()->setActive(false);
    MoveTo({0, 0, 0});  // a second touch of a fired relay starts nothing
    Frames(2);
    EXPECT_FALSE(sub0->object()->activeSelf());

    // Goes round below the gap between the relays, so the tip is clear of the first before it
    // meets the second.
    MoveTo({1.5f, -1.5f, 0});
    MoveTo({3, 0, 0});
    Frames(2);
    EXPECT_TRUE(sub1->object()->activeSelf());
}

// The relays stand 0.9 apart and overlap, so the tip can enter the second before it leaves the
// first. The end of the first contact must not clear the contact state while the second still
// holds.
TEST_F(DragInputTest, LeavingOneTargetWhileOnAnotherKeepsTheRubbing) {
    step_->_input = InputType::Drag;
    DragInput* tool = MakeTool({0, -3, 0});
    InputThroCol* relays[2];
    for (int i = 0; i < 2; ++i) {
        auto* sub = AddSubStep<TimedSubStep>("Sub" + std::to_string(i));
        sub->autoComplete = false;
        // Side by side, overlapping a little.
        Object* r = MakeTarget("Relay" + std::to_string(i), "SinglTask", {0.9f * i, 0, 0});
        relays[i] = r->addComponent<InputThroCol>();
        relays[i]->Draginput = tool;
        relays[i]->TaskNumbr = i;
    }
    tool->object()->setActive(true);
    stepObj_->setActive(true);
    Frames(1);
    Press({0, -3, 0});
    MoveTo({0, 0, 0});
    MoveTo({0.45f, 0, 0});  // on both
    Frames(1);
    // At x = 0.45 the tip is midway between the two centres, and the relay entered last takes over
    // as the tool's current one.
    EXPECT_EQ(tool->InputCol.get(), relays[1]);
    MoveTo({1.0f, 0, 0});  // off the first, still on the second
    Frames(1);
    // A plain flag cleared by any contact ending would be false here, and the rubbing that follows
    // would then be lost.
    EXPECT_TRUE(tool->isCollide);
    MoveBy({0, 2});
    EXPECT_TRUE(tool->isDragging);
    EXPECT_TRUE(relays[1]->IsDrag);
    MoveTo({3, 0, 0});  // off both
    Frames(1);
    EXPECT_FALSE(tool->isCollide);
    EXPECT_FALSE(relays[1]->IsDrag);
}

struct OverlapCase {
    const char* name;
    float leaveAt;  // where the tip goes after the overlap of the two relays
    int stillOn;    // the relay it is then on alone (0 = A, 1 = B)
};

class RelayOverlapTest : public ToolScene, public ::testing::WithParamInterface<OverlapCase> {};

// The tip starts on B, passes the overlap with A and ends on one of them alone: rubbing there
// must drive that relay and leave the other still.
TEST_P(RelayOverlapTest, RubbingDrivesTheRelayTheTipIsOn) {
    step_->_input = InputType::Drag;
    // Starts directly below B's side, so the carry upwards at x = 1.2 reaches B without crossing
    // A.
    DragInput* tool = MakeTool({1.2f, -3, 0});
    InputThroCol* relays[2];
    for (int i = 0; i < 2; ++i) {
        // Indexing the literal gives one character, so the names come out as SubA and SubB.
        auto* sub = AddSubStep<TimedSubStep>(std::string("Sub") + "AB"[i]);
        sub->autoComplete = false;
        Object* r = MakeTarget(std::string("Relay") + "AB"[i], "SinglTask", {0.9f * i, 0, 0});
        relays[i] = r->addComponent<InputThroCol>();
        relays[i]->Draginput = tool;
        relays[i]->TaskNumbr = i;
    }
    tool->object()->setActive(true);
    stepObj_->setActive(true);
    Frames(1);
    Press({1.2f, -3, 0});
    MoveTo({1.2f, 0, 0});  // B alone
    Frames(1);
    MoveTo({0.45f, 0, 0});  // A and B
    Frames(1);
    MoveTo({GetParam().leaveAt, 0, 0});
    Frames(1);
    InputThroCol* on = relays[GetParam().stillOn];
    // Swaps index 0 and 1 to get the relay the tip has left.
    InputThroCol* off = relays[1 - GetParam().stillOn];
    EXPECT_TRUE(tool->isCollide);
    // In BackOntoB the tip enters B, then A, then leaves A. The last relay entered is A, yet the
    // current one must be B again although no new contact with B began. Remembering only the
    // latest entry would fail this row.
    EXPECT_EQ(tool->InputCol.get(), on);
    // Repeated so that the relay has to follow every start and stop of the rubbing, not just the
    // first one after the overlap.
    for (int i = 0; i < 3; ++i) {
        MoveBy({0, 2});
        EXPECT_TRUE(on->IsDrag) << i;
        EXPECT_FALSE(off->IsDrag) << i;
        MoveBy({0, -2});
        EXPECT_FALSE(on->IsDrag) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Relays, RelayOverlapTest,
                         ::testing::Values(OverlapCase{"BackOntoB", 1.2f, 1},
                                           OverlapCase{"OnToA", -0.3f, 0}),
                         [](const ::testing::TestParamInfo<OverlapCase>& i) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // suffixes, and they must be unique within the suite.
                             return std::string(i.param.name);
                         });

TEST_F(DragInputTest, ReturnToStartParksTheTool) {
    DragInput* tool = MakeTool({1, 1, 0});
    tool->object()->setActive(true);
    Press({1, 1, 0});
    MoveTo({-2, 0, 0});
    // Called while the finger still holds the tool, so the trip home has to win over the drag in
    // progress.
    tool->MoveToolToStartPos();
    Seconds(1.05);
    ExpectAt(tool->object(), {1, 1, 0}, "home");
    EXPECT_FALSE(tool->enabled());
    EXPECT_FALSE(tool->_collider->enabled());
    // Lifts the old press first; the next one then tests whether the parked tool can be picked up
    // afresh at its home.
    Release();
    Press({1, 1, 0});  // nothing takes the press any more
    MoveTo({-2, 0, 0});
    ExpectAt(tool->object(), {1, 1, 0}, "parked");
}

TEST_F(DragInputTest, SpecialCaseToolGoesHomeWhenDisabled) {
    DragInput* tool = MakeTool({1, 1, 0});
    tool->specialCase = true;
    tool->object()->setActive(true);
    Press({1, 1, 0});
    MoveTo({-2, 0, 0});
    Release();
    Press({-2, 0, 0});  // picked up again away from home, then switched off by its step
    // No release follows, so the return home and the disabled collider must come from switching
    // the component off.
    tool->setEnabled(false);
    Seconds(1.05);
    ExpectAt(tool->object(), {1, 1, 0}, "home");
    EXPECT_FALSE(tool->_collider->enabled());
}

TEST_F(DragInputTest, ColliderRelayActsForItsTool) {
    step_->_input = InputType::Drag;
    auto* sub = AddSubStep<TimedSubStep>("Sub");
    sub->autoComplete = false;
    // The tool stays here and is never pressed. Whatever contact it reports must have been passed
    // on by the blade.
    DragInput* tool = MakeTool({-3, -3, 0});
    Object* particles = Object::Create("Particles");
    tool->particles = particles->addComponent<ParticleSystem>();
    // Starts hidden, so that the later check can tell whether the contact switched the effect on.
    particles->setActive(false);
    // A blade on its own body, tagged as the working tip.
    Object* blade = Object::Create("Blade");
    blade->tag = "ToolHit";
    blade->localPosition = {0, -3, 0};
    blade->addComponent<Rigidbody2D>();
    blade->addComponent<BoxCollider2D>()->size = {0.2f, 0.2f};
    blade->addComponent<DragCollider>()->sourceDragInput = tool;
    Object* r = MakeTarget("Relay", "SinglTask", {0, 0, 0});
    auto* relay = r->addComponent<InputThroCol>();
    relay->Draginput = tool;
    tool->object()->setActive(true);
    stepObj_->setActive(true);
    Frames(1);
    // The blade has no parent, so its local position is also its world position, and setting it
    // puts the blade straight onto the relay.
    blade->localPosition = {0, 0, 0};
    Frames(2);
    EXPECT_TRUE(relay->TaskActive);
    EXPECT_TRUE(sub->object()->activeSelf());
    EXPECT_TRUE(tool->isCollide);
    EXPECT_FALSE(particles->activeSelf());  // the relay collider leaves the effect alone
    blade->localPosition = {0, -3, 0};
    Frames(1);
    EXPECT_FALSE(tool->isCollide);
    EXPECT_FALSE(relay->IsDrag);
}

// Each trigger's id is the index of its picture in the counter's list. Two passes over both
// targets make four touches, of which two may count.
TEST_F(DragInputTest, ToolTriggersCountTheirObjectOnce) {
    auto* counter = AddSubStep<MultipleObjectsAction>("Counter");
    for (int i = 0; i < 2; ++i) {
        Object* pic = Object::Create("Bit" + std::to_string(i), stepObj_);
        counter->operation_Objects.push_back(
            Ref<SpriteRenderer>(pic->addComponent<SpriteRenderer>()));
    }
    counter->isFade = true;
    counter->targetFadeValue = 0;
    counter->timeToFinishAnim = 0.2f;
    // One trigger zone and one solid target.
    Object* zone = MakeTarget("Zone", "Untagged", {0, 0, 0});
    // Makes this target a trigger while the other stays solid, so both kinds of contact have to
    // reach ToolTrigger.
    zone->getComponent<BoxCollider2D>()->isTrigger = true;
    auto* zoneTrigger = zone->addComponent<ToolTrigger>();
    zoneTrigger->id = 0;
    zoneTrigger->parent = counter;
    Object* solid = MakeTarget("Solid", "Untagged", {3, 0, 0});
    auto* solidTrigger = solid->addComponent<ToolTrigger>();
    solidTrigger->id = 1;
    solidTrigger->parent = counter;
    DragInput* tool = MakeTool({0, -3, 0});
    tool->object()->setActive(true);
    stepObj_->setActive(true);
    // Switched on by hand because this scene has no main target or relay to start the sub-step.
    counter->object()->setActive(true);
    Frames(1);

    Press({0, -3, 0});
    // Each pass returns to (0, -3) between targets, so the old contact ends and the second pass
    // brings a new touch rather than a continued one.
    for (int pass = 0; pass < 2; ++pass) {
        MoveTo({0, 0, 0});
        Frames(1);
        MoveTo({0, -3, 0});
        MoveTo({3, 0, 0});
        Frames(1);
        MoveTo({0, -3, 0});
    }
    // The two kinds guard against repeats differently: the zone's collider is off after its touch,
    // while the solid target is checked through Once, which stays at 1 after two passes.
    EXPECT_FALSE(zone->getComponent<BoxCollider2D>()->enabled());
    EXPECT_EQ(solidTrigger->Once, 1);
    // Longer than the 0.2 second fade, so both pictures have finished fading before the count is
    // read.
    Seconds(0.3);
    EXPECT_EQ(counter->taskCompleted, 2);  // each object counted once
    Seconds(0.6);
    EXPECT_TRUE(counter->substepCompleted);
    // The step must hear of the finished counter once, even though two objects contributed to it.
    EXPECT_EQ(step_->substepcompleted, 1);
}

}  // namespace
}  // namespace sw::test
