// The profile window through its own buttons: name, totals, frames, badges and avatars.
#include "menu/player_profile.h"

#include <gtest/gtest.h>

#include <string>

#include "selection_fixture.h"

namespace sw::test {
namespace {

// Works the profile window through the real buttons and compares the saved record with what the
// window shows. A test seeds the record through OpenProfile, which has to come first because it
// sets the window pointer the other helpers use. Taps go through the engine's input, so a button
// must be on screen and uncovered when pressed; totals count up and popups grow over time, which
// is why the tests run the clock between steps.
class ProfileTest : public SelectionTest {
  protected:
    void OpenProfile(const std::function<void(General_Manager&)>& before = nullptr) {
        Open(before);
        TapOp("Goto_PlayerProfile");
        Run(0.1);
        p_ = PlayerProfile::Instance;
        ASSERT_TRUE(p_);
        ASSERT_TRUE(Shows(menu_->playerProfile_Canvas));
    }
    // The step between the two switches lets the engine run once with the window off, so turning
    // it on is a real reopening. The two seconds let the totals finish counting.
    void Reopen() {
        menu_->playerProfile_Canvas->setActive(false);
        engine_.step();
        menu_->playerProfile_Canvas->setActive(true);
        Run(2);
    }
    // Several buttons share one operation, such as the frames under SelectFrame, and the argument
    // picks which of them is pressed.
    void TapOpWith(const std::string& op, int arg) {
        TapTarget t;
        ASSERT_TRUE(FindTapOpTarget(engine_, op, arg, t)) << "no button for " << op << " " << arg;
        Press(t.screen);
    }
    void Rename(const std::string& typed) {
        p_->playerNameInput->text = typed;
        TapOp("SavePlayerName");
    }
    // The popup grows in over half a second; its button is pressed once it stands.
    void CloseNote() {
        Run(0.6);
        TapOp("ClosePopup");
    }
    // Gives an empty string while the popup is hidden, so comparing with a message also checks
    // that it is on screen.
    std::string Note() const {
        return Shows(p_->notification_popup) ? Words(p_->notificationTxt) : "";
    }
    PlayerProfile* p_ = nullptr;
};

TEST_F(ProfileTest, TheNameIsLimitedAndShownAsTyped) {
    OpenProfile();
    EXPECT_EQ(Words(p_->playername_txt), "Dr.Player");
    struct Case {
        const char* typed;
        const char* kept;
    };
    // Names are cut at 16 characters, not bytes: "Dr. Bartholomew " is exactly 16 with its
    // trailing space, and 17 two-byte letters keep 16 of them, 32 bytes. An empty or blank entry
    // leaves the default name, and tags are stored as typed.
    const Case cases[] = {
        {"", "Dr.Player"},
        {"   ", "Dr.Player"},
        {"<b>Dr. Zo\xc3\xab</b>", "<b>Dr. Zo\xc3\xab</b>"},
        {"Dr. Bartholomew Fitzgerald", "Dr. Bartholomew "},
        {"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"
         "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9",
         "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"
         "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"},
    };
    std::string expect = "Dr.Player";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Rename(c.typed);
        EXPECT_EQ(g_->SaveData.playerName, c.kept);
        EXPECT_EQ(Words(p_->playername_txt), c.kept);
        EXPECT_FALSE(p_->playername_txt->richText) << "shown literally";
    }
    Rename("Dr. <i>Ada</i>");
    Run(2);
    Capture("profile_custom_name");
    EXPECT_EQ(Words(p_->playername_txt), "Dr. <i>Ada</i>");
}

TEST_F(ProfileTest, TotalsCountUpAndAreTheSameOnEveryOpening) {
    OpenProfile([](General_Manager& g) {
        // 3 + 2 + 1 gives the 6 stars expected below, shown padded as "06". The seconds get no
        // such padding, so 5 reads "12 : 5".
        g.SaveData.gameMode_Data[0].stars = {3, 2, 1, 0, 0, 0, 0, 0, 0};
        g.SaveData.TotalEarningInGame = 1234;
        g.isTimerStart = false;  // the play-time timer writes the figures from real time
        g.SaveData.TotalMinutesInGame = 12;
        g.SaveData.TotalSecondsInGame = 5;
    });
    int available = 0;
    // Each level can give three stars, and the maximum is worked out from the record so that it
    // follows the number of levels.
    for (const GameModeData& m : g_->SaveData.gameMode_Data) available += int(m.stars.size()) * 3;
    // Only a moment after opening, the earnings still stand at 0; two seconds later they have
    // reached the full figure.
    EXPECT_EQ(Words(p_->TotalEarning), "0");
    Run(2);
    // The second pass comes after a reopening and would catch totals added on top of the old ones,
    // such as 12 stars instead of 6.
    for (int n = 0; n < 2; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(p_->StarsTotalAcheive, 6);
        EXPECT_EQ(p_->TotalStars, available);
        EXPECT_EQ(Words(p_->Acheive_Stars), "06");
        EXPECT_EQ(Words(p_->Total_Stars), std::to_string(available));
        EXPECT_EQ(Words(p_->TotalEarning), "1234");
        EXPECT_EQ(Words(p_->TotalTimeinGame), "12 : 5");
        Reopen();
    }
}

TEST_F(ProfileTest, FramesOpenAfterTheirTenLevelsAndBadgesWithTheirDepartment) {
    OpenProfile([](General_Manager& g) {
        // The 23 levels are spread over sliders of ten: 10, 10, 3 and then 0. Only the two full
        // ones make their frames selectable.
        g.SaveData.CurrentSliderValue = 23;
        g.SaveData.CurrentSliderFrame = 2;
        g.SaveData.IsFirstBadgeUnlocked = true;
        g.SaveData.ModePlayedForBadges = 2;
    });
    ASSERT_EQ(p_->FramesSlider.size(), 5u);
    EXPECT_EQ(p_->FramesSlider[0]->value, 10);
    EXPECT_EQ(p_->FramesSlider[1]->value, 10);
    EXPECT_EQ(p_->FramesSlider[2]->value, 3);
    EXPECT_EQ(p_->FramesSlider[3]->value, 0);
    p_->onDisplayProfileSetting();
    EXPECT_TRUE(p_->FramesButtons[0]->interactable);
    EXPECT_TRUE(p_->FramesButtons[1]->interactable);
    EXPECT_FALSE(p_->FramesButtons[2]->interactable);
    // The value 2 is inclusive: objects 0 to 2 are hidden, 3 to 5 still show.
    for (int j = 0; j < 6; ++j) EXPECT_EQ(Shows(p_->Badges[size_t(j)]), j > 2) << j;
    Run(1.5);
    TapOp("Next");
    Run(1.2);
    TapOpWith("SelectFrame", 1);
    EXPECT_EQ(g_->SaveData.SelectFrameAvatar, 1);
    EXPECT_EQ(Note(), "Congratulation Your Frame has been Set");
    EXPECT_EQ(p_->PlayerProfileFrame->sprite.path, "Sprites/Wardrobe/frame_1.svg");
    // Called directly because a button that is not interactable cannot stand in for this choice.
    // Frame 2 has only 3 of its 10 levels and 9 lies past the five frames; both must leave frame 1
    // chosen.
    p_->SelectFrame(2);
    p_->SelectFrame(9);
    EXPECT_EQ(g_->SaveData.SelectFrameAvatar, 1) << "a frame not yet open cannot be chosen";
    Capture("profile_frames");
}

TEST_F(ProfileTest, SavedIndicesOutOfRangeAreClampedBeforeUse) {
    OpenProfile([](General_Manager& g) {
        // Each value lies far past its list. The avatar falls back to 7, the frame to 4, the last
        // of the five, and all sliders stand full instead of being indexed out of range.
        g.SaveData.playerAvatar = 99;
        g.SaveData.SelectFrameAvatar = 99;
        g.SaveData.IsFirstBadgeUnlocked = true;
        g.SaveData.CurrentSliderFrame = 40;
        g.SaveData.CurrentSliderValue = 400;
        g.SaveData.ModePlayedForBadges = 40;
    });
    EXPECT_EQ(p_->ProfileImageAvatar->sprite.path, "Sprites/Wardrobe/avatar_7.svg");
    EXPECT_EQ(p_->PlayerProfileFrame->sprite.path, "Sprites/Wardrobe/frame_4.svg");
    for (const Ref<Slider>& s : p_->FramesSlider) EXPECT_EQ(s->value, s->maxValue);
}

TEST_F(ProfileTest, AvatarsByCoinsOrVideo) {
    // 300 coins fall short of avatar 2 at 400 and pay exactly for avatar 1, so one balance covers
    // both the refusal and the edge where the price equals the balance.
    OpenProfile([](General_Manager& g) { g.SaveData.totalCoins = 300; });
    TapOp("OpenAvatarPanel");
    Run(0.1);
    ASSERT_TRUE(Shows(p_->PlayerProfileAvatarPanel));
    // Avatar 2 costs 400: not enough.
    TapOpWith("AvatarButtonPressed", 2);
    ASSERT_TRUE(Shows(p_->BuyPanel));
    EXPECT_EQ(Words(p_->AvatarAmountRequired), "400");
    // Button 1 buys with coins and button 0 plays a video; only the one that fits the avatar is
    // shown.
    EXPECT_TRUE(Shows(p_->BuyButtons[1]));
    EXPECT_FALSE(Shows(p_->BuyButtons[0]));
    TapOp("BuyItem");
    EXPECT_EQ(Note(), "Not Enough Coins to buy Avatar");
    EXPECT_EQ(g_->SaveData.totalCoins, 300);
    EXPECT_FALSE(g_->SaveData.avatars_functionality[2].Is_Avatar_unlocked);
    // The message has to be closed before the buy panel's own button is tapped.
    CloseNote();
    TapOp("CloseBuyPanel");
    // Avatar 1 costs exactly 300.
    TapOpWith("AvatarButtonPressed", 1);
    TapOp("BuyItem");
    EXPECT_EQ(g_->SaveData.totalCoins, 0);
    EXPECT_TRUE(g_->SaveData.avatars_functionality[1].Is_Avatar_unlocked);
    // Buying also puts the avatar on at once, with no second tap to select it.
    EXPECT_EQ(g_->SaveData.playerAvatar, 1);
    EXPECT_EQ(Note(), "Congrats your avatar has been set successfully");
    EXPECT_FALSE(Shows(p_->BuyPanel));
    EXPECT_FALSE(Shows(p_->LockIMages[1]));
    EXPECT_TRUE(Shows(p_->TickImages[1]));
    EXPECT_FALSE(Shows(p_->TickImages[0]));
    p_->BuyItem();
    EXPECT_EQ(g_->SaveData.totalCoins, 0) << "an owned avatar is not bought again";
    Reopen();
    EXPECT_EQ(p_->ProfileImageAvatar->sprite.path, "Sprites/Wardrobe/avatar_1.svg");
    // Avatar 3 is a video avatar; offline it says so and grants nothing.
    CloseNote();
    TapOp("OpenAvatarPanel");
    TapOpWith("AvatarButtonPressed", 3);
    EXPECT_TRUE(Shows(p_->BuyButtons[0]));
    EXPECT_FALSE(Shows(p_->BuyButtons[1]));
    TapOp("onVideoBtnClick");
    EXPECT_EQ(Note(), "NO INTERNET");
    EXPECT_FALSE(g_->SaveData.avatars_functionality[3].Is_Avatar_unlocked);
    // Owned avatar 0 again: free.
    CloseNote();
    TapOp("CloseBuyPanel");
    TapOpWith("AvatarButtonPressed", 0);
    EXPECT_EQ(g_->SaveData.playerAvatar, 0);
    // An owned avatar is chosen by the tap alone, without the buy panel.
    EXPECT_FALSE(Shows(p_->BuyPanel));
}

TEST_F(ProfileTest, AWatchedVideoUnlocksTheVideoAvatar) {
    // Set before the window opens so that the services start online. A video loads in 0.1 seconds
    // and lasts one, well within the waits of 3 and 4 seconds, which use unscaled time so they do
    // not depend on the game clock's speed.
    services::SetSteering(Json{{"os", {{"offline", false}}},
                               {"ads", {{"rewarded_length", 1}, {"load_latency", 0.1}}}});
    OpenProfile();
    RunUnscaled(3);
    TapOp("OpenAvatarPanel");
    TapOpWith("AvatarButtonPressed", 3);
    TapOp("onVideoBtnClick");
    RunUnscaled(4);
    EXPECT_TRUE(g_->SaveData.avatars_functionality[3].Is_Avatar_unlocked);
    EXPECT_EQ(g_->SaveData.playerAvatar, 3);
    EXPECT_EQ(Note(), "Congrats your avatar has been set successfully");
    // Unlike a purchase with coins, which closes the panel itself.
    EXPECT_TRUE(Shows(p_->BuyPanel)) << "stays open until closed";
}

}  // namespace
}  // namespace sw::test
