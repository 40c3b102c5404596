#include "procedure/helping_hand.h"

#include "platform/fields.h"

namespace sw {

void HelpingHand::Describe(ClassBuilder<HelpingHand>& c) {
    c.base<Behaviour>();
    c.field<&HelpingHand::AnimSpeed>("AnimSpeed");
    c.field<&HelpingHand::delay>("delay");
    c.field<&HelpingHand::moveOnce>("moveOnce");
    c.field<&HelpingHand::OperationObject>("OperationObject");
    c.op<&HelpingHand::DelayComplete>("DelayComplete");
}

void HelpingHand::OnEnable() {
    if (isScaleChange && OperationObject) OperationObject->color.a = 1;
    object()->localPosition = {FromPos.x, FromPos.y, 0};
    if (!isDelayComplete) Invoke("DelayComplete", delay);
}

void HelpingHand::DelayComplete() {
    isDelayComplete = true;
}

SW_REGISTER(HelpingHand)

}  // namespace sw
