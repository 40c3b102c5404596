// The achievements screen: progress as the rows show it, and the claim of a reached goal.
#include "menu/achivement.h"
#include "menu/achivement_stats.h"
#include "platform/data/prefs.h"
#include "rewards_fixture.h"
#include "state/purchase_journal.h"

namespace sw::test {
namespace {

class AchievementScreenTest : public RewardsTest {
  protected:
    // The goals as given, then the screen opened on them.
    void OpenWith(std::vector<Achive_Data> goals) {
        Open();
        ASSERT_TRUE(Achivement_Stats::Instance);
        Achivement_Stats::Instance->Data = std::move(goals);
        TapOp("Goto_Achievements");
        Run(2.1);
        screen_ = menu_->achievement_Canvas ? menu_->achievement_Canvas->getComponent<Achivement>()
                                            : nullptr;
        ASSERT_TRUE(screen_);
    }
    void Press(int row) {
        TapTarget t;
        ASSERT_TRUE(FindCallTarget(engine_, screen_, "Reward", row, t)) << row;
        engine_.input().push(InputSystem::EventKind::Press, t.screen);
        engine_.step();
        engine_.input().push(InputSystem::EventKind::Release, t.screen);
        engine_.step();
    }
    static Achive_Data Goal(float target, float current, int coins = 50, bool ready = false,
                            bool claimed = false) {
        Achive_Data d;
        d.Val_Complete = target;
        d.Current = current;
        d.Coins = coins;
        d.ready = ready;
        d.Claimed = claimed;
        d.Category = Achievement_Type::Daily_Reward;
        return d;
    }
    Achivement* screen_ = nullptr;
};

TEST_F(AchievementScreenTest, RowsShowProgressToTheNearestWholeNumberAndAZeroTargetAsComplete) {
    OpenWith({Goal(7, 3), Goal(7, 2), Goal(8, 1), Goal(0, 0), Goal(5, 9), Goal(5, 5, 50, true),
              Goal(4, 4, 50, true, true)});
    const char* shown[] = {"43%", "29%", "12%", "Complete", "100%", "Complete", "Complete"};
    for (size_t m = 0; m < 7; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(Words(screen_->Obj[m].PercentageTxt), shown[m]);
        EXPECT_EQ(screen_->Obj[m].Go->interactable, m == 5);
    }
    EXPECT_FLOAT_EQ(screen_->Obj[1].Filler->localScale.x, 2.0f / 7);
    EXPECT_EQ(Words(screen_->Obj[6].BtnTxt), "Claimed");
    EXPECT_EQ(screen_->Obj[5].ClaimImg->sprite, screen_->Claim_Sp);
    EXPECT_EQ(screen_->Obj[0].ClaimImg->sprite, screen_->UnClaim_Sp);
}

TEST_F(AchievementScreenTest, AReadyGoalPaysItsCoinsOnceAndTurnsClaimed) {
    OpenWith({Goal(5, 5, 50, true), Goal(3, 1)});
    Press(0);
    EXPECT_EQ(g_->SaveData.totalCoins, 50);
    EXPECT_EQ(Popup(), "You Recieved  / 50 /  Coins ");
    EXPECT_EQ(Words(screen_->Obj[0].BtnTxt), "Claimed");
    EXPECT_FALSE(screen_->Obj[0].Go->interactable);
    // A second press in the same moment, and one on an open goal, pay nothing.
    screen_->Reward(0);
    screen_->Reward(1);
    screen_->Reward(7);
    EXPECT_EQ(g_->SaveData.totalCoins, 50);
    EXPECT_EQ(OnDisk()["totalCoins"], 50);
    std::string side;
    ASSERT_TRUE(files::ReadWhole(Achivement_Stats::Instance->path, side));
    EXPECT_TRUE(Json::parse(side)["Items"][0]["Claimed"].get<bool>());
    EXPECT_EQ(Analytics("ACH_50").size(), 1u);
}

// A kill after each write of a claim: the next launch (the record, an interrupted claim
// finished, then the goals) has the goal claimed exactly when its coins are in the record.
TEST_F(AchievementScreenTest, AKillAfterAnyWriteOfAClaimLeavesTheGoalAndItsCoinsInStep) {
    const std::vector<Achive_Data> goals = {Goal(5, 5, 50, true), Goal(3, 1)};
    // Writes before the kill; the last case lets the whole claim land.
    constexpr int kWhole = 12;
    for (int writes = 0; writes <= kWhole; ++writes) {
        SCOPED_TRACE(writes);
        TempDataDir dir;
        {
            Engine run;
            ASSERT_TRUE(Resources::Instantiate("Prefabs/Services/Services"));
            run.step();
            General_Manager* g = General_Manager::Instance;
            ASSERT_TRUE(g);
            g->SaveData.totalCoins = g->SaveData.TotalEarningInGame = 200;
            ASSERT_TRUE(g->SaveDataToJson());
            ASSERT_TRUE(run.scenes().loadNow(SceneManager::IndexOf("Menu")));
            run.step();
            ASSERT_TRUE(Achivement_Stats::Instance && MenuUI_Manager::instance);
            Achivement_Stats::Instance->Data = goals;
            ASSERT_TRUE(Achivement_Stats::Instance->Save_Achive());
            MenuUI_Manager::instance->Goto_Achievements();
            run.step();
            Achivement* screen =
                MenuUI_Manager::instance->achievement_Canvas->getComponent<Achivement>();
            ASSERT_TRUE(screen);
            // Every write after the first `writes` fails, as if the game had died there.
            if (writes < kWhole) files::InjectWriteFault({files::WriteFault::FailOpen, 0, writes});
            screen->Reward(0);
            files::ClearWriteFaults();
        }
        Prefs::Reset();
        Engine relaunch;
        auto* g = Object::Create("General_Manager")->addComponent<General_Manager>();
        auto* stats = Object::Create("Achievements")->addComponent<Achivement_Stats>();
        stats->Data = goals;
        relaunch.step();
        const bool claimed = stats->Data[0].Claimed;
        EXPECT_EQ(g->SaveData.totalCoins, claimed ? 250 : 200);
        EXPECT_EQ(g->SaveData.TotalEarningInGame, claimed ? 250 : 200);
        EXPECT_FALSE(files::Exists(dir.file(PurchaseJournal::kName)));
        if (writes == kWhole) {
            EXPECT_TRUE(claimed);
        }
    }
}

}  // namespace
}  // namespace sw::test
