// A full-screen ad covers the game's own reads of the pointer and the back key (a step waiting
// for a tap anywhere reads them) and the world objects' presses and drags, while its close
// button still takes the tap; strips do not.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/draw/render.h"
#include "platform/physics/physics2d.h"
#include "platform/services/ad_overlay.h"
#include "platform/ui/ui.h"

namespace sw {
namespace {

// What game code sees of the pointer and the back key, frame by frame.
class PointerReads : public Behaviour {
    SW_COMPONENT(PointerReads)

  public:
    static void Describe(ClassBuilder<PointerReads>& c) { c.base<Behaviour>(); }
    // Polls the input once a frame, as game code does. A counter grows by at most one per frame,
    // so a button kept down adds to held frame after frame.
    void Update() override {
        presses += Input::GetMouseButtonDown() ? 1 : 0;
        held += Input::GetMouseButton() ? 1 : 0;
        releases += Input::GetMouseButtonUp() ? 1 : 0;
        backs += Input::BackPressed() ? 1 : 0;
    }
    int presses = 0, held = 0, releases = 0, backs = 0;
};
SW_REGISTER(PointerReads)

// What a world object under the pointer gets.
class WorldPresses : public Behaviour {
    SW_COMPONENT(WorldPresses)

  public:
    static void Describe(ClassBuilder<WorldPresses>& c) { c.base<Behaviour>(); }
    void OnMouseDown() override { ++downs; }
    void OnMouseDrag() override { ++drags; }
    void OnMouseUp() override { ++ups; }
    int downs = 0, drags = 0, ups = 0;
};
SW_REGISTER(WorldPresses)

const AdOverlay::Kind kFullScreenKinds[] = {AdOverlay::Kind::Interstitial,
                                            AdOverlay::Kind::Rewarded, AdOverlay::Kind::AppOpen};

// Holds one engine with a PointerReads in it. Its counters are never reset, so the tests note a
// value before an action and compare the difference after it.
class AdCoverTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Object::Create("EventSystem")->addComponent<EventSystem>();
        reads_ = Object::Create("Game")->addComponent<PointerReads>();
    }
    // Press and release are pushed in separate frames, so code that polls once a frame gets a
    // frame for each of them.
    void TapAt(Vec2 at) {
        engine_.input().push(InputSystem::EventKind::Press, at);
        engine_.step();
        engine_.input().push(InputSystem::EventKind::Release, at);
        engine_.step();
    }
    // Aims at the middle of the object's screen rectangle, so the object must have a
    // RectTransform.
    void TapOn(const Object* o) {
        const Rect r = o->getComponent<RectTransform>()->screenRect();
        TapAt({(r.min.x + r.max.x) / 2, (r.min.y + r.max.y) / 2});
    }
    void Back() {
        engine_.input().push(InputSystem::EventKind::Back);
        engine_.step();
    }
    // One sum over the four counters: a single read that leaks through the ad, of whatever kind,
    // changes it.
    int Seen() const { return reads_->presses + reads_->held + reads_->releases + reads_->backs; }
    // A unit box in the middle of a camera's view (the screen's centre).
    WorldPresses* Patient() {
        Object* cam = Object::Create("Camera");
        cam->tag = "MainCamera";
        cam->localPosition = {0, 0, -10};
        // An orthographic size is half the height of the view, so 10 units are visible from top to
        // bottom and the unit box takes a tenth of that.
        cam->addComponent<Camera>()->orthographicSize = 5;
        Object* o = Object::Create("Patient");
        o->addComponent<SpriteRenderer>();
        o->addComponent<BoxCollider2D>();
        return o->addComponent<WorldPresses>();
    }

    Engine engine_;
    PointerReads* reads_ = nullptr;
};

