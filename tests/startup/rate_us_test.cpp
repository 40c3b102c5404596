// The rate-us pop-up hands back to whoever opened it exactly once per showing, after the
// stars have filled and the thank-you note has shown, or at once on close.
#include "startup/rate_us.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/engine.h"

namespace sw {
namespace {

struct Popup {
    Engine engine;
    RateUS* rate = nullptr;
    int closed = 0;
    Popup() {
        Object* panel = Object::Create("RateUs");
        rate = panel->addComponent<RateUS>();
        for (int i = 0; i < 5; ++i) {
            Object* star = Object::Create("Star" + std::to_string(i + 1));
            star->setParent(panel);
            rate->FillStar.push_back(star);
        }
        rate->ThankYou = Object::Create("ThankYou");
        rate->ThankYou->setParent(panel);
        rate->onClosed = [this] { ++closed; };
        panel->setActive(false);  // hidden until the level-complete flow shows it
        engine.step();
    }
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine.step();
    }
    int starsShown() const {
        int n = 0;
        for (const auto& s : rate->FillStar) n += s->activeSelf();
        return n;
    }
};

TEST(RateUSTest, StarPressFillsThenThanksThenHandsBackOnce) {
    Popup p;
    p.rate->RatePanel();
    p.engine.step();
    EXPECT_EQ(p.starsShown(), 0);
    EXPECT_FALSE(p.rate->ThankYou->activeSelf());
    p.rate->Thanks(3);
    p.rate->Thanks(5);      // a second star while filling is ignored
    p.rate->CloseRateUs();  // and so is close
    p.run(0.3);
    EXPECT_EQ(p.closed, 0);
    p.run(1.6);
    EXPECT_EQ(p.closed, 1);
    EXPECT_FALSE(p.rate->object()->activeSelf());
    EXPECT_EQ(p.starsShown(), 3);
    EXPECT_TRUE(p.rate->ThankYou->activeSelf());

    // Shown again: fresh stars, and close hands back at once.
    p.rate->RatePanel();
    p.engine.step();
    EXPECT_EQ(p.starsShown(), 0);
    p.rate->CloseRateUs();
    EXPECT_EQ(p.closed, 2);
    EXPECT_FALSE(p.rate->object()->activeSelf());
}

}  // namespace
}  // namespace sw
