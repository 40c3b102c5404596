// The hint hand: a pointing hand that shows the player where to act. This holds where it is
// shown and how fast it is to move, set by the gameplay manager's show operations, and places
// it at its start when shown; the slide and pulse animation builds on these fields.
#pragma once

#include "platform/behaviour.h"
#include "platform/render.h"

namespace sw {

class HelpingHand : public Behaviour {
    SW_COMPONENT(HelpingHand)

  public:
    static void Describe(ClassBuilder<HelpingHand>& c);

    Vec2 FromPos{}, ToPos{};  // local coordinates of the hand's parent
    float AnimSpeed = 1;      // units per second
    float delay = 0;          // before the first move, first showing only
    bool moveOnce = false;
    bool isScaleChange = false;
    bool isDelayComplete = false;
    float timer = 0;
    Ref<SpriteRenderer> OperationObject;

    void OnEnable() override;

  private:
    void DelayComplete();
};

}  // namespace sw