TEST_F(AdCoverTest, AFullScreenAdHidesTapsAndBackFromTheGameUntilItCloses) {
    // The kinds take turns in the same engine, so each ad must be closed before the next pass,
    // which also starts from whatever counts the last one left.
    for (AdOverlay::Kind kind : kFullScreenKinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        bool closed = false;
        AdOverlay* ad = AdOverlay::Create(kind, 30, 0, -1, false);
        ad->onClosed = [&](bool) { closed = true; };
        engine_.step();
        // Noted after the ad has had a frame on screen, so the tap and the back key below are
        // compared with a state in which the cover is already up.
        const int before = Seen();
        TapAt({540, 900});
        Back();
        EXPECT_EQ(Seen(), before);
        TapOn(ad->object()->find("AdClose"));
        EXPECT_TRUE(closed);
        // A frame passes after the close before the new counts are noted. This keeps the closing
        // tap itself out of the comparison.
        engine_.step();
        const int presses = reads_->presses, backs = reads_->backs;
        TapAt({540, 900});
        Back();
        EXPECT_EQ(reads_->presses, presses + 1) << "the game reads taps again";
        EXPECT_EQ(reads_->backs, backs + 1) << "and the back key";
    }
}

TEST_F(AdCoverTest, AnAdThatComesDuringADragStopsItAndTheReleaseStillLetsGo) {
    WorldPresses* patient = Patient();
    engine_.step();
    const Vec2 centre = engine_.input().screenSize * 0.5f;
    engine_.input().push(InputSystem::EventKind::Press, centre);
    engine_.step();
    // The drag must be under way before the ad arrives; the two assertions below stop the test if
    // the press never took hold, since the later checks would then prove nothing.
    engine_.input().push(InputSystem::EventKind::Move, centre + Vec2{10, 0});
    engine_.step();
    ASSERT_EQ(patient->downs, 1);
    // Noted before the ad exists, so a drag call in the ad's very first frame would show up too.
    const int drags = patient->drags;
    ASSERT_GT(drags, 0);

    AdOverlay* ad = AdOverlay::Create(AdOverlay::Kind::Interstitial, 30, 0, -1, false);
    engine_.step();
    engine_.input().push(InputSystem::EventKind::Move, centre + Vec2{60, 0});
    // Several frames, because a held object may be sent drag calls in every frame and not just in
    // the one where the pointer moved.
    engine_.stepFrames(3);
    EXPECT_EQ(patient->drags, drags) << "moves over the ad do not drag what lies beneath";
    // The release must get through although the ad covers the world: the object received its press
    // before the ad, and without the matching OnMouseUp it would stay held.
    engine_.input().push(InputSystem::EventKind::Release, centre + Vec2{60, 0});
    engine_.step();
    EXPECT_EQ(patient->ups, 1) << "the held object is let go";

    TapAt(centre);
    EXPECT_EQ(patient->downs, 1) << "a press on the ad does not reach the world";
    TapOn(ad->object()->find("AdClose"));
    engine_.step();
    // The same point as the blocked tap above, so the only difference is that the ad has been
    // closed.
    TapAt(centre);
    EXPECT_EQ(patient->downs, 2) << "the world takes presses again once the ad is gone";
}

TEST_F(AdCoverTest, StripsLeaveTheGameItsTaps) {
    // Nothing here closes the banner before the second pass creates the MRec. As strips must not
    // cover input, both passes expect exactly one more press and one more back.
    for (AdOverlay::Kind kind : {AdOverlay::Kind::Banner, AdOverlay::Kind::MRec}) {
        SCOPED_TRACE(static_cast<int>(kind));
        AdOverlay::Create(kind, 0, 0, -1, false);
        engine_.step();
        const int presses = reads_->presses, backs = reads_->backs;
        TapAt({540, 900});
        Back();
        EXPECT_EQ(reads_->presses, presses + 1);
        EXPECT_EQ(reads_->backs, backs + 1);
    }
}

TEST_F(AdCoverTest, AHiddenAdUncoversAndShowingItAgainCovers) {
    // Switched off, a full-screen ad leaves the game its input; switched on, it covers again.
    AdOverlay* ad = AdOverlay::Create(AdOverlay::Kind::Interstitial, 30, 0, -1, false);
    engine_.step();
    // Hidden by deactivating its object, not closed, so the same ad can be brought back below.
    ad->object()->setActive(false);
    engine_.step();
    const int presses = reads_->presses;
    TapAt({540, 900});
    EXPECT_EQ(reads_->presses, presses + 1);
    ad->object()->setActive(true);
    engine_.step();
    TapAt({540, 900});
    // Still one more than at the start: the tap while hidden counted, the tap after showing the ad
    // again did not.
    EXPECT_EQ(reads_->presses, presses + 1);
}

}  // namespace
}  // namespace sw
