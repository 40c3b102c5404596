// The two drag rules of particular levels: the scissor drop (a tool tagged "TaskCollider"
// let go into a "TryCollider" zone settles on its drop point and counts for the step's
// counter) and germ arming (a tool entering a "Germs" zone arms the germ for its tap), for
// the tool itself and for a DragCollider acting for it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/time/tween.h"
#include "procedure/drag_collider.h"
#include "procedure/germs_click.h"
#include "procedure/helping_hand.h"
#include "procedure/item_cliked.h"
#include "procedure/kill_the_germs.h"
#include "procedure/multiple_objects_action.h"
#include "tool_scene.h"
#include "ui/active_object.h"

namespace sw::test {
namespace {

void ExpectAt(const Object* o, Vec2 want, const char* what) {
    EXPECT_NEAR(o->localPosition.x, want.x, 1e-3) << what;
    EXPECT_NEAR(o->localPosition.y, want.y, 1e-3) << what;
}

class ScissorDropTest : public ToolScene, public ::testing::WithParamInterface<bool> {
  protected:
    // The step's counter (its first sub-step), waiting for `drops` objects.
    MultipleObjectsAction* MakeCounter(int drops) {
        auto* counter = AddSubStep<MultipleObjectsAction>("Counter");
        counter->MultiObjAction = counter;
        for (int i = 0; i < drops; ++i)
            counter->operation_Objects.emplace_back(
                Object::Create("Piece" + std::to_string(i) + "Picture", stepObj_)
                    ->addComponent<SpriteRenderer>());
        return counter;
    }
    // A piece the finger carries, with its switches: the first object it switches on at
    // enable is a companion tool, the one it switches at its end a marker.
    DragInput* MakePiece(Vec3 at) {
        Object* o = Object::Create("Piece", stepObj_);
        o->tag = "TaskCollider";
        o->localPosition = at;
        o->addComponent<Rigidbody2D>();
        o->addComponent<BoxCollider2D>()->size = {0.6f, 0.6f};
        o->addComponent<SpriteRenderer>();
        auto* d = o->addComponent<DragInput>();
        d->ToolInTray = true;
        d->FotScissorLEvel = true;
        d->DropPoint = {3, 3};
        companion_ = Object::Create("Companion", stepObj_);
        companion_->localPosition = {-4, -4, 0};
        companion_->setActive(false);
        companion_->addComponent<DragInput>();
        marker_ = Object::Create("Marker", stepObj_);
        switches_ = o->addComponent<ActiveObject>();
        switches_->StartObj.emplace_back(companion_);
        switches_->EndObj.emplace_back(marker_);
        return d;
    }
    Object* MakeZone(Vec3 at) {
        Object* zone = MakeTarget("Dish", "TryCollider", at, stepObj_);
        zone->getComponent<BoxCollider2D>()->size = {1.5f, 1.5f};
        return zone;
    }
    Object* companion_ = nullptr;
    Object* marker_ = nullptr;
    ActiveObject* switches_ = nullptr;
};

TEST_P(ScissorDropTest, DroppedPieceSettlesOnItsPointAndCountsOnce) {
    const bool keepPicture = GetParam();
    auto* counter = MakeCounter(1);
    DragInput* piece = MakePiece({-2, 0, 0});
    piece->toolSpriteOn = keepPicture;
    MakeZone({2, 0, 0});
    stepObj_->setActive(true);
    counter->object()->setActive(true);
    Frames(1);
    // Enabling the piece switched its companion on; the companion rests at (-4, -4).
    ASSERT_TRUE(companion_->activeSelf());
    companion_->localPosition = {1, 1, 0};

    Press({-2, 0, 0});
    MoveTo({0, 0, 0});
    MoveTo({2, 0, 0});  // into the dish
    Frames(1);          // contacts are seen in the next physics phase
    EXPECT_FALSE(piece->moveObjectWithDrag);
    EXPECT_FALSE(piece->enabled());
    EXPECT_FALSE(switches_->enabled());
    EXPECT_FALSE(marker_->activeSelf());  // the switches' end inverted it
    ExpectAt(companion_, {-4, -4}, "companion back at its start");
    EXPECT_EQ(piece->object()->getComponent<SpriteRenderer>()->enabled(), keepPicture);
    // The finger goes on, the piece no longer follows; it settles on its point in 0.7 s.
    MoveTo({-3, -3, 0});
    Release();
    Seconds(DragInput::kDropTime - 0.1);
    EXPECT_EQ(counter->taskCompleted, 0);
    Seconds(0.15);
    ExpectAt(piece->object(), {3, 3}, "on the drop point");
    EXPECT_EQ(counter->taskCompleted, 1);
    // Touching the dish again once dropped counts nothing more.
    piece->object()->localPosition = {-3, 0, 0};
    Frames(1);
    piece->object()->localPosition = {2, 0, 0};
    Frames(1);
    Seconds(1);
    EXPECT_EQ(counter->taskCompleted, 1);
    EXPECT_TRUE(counter->substepCompleted);
    EXPECT_EQ(step_->substepcompleted, 1);
}

INSTANTIATE_TEST_SUITE_P(Picture, ScissorDropTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return i.param ? std::string("KeptShown") : std::string("Hidden");
                         });

TEST_F(ScissorDropTest, OnlyATaskColliderToolWithTheRuleDrops) {
    auto* counter = MakeCounter(2);
    DragInput* untagged = MakePiece({-2, 0, 0});
    untagged->object()->tag = "Untagged";
    DragInput* ruleless = MakePiece({-2, 2, 0});
    ruleless->FotScissorLEvel = false;
    MakeZone({2, 0, 0});
    stepObj_->setActive(true);
    counter->object()->setActive(true);
    Frames(1);
    for (DragInput* d : {untagged, ruleless}) {
        const Vec3 from = d->object()->position();
        Press(from);
        MoveTo({2, 0, 0});
        Frames(1);
        EXPECT_TRUE(d->moveObjectWithDrag);
        EXPECT_TRUE(d->enabled());
        Release();
        Seconds(0.3);
        ExpectAt(d->object(), {from.x, from.y}, "sent home as any tool");
    }
    Seconds(1);
    EXPECT_EQ(counter->taskCompleted, 0);
}

TEST_F(ScissorDropTest, ColliderRelayDropsItsOwnObjectOnTheToolsPoint) {
    auto* counter = MakeCounter(1);
    DragInput* tool = MakeTool({-4, 3, 0});
    tool->FotScissorLEvel = true;
    tool->toolSpriteOn = true;  // a relay's drop hides its picture all the same
    tool->DropPoint = {-1, -3};
    // A blade on its own body, tagged for the drop, with its own switches and picture.
    Object* blade = Object::Create("Blade", stepObj_);
    blade->tag = "TaskCollider";
    blade->localPosition = {-2, 0, 0};
    blade->addComponent<Rigidbody2D>();
    blade->addComponent<BoxCollider2D>()->size = {0.3f, 0.3f};
    auto* picture = blade->addComponent<SpriteRenderer>();
    auto* switches = blade->addComponent<ActiveObject>();
    blade->addComponent<DragCollider>()->sourceDragInput = tool;
    MakeZone({2, 0, 0});
    tool->object()->setActive(true);
    stepObj_->setActive(true);
    counter->object()->setActive(true);
    Frames(1);
    blade->localPosition = {2, 0, 0};
    Frames(1);
    EXPECT_FALSE(tool->moveObjectWithDrag);
    EXPECT_TRUE(tool->enabled());  // the source tool keeps its behaviour
    EXPECT_FALSE(switches->enabled());
    EXPECT_FALSE(picture->enabled());
    Seconds(DragInput::kDropTime + 0.05);
    ExpectAt(blade, {-1, -3}, "on the tool's drop point");
    EXPECT_EQ(counter->taskCompleted, 1);
    // Back in the dish: dropped once, counted once.
    blade->localPosition = {2, 0, 0};
    Frames(1);
    Seconds(DragInput::kDropTime + 0.05);
    EXPECT_EQ(counter->taskCompleted, 1);
}

class GermArmingTest : public ToolScene {
  protected:
    void SetUp() override {
        ToolScene::SetUp();
        Object* h = Object::Create("Hand");
        h->addComponent<SpriteRenderer>();
        gm_->Hand = h->addComponent<HelpingHand>();
        germs_ = AddSubStep<KillTheGerms>("Germs");
        for (int i = 0; i < 2; ++i) {
            Object* g = MakeTarget("Germ" + std::to_string(i), "Germs",
                                   {2.0f * static_cast<float>(i), 2, 0}, stepObj_);
            g->getComponent<BoxCollider2D>()->isTrigger = true;
            g->addComponent<SpriteRenderer>();
            g->addComponent<ItemCliked>()->parent = germs_;
            g->setActive(i == 0);
            germs_->germs.emplace_back(g);
        }
        tool_ = MakeTool({0, -3, 0});
        germs_->_dragCol = tool_->object()->getComponent<BoxCollider2D>();
        tool_->object()->setActive(true);
        stepObj_->setActive(true);
        germs_->object()->setActive(true);
        Frames(1);
    }
    Object* Germ(int i) const { return germs_->germs[static_cast<size_t>(i)].get(); }
    void Arm(int i) {
        Press({0, -3, 0});
        MoveTo({0, 0, 0});
        MoveTo(Germ(i)->position());
        Release();
        Seconds(0.3);
    }
    KillTheGerms* germs_ = nullptr;
    DragInput* tool_ = nullptr;
};

TEST_F(GermArmingTest, TouchArmsTheGermAndATapKillsIt) {
    // A germ tapped before the tool touched it is not killed.
    Tap(Germ(0)->position());
    EXPECT_EQ(germs_->germsKilled, 0);
    gm_->Hand->object()->setActive(true);
    Arm(0);
    auto* germ = Germ(0)->getComponent<ItemCliked>();
    EXPECT_TRUE(germ->isClickable);
    EXPECT_FALSE(Germ(0)->getComponent<BoxCollider2D>()->isTrigger);
    EXPECT_FALSE(tool_->_collider->enabled());  // the tool cannot be picked up meanwhile
    EXPECT_FALSE(gm_->Hand->object()->activeSelf());
    EXPECT_FALSE(Germ(1)->activeSelf());

    Tap(Germ(0)->position());
    EXPECT_EQ(germs_->germsKilled, 1);
    EXPECT_TRUE(Germ(1)->activeSelf());
    EXPECT_TRUE(tool_->_collider->enabled());
    Seconds(0.15);
    EXPECT_NEAR(Germ(0)->localScale.x, 0, 1e-4);
    // The dead germ takes no second kill.
    EXPECT_FALSE(germ->enabled());

    Arm(1);
    Tap(Germ(1)->position());
    EXPECT_EQ(germs_->germsKilled, 2);
    EXPECT_TRUE(germs_->substepCompleted);
    Seconds(0.9);
    EXPECT_EQ(step_->substepcompleted, 0);
    Seconds(0.2);
    EXPECT_EQ(step_->substepcompleted, 1);
}

TEST_F(GermArmingTest, NoKillWhileThePlayIsHalted) {
    Arm(0);
    gm_->IsGamePlayHalted = true;
    Tap(Germ(0)->position());
    EXPECT_EQ(germs_->germsKilled, 0);
    gm_->IsGamePlayHalted = false;
    Tap(Germ(0)->position());
    EXPECT_EQ(germs_->germsKilled, 1);
}

TEST_F(GermArmingTest, ColliderRelayArmsForItsTool) {
    Object* blade = Object::Create("Blade");
    blade->localPosition = {-4, 0, 0};
    blade->addComponent<Rigidbody2D>();
    blade->addComponent<BoxCollider2D>()->size = {0.3f, 0.3f};
    blade->addComponent<DragCollider>()->sourceDragInput = tool_;
    Frames(1);
    blade->localPosition = Germ(0)->position();
    Frames(1);
    EXPECT_TRUE(Germ(0)->getComponent<ItemCliked>()->isClickable);
    EXPECT_FALSE(tool_->_collider->enabled());
}

// A tappable germ answers a tap only while the "GermTask" tool covers it: before it comes,
// after it has left, and under a tool of another tag the tap does nothing.
TEST_F(GermArmingTest, TappableGermTakesATapOnlyUnderTheGermTool) {
    Object* germ = MakeTarget("TapGerm", "Untagged", {3, -1, 0});
    germ->getComponent<BoxCollider2D>()->isTrigger = true;
    Object* left = Object::Create("Left");
    left->setActive(false);
    auto* tap = germ->addComponent<GermsClick>();
    tap->Obg = {Ref<Object>(left)};
    Object* cover = Object::Create("Cover");
    cover->localPosition = {-4, -1, 0};
    cover->addComponent<BoxCollider2D>()->size = {0.4f, 0.4f};
    struct Case {
        const char* tag;
        bool covering;
        bool taken;
    };
    const Case cases[] = {
        {"GermTask", false, false}, {"Germs", true, false}, {"GermTask", true, true}};
    for (const Case& c : cases) {
        germ->setActive(true);
        cover->localPosition = {-4, -1, 0};
        Frames(1);
        cover->tag = c.tag;
        cover->localPosition = {c.covering ? 3.0f : -4.0f, c.covering ? -0.6f : -1.0f, 0};
        Frames(1);
        EXPECT_EQ(tap->CLickAble, c.covering && c.taken) << c.tag;
        Tap({3, -1.35f, 0});
        EXPECT_EQ(!germ->activeSelf(), c.taken) << c.tag << " covering " << c.covering;
        EXPECT_EQ(left->activeSelf(), c.taken) << c.tag;
    }
    // Back after it was taken, it is unarmed; armed again, the tool's leaving disarms it.
    cover->localPosition = {-4, -1, 0};
    germ->setActive(true);
    left->setActive(false);
    Frames(1);
    EXPECT_FALSE(tap->CLickAble);
    cover->localPosition = {3, -0.6f, 0};
    Frames(1);
    EXPECT_TRUE(tap->CLickAble);
    cover->localPosition = {-4, -1, 0};
    Frames(1);
    Tap({3, -1.35f, 0});
    EXPECT_TRUE(germ->activeSelf());
    EXPECT_FALSE(left->activeSelf());
}

TEST(KillTheGermsEmpty, NoGermsCompletesAtOnce) {
    Engine engine;
    Object* stepObj = Object::Create("Step");
    stepObj->setActive(false);
    auto* step = stepObj->addComponent<Step>();
    Object* o = Object::Create("Germs", stepObj);
    auto* germs = o->addComponent<KillTheGerms>();
    germs->_parent = step;
    step->_subSteps.emplace_back(germs);
    stepObj->setActive(true);
    engine.stepFrames(2);
    EXPECT_TRUE(germs->substepCompleted);
    engine.stepFrames(62);
    EXPECT_EQ(step->substepcompleted, 1);
}

}  // namespace
}  // namespace sw::test
