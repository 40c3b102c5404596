/*
 * Shows the reward ladder, pays the open reward and then offers a further payment for watching an
 * ad. OnEnable takes the saved index into Claim_Count and decides canClaimReward; SetupStatus and
 * SetDayRewardTxt draw from those two, so both must be set first. ClaimReward pays, moves the
 * saved index and time on, redraws and sets doubleOpen_. OnDoubleReward requests the ad, whose
 * callback reaches UnlockedModeReward, which pays from tmprewardStore and clears the flag.
 * Browsing moves indexToView alone and does not change which reward is paid.
 */
#include "menu/daily_reward_new.h"

#include <cstdio>

#include "menu/achivement_stats.h"
#include "menu/menu_ui_manager.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/time/datetime.h"
#include "services/ads_manager.h"
#include "services/analyics_manager.h"
#include "state/coin_sum.h"
#include "state/daily_ladder.h"
#include "state/general_manager.h"

namespace sw {

void DailyReward_New::Describe(ClassBuilder<DailyReward_New>& c) {
    using D = DailyReward_New;
    c.base<Behaviour>();
    c.field<&D::rewardList>("rewardList");
    c.field<&D::timerAmount>("timerAmount");
    c.field<&D::ClaimBtn>("ClaimBtn");
    c.field<&D::rewardTxt>("rewardTxt");
    c.field<&D::tickImgs>("tickImgs");
    c.field<&D::buttonssprite>("buttonssprite");
    c.field<&D::ActiveOrInActiveReward>("ActiveOrInActiveReward");
    c.field<&D::rewardImg>("rewardImg");
    c.field<&D::rewardSprites>("rewardSprites");
    c.field<&D::dayText>("dayText");
    c.field<&D::filler_bar>("filler_bar");
    c.field<&D::timer_Txt>("timer_Txt");
    c.field<&D::DoubleRewardPanel>("DoubleRewardPanel");
    c.field<&D::CongratulationsReward>("CongratulationsReward");
    c.op<&D::ClaimReward>("ClaimReward");
    c.op<&D::ViewNextReward>("ViewNextReward");
    c.op<&D::ViewPrevReward>("ViewPrevReward");
    c.op<&D::OnDoubleReward>("OnDoubleReward");
    c.op<&D::ClosePanel>("ClosePanel");
    // ClaimReward passes this same name to Invoke for its delayed reset, so the two strings must
    // stay equal.
    c.op<&D::ResetData>("ResetData");
    c.op<&D::UnlockedModeReward>("UnlockedModeReward");
    c.op<&D::HideRewardPanels>("HideRewardPanels");
}

namespace {

// Null for a negative or too large index, so callers test one pointer instead of the list's
// length. The pointer goes into the vector itself and does not outlive a resize.
template <class T>
T* At(std::vector<T>& v, int i) {
    return i >= 0 && i < static_cast<int>(v.size()) ? &v[static_cast<size_t>(i)] : nullptr;
}

void Log(const std::string& e) {
    if (AnalyicsManager::Instance) AnalyicsManager::Instance->LogEventNoParam(e);
}

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kDim{0.55f, 0.6f, 0.66f, 1};

// Recolours the texts under the button as well, so that the caption dims together with the button.
void Interactable(const Ref<Button>& b, bool on) {
    if (!b) return;
    b->interactable = on;
    for (Text* t : b->object()->getComponentsInChildren<Text>()) t->color = on ? kWhite : kDim;
}

// Pops a panel's first child from nothing to full size.
void PopIn(const Ref<Object>& panel) {
    if (!panel) return;
    panel->setActive(true);
    if (panel->childCount() == 0) return;
    Object* first = panel->child(0);
    // The scale has to be zero before the tween starts, or the bounce would begin from the size
    // left by the last showing.
    first->localScale = {0, 0, 0};
    Tweens::Scale(first, 1.0f, 0.5f).setEase(Ease::OutBounce);
}

}  // namespace

void DailyReward_New::Sound(const char* op) {
    if (MenuUI_Manager* m = MenuUI_Manager::instance) m->PlaySound(op);
}

void DailyReward_New::Popup(const std::string& top, const std::string& middle,
                            const std::string& bottom, int picture) {
    if (MenuUI_Manager* m = MenuUI_Manager::instance)
        m->ShowNotification(top, middle, bottom, picture);
}

bool DailyReward_New::Save() {
    General_Manager* g = General_Manager::Instance;
    if (g && g->SaveDataToJson()) return true;
    log::Warn("daily reward: the record could not be written");
    return false;
}

// Sprite 1 marks the active reward and sprite 0 the others. Passing -1 matches no button, which
// clears the highlight. At most six faces are touched, however many are listed.
void DailyReward_New::Faces(int active) {
    for (int i = 0; i < static_cast<int>(buttonssprite.size()) && i < 6; ++i) {
        Ref<Image>& face = buttonssprite[static_cast<size_t>(i)];
        const SpriteRef* s = At(ActiveOrInActiveReward, i == active ? 1 : 0);
        if (face && s) face->sprite = *s;
    }
}

// pulse_ can hold one endless tween, so the running one is killed first, even when i has no
// button; otherwise the old button would keep swinging. On swings the button between 1 and 1.2,
// off eases it back to 1.
void DailyReward_New::Pulse(int i, bool on) {
    pulse_.kill();
    Ref<Button>* b = At(ClaimBtn, i);
    if (!b || !*b) return;
    Object* o = (*b)->object();
    if (on) {
        o->localScale = {1, 1, 1};
        pulse_ = Tweens::Scale(o, 1.2f, 0.8f).setLoops(-1, LoopType::Yoyo);
    } else {
        Tweens::Scale(o, 1.0f, 0.1f);
    }
}

void DailyReward_New::OnEnable() {
    Log("On_DR");
    General_Manager* g = General_Manager::Instance;
    totalRewards = static_cast<int>(rewardList.size());
    const int saved = g ? g->SaveData.DR_RewardCollected : 0;
    Claim_Count = indexToView = daily_ladder::ClampIndex(saved, totalRewards);
    if (g && saved != Claim_Count) {
        log::Warn("daily reward: saved index " + std::to_string(saved) + " brought to " +
                  std::to_string(Claim_Count));
        // This corrects the record in memory; it reaches the file with the next save.
        g->SaveData.DR_RewardCollected = Claim_Count;
    }
    // Every button goes off first, so that only the one at Claim_Count can be on afterwards.
    for (auto& b : ClaimBtn) Interactable(b, false);
    canClaimReward = g && totalRewards > 0 &&
                     daily_ladder::Claimable(g->SaveData.DR_LastClaimTime, DateTime::Now());
    if (canClaimReward) {
        Faces(-1);
        Pulse(Claim_Count, false);
        // Highlight and pulse are for the rewards before the last: with 7 rewards, indexes 0 to 5.
        // At index 6 this block is skipped, and SetupStatus still turns that button on through
        // SetDayRewardTxt.
        if (Claim_Count < totalRewards - 1) {
            Interactable(*At(ClaimBtn, Claim_Count), true);
            Faces(Claim_Count);
            Pulse(Claim_Count, true);
        }
    }
    SetupStatus();
}

void DailyReward_New::SetupStatus() {
    SetDayRewardTxt(Claim_Count);
    // A tick means taken: with Claim_Count at 3, ticks 0 to 2 show and the bar below grows to 3 *
    // 0.166 = 0.498.
    for (int i = 0; i < static_cast<int>(tickImgs.size()); ++i)
        if (tickImgs[static_cast<size_t>(i)])
            tickImgs[static_cast<size_t>(i)]->setActive(i < Claim_Count);
    if (filler_bar) Tweens::ScaleX(filler_bar.get(), Claim_Count * 0.166f, 1.0f);
    General_Manager* g = General_Manager::Instance;
    DateTime next;
    // Stays 0 when there is no record or the saved time does not parse. DR_LastClaimTime holds the
    // moment the next reward opens, which is why the present is subtracted from it.
    timeDifference = 0;
    if (g && DateTime::TryParseRoundTrip(g->SaveData.DR_LastClaimTime, next))
        timeDifference = next.TotalSecondsSince(DateTime::Now());
    if (timer_Txt) timer_Txt->text = daily_ladder::TimerText(timeDifference);
}

// Draws ladder step i, counted from 0 but shown from 1 in two digits: 0 reads 01 and 9 reads 10.
void DailyReward_New::SetDayRewardTxt(int i) {
    if (SpriteRef* s = At(rewardSprites, i); s && rewardImg) rewardImg->sprite = *s;
    if (dayText) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%02d", i + 1);
        dayText->text = buf;
    }
    for (int j = 0; j < static_cast<int>(rewardTxt.size()); ++j)
        if (rewardTxt[static_cast<size_t>(j)] && j < totalRewards)
            rewardTxt[static_cast<size_t>(j)]->text =
                std::to_string(rewardList[static_cast<size_t>(j)]);
    // The button is looked up by Claim_Count, not by i: browsing to another day turns claiming
    // off, and coming back turns it on again while canClaimReward holds.
    if (Ref<Button>* b = At(ClaimBtn, Claim_Count))
        Interactable(*b, i == Claim_Count && canClaimReward);
}

