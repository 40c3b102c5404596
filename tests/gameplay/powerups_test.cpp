// Power-ups in the gameplay scene, pressed as a player presses them: the pre-level toggles,
// the bar's uses, the buy panel with coins and by video, and what the record holds after
// every way out of a level.
#include <string>

#include "gameplay_fixture.h"
#include "platform/data/files.h"
#include "services/ads_manager.h"

namespace sw {
namespace {

using test::GameplayFlowTest;

// These numbers are indexes as well as names. They pick the toggle button, the price entry and the
// selected power-up, so they have to keep the order that the UI and the gameplay manager use.
constexpr int kCSpeed = 0, kAmple = 1, kDeep = 2;

// Ways out of a level, each as the player takes it.
enum class Way { Restart, FailThenRestart, HomeFromFail, HomeFromComplete, Next, HomeFromPause };

// Fixture for the power-up tests. OpenWith sets the stock, the toggles act before StartPlay and
// the bar acts after it, and Leave takes one of the ways out. Tests then compare the live record
// in g_ with the labels and with the file on disk.
class PowerupsTest : public GameplayFlowTest {
  protected:
    // Opens the level with these counts in the record, before the scene's first frame reads
    // them.
    void OpenWith(int level, int ample, int speed, int deep, int coins = 0) {
        Open(0, level);
        // A reference to the live record, so these assignments change what the scene will read on
        // the step below.
        SaveData& s = g_->SaveData;
        s.Ample_Ticks = ample;
        s.C_Speed = speed;
        s.Deep_Pockets = deep;
        s.totalCoins = coins;
        engine_.step();
    }
    // The toggles belong to the description screen, so they are to be tapped before StartPlay.
    Object* Toggle(int i) const { return ui_->InstructionsScreenPowerupsButtons[i]->object(); }
    Object* Bar(int i) const {
        // Any index other than the first two ends up at Deep Pockets.
        const Ref<Button>& b = i == kCSpeed  ? ui_->C_SpeedBarButton
                               : i == kAmple ? ui_->AmpleTicksBarButton
                                             : ui_->DeepPocketsBarButton;
        return b->object();
    }
    // Opens the bar and waits for its slide.
    void OpenBar() {
        Tap(ui_->IconPowerupSlideButton.get());
        // The bar's buttons are tapped right after this, so the wait has to outlast the slide.
        Run(0.7);
    }
    void UseOnBar(int i) {
        // The slide button is tapped just when the bar is closed, so a test can use two power-ups
        // in a row without touching it again.
        if (!ui_->IsPanelActive) OpenBar();
        Tap(Bar(i));
    }
    // An empty reference counts as not shown. Because the whole hierarchy is asked, an active
    // panel under a hidden parent counts as not shown too.
    bool Shows(const Ref<Object>& o) const { return o && o->activeInHierarchy(); }
    // The record as it is on disk.
    Json SavedRecord() const {
        // EXPECT is used since ASSERT cannot stand in a function that returns a value. Parsing is
        // told not to throw, so broken text gives a discarded value instead of an exception here.
        std::string text;
        EXPECT_TRUE(files::ReadWhole(files::DataPath("SaveData.json"), text));
        return Json::parse(text, nullptr, false);
    }
    // Play must be running already. The failing ways run the clock out first and the completing
    // ways call Complete first, so each exit is taken from the screen it belongs to.
    void Leave(Way w) {
        switch (w) {
            case Way::Restart:
                ui_->Paused();
                Tap(Find("PauseCanvas/Panel/Restart"));
                break;
            case Way::FailThenRestart:
                Fail();
                Tap(Find("FailCanvas/Panel/Restart"));
                break;
            case Way::HomeFromFail:
                Fail();
                ui_->Home();
                break;
            case Way::HomeFromComplete:
                Complete(40);
                ui_->Home();
                break;
            case Way::Next:
                Complete(40);
                ui_->Next();
                break;
            case Way::HomeFromPause:
                ui_->Paused();
                ui_->BackPause();
                break;
        }
        // Shared by all the ways, so the exit has time to run its course before the caller reads
        // the record.
        Run(3);
    }
    // Unlike a helper that starts the level, this one expects play to be running and just runs the
    // clock out.
    void Fail() {
        gm_->TotalTime = 0.2f;
        ASSERT_TRUE(Until([&] { return ui_->fail_Canvas->activeSelf(); }, 7));
    }
};

// Each row starts from two Ample Ticks and two C Speed. The reserve flags tap the toggles before
// play, the use flags press the bar during play, and the last two numbers are the stock expected
// after leaving.
struct RefundCase {
    const char* name;
    int level;
    bool reserveAmple, reserveSpeed;
    bool useAmple, useSpeed;
    Way way;
    int ampleLeft, speedLeft;
};

class RefundTest : public PowerupsTest, public ::testing::WithParamInterface<RefundCase> {};

// For OneUsedOneNot both labels read "01" after reserving. Using Ample Ticks takes the record to 1
// and 2, and failing and restarting must leave it there: the unused C Speed is neither lost nor
// given back twice.
TEST_P(RefundTest, AReservationCostsOnlyWhenUsedAndIsBackOnEveryWayOut) {
    const RefundCase& c = GetParam();
    OpenWith(c.level, 2, 2, 0);
    if (c.reserveAmple) Tap(Toggle(kAmple));
    if (c.reserveSpeed) Tap(Toggle(kCSpeed));
    // The pre-level labels leave the reservations out.
    EXPECT_EQ(ui_->AmpleCount->text, c.reserveAmple ? "01" : "02");
    EXPECT_EQ(ui_->C_SpeedCount->text, c.reserveSpeed ? "01" : "02");
    StartPlay();
    Run(1);
    // With both reserved C Speed waits until Ample Ticks has run.
    if (c.useAmple) {
        UseOnBar(kAmple);
        // Half a second more than the phase of fifteen, so the bar's buttons can be pressed again
        // before the next use.
        Run(15.5);
    }
    if (c.useSpeed) {
        UseOnBar(kCSpeed);
        Run(15.5);
    }
    // A use costs one whether it was reserved or not.
    EXPECT_EQ(g_->SaveData.Ample_Ticks, 2 - (c.useAmple ? 1 : 0));
    EXPECT_EQ(g_->SaveData.C_Speed, 2 - (c.useSpeed ? 1 : 0));
    // The stock was checked just before this, so a difference found afterwards comes from the way
    // out and not from the use.
    Leave(c.way);
    EXPECT_EQ(g_->SaveData.Ample_Ticks, c.ampleLeft);
    EXPECT_EQ(g_->SaveData.C_Speed, c.speedLeft);
}

// Level 0 and level 2 both appear, so that a department's first level is held to the same rule as
// a later one.
INSTANTIATE_TEST_SUITE_P(
    Gameplay, RefundTest,
    ::testing::Values(
        RefundCase{"ReservedRestart", 2, true, true, false, false, Way::Restart, 2, 2},
        RefundCase{"ReservedFailRestart", 2, true, false, false, false, Way::FailThenRestart, 2, 2},
        RefundCase{"ReservedHomeFromFail", 2, true, true, false, false, Way::HomeFromFail, 2, 2},
        RefundCase{"ReservedHomeFromComplete", 2, false, true, false, false, Way::HomeFromComplete,
                   2, 2},
        RefundCase{"ReservedNext", 2, true, true, false, false, Way::Next, 2, 2},
        RefundCase{"ReservedHomeFromPause", 2, true, true, false, false, Way::HomeFromPause, 2, 2},
        RefundCase{"FirstLevelRestart", 0, true, true, false, false, Way::Restart, 2, 2},
        RefundCase{"FirstLevelNext", 0, true, false, false, false, Way::Next, 2, 2},
        RefundCase{"FirstLevelFail", 0, false, true, false, false, Way::HomeFromFail, 2, 2},
        RefundCase{"ReservedAndUsedNext", 2, true, true, true, true, Way::Next, 1, 1},
        RefundCase{"ReservedAndUsedRestart", 0, true, false, true, false, Way::Restart, 1, 2},
        RefundCase{"UsedUnreservedHome", 2, false, false, false, true, Way::HomeFromPause, 2, 1},
        RefundCase{"OneUsedOneNot", 2, true, true, true, false, Way::FailThenRestart, 1, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PowerupsTest, AmpleTicksAddsFifteenSecondsOnceAPhase) {
    OpenWith(2, 2, 1, 0);
    StartPlay();
    gm_->TotalTime = 3;
    UseOnBar(kAmple);
    // The clock goes from 3 to 18. The tolerance of 0.8 leaves room for the 0.7 that passes while
    // the bar slides open before the press.
    EXPECT_NEAR(gm_->TotalTime, 18, 0.8);
    EXPECT_EQ(gm_->AmpleCountPowerUpsUnlocked->text, "1");
    EXPECT_TRUE(Shows(ui_->PowerupSliderBar));
    EXPECT_FALSE(Bar(kAmple)->getComponent<Button>()->interactable);
    EXPECT_FALSE(Bar(kCSpeed)->getComponent<Button>()->interactable);
    // A second press in the phase adds nothing.
    gm_->AddPowerUpsTimer();
    EXPECT_EQ(g_->SaveData.Ample_Ticks, 1);
    Run(5);
    // Five of the fifteen seconds have passed, so the counter shows 10.
    EXPECT_EQ(ui_->powerupcounting->text, "10");
    Run(10.5);
    EXPECT_TRUE(Bar(kAmple)->getComponent<Button>()->interactable);
    EXPECT_TRUE(Bar(kCSpeed)->getComponent<Button>()->interactable);
    // The bar's buttons come back first, at about 15.5, and the slider is given until about 17 to
    // disappear.
    Run(1.5);
    EXPECT_FALSE(Shows(ui_->PowerupSliderBar));
}

TEST_F(PowerupsTest, CSpeedHoldsTheClockForFifteenSecondsOfGameTime) {
    OpenWith(2, 1, 1, 0);
    StartPlay();
    gm_->TotalTime = 20;
    const int sc = g_->SaveData.StepsCountPowerupsTuitorials;
    UseOnBar(kCSpeed);
    // Read after the use and not set to 20, because the clock still runs while the bar opens.
    const float held = gm_->TotalTime;
    EXPECT_TRUE(gm_->IsTimerStopped);
    EXPECT_EQ(g_->SaveData.StepsCountPowerupsTuitorials, sc + 1);
    Run(14);
    EXPECT_EQ(gm_->TotalTime, held);
    // Ample Ticks waits for the phase to end.
    gm_->AddPowerUpsTimer();
    EXPECT_EQ(g_->SaveData.Ample_Ticks, 1);
    // Together with the 14 before, this makes 16 seconds, just past the end of the phase, and the
    // clock must be counting down again.
    Run(2);
    EXPECT_FALSE(gm_->IsTimerStopped);
    EXPECT_LT(gm_->TotalTime, held);
}

TEST_F(PowerupsTest, UsingOneWithNoneOwnedOpensItsBuyPanelAndHalts) {
    OpenWith(2, 0, 0, 0);
    StartPlay();
    const int sc = g_->SaveData.StepsCountPowerupsTuitorials;
    UseOnBar(kCSpeed);
    EXPECT_TRUE(Shows(gm_->PurchasePanelPowerUps));
    EXPECT_EQ(gm_->selectedPowerup, kCSpeed);
    EXPECT_EQ(gm_->PowerupTitle->text, "C Speed");
    EXPECT_TRUE(gm_->IsGamePlayHalted);
    // The tutorial step count moves on even though nothing was used, just as it does for a real
    // use. The stock stays at 0 and does not go negative.
    EXPECT_EQ(g_->SaveData.StepsCountPowerupsTuitorials, sc + 1);
    EXPECT_EQ(g_->SaveData.C_Speed, 0);
    Tap(Find("PowerupBuyCanvas/Panel/Close"));
    EXPECT_FALSE(Shows(gm_->PurchasePanelPowerUps));
    EXPECT_FALSE(gm_->IsGamePlayHalted);
}

// Each row buys one power-up with the given coins, starting from one C Speed, one Ample Ticks and
// no Deep Pockets.
struct BuyCase {
    const char* name;
    int powerup;
    int coins;
    bool bought;
};

class BuyTest : public PowerupsTest, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(BuyTest, BuyingWithCoinsChangesCoinsAndStockInOneWrite) {
    const BuyCase& c = GetParam();
    OpenWith(2, 1, 1, 0, c.coins);
    // Deep Pockets is bought from its toggle's buy button, the others after a use with none.
    gm_->PowerupsButtonPressed(c.powerup);
    // The price is read from the game's own table, so a change of price does not break the test as
    // long as it stays above 10 and at most 1000.
    const int price = gm_->powerupsPurchase[static_cast<size_t>(c.powerup)].PowerupsAmount;
    ASSERT_GT(price, 0);
    EXPECT_EQ(gm_->PowerupamountRequired->text, std::to_string(price));
    Tap(Find("PowerupBuyCanvas/Panel/BuyButton"));
    const SaveData& s = g_->SaveData;
    const int gained = c.bought ? 1 : 0;
    // A refused purchase must leave the coins exactly as they were. With 10 coins the player still
    // has 10 and sees the panel for too few coins instead of the success panel.
    EXPECT_EQ(s.totalCoins, c.coins - (c.bought ? price : 0));
    EXPECT_EQ(Shows(gm_->NotENoughCoinsPanel), !c.bought);
    EXPECT_EQ(Shows(ui_->SuccesfullyPurchasePowerUps), c.bought);
    if (c.powerup == kDeep) {
        // One bought and set going for this level: none left to take, but the record keeps
        // it until the level completes.
        EXPECT_EQ(s.Deep_Pockets, gained);
        EXPECT_EQ(ui_->Is_DeepPocket_Used, c.bought);
        // The label shows stock less the one set going. After a purchase that is 1 - 1, and after
        // a refusal it is plain 0, so both read "00".
        EXPECT_EQ(ui_->DeepPocketTextCount->text, "00");
    } else {
        const int have = c.powerup == kAmple ? s.Ample_Ticks : s.C_Speed;
        EXPECT_EQ(have, 1 + gained);
        const Ref<Text>& label = c.powerup == kAmple ? ui_->AmpleCount : ui_->C_SpeedCount;
        // The starting one plus the purchase reads "02", while a refusal leaves "01".
        EXPECT_EQ(label->text, "0" + std::to_string(1 + gained));
    }
    if (!c.bought) return;
    // Already on disk, coins and stock together.
    const Json saved = SavedRecord();
    // The fallback of -1 can never equal a real count, so a key absent from the file fails the
    // comparison.
    EXPECT_EQ(saved.value("totalCoins", -1), s.totalCoins);
    EXPECT_EQ(saved.value("Ample_Ticks", -1), s.Ample_Ticks);
    EXPECT_EQ(saved.value("C_Speed", -1), s.C_Speed);
    EXPECT_EQ(saved.value("Deep_Pockets", -1), s.Deep_Pockets);
}

INSTANTIATE_TEST_SUITE_P(Gameplay, BuyTest,
                         ::testing::Values(BuyCase{"CSpeed", kCSpeed, 1000, true},
                                           BuyCase{"AmpleTicks", kAmple, 1000, true},
                                           BuyCase{"DeepPockets", kDeep, 1000, true},
                                           BuyCase{"CSpeedPoor", kCSpeed, 10, false},
                                           BuyCase{"DeepPocketsPoor", kDeep, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// This panel is opened during play without a use from the bar. Buying and closing must not leave a
// halt behind, and must not upset the halt and resume of the next panel either.
TEST_F(PowerupsTest, ResumingAfterADeepPocketsBuyNeverLeavesTheLevelHalted) {
    OpenWith(2, 0, 0, 0, 1000);
    StartPlay();
    Run(1);
    gm_->PowerupsButtonPressed(kDeep);
    Tap(Find("PowerupBuyCanvas/Panel/BuyButton"));
    Tap(Find("PowerupBuyCanvas/Panel/Close"));
    EXPECT_FALSE(gm_->IsGamePlayHalted);
    // A later buy panel opened by a use with none owned halts, and closing it goes on.
    UseOnBar(kAmple);
    EXPECT_TRUE(gm_->IsGamePlayHalted);
    Tap(Find("PowerupBuyCanvas/Panel/Close"));
    EXPECT_FALSE(gm_->IsGamePlayHalted);
    const float t = gm_->TotalTime;
    Run(1.5);
    EXPECT_LT(gm_->TotalTime, t);
}

TEST_F(PowerupsTest, DeepPocketsOwnedIsSetGoingAtLevelStartAndItsToggleGivesItBack) {
    // The scene's first frame reserves one of the two without a tap, which gives the label "01".
    // Tapping the toggle then switches between "02" and "01" while the record stays at 2.
    OpenWith(2, 0, 0, 2);
    // Reserved, not taken: the record's count moves only when the level completes.
    EXPECT_EQ(g_->SaveData.Deep_Pockets, 2);
    EXPECT_TRUE(ui_->Is_DeepPocket_Used);
    EXPECT_EQ(ui_->DeepPocketTextCount->text, "01");
    EXPECT_TRUE(Shows(ui_->DeepPocket_TickImage));
    Tap(Toggle(kDeep));
    EXPECT_EQ(g_->SaveData.Deep_Pockets, 2);
    EXPECT_FALSE(ui_->Is_DeepPocket_Used);
    EXPECT_EQ(ui_->DeepPocketTextCount->text, "02");
    EXPECT_FALSE(Shows(ui_->DeepPocket_TickImage));
    Tap(Toggle(kDeep));
    EXPECT_EQ(g_->SaveData.Deep_Pockets, 2);
    EXPECT_EQ(ui_->DeepPocketTextCount->text, "01");
    EXPECT_TRUE(ui_->Is_DeepPocket_Used);
}

// Each row starts with two Deep Pockets, one of them set going by the level start. The completing
// ways expect 1 left and the others 2.
struct DeepPocketsCase {
    const char* name;
    int level;
    Way way;
    int left;  // of the two owned
};

class DeepPocketsWayOutTest : public PowerupsTest,
                              public ::testing::WithParamInterface<DeepPocketsCase> {};

// Set going at the start, a Deep Pockets is used up by a completion only; every other way out,
// a department's first level and a kill (the record saved at a focus loss) included, keeps it.
TEST_P(DeepPocketsWayOutTest, OnlyACompletionUsesItUp) {
    const DeepPocketsCase& c = GetParam();
    OpenWith(c.level, 0, 0, 2);
    ASSERT_TRUE(ui_->Is_DeepPocket_Used);
    StartPlay();
    Run(1);
    // Saves in the middle of the level, to see what the file would hold if the app ended here. The
    // reserved one has to be included still, so the count on disk is 2.
    ASSERT_TRUE(g_->SaveDataToJson());
    EXPECT_EQ(SavedRecord().value("Deep_Pockets", -1), 2) << "a kill now keeps both";
    Leave(c.way);
    EXPECT_EQ(g_->SaveData.Deep_Pockets, c.left);
    // Memory and file are compared separately, since a count changed in memory alone would come
    // back at the next start.
    EXPECT_EQ(SavedRecord().value("Deep_Pockets", -1), c.left) << "on disk with the coins";
}

INSTANTIATE_TEST_SUITE_P(
    Gameplay, DeepPocketsWayOutTest,
    ::testing::Values(DeepPocketsCase{"Restart", 2, Way::Restart, 2},
                      DeepPocketsCase{"FailThenRestart", 2, Way::FailThenRestart, 2},
                      DeepPocketsCase{"HomeFromFail", 2, Way::HomeFromFail, 2},
                      DeepPocketsCase{"HomeFromPause", 2, Way::HomeFromPause, 2},
                      DeepPocketsCase{"FirstLevelFail", 0, Way::HomeFromFail, 2},
                      DeepPocketsCase{"FirstLevelRestart", 0, Way::Restart, 2},
                      DeepPocketsCase{"HomeFromComplete", 2, Way::HomeFromComplete, 1},
                      DeepPocketsCase{"Next", 2, Way::Next, 1},
                      DeepPocketsCase{"FirstLevelNext", 0, Way::Next, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Online, with rewarded videos that load at once and last a second.
TEST_F(PowerupsTest, AVideoGrantsOneWithNoCoinsAndSavesIt) {
    // Set before the level opens, so the ads are already steered when the scene starts.
    services::SetSteering(Json{{"os", {{"offline", false}}},
                               {"ads", {{"rewarded_length", 1}, {"load_latency", 0.1}}}});
    OpenWith(2, 0, 0, 0, 50);
    // Gives the video time to load, far more than its latency of 0.1, and the next line stops the
    // test early if none is ready.
    RunUnscaled(3);
    ASSERT_TRUE(Ads_Manager::instance->IsRewardedAdAvailable());
    gm_->PowerupsButtonPressed(kAmple);
    Tap(Find("PowerupBuyCanvas/Panel/VideoButton"));
    // Waits in unscaled time, long enough for the one-second video and the reward after it.
    RunUnscaled(4);
    EXPECT_EQ(g_->SaveData.Ample_Ticks, 1);
    EXPECT_EQ(g_->SaveData.totalCoins, 50);
    EXPECT_EQ(ui_->AmpleCount->text, "01");
    EXPECT_TRUE(Shows(ui_->SuccesfullyPurchasePowerUps));
    EXPECT_EQ(SavedRecord().value("Ample_Ticks", -1), 1);
}

// No video is steered in here, so the tap has nothing to pay out. The stock stays at 0, no success
// panel appears and the C Speed toggle can still be pressed.
TEST_F(PowerupsTest, NoVideoGrantsNothing) {
    OpenWith(2, 0, 0, 0, 50);
    gm_->PowerupsButtonPressed(kCSpeed);
    Tap(Find("PowerupBuyCanvas/Panel/VideoButton"));
    Run(2);
    EXPECT_EQ(g_->SaveData.C_Speed, 0);
    EXPECT_FALSE(Shows(ui_->SuccesfullyPurchasePowerUps));
    EXPECT_TRUE(ui_->InstructionsScreenPowerupsButtons[kCSpeed]->interactable);
}

TEST_F(PowerupsTest, FirstTutorialStageHidesStartAndShowsTheBarOnceThePlayRuns) {
    // OpenWith is not used because it steps a frame itself. The tutorial counters have to be 0
    // before that first frame, which reads them and moves the step count to 1.
    Open(0, 1);
    SaveData& s = g_->SaveData;
    s.CalculateLevelsForPowerupsUnlock = 0;
    s.StepsCountPowerupsTuitorials = 0;
    s.Ample_Ticks = 0;
    engine_.step();
    EXPECT_FALSE(Shows(ui_->BottomBarStartButton));
    EXPECT_TRUE(Shows(ui_->TopImageForPowerupsTutorials));
    EXPECT_EQ(s.StepsCountPowerupsTuitorials, 1);
    // The automatic start, then the tutorial gives one Ample Ticks and halts for it.
    ASSERT_TRUE(Until([&] { return Shows(ui_->GamePlayTutorialForPowerup); }, 14));
    EXPECT_EQ(s.Ample_Ticks, 1);
    EXPECT_TRUE(gm_->IsGamePlayHalted);
    Run(1);
    Capture("powerup_tutorial");
    // The press is accepted while the level is halted, and it is what ends the halt. The gift is
    // spent by it, taking the stock from 0 to 1 and back to 0.
    UseOnBar(kAmple);
    EXPECT_FALSE(gm_->IsGamePlayHalted);
    EXPECT_EQ(s.Ample_Ticks, 0);
    Run(1);
    EXPECT_FALSE(Shows(ui_->GamePlayTutorialForPowerup));
}

}  // namespace
}  // namespace sw
