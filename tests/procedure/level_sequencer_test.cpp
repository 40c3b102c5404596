// The step sequencer on the fixture level (tests/fixtures/SequencerLevel.json), run with
// the gameplay services of tests/fixtures/SequencerServices.json:
//   0 S0_TrayAuto   tray in and out, an automatic sub-step, hint hand, trigger, tool pose
//   1 S1_Click      any press starts two sub-steps; face change, notice
//   2 S2_EmptyClick a press completes it at once (no sub-steps)
//   3 S3_Drag       started by the drag system; threshold toggle at the second report
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../state/temp_data_dir.h"
#include "gameplay/game_manager.h"
#include "gameplay/gp_ui_manager.h"
#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/data/assets.h"
#include "platform/data/eventlog.h"
#include "platform/data/files.h"
#include "platform/data/json.h"
#include "platform/time/time.h"
#include "procedure/character_manager.h"
#include "procedure/drag_input.h"
#include "procedure/helping_hand.h"
#include "procedure/level_manager.h"
#include "procedure/step.h"
#include "services/analyics_manager.h"
#include "state/general_manager.h"
#include "timed_sub_step.h"

namespace sw {
namespace {

constexpr double kFrame = 1.0 / 60.0;
// A moment measured by stepping frames is known to within a frame or two.
constexpr double kSlack = 2.5 * kFrame;

Json Fixture(const std::string& name) {
    std::string text;
    Json j;
    EXPECT_TRUE(files::ReadWhole(std::string(SW_TEST_FIXTURES) + "/" + name, text)) << name;
    EXPECT_TRUE(json::Parse(text, j)) << name;
    return j;
}

void ExpectVec(Vec3 got, Vec3 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3) << what;
    EXPECT_NEAR(got.z, want.z, 1e-3) << what;
}

class SequencerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::vector<AssetIssue> issues;
        AssetLoader::BuildScene(Fixture("SequencerServices.json"), "SequencerServices.json",
                                issues);
        root_ = AssetLoader::Build(Fixture("SequencerLevel.json"), nullptr, "SequencerLevel.json",
                                   issues);
        for (const auto& i : issues) ADD_FAILURE() << i.file << " " << i.path << ": " << i.problem;
        ASSERT_TRUE(root_);
        gm_ = GameManager::Instance;
        ASSERT_TRUE(gm_);
        level_ = root_->getComponent<Level_Manager>();
        gm_->current_Level = level_;
    }

    Object* Find(const std::string& path) const {
        Object* o = root_->find(path);
        EXPECT_TRUE(o) << path;
        return o;
    }
    Step* StepAt(int i) const {
        return level_->steps_info[static_cast<size_t>(i)].step_obj->getComponent<Step>();
    }
    test::TimedSubStep* Sub(const std::string& path) const {
        return Find(path)->getComponent<test::TimedSubStep>();
    }
    // Steps frames until pred holds; the game time then, or -1 after `limit` seconds.
    double Until(const std::function<bool()>& pred, double limit = 10) {
        const double end = Time::timeD() + limit;
        while (!pred()) {
            if (Time::timeD() > end) {
                ADD_FAILURE() << "condition not reached in " << limit << " s";
                return -1;
            }
            engine_.step();
        }
        return Time::timeD();
    }
    void Run(double seconds) {
        const double end = Time::timeD() + seconds - 1e-6;
        while (Time::timeD() < end) engine_.step();
    }
    void Press() {
        engine_.input().push(InputSystem::EventKind::Press, {540, 960});
        engine_.input().push(InputSystem::EventKind::Release, {540, 960});
    }
    bool Active(const std::string& path) const { return Find(path)->activeInHierarchy(); }
    int StepCompleteSounds() {
        int n = 0;
        for (const auto& s : engine_.system<AudioSystem>().played())
            if (s.clip.find("step_complete") != std::string::npos) ++n;
        return n;
    }
    std::vector<Json> Calls(const std::string& service) { return eventlog::ReadCalls(service); }
    // Drives whichever step is running the way a player (or the drag system) would.
    void PlayCurrentStep() {
        Step* s = StepAt(level_->TaskCompleted);
        if (s->_input == InputType::Click) Press();
        if (s->_input == InputType::Drag) {
            s->ProceedToSubSteps();
            engine_.step();
            for (const auto& sub : s->_subSteps)
                if (auto* t = dynamic_cast<test::TimedSubStep*>(sub.get())) t->Finish();
        }
        engine_.step();
    }
    void PlayToTheEnd(const std::function<void()>& eachFrame = {}) {
        engine_.step();
        const double end = Time::timeD() + 30;
        while (level_->TaskCompleted < level_->totalTask && Time::timeD() < end) {
            const int at = level_->TaskCompleted;
            PlayCurrentStep();
            while (level_->TaskCompleted == at && Time::timeD() < end) {
                if (eachFrame) eachFrame();
                engine_.step();
            }
            if (eachFrame) eachFrame();
        }
        Run(0.5);
        if (eachFrame) eachFrame();
    }
    // Plays step 0 to its hand-over.
    void FinishFirstStep() {
        Until([&] { return level_->TaskCompleted == 1; });
        engine_.step();
    }
    // Through the auto step and the two tap steps, to the fixture's drag step.
    void ReachDragStep() {
        FinishFirstStep();
        Press();
        Until([&] { return level_->TaskCompleted == 2; });
        engine_.step();
        Press();
        Until([&] { return level_->TaskCompleted == 3; });
        engine_.step();
    }

    test::TempDataDir dir_;
    Engine engine_;
    Object* root_ = nullptr;
    GameManager* gm_ = nullptr;
    Level_Manager* level_ = nullptr;
};

