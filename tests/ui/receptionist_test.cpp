// The lobby receptionist on a tiny tree: a call 8 s after start raises her arm, her mouth
// talks through exactly its first six pictures, and the call ends (arm down, receiver back)
// only while her room is on show; glances come and go in between.
#include "ui/receptionist_animation_handling.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/core/engine.h"

namespace sw::test {
namespace {

TEST(ReceptionistTest, CallsTalkThroughSixMouthsAndEndOnlyInHerRoom) {
    Engine engine;
    Object* room = Object::Create("Lobby");
    Object* root = Object::Create("Receptionist", room);
    auto make = [&](const char* name, bool active) {
        Object* o = Object::Create(name, root);
        o->setActive(active);
        return o;
    };
    Object* receiver = make("Receiver", false);
    Object* phone = make("Phone", true);
    Object* talk = make("Talking", false);
    Object* eyes = make("Eyes", false);
    Object* hand = make("Hand", true);
    Object* shoulder = make("Shoulder", true);
    auto* mouth = talk->addComponent<SpriteRenderer>();
    auto* r = root->addComponent<ReceptionistAnimationHandling>();
    r->TelephoneOnAnimDuringCall = receiver;
    r->TelephoneOnAnimEnd = phone;
    r->CancelINvokeCall_DEfaultMouth = talk;
    r->EyesMovement = eyes;
    r->Hand = hand;
    r->HandShoulder = shoulder;
    r->EnviromentObject = room;
    r->ReceptionistMouth = mouth;
    for (int i = 1; i <= 8; ++i)
        r->Receptionist_Mouth.push_back(SpriteRef{"m" + std::to_string(i)});
    engine.step();
    EXPECT_EQ(ReceptionistAnimationHandling::instance, r);

    // A glance at 1.8 s, over 0.5 s later.
    engine.stepFrames(110);
    EXPECT_TRUE(eyes->activeSelf());
    engine.stepFrames(32);
    EXPECT_FALSE(eyes->activeSelf());

    engine.stepFrames(8 * 60 - 142 + 30);  // 0.5 s into the call
    EXPECT_TRUE(r->onCall);
    EXPECT_TRUE(receiver->activeSelf());
    EXPECT_FALSE(phone->activeSelf());
    EXPECT_NEAR(hand->localEulerAngles.z, 176.05f, 0.01f);
    EXPECT_NEAR(shoulder->localPosition.x, -2.242f, 1e-4);
    std::set<std::string> shown;
    for (int f = 0; f < 60; ++f) {
        engine.step();
        if (talk->activeSelf()) shown.insert(mouth->sprite.path);
    }
    EXPECT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown.count("m7"), 0u);
    // The call ends within its 2 or 3 s: arm down, receiver back on the phone.
    engine.stepFrames(3 * 60);
    EXPECT_FALSE(r->onCall);
    EXPECT_FALSE(receiver->activeSelf());
    EXPECT_TRUE(phone->activeSelf());
    EXPECT_FALSE(talk->activeSelf());
    EXPECT_NEAR(hand->localPosition.y, 0.56f, 1e-4);

    // With her room hidden the next call does not end on its own.
    room->setActive(false);
    engine.stepFrames(7 * 60);
    room->setActive(true);
    engine.stepFrames(30);
    EXPECT_TRUE(r->onCall);
    // Its ending waited for the room: the call ends its length after the room came back, the
    // glance half a second after.
    engine.stepFrames(static_cast<int>(r->callLength * 60) - 30 + 9);
    EXPECT_FALSE(r->onCall);
    EXPECT_FALSE(talk->activeSelf());
    EXPECT_TRUE(phone->activeSelf());
}

TEST(ReceptionistTest, AGlanceInAHiddenRoomEndsOnceTheRoomIsBack) {
    Engine engine;
    Object* room = Object::Create("Lobby");
    Object* eyes = Object::Create("Eyes", room);
    eyes->setActive(false);
    auto* r = Object::Create("Receptionist", room)->addComponent<ReceptionistAnimationHandling>();
    r->EyesMovement = eyes;
    r->EnviromentObject = room;
    engine.step();
    room->setActive(false);
    engine.stepFrames(2 * 60);  // the glance at 1.8 s comes while the room is hidden
    EXPECT_TRUE(eyes->activeSelf());
    room->setActive(true);
    engine.stepFrames(3);
    EXPECT_TRUE(eyes->activeSelf());
    engine.stepFrames(40);  // ended by 2.6 s, before the next glance at 3.3 s
    EXPECT_FALSE(eyes->activeSelf());
}

}  // namespace
}  // namespace sw::test
