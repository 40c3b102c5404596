// Leaving a level for the menu, by every way out of the gameplay scene: the menu scene
// (build index 1) loads, and isNextPressed tells it which screen to open (0 home, 1 the
// department's level selection, 2 department selection); the menu then stands on it.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "../gameplay/assets_without.h"
#include "../gameplay/gameplay_fixture.h"
#include "app/app_state_dump.h"
#include "platform/os/os.h"
#include "platform/services/ad_overlay.h"
#include "services/ads_manager.h"
#include "services/mediation_ads_controller.h"

namespace sw::test {
namespace {

constexpr int kMenuIndex = 1;

enum class Way {
    FailScreenHome,
    PauseHome,
    CompletePageHome,
    LastLevelNext,
    LastLevelNextIntoAnOpenDepartment,
    MissingLevelOkay,
    PauseHomeAfterTheAdBreak,
    PauseHomeWhenTheBreaksAnswerIsTaken,
    PauseHomeWhenTheAdVanishesUnanswered,
};

struct ExitCase {
    const char* name;
    Way way;
    int isNextPressed;
    std::vector<std::string> screens;  // the menu's stack once it has started, bottom first
};

void PrintTo(const ExitCase& c, std::ostream* os) {
    *os << c.name;
}

const std::vector<std::string> kHome = {"MainMenuCanvas"};
const std::vector<std::string> kLevels = {"MainMenuCanvas", "Canvas_ModeSelection",
                                          "Canvas_LevelSelction"};
const std::vector<std::string> kDepartments = {"MainMenuCanvas", "Canvas_ModeSelection"};

const ExitCase kExits[] = {
    {"FailScreenHomeOpensTheMenuHome", Way::FailScreenHome, 0, kHome},
    {"CompletePageHomeOpensTheMenuHome", Way::CompletePageHome, 0, kHome},
    {"PauseHomeOpensLevelSelection", Way::PauseHome, 1, kLevels},
    {"PauseHomeAfterItsInterstitial", Way::PauseHomeAfterTheAdBreak, 1, kLevels},
    {"PauseHomeGoesOnWhenTheBreaksAnswerNeverComes", Way::PauseHomeWhenTheBreaksAnswerIsTaken, 1,
     kLevels},
    {"PauseHomeGoesOnWhenTheAdVanishesWithoutAnswer", Way::PauseHomeWhenTheAdVanishesUnanswered, 1,
     kLevels},
    {"MissingLevelBackToLevelSelection", Way::MissingLevelOkay, 1, kLevels},
    {"NextOnTheLastLevelOpensDepartmentSelection", Way::LastLevelNext, 2, kDepartments},
    {"NextOnTheLastLevelIntoAnOpenDepartment", Way::LastLevelNextIntoAnOpenDepartment, 2,
     kDepartments},
};

class GameplayExitTest : public GameplayFlowTest, public ::testing::WithParamInterface<ExitCase> {
  protected:
    void SetUp() override { Application::setHeadless(true); }
    void TearDown() override { services::SetSteering(Json::object()); }