TEST_F(SequencerTest, LevelStartShowsDescriptionAndFirstStep) {
    engine_.step();
    EXPECT_EQ(gm_->ui_manager->description_txt->text, "Clean the wound, then dress it");
    EXPECT_EQ(level_->totalTask, 4);
    EXPECT_EQ(level_->TaskCompleted, 0);
    EXPECT_TRUE(Active("TRAY"));
    EXPECT_TRUE(Active("S0_TrayAuto"));
    EXPECT_FALSE(Active("S1_Click"));
    EXPECT_EQ(gm_->currentStep.get(), StepAt(0));
    EXPECT_EQ(level_->GetCurrentTaskIcon().path, "Sprites/Tools/Icons/sponge.svg");
}

TEST_F(SequencerTest, TrayStepTimesInHandOutAndHandOver) {
    engine_.step();
    Step* s0 = StepAt(0);
    Object* tray = Find("TRAY");
    Object* holder = Find("TRAY/ToolHolder");
    Object* hand = gm_->Hand->object();
    // Arriving: the tray is placed at FROM with the step's tool and pose; the tool is put away.
    engine_.step();
    const double started = Time::timeD() - kFrame;
    EXPECT_EQ(holder->getComponent<SpriteRenderer>()->sprite.path,
              "Sprites/Tools/Icons/sponge.svg");
    ExpectVec(holder->localPosition, {0.5f, 0.25f, 0}, "tool pose position");
    ExpectVec(holder->localEulerAngles, {0, 0, 30}, "tool pose rotation");
    ExpectVec(holder->localScale, {2, 2, 1}, "tool pose scale");
    ExpectVec(tray->localScale, {1.5f, 1.5f, 1}, "tray scale");
    EXPECT_FALSE(Active("Tool"));
    EXPECT_FALSE(Active("S0_TrayAuto/Placeholder"));
    EXPECT_TRUE(Active("Trigger"));
    ExpectVec(Find("Trigger")->localPosition, {1, 1, 0}, "trigger");
    EXPECT_EQ(level_->DragTool->START_POS.x, 0.5f);
    EXPECT_EQ(level_->DragTool->OFFSET_POS.y, 1.f);
    // Before delayIn the tray has not moved.
    Run(0.15);
    ExpectVec(tray->position(), {-6, 0, 0}, "tray before delayIn");
    // Ready after speed + delayIn = 0.7 s: hand and placeholder shown, tray arrived.
    const double ready = Until([&] { return hand->activeSelf(); });
    EXPECT_NEAR(ready - started, 0.7, kSlack);
    EXPECT_TRUE(Active("S0_TrayAuto/Placeholder"));
    ExpectVec(hand->localPosition, {1, 2, 0}, "hand start");
    EXPECT_EQ(gm_->Hand->ToPos.x, 3.f);
    EXPECT_EQ(gm_->Hand->ToPos.y, 4.f);
    EXPECT_EQ(gm_->Hand->AnimSpeed, 2.f);
    ExpectVec(tray->position(), {0, -3, 0}, "tray in");

    // The authored-active sub-step reports after 1 s; the count comes a frame later.
    const double counted = Until([&] { return s0->substepcompleted == 1; });
    EXPECT_TRUE(Active("Tool"));  // tray out gives the tool back
    const int soundsBefore = StepCompleteSounds();
    Run(0.25);
    ExpectVec(tray->position(), {0, -3, 0}, "tray waits delayOut");
    const double done = Until([&] { return StepCompleteSounds() > soundsBefore; });
    EXPECT_NEAR(done - counted, 0.8, kSlack);
    ExpectVec(tray->position(), {-6, 0, 0}, "tray out");
    EXPECT_TRUE(gm_->TaskCompleteParticles->isPlaying());
    EXPECT_TRUE(gm_->TaskCompleteParticles->emissionEnabled);
    const double reset = Until([&] { return holder->localScale.x == 1; });
    EXPECT_NEAR(reset - counted, 0.9, kSlack);
    const double barHidden = Until([&] { return !gm_->ui_manager->StepProgressObj->activeSelf(); });
    EXPECT_NEAR(barHidden - done, 0.2, kSlack);
    // Hand-over 1.05 s after the step's completion.
    const double advanced = Until([&] { return level_->TaskCompleted == 1; });
    EXPECT_NEAR(advanced - done, 1.05, kSlack);
    EXPECT_FALSE(Active("S0_TrayAuto"));
    EXPECT_TRUE(Active("S1_Click"));
    EXPECT_FALSE(gm_->TaskCompleteParticles->emissionEnabled);
    EXPECT_EQ(StepCompleteSounds(), soundsBefore + 1);
}

