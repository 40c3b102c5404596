// The rate-us pop-up hands back to whoever opened it exactly once per showing, after the
// stars have filled and the thank-you note has shown, or at once on close.
#include "startup/rate_us.h"

#include <gtest/gtest.h>

#include <string>

#include "../state/temp_data_dir.h"
#include "app/app_services.h"
#include "platform/core/engine.h"
#include "platform/data/eventlog.h"
#include "platform/os/os.h"
#include "platform/services/steering.h"
#include "state/general_manager.h"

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

// The review button: the player is not asked again, the stars fill and thank them and the
// pop-up hands back whatever the store answers; only a review flow the store granted is
// launched, and its sheet shows.
TEST(RateUSTest, ReviewButtonAsksTheStoreOnceWhateverItAnswers) {
    struct Case {
        const char* name;
        bool fails;
        int launches;
    };
    for (const Case& c : {Case{"review granted", false, 1}, Case{"review error", true, 0}}) {
        SCOPED_TRACE(c.name);
        Application::setHeadless(true);
        test::TempDataDir dir;
        services::SetSteering(
            Json{{"review", {{"fail", c.fails}, {"latency", 0}, {"launch_latency", 600}}}});
        Popup p;
        ASSERT_TRUE(StartServices(p.engine));
        p.engine.step();
        General_Manager* g = General_Manager::Instance;
        ASSERT_TRUE(g);
        ASSERT_TRUE(g->SaveData.isshowRateUs);
        p.rate->RatePanel();
        p.engine.step();
        p.rate->CallApi();
        EXPECT_FALSE(g->SaveData.isshowRateUs);
        p.rate->CallApi();  // a second press while the stars fill asks nothing more
        p.run(0.9);
        EXPECT_EQ(p.starsShown(), 5);
        EXPECT_EQ(p.closed, 0);
        p.run(1.2);
        EXPECT_EQ(p.closed, 1);
        EXPECT_TRUE(p.rate->ThankYou->activeSelf());
        EXPECT_FALSE(p.rate->object()->activeSelf());
        EXPECT_EQ(eventlog::ReadCalls("review", "RequestReviewFlow").size(), 1u);
        const auto launched = eventlog::ReadCalls("review", "LaunchReviewFlow");
        ASSERT_EQ(static_cast<int>(launched.size()), c.launches);
        for (const Json& l : launched) EXPECT_TRUE(l.value("shown", false));
        // The store's sheet is up while the flow runs, and only when the store granted it.
        int sheets = 0;
        for (Object* o : p.engine.roots()) sheets += o->name == "ReviewSheet";
        EXPECT_EQ(sheets, c.launches);
        services::SetSteering(Json::object());
    }
}

TEST(RateUSTest, StarButtonsNeverAskForAReview) {
    Application::setHeadless(true);
    test::TempDataDir dir;
    Popup p;
    p.rate->RatePanel();
    p.engine.step();
    p.rate->Thanks(2);
    p.run(2);
    EXPECT_EQ(p.closed, 1);
    EXPECT_EQ(p.starsShown(), 2);
    EXPECT_TRUE(eventlog::ReadCalls("review").empty());
}

}  // namespace
}  // namespace sw
