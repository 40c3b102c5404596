// The cross-promotion button: which game it shows and when, and which store pages it may
// open (the game's own list only, with the id and the referrer URL-encoded).
#include "panels/in_house_ads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../state/temp_data_dir.h"
#include "platform/core/engine.h"
#include "platform/data/eventlog.h"
#include "platform/os/os.h"
#include "platform/services/steering.h"
#include "platform/time/time.h"

namespace sw::test {
namespace {

// Checks the promotion button through three things it leaves behind: the name and picture on show,
// the counter, and the log of URL calls. Promotion builds the button hidden with its list and
// counter filled in, Show then activates it and runs a frame, and RunUnscaled lets real time pass
// so that it rotates. The opening tests read the call log instead of a browser, either the pages
// that did open or, more strictly, that no call was made at all. This table is indexed by game
// number, so a Promotion can hold at most three games.
const char* const kPackages[] = {"com.surgeryward.mellowpine", "com.surgeryward.gravelrun",
                                 "com.surgeryward.loomcraft"};

struct Promotion {
    TempDataDir dir;
    // Declared after dir so that it is destroyed first, while the temporary directory still
    // exists.
    Engine engine;
    InHouseAds* ads = nullptr;
    Text* name = nullptr;
    Image* picture = nullptr;
    // The button made hidden, as a panel holds it until it opens.
    Promotion(int games, int counter, const std::string& utm = "exit") {
        Application::setHeadless(true);
        Object* o = Object::Create("MoreGamesTile");
        // Inactive until Show, so the list, counter and utm below are in place before the button
        // is first enabled.
        o->setActive(false);
        picture = o->addComponent<Image>();
        Object* label = Object::Create("GameName", o);
        name = label->addComponent<Text>();
        ads = o->addComponent<InHouseAds>();
        ads->Btn_Img = picture;
        ads->Game_Name = name;
        ads->IsName = true;
        ads->counter = counter;
        ads->utm = utm;
        for (int i = 0; i < games; ++i) {
            Info g;
            g.Name = static_cast<GamesName>(i);
            g.Game_Link = kPackages[i];
            g.Game_sprite = SpriteRef{"Sprites/Panels/game_" + std::to_string(i) + ".svg"};
            g.Game_Name = "Game " + std::to_string(i + 1);
            ads->GamesData.push_back(g);
        }
    }
    void Show() {
        ads->object()->setActive(true);
        engine.step();
    }
    void RunUnscaled(double s) {
        // The small allowance absorbs rounding in the summed frame times, which could otherwise
        // cost one extra frame.
        const double end = Time::unscaledTimeD() + s - 1e-6;
        while (Time::unscaledTimeD() < end) engine.step();
    }
    static std::vector<std::string> Opened() {
        std::vector<std::string> out;
        // Calls logged without a true "opened" are left out, so the result lists pages that really
        // opened.
        for (const Json& j : eventlog::ReadCalls("os", "OpenURL"))
            if (j.value("opened", false)) out.push_back(j.value("url", ""));
        return out;
    }
};

TEST(InHouseAdsTest, RotatesEveryThreeSecondsOfRealTimeFromTheClampedCounter) {
    struct Case {
        int counter;
        std::vector<std::string> shown;  // on opening, then after each 3 s
    };
    // With three games the indices run from 0 to 2. Counter 2 shows Game 3 and wraps to Game 1, 7
    // is clamped to 2, and -4 is clamped to 0.
    const Case cases[] = {
        {2, {"Game 3", "Game 1", "Game 2"}},
        {7, {"Game 3", "Game 1"}},  // past the list: the last game first
        {-4, {"Game 1", "Game 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("counter " + std::to_string(c.counter));
        Promotion p(3, c.counter);
        p.Show();
        for (size_t k = 0; k < c.shown.size(); ++k) {
            if (k > 0) {
                // The change is bracketed: nothing may move by 2.9 s, and at 3.05 s the next game
                // must be up. The extra 0.05 s adds up over rounds, so a much longer list of names
                // would need a tighter margin.
                p.RunUnscaled(2.9);
                EXPECT_EQ(p.name->text, c.shown[k - 1]) << "changed early";
                p.RunUnscaled(0.15);
            }
            EXPECT_EQ(p.name->text, c.shown[k]);
        }
        // The picture is the game's own.
        EXPECT_EQ(p.picture->sprite.path,
                  p.ads->GamesData[static_cast<size_t>(p.ads->counter)].Game_sprite.path);
    }
}

TEST(InHouseAdsTest, HiddenButtonDoesNotRotate) {
    Promotion p(3, 0);
    p.Show();
    p.ads->object()->setActive(false);
    // Seven seconds cover two rotations, so a button that kept running would stand at 2 instead of
    // 0.
    p.RunUnscaled(7);
    EXPECT_EQ(p.ads->counter, 0);
}

TEST(InHouseAdsTest, EmptyListShowsNothingAndOpensNothing) {
    Promotion p(0, 0);
    p.Show();
    EXPECT_FALSE(p.picture->enabled());
    EXPECT_EQ(p.name->text, "");
    p.ads->OpenLink();
    // Index 0 is already out of range in an empty list, and the 4 s that follow take the button
    // past a rotation with nothing to rotate to.
    p.ads->OpenGame(0);
    p.RunUnscaled(4);
    EXPECT_TRUE(eventlog::ReadCalls("os", "OpenURL").empty());
}

TEST(InHouseAdsTest, OpensTheStoreAppElseTheWebPageWithEncodedParts) {
    // The whole referrer is a single query value, so its own "=" becomes %3D. In the utm text "ex
    // it&x=1" the space becomes %20 and the ampersand %26; left plain, the ampersand would start a
    // new parameter.
    const std::string query =
        "?id=com.surgeryward.gravelrun&referrer=utm_source%3DQZR_ex%20it%26x%3D1";
    for (const bool storeApp : {true, false}) {
        SCOPED_TRACE(storeApp ? "store app" : "no store app");
        Promotion p(3, 1, "ex it&x=1");
        services::SetSteering(Json{{"os", {{"no_store_app", !storeApp}}}});
        p.Show();
        p.ads->OpenLink();
        const std::string expected =
            storeApp ? "market://details" + query : std::string(InHouseAds::kStoreWeb) + query;
        EXPECT_EQ(p.Opened(), std::vector<std::string>{expected});
        // Reset so that the store setting does not outlast its case.
        services::SetSteering(Json::object());
    }
}

TEST(InHouseAdsTest, OnlyTheGamesOwnListOpens) {
    Promotion p(3, 0);
    p.ads->GamesData[0].Game_Link = "evil.example&referrer=x";  // authored wrong
    p.Show();
    p.ads->OpenLink();
    // A well-formed id that is not in the list is refused, and so is index 9 of a list of three.
    p.ads->OpenGame(std::string("com.other.game"));
    p.ads->OpenGame(9);
    EXPECT_TRUE(eventlog::ReadCalls("os", "OpenURL").empty());
    // A listed game still opens after the refusals, which shows that they did not simply switch
    // opening off.
    p.ads->OpenGame(2);
    ASSERT_EQ(p.Opened().size(), 1u);
    // Finding the text at position 0 makes this a prefix check; the closing ampersand proves that
    // the id ends there, and the referrer is left to the encoding test.
    EXPECT_EQ(p.Opened()[0].rfind("market://details?id=com.surgeryward.loomcraft&", 0), 0u);
}

}  // namespace
}  // namespace sw::test