TEST_F(SequencerTest, ClickStepStartsSubStepsChangesFaceAndRevertsIt) {
    FinishFirstStep();
    Step* s1 = StepAt(1);
    auto* face = level_->characterManager->Face_Img.get();
    EXPECT_FALSE(Active("Tool"));
    EXPECT_EQ(gm_->ui_manager->Notice_Txt->text, "Tap anywhere");
    Run(0.8);
    EXPECT_NEAR(gm_->ui_manager->NoticeBar->localPosition.x, 0, 1e-3);
    EXPECT_FALSE(Active("S1_Click/Sub0"));

    Press();
    engine_.step();
    const double pressed = Time::timeD();
    EXPECT_EQ(face->sprite.path, "Sprites/Patient/face_angry.svg");
    EXPECT_FALSE(Active("S1_Click/TrayPlaceholder"));
    EXPECT_FALSE(gm_->Hand->object()->activeSelf());
    engine_.step();
    EXPECT_TRUE(Active("S1_Click/Sub0"));  // no delay still waits a frame
    EXPECT_FALSE(Active("S1_Click/Sub1"));
    const double second = Until([&] { return Active("S1_Click/Sub1"); });
    EXPECT_NEAR(second - pressed, 0.3, kSlack);
    // Both report; the step completes and hands over 1.05 s later.
    const double done = Until([&] { return s1->completing(); });
    EXPECT_EQ(s1->substepcompleted, 2);
    Until([&] { return level_->TaskCompleted == 2; });
    EXPECT_NEAR(Time::timeD() - done, 1.05, kSlack);
    const double notice = Time::timeD();
    Run(0.3);
    EXPECT_NEAR(gm_->ui_manager->NoticeBar->localPosition.x, -800, 1e-3) << notice;
    // The face turns confused 4 s after the sub-steps started.
    const double confused =
        Until([&] { return face->sprite.path == "Sprites/Patient/face_confuse.svg"; });
    EXPECT_NEAR(confused - pressed, 4.0, kSlack);
}