void DailyReward_New::ViewNextReward() {
    // With an empty ladder the limit is -1, so the index stays at 0.
    if (indexToView >= totalRewards - 1) return;
    SetDayRewardTxt(++indexToView);
}

void DailyReward_New::ViewPrevReward() {
    if (indexToView <= 0) return;
    SetDayRewardTxt(--indexToView);
}

void DailyReward_New::ClaimReward() {
    General_Manager* g = General_Manager::Instance;
    MenuUI_Manager* m = MenuUI_Manager::instance;
    // Tested again at the press: a second press, or one on a button left interactable, pays
    // nothing.
    const DateTime now = DateTime::Now();
    if (!g || !m || !canClaimReward || totalRewards == 0 ||
        !daily_ladder::Claimable(g->SaveData.DR_LastClaimTime, now)) {
        canClaimReward = false;
        return;
    }
    const int k = daily_ladder::ClampIndex(Claim_Count, totalRewards);
    // A negative amount in the list counts as 0, so a claim cannot take coins away.
    const int amount = std::max(0, rewardList[static_cast<size_t>(k)]);
    Pulse(k, false);
    // Has to be false before SetupStatus runs, since SetDayRewardTxt reads it to decide whether
    // the next button is on.
    canClaimReward = false;
    SaveData& s = g->SaveData;
    m->AddCoins(amount, "DR_Claim");
    Log("DR_" + std::to_string(amount));
    tmprewardStore = amount;
    s.DR_LastClaimTime = daily_ladder::NextClaimTime(now, timerAmount);
    // With 7 rewards, k = 2 saves index 3, while k = 6 saves 0 and the ladder begins again.
    const bool last = k >= totalRewards - 1;
    s.DR_RewardCollected = last ? 0 : k + 1;
    Save();
    if (!last) {
        Claim_Count = indexToView = k + 1;
        Faces(-1);
        for (int i = 0; i < static_cast<int>(ClaimBtn.size()) && i < 6; ++i)
            if (ClaimBtn[static_cast<size_t>(i)])
                Tweens::Scale(ClaimBtn[static_cast<size_t>(i)]->object(), 1.0f, 0.1f);
        SetupStatus();
    } else {
        // The last claim skips SetupStatus: the seventh tick is turned on directly, and the full
        // ladder stays in view for a second until ResetData clears it.
        if (Ref<Object>* t = At(tickImgs, 6); t && *t) (*t)->setActive(true);
        Invoke("ResetData", 1);
    }
    for (auto& b : ClaimBtn) Interactable(b, false);
    m->CheckDailyrewardStatusUpdated();
    Sound("PlayRewardSound");
    if (Achivement_Stats::Instance)
        Achivement_Stats::Instance->DataAdd(Achievement_Type::Daily_Reward, 1, true);
    doubleOpen_ = true;
    PopIn(DoubleRewardPanel);
}

