// A full-screen ad covers the game's own reads of the pointer and the back key (a step waiting
// for a tap anywhere reads them), while its close button still takes the tap; strips do not.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/services/ad_overlay.h"
#include "platform/ui/ui.h"

namespace sw {
namespace {

// What game code sees of the pointer and the back key, frame by frame.
class PointerReads : public Behaviour {
    SW_COMPONENT(PointerReads)

  public:
    static void Describe(ClassBuilder<PointerReads>& c) { c.base<Behaviour>(); }
    void Update() override {
        presses += Input::GetMouseButtonDown() ? 1 : 0;
        held += Input::GetMouseButton() ? 1 : 0;
        releases += Input::GetMouseButtonUp() ? 1 : 0;
        backs += Input::BackPressed() ? 1 : 0;
    }
    int presses = 0, held = 0, releases = 0, backs = 0;
};
SW_REGISTER(PointerReads)

class AdCoverTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Object::Create("EventSystem")->addComponent<EventSystem>();
        reads_ = Object::Create("Game")->addComponent<PointerReads>();
    }
    void TapAt(Vec2 at) {
        engine_.input().push(InputSystem::EventKind::Press, at);
        engine_.step();
        engine_.input().push(InputSystem::EventKind::Release, at);
        engine_.step();
    }
    void TapOn(const Object* o) {
        const Rect r = o->getComponent<RectTransform>()->screenRect();
        TapAt({(r.min.x + r.max.x) / 2, (r.min.y + r.max.y) / 2});
    }
    void Back() {
        engine_.input().push(InputSystem::EventKind::Back);
        engine_.step();
    }
    int Seen() const { return reads_->presses + reads_->held + reads_->releases + reads_->backs; }

    Engine engine_;
    PointerReads* reads_ = nullptr;
};

TEST_F(AdCoverTest, AFullScreenAdHidesTapsAndBackFromTheGameUntilItCloses) {
    for (AdOverlay::Kind kind :
         {AdOverlay::Kind::Interstitial, AdOverlay::Kind::Rewarded, AdOverlay::Kind::AppOpen}) {
        bool closed = false;
        AdOverlay* ad = AdOverlay::Create(kind, 30, 0, -1, false);
        ad->onClosed = [&](bool) { closed = true; };
        engine_.step();
        const int before = Seen();
        TapAt({540, 900});
        Back();
        EXPECT_EQ(Seen(), before) << static_cast<int>(kind);
        TapOn(ad->object()->find("AdClose"));
        EXPECT_TRUE(closed);
        engine_.step();
        const int presses = reads_->presses, backs = reads_->backs;
        TapAt({540, 900});
        Back();
        EXPECT_EQ(reads_->presses, presses + 1) << "the game reads taps again";
        EXPECT_EQ(reads_->backs, backs + 1) << "and the back key";
    }
}

}  // namespace
}  // namespace sw

namespace sw {
namespace {

TEST_F(AdCoverTest, ABannerLeavesTheGameItsTaps) {
    AdOverlay::Create(AdOverlay::Kind::Banner, 0, 0, -1, false);
    engine_.step();
    TapAt({540, 900});
    Back();
    EXPECT_EQ(reads_->presses, 1);
    EXPECT_EQ(reads_->backs, 1);
}

}  // namespace
}  // namespace sw
