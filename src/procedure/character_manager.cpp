/*
 * Switches the patient's face pictures and runs the blinking. The eye sprite is a picture of
 * closed eyes, so enabling it shuts them and disabling it opens them. OnEnable either starts the
 * endless Blink routine or closes the eyes, depending on eyeStatus, and OnDisable ends the
 * routine. blinkRoutine_ holds the started routine, while blinking_ is set by the routine's own
 * body.
 */
#include "procedure/character_manager.h"

#include <string>

#include "platform/core/fields.h"
#include "platform/core/log.h"

namespace sw {

void Character_Manager::Describe(ClassBuilder<Character_Manager>& c) {
    c.base<Behaviour>();
    c.field<&Character_Manager::eyeStatus>("eyeStatus");
    c.field<&Character_Manager::Eye_Img>("Eye_Img");
    c.field<&Character_Manager::blinkTime>("blinkTime");
    c.field<&Character_Manager::OpenEyeTime>("OpenEyeTime");
    c.field<&Character_Manager::faceStatus>("faceStatus");
    c.field<&Character_Manager::Face_Img>("Face_Img");
    c.field<&Character_Manager::faceSprites>("faceSprites");
    c.op<&Character_Manager::StartBlinking>("StartBlinking");
    c.op<&Character_Manager::CloseEyes>("CloseEyes");
    c.op<&Character_Manager::OpenEyes>("OpenEyes");
}

void Character_Manager::OnEnable() {
    // Blink waits on these two values, so they are set before it can start; later changes to the
    // times take effect at the next enable.
    wait1 = Wait{OpenEyeTime};
    wait2 = Wait{blinkTime};
    if (eyeStatus == EyeStatus::blink)
        StartBlinking();
    else
        CloseEyes();
}

void Character_Manager::Start() {
    ChangeFaceExpression(faceStatus);
}

void Character_Manager::OnDisable() {
    // The engine stops routines with the object, but not when only this behaviour is
    // switched off; the blinking must stop either way.
    if (blinkRoutine_) StopRoutine(blinkRoutine_);
    blinking_ = false;
    // StartBlinking refuses while an id is held, so without this the next enable would not blink.
    blinkRoutine_ = {};
}

void Character_Manager::ChangeFaceExpression(FaceStatus expression) {
    const auto i = static_cast<size_t>(expression);
    if (!Face_Img) return;
    // With four pictures the numbers 0 to 3 are valid; beyond that the face keeps its present
    // picture.
    if (i >= faceSprites.size()) {
        log::Warn(object()->name + ": no face picture for expression " + std::to_string(i));
        return;
    }
    Face_Img->sprite = faceSprites[i];
}

void Character_Manager::SetEyesClosed(bool closed) {
    if (Eye_Img) Eye_Img->setEnabled(closed);
}

void Character_Manager::StartBlinking() {
    // A second routine would switch the same sprite at its own pace, so one at a time is allowed.
    if (blinkRoutine_ || !isActiveAndEnabled()) return;
    blinkRoutine_ = StartRoutine(Blink());
}

void Character_Manager::CloseEyes() {
    if (blinking_) {
        // Stopped before the eyes are shut, or the routine's next turn would open them again.
        StopRoutine(blinkRoutine_);
        blinkRoutine_ = {};
        blinking_ = false;
    }
    SetEyesClosed(true);
}

// Open eyes also blink. The explicit opening covers the case where StartBlinking refuses, for
// instance because a routine is already running with the eyes shut at that moment.
void Character_Manager::OpenEyes() {
    StartBlinking();
    SetEyesClosed(false);
}

Routine Character_Manager::Blink() {
    for (;;) {
        blinking_ = true;
        SetEyesClosed(false);
        // With the default times the eyes stay open for 3 s and shut for 0.2 s, a cycle of 3.2 s.
        co_await wait1;
        SetEyesClosed(true);
        co_await wait2;
    }
}

SW_REGISTER(Character_Manager)

}  // namespace sw
