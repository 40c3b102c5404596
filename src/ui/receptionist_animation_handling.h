// The receptionist at the menu's front desk: every 7 s she takes a call (the receiver up, her
// arm raised to her ear, her mouth talking) for 2 or 3 s, and every 1.5 s she glances about.
// The ends of a call and of a glance happen only while her room is on show.
#pragma once

#include <vector>

#include "platform/draw/render.h"
#include "platform/ui/ui_text.h"

namespace sw {

class ReceptionistAnimationHandling : public Behaviour {
    SW_COMPONENT(ReceptionistAnimationHandling)

  public:
    static void Describe(ClassBuilder<ReceptionistAnimationHandling>& c);

    static ReceptionistAnimationHandling* instance;

    Ref<Object> TelephoneOnAnimDuringCall, TelephoneOnAnimEnd, HandAnimDuringCall;
    std::vector<SpriteRef> Receptionist_Mouth;  // the first 6 talk
    Ref<SpriteRenderer> ReceptionistMouth;
    std::vector<SpriteRef> Receptionist_Hand;  // the first 5 cycle
    Ref<SpriteRenderer> ReceptionistHand;
    Ref<Object> EyesMovement;
    Ref<Object> Hand, HandShoulder;
    Ref<Object> CancelINvokeCall_DEfaultMouth;
    Ref<Object> EnviromentObject;
    Ref<Object> DialoguePanel;
    Ref<Text> DialogueText;

    int Mouth_Counting = 0;
    int Hand_Counting = 0;
    float callLength = 2;
    bool onCall = false;

    void HandAniamtionsControlled();
    void CallStart();
    void CallEnd();
    void MouthTalk();
    void Glance();
    void GlanceEnd();
    // While her room is hidden an ending waits; it comes once the room is shown again.
    void AwaitRoom();

    void Start() override;
    ~ReceptionistAnimationHandling() override;

  private:
    bool RoomShown() const;
    void EndLater(bool call);
    bool callEndWaits_ = false, glanceEndWaits_ = false;
};

}  // namespace sw
