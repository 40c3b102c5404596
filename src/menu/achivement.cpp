/*
 * Shows each goal's progress and pays out the coins of a reached one. Opening the screen runs
 * StatsCheck, which redraws the rows from the list owned by Achivement_Stats; Reward changes that
 * same list through the purchase journal and then redraws. Row index and goal index are the same
 * number, so both lists must keep the same order.
 */
#include "menu/achivement.h"

#include <cmath>

#include "menu/achivement_stats.h"
#include "menu/menu_ui_manager.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/time/tween.h"
#include "services/analyics_manager.h"
#include "state/coin_sum.h"
#include "state/general_manager.h"
#include "state/json_helper.h"
#include "state/purchase_journal.h"

namespace sw {

void Achivement::Describe(ClassBuilder<Achivement>& c) {
    c.base<Behaviour>();
    c.field<&Achivement::Obj>("Obj");
    c.field<&Achivement::Claim_Sp>("Claim_Sp");
    c.field<&Achivement::UnClaim_Sp>("UnClaim_Sp");
    c.field<&Achivement::Claim_Sp_Tick>("Claim_Sp_Tick");
    c.field<&Achivement::ScrolVal>("ScrolVal");
    c.op<&Achivement::StatsCheck>("StatsCheck");
    c.op<&Achivement::Reward>("Reward");
    c.op<&Achivement::ScrolMove>("ScrolMove");
}

namespace {

void Log(const std::string& e) {
    if (AnalyicsManager::Instance) AnalyicsManager::Instance->LogEventNoParam(e);
}

bool Reached(const Achive_Data& d) {
    // Written as a negation so that a target of 0, a negative one or NaN counts as reached.
    // StatsCheck relies on this, since it divides by the target for the goals that fail this test.
    return d.ready || d.Claimed || !(d.Val_Complete > 0);
}

}  // namespace

void Achivement::OnEnable() {
    Log("ON_ACH");
    StatsCheck();
}

void Achivement::StatsCheck() {
    Achivement_Stats* stats = Achivement_Stats::Instance;
    if (!stats) return;
    const size_t n = std::min(Obj.size(), stats->Data.size());
    for (size_t m = 0; m < n; ++m) {
        Achive_Data& d = stats->Data[m];
        Achive_Obj& row = Obj[m];
        if (Reached(d)) {
            // Showing complete is not enough to claim: a goal with target 0 that is not yet marked
            // ready lands here with its button off.
            if (row.Go) row.Go->interactable = d.ready && !d.Claimed;
            if (d.Claimed && row.BtnTxt) row.BtnTxt->text = "Claimed";
            if (row.Filler) Tweens::ScaleX(row.Filler.get(), 1.0f, 2.0f);
            if (row.PercentageTxt) {
                row.PercentageTxt->color = {0, 0, 0, 1};
                row.PercentageTxt->text = "Complete";
            }
            if (row.TickIcon) row.TickIcon->sprite = Claim_Sp_Tick;
            if (row.ClaimImg) row.ClaimImg->sprite = Claim_Sp;
            continue;
        }
        // The cap is written into the shared list, not just the display, but is not saved here.
        if (d.Current > d.Val_Complete) d.Current = d.Val_Complete;
        // Negative progress shows as an empty bar. With 1 of 8 the part is 0.125, so the bar
        // scales to 0.125 and the text, from 12.5, reads 12%.
        const float part = std::max(0.0f, d.Current / d.Val_Complete);
        if (row.Filler) Tweens::ScaleX(row.Filler.get(), part, 2.0f);
        // To the nearest whole number, a half to the even one.
        if (row.PercentageTxt)
            row.PercentageTxt->text =
                std::to_string(static_cast<long long>(std::nearbyint(part * 100.0))) + "%";
        if (row.Go) row.Go->interactable = false;
        if (row.ClaimImg) row.ClaimImg->sprite = UnClaim_Sp;
    }
}

void Achivement::Reward(int Indx) {
    Achivement_Stats* stats = Achivement_Stats::Instance;
    MenuUI_Manager* m = MenuUI_Manager::instance;
    General_Manager* g = General_Manager::Instance;
    if (!stats || !m || !g || Indx < 0 || Indx >= static_cast<int>(stats->Data.size())) return;
    const size_t k = static_cast<size_t>(Indx);
    // Tested again at the press: only a ready goal not yet claimed pays.
    if (!stats->Data[k].ready || stats->Data[k].Claimed) return;
    // A negative authored amount pays nothing instead of taking coins away.
    const int coins = std::max(0, stats->Data[k].Coins);
    // The claim and its coins reach the journal together before either file moves, so a kill
    // never leaves a goal claimed without its coins nor pays it twice.
    std::vector<Achive_Data> after = stats->Data;
    // The claim is marked on a copy; the live list stays as it was until the journal runs the
    // callback that swaps the copy in.
    after[k].Claimed = true;
    const SaveData& s = g->SaveData;
    // The entry holds the whole goal list and both coin totals with the payment already added, not
    // the amount to add. The totals must therefore be worked out before AddCoins changes the
    // record.
    const PendingPurchase p{Achivement_Stats::kFileName, JsonHelper::ToJson(after),
                            CoinSum(s.totalCoins, coins), CoinSum(s.TotalEarningInGame, coins)};
    const bool made = PurchaseJournal::Commit(
        p, stats->store().file(),
        [&] {
            stats->Data = after;
            m->AddCoins(coins, "ACH");
        },
        [g] { return g->SaveDataToJson(); });
    if (!made) {
        m->ShowNotification("Oops", "Try Again Later", "", 3);
        return;
    }
    Log("ACH_" + std::to_string(stats->Data[k].Coins));
    m->ShowNotification("You Recieved ", std::to_string(coins), " Coins ", 4);
    m->PlaySound("PlayRewardSound");
    // The redraw turns the claimed row's button off and sets its text to Claimed.
    StatsCheck();
}

void Achivement::ScrolMove() {
    // Each press lowers the bar by 0.03 and stops at the bottom: from 0.02 it goes to 0, not to
    // -0.01.
    if (ScrolVal && ScrolVal->value > 0)
        ScrolVal->setValue(std::max(0.0f, ScrolVal->value - 0.03f));
}

SW_REGISTER(Achivement)

}  // namespace sw