    // Plays FOOT's level 2 as if it were the department's last, up to the complete page.
    void CompleteTheLastLevel() {
        Open(0, 2);
        g_->totalLevels = 3;
        Foot().levelsUnlocked = 3;
        StartPlay();
        Complete(30);
        ASSERT_TRUE(Until([&] { return ui_->completePanel->activeSelf(); }, 7));
    }
    void OpenPauseOnline() {
        services::SetSteering(Json{{"os", {{"offline", false}}}});
        Open(0, 0);
        StartPlay();
        RunUnscaled(4);  // the ads have started and the interstitial has loaded
        // The first pause of the scene: leaving from it shows the pause interstitial.
        ui_->PauseAdLimited = 0;
        Tap(ui_->PauseButton.get());
        ASSERT_TRUE(ui_->pasue_Canvas->activeSelf());
    }
    // Frames until the next scene is swapped in; the hand-over value as it was when the
    // scene went, before the menu reads it.
    bool UntilTheSceneGoes(double limit, int& handedOver) {
        const size_t scenes = engine_.scenes().history().size();
        const double end = Time::unscaledTimeD() + limit;
        while (engine_.scenes().history().size() == scenes) {
            if (Time::unscaledTimeD() > end) return false;
            handedOver = g_->isNextPressed;
            engine_.step();
        }
        return true;
    }
};

TEST_P(GameplayExitTest, LandsInTheMenuWithTheScreenToOpen) {
    const ExitCase& c = GetParam();
    double limit = 3;
    std::unique_ptr<AssetsWithout> missing;  // for the missing level, all the way to the menu
    switch (c.way) {
        case Way::FailScreenHome:
            Open(0, 0);
            StartPlay();
            gm_->TotalTime = 0.5f;
            ASSERT_TRUE(Until([&] { return ui_->fail_Canvas->activeSelf(); }, 6));
            Tap(Find("FailCanvas/Panel/Home"));
            break;
        case Way::CompletePageHome:
            Open(0, 0);
            StartPlay();
            Complete(30);
            ASSERT_TRUE(Until([&] { return ui_->completePanel->activeSelf(); }, 7));
            Run(3);
            Tap(Find("CompleteCanvas/CompletePanel/Home"));
            break;
        case Way::PauseHome:
            Open(0, 0);
            StartPlay();
            Run(2.5);
            Tap(ui_->PauseButton.get());
            Tap(Find("PauseCanvas/Panel/Home"));
            break;
        case Way::PauseHomeAfterTheAdBreak:
            OpenPauseOnline();
            Tap(Find("PauseCanvas/Panel/Home"));
            EXPECT_TRUE(Ads_Manager::instance->awaitingAnswer());
            limit = 8;  // the break's panel and the interstitial first
            break;
        case Way::PauseHomeWhenTheBreaksAnswerIsTaken:
            OpenPauseOnline();
            Tap(Find("PauseCanvas/Panel/Home"));
            ASSERT_TRUE(Ads_Manager::instance->awaitingAnswer());
            // Another break during the countdown takes the callbacks over, and answers only
            // its own screen.
            Ads_Manager::instance->ShowAdBreak(
                5, [] {}, nullptr);
            limit = 2;
            break;
        case Way::PauseHomeWhenTheAdVanishesUnanswered: {
            OpenPauseOnline();
            Tap(Find("PauseCanvas/Panel/Home"));
            // The interstitial comes up after the break's panel, then the service loses it:
            // no close, no answer.
            AdOverlay* ad = nullptr;
            ASSERT_TRUE(Until(
                [&] {
                    for (Object* r : engine_.roots())
                        if (AdOverlay* a = r->getComponent<AdOverlay>(); a && a->fullScreen())
                            ad = a;
                    return ad != nullptr;
                },
                3));
            Object::Destroy(ad->object());
            engine_.step();
            ASSERT_TRUE(Ads_Manager::instance->awaitingAnswer());
            // Not before the time-out: the player is not hurried past an ad.
            int early = -1;
            EXPECT_FALSE(UntilTheSceneGoes(GP_UI_Manager::kAdAnswerTimeout - 1, early));
            limit = 2;
            break;
        }
        case Way::MissingLevelOkay:
            missing = std::make_unique<AssetsWithout>("Department/5/50.json");
            ASSERT_TRUE(missing->ok());
            Open(5, 0);
            ASSERT_FALSE(gm_->current_Level);
            engine_.step();
            ASSERT_TRUE(Find("MessageCanvas")->activeSelf());
            Tap(Find("MessageCanvas/Panel/OkayButton"));
            break;
        case Way::LastLevelNext:
            CompleteTheLastLevel();
            Tap(Find("CompleteCanvas/CompletePanel/Next"));
            EXPECT_TRUE(ui_->ModeCompleted->activeSelf());
            EXPECT_TRUE(g_->SaveData.gameMode_Data[1].isUnlocked);
            Tap(Find("CompleteCanvas/ModeCompleted/Panel/Menu"));
            break;
        case Way::LastLevelNextIntoAnOpenDepartment:
            CompleteTheLastLevel();
            g_->SaveData.gameMode_Data[1].isUnlocked = true;
            Tap(Find("CompleteCanvas/CompletePanel/Next"));
            EXPECT_FALSE(ui_->ModeCompleted->activeSelf());
            break;
    }
    int handedOver = -1;
    ASSERT_TRUE(UntilTheSceneGoes(limit, handedOver)) << "still in the level";
    EXPECT_EQ(engine_.scenes().history().back(), kMenuIndex);
    EXPECT_EQ(handedOver, c.isNextPressed);
    if (c.way == Way::LastLevelNext || c.way == Way::LastLevelNextIntoAnOpenDepartment) {
        EXPECT_EQ(g_->selectedMode, GameModes::DERMOTOLOGY);
    }
    if (c.way == Way::PauseHomeAfterTheAdBreak) {
        EXPECT_EQ(eventlog::ReadCalls("ads", "ShowInterstitial").size(), 1u);
    }
    // The menu has started and opened the screen it was asked for, with the department the
    // gameplay scene left selected.
    RunUnscaled(1.5);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Menu");
    EXPECT_EQ(StateDump(engine_)["screens"], Json(c.screens));
    EXPECT_EQ(g_->isNextPressed, 0);
}

INSTANTIATE_TEST_SUITE_P(Exits, GameplayExitTest, ::testing::ValuesIn(kExits),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sw::test
