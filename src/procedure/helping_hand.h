// The hint hand: a pointing hand that shows the player where to act, either sliding from a
// start point to the target again and again, or pulsing in place. The gameplay manager owns
// the scene's one hand and shows it with positions the steps and sub-steps give.
//
// Its clock and its first-delay flag survive hiding: a hand shown a second time moves at once.
#pragma once

#include "platform/core/behaviour.h"
#include "platform/draw/render.h"
#include "platform/time/curve.h"

namespace sw {

class HelpingHand : public Behaviour {
    SW_COMPONENT(HelpingHand)

  public:
    static void Describe(ClassBuilder<HelpingHand>& c);

    Vec2 FromPos{}, ToPos{};  // local coordinates of the hand's parent
    Vec2 scaleStart{};        // the current pulse scale
    float AnimSpeed = 1;      // units per second
    float delay = 0;          // before the first move, first showing only
    bool moveOnce = false;    // slide to the end once and stay there
    bool isScaleChange = false;
    Curve curveFade = Curve::Constant(1);   // opacity over the hand's clock
    Curve curveScale = Curve::Constant(1);  // pulse scale over the hand's clock
    bool isDelayComplete = false;
    float timer = 0;
    Color Alpha{};
    Ref<SpriteRenderer> OperationObject;

    // Authoring: the picture on the hand's own object, both curves a constant 1.
    void SetSprite();

    void OnEnable() override;
    void Update() override;

  private:
    void DelayComplete();
    void Slide(float dt);
    void Pulse();
};

}  // namespace sw
