// What the screens around a running level do with the phone's back key, focus loss and the
// app going to the background, the hint hand under the description screen and after a fail,
// the screen fade, and the task ticks of the complete page.
#include <algorithm>
#include <string>
#include <vector>

#include "gameplay/sounds_gp.h"
#include "gameplay_fixture.h"
#include "procedure/helping_hand.h"

namespace sw {
namespace {

using test::GameplayFlowTest;
using test::kFrame;

// Fixture for tests that look at the canvases around a level. The helpers drive the engine through
// real frames, and the tests then read which canvas is active. A test calls Open first, because
// StartPlay, FailLevel and CompleteLevel work on the level it opened.
class LevelScreensTest : public GameplayFlowTest {
  protected:
    // The event is only queued by push. The one step after it lets the engine handle the key, so a
    // caller can check the result at once.
    void Back() {
        engine_.input().push(InputSystem::EventKind::Back);
        engine_.step();
    }
    // Frames rather than game time: with the clock stopped, game time does not move.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_.step();
    }
    bool Paused() const { return ui_->pasue_Canvas->activeSelf(); }
    Object* Hand() const { return gm_->Hand->object(); }
    // Plays until the fail screen is up.
    void FailLevel() {
        // Starts play itself, so a test must not have started it already. Setting the clock to 0.2
        // makes time run out at once, and the limit of 7 covers the wait between time running out
        // and the fail screen. The helper has to return void, because ASSERT_TRUE leaves the
        // function it stands in with a plain return.
        StartPlay();
        gm_->TotalTime = 0.2f;
        ASSERT_TRUE(Until([&] { return ui_->fail_Canvas->activeSelf(); }, 7));
    }
    void CompleteLevel() {
        StartPlay();
        Complete(30);
        ASSERT_TRUE(Until([&] { return ui_->complete_Canvas->activeSelf(); }, 3));
    }
};

TEST_F(LevelScreensTest, BackKeyPausesAPlayingLevelAndResumesIt) {
    Open(0, 0);
    StartPlay();
    Run(2.5);
    Back();
    EXPECT_TRUE(Paused());
    EXPECT_TRUE(gm_->IsGamePlayHalted);
    EXPECT_FALSE(ui_->gamePlay_Canvas->activeSelf());
    EXPECT_EQ(Events("ON_PAUSED").size(), 1u);
    EXPECT_EQ(ui_->PauseAdLimited, 1);
    // Taken while paused and compared for exact equality two seconds later, so even one frame of
    // countdown during the pause would show.
    const float t = gm_->TotalTime;
    Run(2);
    EXPECT_EQ(gm_->TotalTime, t);
    Back();
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(ui_->gamePlay_Canvas->activeSelf());
    EXPECT_FALSE(gm_->IsGamePlayHalted);
    Run(1);
    EXPECT_LT(gm_->TotalTime, t);
    // A second back pauses again: the key toggles, it never stacks pauses.
    Back();
    Back();
    Back();
    EXPECT_TRUE(Paused());
    // The first back, then the three in a row, give pause, pause, resume, pause after the earlier
    // resume: one pause before and two here make 3. Resuming adds nothing to the count.
    EXPECT_EQ(ui_->PauseAdLimited, 3);
}

// Declared ahead because the two types need each other: OtherScreen holds a pointer to a member of
// this class, and the class takes OtherScreen as its parameter type.
class BackElsewhereTest;

// One screen to press back on: reach is run on the test object to get there, and still tells
// whether that screen is up. The lambdas given for still capture nothing, which is what lets them
// convert to a plain function pointer.
struct OtherScreen {
    const char* name;
    void (BackElsewhereTest::*reach)();
    bool (*still)(const GP_UI_Manager&);
};

// The ways to reach a screen are public because the parameter table below takes their addresses
// from outside the class.
class BackElsewhereTest : public LevelScreensTest,
                          public ::testing::WithParamInterface<OtherScreen> {
  public:
    void AtDescription() { engine_.step(); }
    void AtFail() { FailLevel(); }
    void AtComplete() { CompleteLevel(); }
    // A power-up panel halts play on its own; back does not turn it into a pause.
    void HaltedByAPanel() {
        StartPlay();
        // Sets the flag directly without opening a panel. The gameplay canvas therefore stays
        // active, and that is what this case's still function checks.
        gm_->IsGamePlayHalted = true;
    }
};

TEST_P(BackElsewhereTest, BackKeyLeavesTheScreenAsItIs) {
    Open(0, 0);
    (this->*GetParam().reach)();
    // Both values are read after the screen is reached and compared with themselves later. The
    // test needs no fixed expectation for the halt flag, which need not be the same on each
    // screen.
    const size_t pauses = Events("ON_PAUSED").size();
    const bool halted = gm_->IsGamePlayHalted;
    Back();
    Run(0.5);
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(GetParam().still(*ui_));
    EXPECT_EQ(gm_->IsGamePlayHalted, halted);
    EXPECT_EQ(Events("ON_PAUSED").size(), pauses);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, BackElsewhereTest,
    ::testing::Values(
        OtherScreen{"Description", &BackElsewhereTest::AtDescription,
                    [](const GP_UI_Manager& ui) { return ui.description_Canvas->activeSelf(); }},
        OtherScreen{"Fail", &BackElsewhereTest::AtFail,
                    [](const GP_UI_Manager& ui) { return ui.fail_Canvas->activeSelf(); }},
        OtherScreen{"Complete", &BackElsewhereTest::AtComplete,
                    [](const GP_UI_Manager& ui) { return ui.complete_Canvas->activeSelf(); }},
        OtherScreen{"HaltedByAPanel", &BackElsewhereTest::HaltedByAPanel,
                    [](const GP_UI_Manager& ui) { return ui.gamePlay_Canvas->activeSelf(); }}),
    [](const ::testing::TestParamInfo<OtherScreen>& i) { return std::string(i.param.name); });

// The same focus loss is sent twice, first on the description screen and then during play, and
// must pause just the second time. Focus is given back in between so that the second loss is a
// real change.
TEST_F(LevelScreensTest, FocusLossPausesOnlyARunningLevel) {
    Open(0, 0);
    engine_.step();
    engine_.sendFocus(false);
    engine_.step();
    EXPECT_FALSE(Paused()) << "the description screen waits by itself";
    engine_.sendFocus(true);
    StartPlay();
    Run(1.5);
    engine_.sendFocus(false);
    engine_.step();
    EXPECT_TRUE(Paused());
    EXPECT_TRUE(gm_->IsGamePlayHalted);
    EXPECT_EQ(Events("ON_PAUSED").size(), 1u);
    // Not the player's pause: it neither counts towards nor shows the pause interstitial.
    EXPECT_EQ(ui_->PauseAdLimited, 0);
    engine_.sendFocus(true);
    Run(1);
    EXPECT_TRUE(Paused()) << "coming back leaves the player on the pause screen";
    // The halt ends through the Resume button, since regaining focus does not lift it.
    Tap(Find("PauseCanvas/Panel/Resume"));
    EXPECT_FALSE(gm_->IsGamePlayHalted);
}

TEST_F(LevelScreensTest, BackgroundStopsGameTimeUntilTheAppReturns) {
    Open(0, 0);
    engine_.step();
    // On the description screen: the countdown and the automatic start wait too.
    engine_.sendPause(true);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    const std::string counter = ui_->dt->text;
    // These 900 frames must leave the countdown text as it was. Run would be no use here, as it
    // waits for game time that stands still at a scale of 0.
    Frames(15 * 60);
    EXPECT_EQ(ui_->dt->text, counter);
    EXPECT_TRUE(ui_->description_Canvas->activeSelf());
    engine_.sendPause(false);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    StartPlay();
    Run(1.5);
    engine_.sendPause(true);
    engine_.step();
    EXPECT_TRUE(Paused());
    const float t = gm_->TotalTime;
    // The global clock is kept beside the level's own clock, because the level would also stand
    // still from the pause alone. An unchanged timeD shows that game time itself has stopped.
    const double clock = Time::timeD();
    Frames(5 * 60);
    EXPECT_EQ(gm_->TotalTime, t);
    EXPECT_EQ(Time::timeD(), clock);
    engine_.sendPause(false);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // The time scale is back at 1 now, yet the level's clock must not move. Returning to the app
    // restarts game time, while the pause screen goes on holding the level until Resume is tapped.
    Run(1);
    EXPECT_TRUE(Paused());
    EXPECT_EQ(gm_->TotalTime, t);
    Tap(Find("PauseCanvas/Panel/Resume"));
    Run(1);
    EXPECT_LT(gm_->TotalTime, t);
}

// The scene is loaded while the time scale is 0. The load itself has to bring it back to 1,
// otherwise the new scene would start frozen. The late return from the background must then find 1
// and leave it there.
TEST_F(LevelScreensTest, LeavingTheSceneInTheBackgroundRestartsTheClock) {
    Open(0, 0);
    StartPlay();
    engine_.sendPause(true);
    ASSERT_EQ(Time::timeScale(), 0.0f);
    ASSERT_TRUE(engine_.scenes().loadNow(SceneManager::IndexOf("Gameplay")));
    EXPECT_EQ(Time::timeScale(), 1.0f);
    engine_.sendPause(false);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(LevelScreensTest, HintHandWaitsForPlayUnderTheDescriptionAndThePause) {
    Open(0, 0);
    bool shown = false;
    for (int f = 0; f < 120; ++f) {
        engine_.step();
        // Collected over 120 frames rather than read once at the end, so a hand that flashes up
        // for a single frame also fails the test.
        shown = shown || Hand()->activeSelf();
    }
    EXPECT_FALSE(shown);
    Tap(Find("DescriptionCanvas/Panel/StartButton"));
    EXPECT_TRUE(Until([&] { return Hand()->activeSelf(); }, 3)) << "the first step's hand";
    // A pause covers the level: the hand waits it out and comes back with play.
    Back();
    EXPECT_FALSE(Hand()->activeSelf());
    Run(1);
    EXPECT_FALSE(Hand()->activeSelf());
    Back();
    // The short limit of 0.1 separates a hand that returns with play from one that starts a fresh
    // wait, for which the first showing above is allowed 3.
    EXPECT_TRUE(Until([&] { return Hand()->activeSelf(); }, 0.1));
}

TEST_F(LevelScreensTest, EverythingStopsWhenTheClockDoes) {
    Open(0, 0);
    StartPlay();
    ASSERT_TRUE(Until([&] { return Hand()->activeSelf(); }, 3));
    // A nearly spent clock reaches the time-up moment quickly. The checks that follow fall between
    // isFail turning true and the fail canvas opening, a stretch in which the gameplay screen has
    // to be quiet already.
    gm_->TotalTime = 0.3f;
    ASSERT_TRUE(Until([&] { return gm_->isFail; }, 3));
    EXPECT_FALSE(Hand()->activeSelf());
    EXPECT_FALSE(ui_->PauseButton->activeSelf());
    EXPECT_EQ(ui_->Notice_Txt->text, "Time's up!");
    // The position is kept before the hand is asked for. A call that still started the movement
    // would shift x during the next two seconds, even if the hand stayed invisible.
    const Vec3 at = Hand()->localPosition;
    // Until the fail screen: the hand stays hidden and still, even if a step asks for it.
    gm_->ActiveHelpingHand({0, 0}, {1, 1}, false);
    Run(2);
    EXPECT_FALSE(Hand()->activeSelf());
    EXPECT_EQ(Hand()->localPosition.x, at.x);
    Back();
    EXPECT_FALSE(Paused()) << "nothing to pause while the fail screen is on its way";
    EXPECT_TRUE(Until([&] { return ui_->fail_Canvas->activeSelf(); }, 3));
}

// Follows the fade that the pause button sets off, frame by frame, and checks its start, its
// height and its end against the values held by the UI manager.
TEST_F(LevelScreensTest, ScreenFadeIsASoftVeil) {
    Open(0, 0);
    StartPlay();
    Run(2.5);
    Image* fade = ui_->Fade_Img.get();
    ASSERT_FALSE(fade->object()->activeSelf());
    Tap(ui_->PauseButton.get());
    ASSERT_TRUE(fade->object()->activeSelf());
    const float peak = ui_->FadePeakAlpha;
    ASSERT_LT(peak, 0.5f);
    // Both first and gone start at -1, which no real alpha or elapsed time can be, so a negative
    // value means not recorded yet.
    float first = -1, highest = 0;
    double gone = -1;
    // Measured in unscaled time, so the timing of the fade does not depend on the game's time
    // scale.
    const double from = Time::unscaledTimeD();
    while (Time::unscaledTimeD() - from < 3) {
        // A hidden image counts as alpha 0, whatever alpha it was left with, so it cannot raise
        // the highest value.
        const float a = fade->object()->activeSelf() ? fade->alpha() : 0;
        if (first < 0) first = a;
        highest = std::max(highest, a);
        if (gone < 0 && !fade->object()->activeSelf()) gone = Time::unscaledTimeD() - from;
        engine_.step();
    }
    EXPECT_LT(first, peak) << "it eases in, it does not jump";
    EXPECT_NEAR(highest, peak, 0.02);
    // Held for the fade delay, then cleared over a second.
    EXPECT_NEAR(gone, ui_->UI_fadeDelay + 1, 4 * kFrame);
}

TEST_F(LevelScreensTest, EveryTaskIsListedAndTickedOnlyOnceTheCompletePageShows) {
    Open(0, 0);
    Object* page = Find("CompleteCanvas/TaskListPanel");
    // Rows and ticks past the four the scene may have, so every task of any level fits.
    if (ui_->taskTicks.empty())
        for (int k = 1; k <= 4; ++k)
            ui_->taskTicks.push_back(Find("CompleteCanvas/TaskListPanel/Tick" + std::to_string(k)));
    while (ui_->extraTask_txts.size() < 2) {
        Object* row = Object::Create("ExtraTask", page);
        ui_->extraTask_txts.push_back(row->addComponent<Text>());
        ui_->taskTicks.push_back(Object::Create("ExtraTick", page));
    }
    const std::vector<std::string>& tasks = Level().CompleteTaskList;
    // Five tasks against six rows leave index 5 without a task, and the checks for a hidden row
    // and a missing tick both rest on that.
    ASSERT_EQ(tasks.size(), 5u);
    ASSERT_GE(ui_->taskTicks.size(), 6u);
    StartPlay();
    Complete(30);
    // The four fixed rows come first and the extra ones after them, so that the index of a row
    // equals the index of its task.
    std::vector<Ref<Text>> rows = {ui_->task1_txt, ui_->task2_txt, ui_->task3_txt, ui_->task4_txt};
    rows.insert(rows.end(), ui_->extraTask_txts.begin(), ui_->extraTask_txts.end());
    for (size_t k = 0; k < tasks.size(); ++k) EXPECT_EQ(rows[k]->text, tasks[k]) << k;
    EXPECT_FALSE(rows[5]->object()->activeSelf()) << "a row without a task is hidden";
    // The texts are already filled in by now, but no tick may show before the complete page is up.
    for (const auto& t : ui_->taskTicks) EXPECT_FALSE(t->activeSelf());
    ASSERT_TRUE(Until([&] { return ui_->complete_Canvas->activeSelf(); }, 3));
    const double shown = Time::timeD();
    // Each entry keeps the moment its tick was first seen, and -1 stands for never. The guard in
    // the loop stops later frames from overwriting that moment.
    std::vector<double> ticked(ui_->taskTicks.size(), -1);
    while (Time::timeD() - shown < 3) {
        engine_.step();
        for (size_t k = 0; k < ticked.size(); ++k)
            if (ticked[k] < 0 && ui_->taskTicks[k]->activeSelf()) ticked[k] = Time::timeD() - shown;
    }
    // Ticks follow one another a quarter of a second apart: the first is due at 0.25 and the fifth
    // at 1.25 after the page appears, each within three frames.
    for (size_t k = 0; k < tasks.size(); ++k)
        EXPECT_NEAR(ticked[k], 0.25 * (k + 1), 3 * kFrame) << k;
    EXPECT_LT(ticked[5], 0) << "no tick without a task";
}

}  // namespace
}  // namespace sw