TEST_F(SequencerTest, PressesDuringTheHandOverSkipNothing) {
    FinishFirstStep();
    Press();
    Until([&] { return level_->TaskCompleted == 2; });
    engine_.step();
    Step* empty = StepAt(2);
    const int sounds = StepCompleteSounds();
    const Vec3 trayAt = Find("TRAY")->position();
    // The empty step completes on the first press; more presses during its hand-over must
    // not complete it again and so skip the drag step.
    Press();
    engine_.step();
    EXPECT_TRUE(empty->completing());
    bool particles = false;
    for (int i = 0; i < 5; ++i) {
        Run(0.15);
        particles = particles || gm_->TaskCompleteParticles->emissionEnabled;
        Press();
    }
    Until([&] { return level_->TaskCompleted == 3; });
    Run(2);
    EXPECT_EQ(level_->TaskCompleted, 3);
    EXPECT_TRUE(Active("S3_Drag"));
    EXPECT_FALSE(gm_->ui_manager->complete_Canvas->activeSelf());
    // No tray move out, completion particles or sound for a step without sub-steps.
    ExpectVec(Find("TRAY")->position(), trayAt, "tray");
    EXPECT_EQ(StepCompleteSounds(), sounds);
    EXPECT_FALSE(particles);
}

TEST_F(SequencerTest, DragStepTogglesAtThresholdAndCompletesTheLevel) {
    ReachDragStep();
    Step* drag = StepAt(3);
    EXPECT_EQ(gm_->currentStep.get(), drag);
    EXPECT_TRUE(level_->characterManager->blinking());
    EXPECT_TRUE(Active("S3_Drag/TrayPlaceholder"));
    drag->ProceedToSubSteps();  // the tool reached the target
    EXPECT_FALSE(Active("S3_Drag/TrayPlaceholder"));
    engine_.step();
    ASSERT_TRUE(Active("S3_Drag/Sub2"));

    Sub("S3_Drag/Sub0")->Finish();
    engine_.step();
    EXPECT_EQ(drag->substepcompleted, 1);
    EXPECT_TRUE(Active("ToggleOn"));
    Sub("S3_Drag/Sub1")->Finish();
    EXPECT_TRUE(Active("ToggleOn"));  // counted in the next frame
    engine_.step();
    EXPECT_EQ(drag->substepcompleted, 2);
    EXPECT_FALSE(Active("ToggleOn"));
    EXPECT_TRUE(Active("ToggleOff"));

    Sub("S3_Drag/Sub2")->Finish();
    drag->SubStepsCompleted();  // a report beyond the count
    engine_.step();
    EXPECT_TRUE(drag->completing());
    engine_.step();
    EXPECT_EQ(drag->substepcompleted, 4);  // counted, without a second hand-over
    const double done = Time::timeD() - kFrame;
    Until([&] { return gm_->isComplete; });
    EXPECT_NEAR(Time::timeD() - done, 1.05, kSlack);
    EXPECT_EQ(level_->TaskCompleted, 4);
    EXPECT_EQ(level_->characterManager->Face_Img->sprite.path, "Sprites/Patient/face_smile.svg");
    EXPECT_TRUE(gm_->IsGamePlayHalted);
    // The complete screen replaces the gameplay screen two seconds later.
    Until([&] { return gm_->ui_manager->complete_Canvas->activeSelf(); });
    EXPECT_NEAR(Time::timeD() - done, 3.05, kSlack);
    EXPECT_FALSE(gm_->ui_manager->gamePlay_Canvas->activeSelf());
    // A second level advance after the last step does nothing.
    level_->StepCompleted();
    EXPECT_EQ(level_->TaskCompleted, 4);
}

// A threshold above the number of sub-steps is reached by reports that come in while the
// step is already completing; they still count and toggle, but hand over only once.
TEST_F(SequencerTest, ReportsDuringCompletionStillReachTheThreshold) {
    ReachDragStep();
    Step* drag = StepAt(3);
    drag->threshold = 4;
    drag->ProceedToSubSteps();
    engine_.step();
    const int sounds = StepCompleteSounds();
    for (const char* sub : {"S3_Drag/Sub0", "S3_Drag/Sub1", "S3_Drag/Sub2"}) {
        Sub(sub)->Finish();
        engine_.step();
    }
    EXPECT_TRUE(drag->completing());
    EXPECT_TRUE(Active("ToggleOn"));
    drag->SubStepsCompleted();
    engine_.step();
    EXPECT_EQ(drag->substepcompleted, 4);
    EXPECT_FALSE(Active("ToggleOn"));
    EXPECT_TRUE(Active("ToggleOff"));
    drag->SubStepsCompleted();  // past the threshold: no second toggle
    Until([&] { return gm_->isComplete; });
    Run(1);
    EXPECT_EQ(drag->substepcompleted, 5);
    EXPECT_FALSE(Active("ToggleOn"));
    EXPECT_EQ(level_->TaskCompleted, 4);
    EXPECT_EQ(StepCompleteSounds(), sounds + 1);
}