// The zero goes to the record in memory only; ClaimReward has already saved index 0 with the last
// reward.
void DailyReward_New::ResetData() {
    Claim_Count = 0;
    if (General_Manager* g = General_Manager::Instance) g->SaveData.DR_RewardCollected = 0;
    if (filler_bar) Tweens::ScaleX(filler_bar.get(), 0.0f, 0.15f);
    for (auto& t : tickImgs)
        if (t) t->setActive(false);
}

// doubleOpen_ is tested but not cleared here, so a missing connection or a missing ad leaves the
// offer unspent. UnlockedModeReward clears it when the reward arrives.
void DailyReward_New::OnDoubleReward() {
    if (DoubleRewardPanel) DoubleRewardPanel->setActive(false);
    if (!doubleOpen_) return;
    Ads_Manager* ads = Ads_Manager::instance;
    const bool online = ads && ads->IsInternetConnection();
    if (!online || !ads->IsRewardedAdAvailable()) {
        Popup("Oops!", online ? "No Video Available" : "No Internet", "Please Connect your device",
              online ? 1 : 0);
        Sound("PlayAlertSound");
        return;
    }
    // Flipping rewCount makes successive requests alternate: false passes 3 and leaves true, so
    // the next one passes 2.
    const bool was = ads->rewCount;
    ads->rewCount = !was;
    // The callback can run after this screen is gone, so it holds a Ref and tests it before
    // calling back.
    Ref<DailyReward_New> self(this);
    ads->ShowAdBreak(
        was ? 2 : 3,
        [self] {
            if (self) self->UnlockedModeReward();
        },
        nullptr);
}

void DailyReward_New::UnlockedModeReward() {
    // Once per claim, however many answers arrive.
    if (!doubleOpen_) return;
    doubleOpen_ = false;
    MenuUI_Manager* m = MenuUI_Manager::instance;
    if (!m) return;
    PopIn(CongratulationsReward);
    // This comes on top of the amount ClaimReward has already paid.
    m->AddCoins(CoinSum(tmprewardStore, tmprewardStore), "DR_Duble");
    Save();
}

void DailyReward_New::HideRewardPanels() {
    if (DoubleRewardPanel) DoubleRewardPanel->setActive(false);
    if (CongratulationsReward) CongratulationsReward->setActive(false);
}

void DailyReward_New::ClosePanel() {
    Sound("PlayButtonClickSound");
    if (MenuUI_Manager::instance) MenuUI_Manager::instance->BackBtnPressed();
}

SW_REGISTER(DailyReward_New)

}  // namespace sw
