// The hint hand: its slide restarting near the end, its pulse restarting on the fade curve,
// and its first-delay that only the first showing waits for.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/draw/render.h"
#include "procedure/helping_hand.h"

namespace sw {
namespace {

class HelpingHandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Object* o = Object::Create("Hand");
        o->setActive(false);
        picture_ = o->addComponent<SpriteRenderer>();
        hand_ = o->addComponent<HelpingHand>();
        hand_->OperationObject = picture_;
    }
    void Show(Vec2 from, Vec2 to, bool pulse) {
        hand_->FromPos = from;
        hand_->ToPos = to;
        hand_->isScaleChange = pulse;
        hand_->object()->setActive(true);
    }
    float X() const { return hand_->object()->localPosition.x; }

    Engine engine_;
    SpriteRenderer* picture_ = nullptr;
    HelpingHand* hand_ = nullptr;
};

TEST_F(HelpingHandTest, SlideRestartsWithinAFifthOfAUnitOfTheEnd) {
    hand_->AnimSpeed = 2;
    Show({0, 0}, {3, 0}, false);
    float furthest = 0;
    int frames = 0;
    while (X() >= furthest && frames < 200) {
        furthest = X();
        engine_.step();
        ++frames;
    }
    // 2.8 units at 2 units a second, then back to the start.
    EXPECT_NEAR(furthest, 2.8f, 2.0f / 60);
    EXPECT_NEAR(frames / 60.0, 1.4, 2.5 / 60);
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_FLOAT_EQ(hand_->timer, 0);
}

TEST_F(HelpingHandTest, ClockIsHeldFarFromTheEndAndRunsNearIt) {
    hand_->AnimSpeed = 1;
    hand_->curveFade.keys = {{0, 0}, {1, 1}};
    Show({0, 0}, {2, 0}, false);
    engine_.stepFrames(30);
    EXPECT_FLOAT_EQ(hand_->timer, 0.6f);
    EXPECT_NEAR(picture_->color.a, 0.6f, 1e-4);
    engine_.stepFrames(45);  // within 0.8 units of the end
    EXPECT_GT(hand_->timer, 0.8f);
}

TEST_F(HelpingHandTest, PulseRestartsWhenTheFadeCurveDropsToHalf) {
    hand_->curveScale.keys = {{0, 1}, {1, 1.5f}};
    hand_->curveFade.keys = {{0, 1}, {1, 0}};
    Show({1, 1}, {1, 1}, true);
    EXPECT_FLOAT_EQ(picture_->color.a, 1);
    engine_.stepFrames(20);
    EXPECT_GT(hand_->object()->localScale.x, 1.1f);
    engine_.stepFrames(11);  // the curve reaches 0.5 at half a second
    EXPECT_LT(hand_->timer, 0.1f);
    EXPECT_FLOAT_EQ(hand_->object()->localPosition.x, 1);
}

TEST_F(HelpingHandTest, OnlyTheFirstShowingWaitsForTheDelay) {
    hand_->delay = 1;
    hand_->AnimSpeed = 1;
    Show({0, 0}, {5, 0}, false);
    engine_.stepFrames(30);
    EXPECT_FLOAT_EQ(X(), 0);
    engine_.stepFrames(60);
    EXPECT_GT(X(), 0);
    hand_->object()->setActive(false);
    Show({0, 0}, {5, 0}, false);
    engine_.stepFrames(6);
    EXPECT_GT(X(), 0.05f);
}

}  // namespace
}  // namespace sw
