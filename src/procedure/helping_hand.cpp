/*
 * Animates the hint hand from one clock, `timer`, which is read through the fade and scale curves.
 * Enabling puts the hand at `FromPos` and, until the delay has once run out, schedules
 * `DelayComplete`. `Update` stays idle before that, then advances the clock and runs either
 * `Slide` or `Pulse`. `Slide` also sets the clock itself, by distance rather than time.
 */
#include "procedure/helping_hand.h"

#include "platform/core/fields.h"
#include "platform/time/time.h"

namespace sw {

void HelpingHand::Describe(ClassBuilder<HelpingHand>& c) {
    c.base<Behaviour>();
    c.field<&HelpingHand::FromPos>("FromPos");
    c.field<&HelpingHand::ToPos>("ToPos");
    c.field<&HelpingHand::AnimSpeed>("AnimSpeed");
    c.field<&HelpingHand::delay>("delay");
    c.field<&HelpingHand::moveOnce>("moveOnce");
    c.field<&HelpingHand::isScaleChange>("isScaleChange");
    c.field<&HelpingHand::curveFade>("curveFade");
    c.field<&HelpingHand::curveScale>("curveScale");
    c.field<&HelpingHand::OperationObject>("OperationObject");
    c.op<&HelpingHand::DelayComplete>("DelayComplete");
    c.op<&HelpingHand::SetSprite>("SetSprite");
}

void HelpingHand::OnEnable() {
    if (OperationObject) {
        // Keeps the picture's colour as the base for `Slide`, which replaces only its alpha.
        Alpha = OperationObject->color;
        if (isScaleChange) OperationObject->color.a = 1;
    }
    object()->localPosition = {FromPos.x, FromPos.y, 0};
    if (!isDelayComplete) Invoke("DelayComplete", delay);
}

void HelpingHand::DelayComplete() {
    isDelayComplete = true;
}

void HelpingHand::Update() {
    if (!isDelayComplete) return;
    const float dt = Time::deltaTime();
    timer += dt;
    if (isScaleChange)
        Pulse();
    else
        Slide(dt);
}

void HelpingHand::Slide(float dt) {
    Object* o = object();
    Vec2 at{o->localPosition.x, o->localPosition.y};
    Vec2 to = ToPos - at;
    const float step = AnimSpeed * dt;
    const float left = to.length();
    // Moves by at most `step` and lands exactly on `ToPos` instead of overshooting. With 0.4 units
    // left and a step of 0.1, it covers a quarter of the way.
    at = left <= step || left == 0 ? ToPos : at + to * (step / left);
    o->localPosition = {at.x, at.y, 0};
    // A one-time slide leaves here, so it neither loops nor fades.
    if (moveOnce) return;
    const float d = (ToPos - at).length();
    // Within 0.2 units the hand jumps back to the start and the clock to 0. Farther out, a clock
    // below 0.7 is pinned: 0.6 plus a 0.016 s frame gives 0.616, which is set back to 0.6. Within
    // 0.8 units it becomes 0.8, is past the 0.7 test and then runs freely.
    if (d <= 0.2f) {
        o->localPosition = {FromPos.x, FromPos.y, 0};
        timer = 0;
    } else if (timer < 0.7f) {
        // Held at 0.6 while far from the end, 0.8 once close: the fade curve turns these
        // into the hand's visibility along the slide.
        timer = d <= 0.8f ? 0.8f : 0.6f;
    }
    if (OperationObject) {
        Color c = Alpha;
        c.a = curveFade.Evaluate(timer);
        OperationObject->color = c;
    }
}

void HelpingHand::Pulse() {
    const float s = curveScale.Evaluate(timer);
    scaleStart = {s, s};
    if (OperationObject) OperationObject->object()->localScale = {s, s, 0};
    // The fade curve sets the pulse's length here, not its opacity: the cycle restarts once the
    // curve falls to 0.5 or lower. With a constant 1 it never restarts.
    if (curveFade.Evaluate(timer) <= 0.5f) timer = 0;
}

void HelpingHand::SetSprite() {
    OperationObject.reset(object()->getComponent<SpriteRenderer>());
    Curve one;
    one.keys = {{0, 1}, {1, 1}};
    curveFade = one;
    curveScale = one;
}

SW_REGISTER(HelpingHand)

}  // namespace sw