TEST_F(SequencerTest, DeactivatedStepNeverActivatesAWaitingSubStep) {
    FinishFirstStep();
    Press();
    engine_.step();
    Run(0.1);
    Find("S1_Click")->setActive(false);
    Run(0.5);
    EXPECT_FALSE(Find("S1_Click/Sub1")->activeSelf());
}

TEST_F(SequencerTest, FaceAndEyeCallsWithoutACharacterManagerDoNothing) {
    level_->characterManager = nullptr;
    const std::string face = Find("Patient/Face")->getComponent<SpriteRenderer>()->sprite.path;
    PlayToTheEnd();
    level_->ChangeCharacterExpressions(FaceStatus::angry);
    level_->StartEyeBlink();
    level_->StopEyeBlink();
    EXPECT_EQ(level_->TaskCompleted, 4);
    EXPECT_TRUE(gm_->isComplete);
    EXPECT_EQ(Find("Patient/Face")->getComponent<SpriteRenderer>()->sprite.path, face);
}

struct AdCase {
    int every;
    std::vector<int> after;  // TaskCompleted at each ad break
};

class AdBreakTest : public SequencerTest, public ::testing::WithParamInterface<AdCase> {};

TEST_P(AdBreakTest, AdBreakEveryNSteps) {
    AnalyicsManager::Instance->showAdAfterSteps = GetParam().every;
    std::vector<int> seen;
    bool afterComplete = false;
    size_t logged = 0;
    PlayToTheEnd([&] {
        // The ad services log much else; the breaks asked for are what counts here.
        std::vector<Json> ads;
        for (Json& j : Calls("ads"))
            if (j.value("call", "") == "ShowAdBreak") ads.push_back(std::move(j));
        for (; logged < ads.size(); ++logged) {
            EXPECT_EQ(ads[logged]["index"], 0);
            seen.push_back(level_->TaskCompleted);
            afterComplete = gm_->isComplete;
        }
    });
    EXPECT_EQ(seen, GetParam().after);
    if (!seen.empty() && seen.back() == 4) {
        EXPECT_TRUE(afterComplete);
    }
}

INSTANTIATE_TEST_SUITE_P(Sequencer, AdBreakTest,
                         ::testing::Values(AdCase{4, {4}}, AdCase{2, {2, 4}},
                                           AdCase{1, {1, 2, 3, 4}}, AdCase{3, {3}}, AdCase{0, {}},
                                           AdCase{-2, {}}));

struct FunnelCase {
    GameModes mode;
    int levelNo;
    bool testMode;
    bool sent;
};

class FunnelTest : public SequencerTest, public ::testing::WithParamInterface<FunnelCase> {};

TEST_P(FunnelTest, StepEventsOnlyForFunnelLevels) {
    const FunnelCase& c = GetParam();
    General_Manager::Instance->selectedMode = c.mode;
    General_Manager::Instance->currentLevelNo = c.levelNo;
    gm_->isTestMode = c.testMode;
    PlayToTheEnd();
    std::vector<std::string> names;
    // Only the step events; the gameplay screens send their own.
    for (const Json& j : Calls("analytics"))
        if (j.value("name", "").find("_Lvl_") != std::string::npos)
            names.push_back(j.value("name", ""));
    std::vector<std::string> want;
    if (c.sent)
        for (int i = 0; i < 4; ++i)
            want.push_back(GameModesName(c.mode) + "_Lvl_" + std::to_string(c.levelNo) + "_S_" +
                           std::to_string(i));
    EXPECT_EQ(names, want);
}

INSTANTIATE_TEST_SUITE_P(Sequencer, FunnelTest,
                         ::testing::Values(FunnelCase{GameModes::FOOT, 2, false, true},
                                           FunnelCase{GameModes::BRAIN, 0, false, true},
                                           FunnelCase{GameModes::BRAIN, 3, false, true},
                                           FunnelCase{GameModes::FOOT, 0, false, false},
                                           FunnelCase{GameModes::BRAIN, 2, false, false},
                                           FunnelCase{GameModes::KNEE, 2, false, false},
                                           FunnelCase{GameModes::FOOT, 2, true, false}));

}  // namespace
}  // namespace sw
