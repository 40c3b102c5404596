// The guide of a step worked by rubbing: the arrow over the spot still to do, turned the
// way strokes count; the hint hand stroking that way when the player stops; the step bar.
#include <gtest/gtest.h>

#include <string>

#include "gameplay/gp_ui_manager.h"
#include "platform/ui/ui_graphic.h"
#include "procedure/helping_hand.h"
#include "procedure/input_thro_col.h"
#include "procedure/sprite_fade.h"
#include "procedure/stroke_guide.h"
#include "tool_scene.h"

namespace sw::test {
namespace {

struct GuideCase {
    const char* name;
    DragDriection direction;
    Vec2 stroke;  // screen pixels of one frame the right way
    bool arrow;
    float turn;  // degrees; the arrow picture points up
};

class StrokeGuideTest : public ToolScene, public ::testing::WithParamInterface<GuideCase> {
  protected:
    void SetUp() override {
        ToolScene::SetUp();
        Object* handObj = Object::Create("Hand");
        handObj->setActive(false);
        hand_ = handObj->addComponent<HelpingHand>();
        gm_->Hand = hand_;
        auto* ui = Object::Create("UI")->addComponent<GP_UI_Manager>();
        bar_ = Object::Create("Bar");
        bar_->setActive(false);
        ui->StepProgressObj = bar_;
        ui->filler = Object::Create("Fill", bar_)->addComponent<Image>();
        gm_->ui_manager = ui;
        step_->_input = InputType::Drag;
        tool_ = MakeTool({0, -4, 0}, GetParam().direction);
        for (int i = 0; i < 2; ++i) {
            Object* r = MakeTarget("Patch" + std::to_string(i), "SinglTask", {3.0f * i, 0, 0});
            auto* relay = r->addComponent<InputThroCol>();
            relay->Draginput = tool_;
            relay->TaskNumbr = i;
            auto* picture = Object::Create("Dirt", stepObj_)->addComponent<SpriteRenderer>();
            auto* fade = AddSubStep<SpriteFade>("Wipe" + std::to_string(i));
            fade->OperationObject = picture;
            fade->fade = Fade::Out;
            fade->fadeSpeed = 30;
            fade->inputType = InputType::Drag;
            fade->dragInput = tool_;
            fade->dragColInput = relay;
            fade->LastTask = true;
            wipes_[i] = fade;
        }
        tool_->object()->setActive(true);
        stepObj_->setActive(true);
        Frames(1);
        guide_ = stepObj_->getComponent<StrokeGuide>();
    }
    bool ArrowShown() const { return guide_->arrow() && guide_->arrow()->activeInHierarchy(); }
    float ArrowX() const { return guide_->arrow()->position().x; }
    bool HandShown() const { return hand_->object()->activeSelf(); }

    HelpingHand* hand_ = nullptr;
    Object* bar_ = nullptr;
    DragInput* tool_ = nullptr;
    SpriteFade* wipes_[2] = {};
    StrokeGuide* guide_ = nullptr;
};

TEST_P(StrokeGuideTest, PointsTheWorkingWayAtTheSpotLeftAndStrokesWhenThePlayerStops) {
    const GuideCase c = GetParam();
    ASSERT_TRUE(guide_);
    // Before anything is touched: the first spot, turned the working way.
    EXPECT_EQ(guide_->current(), wipes_[0]);
    EXPECT_EQ(ArrowShown(), c.arrow);
    if (c.arrow) {
        EXPECT_NEAR(ArrowX(), 0, 0.4f);
        EXPECT_NEAR(guide_->arrow()->localEulerAngles.z, c.turn, 0.01f);
    }

    // The tip on the second spot: that one is being worked on.
    Press({0, -4, 0});
    MoveTo({3, 0, 0});
    Frames(2);
    EXPECT_EQ(guide_->current(), wipes_[1]);
    if (c.arrow) {
        EXPECT_NEAR(ArrowX(), 3, 0.4f);
    }
    for (int i = 0; i < 6; ++i) MoveBy(c.stroke);
    EXPECT_TRUE(bar_->activeSelf());
    const float fill = gm_->ui_manager->filler->fillAmount;
    EXPECT_NEAR(fill, wipes_[1]->Progress() / 2, 0.03f);  // drawn up to a frame late
    EXPECT_GT(fill, 0.05f);

    // The finger rests: after a while the hand strokes the working way over that spot.
    for (int i = 0; i < 170; ++i) MoveBy({0, 0});
    EXPECT_FALSE(HandShown());
    for (int i = 0; i < 20; ++i) MoveBy({0, 0});
    ASSERT_TRUE(HandShown());
    const Vec2 tip = StrokeGuide::kFingerTip;
    const Vec2 from = hand_->FromPos + tip, to = hand_->ToPos + tip;
    const Vec2 way = to - from;
    const Vec2 want{c.stroke.x == 0 ? 0 : (c.stroke.x > 0 ? 1.f : -1.f),
                    c.stroke.y == 0 ? 0 : (c.stroke.y > 0 ? 1.f : -1.f)};
    EXPECT_NEAR((from + to).x / 2, 3, 0.01f);
    EXPECT_NEAR((from + to).y / 2, 0, 0.01f);
    EXPECT_GT(way.x * want.x + way.y * want.y, 1.0f);
    // A stroke the right way puts the hand away.
    MoveBy(c.stroke);
    EXPECT_FALSE(HandShown());

    // Done with the second spot: the guide goes back to the first.
    for (int i = 0; i < 40 && !wipes_[1]->isCompleted; ++i) MoveBy(c.stroke);
    Frames(20);
    ASSERT_TRUE(wipes_[1]->isCompleted);
    EXPECT_EQ(guide_->current(), wipes_[0]);
    if (c.arrow) {
        EXPECT_NEAR(ArrowX(), 0, 0.4f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Directions, StrokeGuideTest,
    ::testing::Values(GuideCase{"Up", DragDriection::Up, {0, 3}, true, 0},
                      GuideCase{"Down", DragDriection::Down, {0, -3}, true, 180},
                      GuideCase{"Left", DragDriection::Left, {-3, 0}, true, 90},
                      GuideCase{"Right", DragDriection::Right, {3, 0}, true, -90},
                      GuideCase{"Both", DragDriection::Both, {3, 0}, false, 0}),
    [](const ::testing::TestParamInfo<GuideCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace sw::test
