/*
 * Runs on delayed calls made by name: Start sets CallStart and Glance repeating, and both leave
 * their ending to EndLater. EndLater schedules CallEnd or GlanceEnd at once when the room is
 * active; otherwise it sets a waiting flag and has AwaitRoom poll until the room appears, which
 * then goes through EndLater again. The methods called by name are registered as ops in Describe.
 */
#include "ui/receptionist_animation_handling.h"

#include <algorithm>

#include "platform/core/fields.h"
#include "platform/core/random.h"
#include "platform/time/tween.h"

namespace sw {

// Taken by Start, so it is null until one has started; when several start, the last one holds it.
ReceptionistAnimationHandling* ReceptionistAnimationHandling::instance = nullptr;

void ReceptionistAnimationHandling::Describe(ClassBuilder<ReceptionistAnimationHandling>& c) {
    c.base<Behaviour>();
    c.field<&ReceptionistAnimationHandling::TelephoneOnAnimDuringCall>("TelephoneOnAnimDuringCall");
    c.field<&ReceptionistAnimationHandling::TelephoneOnAnimEnd>("TelephoneOnAnimEnd");
    c.field<&ReceptionistAnimationHandling::HandAnimDuringCall>("HandAnimDuringCall");
    c.field<&ReceptionistAnimationHandling::Receptionist_Mouth>("Receptionist_Mouth");
    c.field<&ReceptionistAnimationHandling::ReceptionistMouth>("ReceptionistMouth");
    c.field<&ReceptionistAnimationHandling::Receptionist_Hand>("Receptionist_Hand");
    c.field<&ReceptionistAnimationHandling::ReceptionistHand>("ReceptionistHand");
    c.field<&ReceptionistAnimationHandling::EyesMovement>("EyesMovement");
    c.field<&ReceptionistAnimationHandling::Hand>("Hand");
    c.field<&ReceptionistAnimationHandling::HandShoulder>("HandShoulder");
    c.field<&ReceptionistAnimationHandling::CancelINvokeCall_DEfaultMouth>(
        "CancelINvokeCall_DEfaultMouth");
    c.field<&ReceptionistAnimationHandling::EnviromentObject>("EnviromentObject");
    c.field<&ReceptionistAnimationHandling::DialoguePanel>("DialoguePanel");
    c.field<&ReceptionistAnimationHandling::DialogueText>("DialogueText");
    c.op<&ReceptionistAnimationHandling::HandAniamtionsControlled>("HandAniamtionsControlled");
    c.op<&ReceptionistAnimationHandling::CallStart>("CallStart");
    c.op<&ReceptionistAnimationHandling::CallEnd>("CallEnd");
    c.op<&ReceptionistAnimationHandling::MouthTalk>("MouthTalk");
    c.op<&ReceptionistAnimationHandling::Glance>("Glance");
    c.op<&ReceptionistAnimationHandling::GlanceEnd>("GlanceEnd");
    c.op<&ReceptionistAnimationHandling::AwaitRoom>("AwaitRoom");
}
SW_REGISTER(ReceptionistAnimationHandling)

namespace {
struct Pose {
    Vec3 position;
    float rotationZ;
    float time;
};
// Poses are in local space, with the rotation in degrees about z. The hand takes 0.45 s to come
// down but 0.3 s to go up.
constexpr Pose kHandCall{{-1.958f, 1.385f, 0}, 176.05f, 0.3f};
constexpr Pose kShoulderCall{{-2.242f, 1.401f, 0}, 12, 0.3f};
constexpr Pose kHandRest{{-1.66f, 0.56f, 0}, 88.54f, 0.45f};
constexpr Pose kShoulderRest{{-2.41f, 1.373f, 0}, 0, 0.3f};
constexpr size_t kMouths = 6;
constexpr size_t kHands = 5;

void Show(const Ref<Object>& o, bool on) {
    if (o) o->setActive(on);
}

// Earlier tweens on the object are killed first; otherwise a pose taken while the last one is
// still moving would have two tweens pulling at the same arm.
void Take(Object* o, const Pose& p) {
    if (!o) return;
    Tweens::Kill(o);
    Tweens::MoveLocal(o, p.position, p.time);
    Tweens::RotateLocal(o, {0, 0, p.rotationZ}, p.time);
}
}  // namespace

// Only the current holder clears the pointer, so destroying an older receptionist leaves a newer
// one's registration in place.
ReceptionistAnimationHandling::~ReceptionistAnimationHandling() {
    if (instance == this) instance = nullptr;
}

namespace {
constexpr float kRoomCheck = 0.1f;
}  // namespace

// An unset EnviromentObject counts as hidden, so without it the endings keep waiting.
bool ReceptionistAnimationHandling::RoomShown() const {
    return EnviromentObject && EnviromentObject->activeInHierarchy();
}

void ReceptionistAnimationHandling::Start() {
    instance = this;
    // The integer range leaves out its top, giving 2 or 3. It is drawn once, so each call of this
    // receptionist has the same length.
    callLength = static_cast<float>(Random::Range(2, 4));
    // Calls begin at 8 s, 15 s, 22 s and so on. With the room on show a call lasts at most 3 s,
    // which leaves 4 s or more of rest before the next.
    InvokeRepeating("CallStart", 8, 7);
    // A glance begins at 1.8 s and ends 0.5 s later, so the eyes rest for 1 s before the next at
    // 3.3 s.
    InvokeRepeating("Glance", 1.8f, 1.5f);
}

void ReceptionistAnimationHandling::CallStart() {
    onCall = true;
    Show(TelephoneOnAnimDuringCall, true);
    Show(TelephoneOnAnimEnd, false);
    Show(HandAnimDuringCall, false);
    Take(Hand.get(), kHandCall);
    Take(HandShoulder.get(), kShoulderCall);
    // One talking mouth at a time, even when a call begins before the last one ended.
    CancelInvoke("MouthTalk");
    // The mouth waits 0.4 s so that the 0.3 s arm movement is over before she speaks.
    InvokeRepeating("MouthTalk", 0.4f, 0.15f);
    EndLater(true);
}

void ReceptionistAnimationHandling::CallEnd() {
    onCall = false;
    Show(TelephoneOnAnimEnd, true);
    Show(HandAnimDuringCall, true);
    Show(TelephoneOnAnimDuringCall, false);
    Show(CancelINvokeCall_DEfaultMouth, false);
    // MouthTalk shows this mouth object again on each beat, so hiding it lasts only because the
    // beats are cancelled too.
    CancelInvoke("MouthTalk");
    CancelInvoke("HandAniamtionsControlled");
    Take(Hand.get(), kHandRest);
    Take(HandShoulder.get(), kShoulderRest);
}

void ReceptionistAnimationHandling::MouthTalk() {
    Show(CancelINvokeCall_DEfaultMouth, true);
    // A shorter list cycles over what it has: with 4 sprites the indices run 0, 1, 2, 3, 0. An
    // empty list returns before the modulo, which would divide by zero.
    const size_t n = std::min(Receptionist_Mouth.size(), kMouths);
    if (n == 0) return;
    if (ReceptionistMouth)
        ReceptionistMouth->sprite = Receptionist_Mouth[static_cast<size_t>(Mouth_Counting) % n];
    // The counter is kept between calls, so the next call goes on from the sprite after the last
    // one shown.
    Mouth_Counting = static_cast<int>((static_cast<size_t>(Mouth_Counting) + 1) % n);
}

// Wraps in the same way as MouthTalk, over at most 5 sprites and with its own counter.
void ReceptionistAnimationHandling::HandAniamtionsControlled() {
    const size_t n = std::min(Receptionist_Hand.size(), kHands);
    if (n == 0) return;
    if (ReceptionistHand)
        ReceptionistHand->sprite = Receptionist_Hand[static_cast<size_t>(Hand_Counting) % n];
    Hand_Counting = static_cast<int>((static_cast<size_t>(Hand_Counting) + 1) % n);
}

void ReceptionistAnimationHandling::Glance() {
    Show(EyesMovement, true);
    EndLater(false);
}

// The delay counts from the moment of scheduling, not from the start of the call. If a call begins
// with the room hidden and the room appears 5 s later, CallEnd comes a further callLength after
// that.
void ReceptionistAnimationHandling::EndLater(bool call) {
    if (RoomShown()) {
        if (call) {
            callEndWaits_ = false;
            Invoke("CallEnd", callLength);
        } else {
            glanceEndWaits_ = false;
            Invoke("GlanceEnd", 0.5f);
        }
        return;
    }
    // A screen over her room hides it: the ending waits for the room, not for ever. Delayed
    // calls go on while she is hidden herself.
    (call ? callEndWaits_ : glanceEndWaits_) = true;
    // One poll serves both flags; the check keeps a second waiting ending from adding another.
    if (!IsInvoking("AwaitRoom")) InvokeRepeating("AwaitRoom", kRoomCheck, kRoomCheck);
}

void ReceptionistAnimationHandling::AwaitRoom() {
    if (!RoomShown()) return;
    // The poll stops first, and EndLater then clears each flag as it schedules the matching
    // ending.
    CancelInvoke("AwaitRoom");
    if (callEndWaits_) EndLater(true);
    if (glanceEndWaits_) EndLater(false);
}

void ReceptionistAnimationHandling::GlanceEnd() {
    Show(EyesMovement, false);
}

}  // namespace sw
