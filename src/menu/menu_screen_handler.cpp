/*
 * Shows how far the play-time reward has filled and pays it out once it is full. Update polls
 * ShowTime until the filler value passes 1, which sets isTimerCompleted and lets SetStatus open
 * the claim button. ClaimReward then marks the reward as collected in General_Manager, adds the
 * coins and saves. Entry 3 of both playTimeRewardCollected and rewardList belongs to this screen.
 */
#include "menu/menu_screen_handler.h"

#include "menu/menu_ui_manager.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/time/time.h"
#include "platform/time/tween.h"
#include "services/analyics_manager.h"
#include "state/general_manager.h"

namespace sw {

void MenuScreen_Handler::Describe(ClassBuilder<MenuScreen_Handler>& c) {
    using H = MenuScreen_Handler;
    c.base<Behaviour>();
    c.field<&H::filler_img>("filler_img");
    c.field<&H::claimBtn_playTime>("claimBtn_playTime");
    c.field<&H::claim_txt>("claim_txt");
    c.field<&H::rewardList>("rewardList");
    c.field<&H::Claim_particleEffect>("Claim_particleEffect");
    c.field<&H::interval>("interval");
    c.op<&H::ClaimReward>("ClaimReward");
    c.op<&H::ShowTime>("ShowTime");
    c.op<&H::SetStatus>("SetStatus");
    // ClaimReward passes this same name to Invoke, so the two strings have to change together.
    c.op<&H::StopParticles>("StopParticles");
    c.op<&H::ShowMediationTestSuite>("ShowMediationTestSuite");
}

void MenuScreen_Handler::Start() {
    General_Manager* g = General_Manager::Instance;
    // A collected list with fewer than four entries counts as not claimed.
    isRewardClaimed = g && g->playTimeRewardCollected.size() > 3 && g->playTimeRewardCollected[3];
    SetStatus();
}

void MenuScreen_Handler::Update() {
    if (isTimerCompleted || isRewardClaimed) return;
    if (Time::time() >= nextTime) {
        ShowTime();
        // The next check is set from the last due time, not from now, so the rhythm does not
        // drift. An interval of zero or less falls back to 10.5, since otherwise the check would
        // run on each frame.
        nextTime += interval > 0 ? interval : 10.5f;
    }
}

void MenuScreen_Handler::ShowTime() {
    General_Manager* g = General_Manager::Instance;
    const float v = g ? g->playTime_fillerVal : 0;
    // Exactly 1 is not enough: it shows "100%" and the button stays closed until a later check
    // finds more.
    if (v > 1) {
        if (filler_img) filler_img->localScale.x = 1;
        if (claim_txt) claim_txt->text = "CLAIM";
        isTimerCompleted = true;
        SetStatus();
        return;
    }
    if (filler_img) Tweens::ScaleX(filler_img.get(), std::max(0.0f, v), 1.0f);
    // The fraction is cut, not rounded: 0.456 reads "45%".
    if (claim_txt)
        claim_txt->text = std::to_string(static_cast<int>(std::max(0.0f, v) * 100)) + "%";
}

void MenuScreen_Handler::SetStatus() {
    if (!isTimerCompleted && !isRewardClaimed) {
        if (claimBtn_playTime) claimBtn_playTime->interactable = false;
        return;
    }
    if (claimBtn_playTime) {
        claimBtn_playTime->object()->setActive(true);
        // A claimed reward keeps its button visible but closed to presses.
        claimBtn_playTime->interactable = !isRewardClaimed;
    }
    if (filler_img) filler_img->localScale.x = 1;
    if (claim_txt) claim_txt->text = isRewardClaimed ? "CLAIMED" : "CLAIM";
}

void MenuScreen_Handler::ClaimReward() {
    General_Manager* g = General_Manager::Instance;
    MenuUI_Manager* m = MenuUI_Manager::instance;
    // Tested again at the press.
    if (!g || !m || !isTimerCompleted || isRewardClaimed || g->playTimeRewardCollected.size() < 4)
        return;
    if (AnalyicsManager::Instance) AnalyicsManager::Instance->LogEventNoParam("PT_Reward");
    g->playTimeRewardCollected[3] = true;
    // A list too short to hold this reward, or a negative entry, pays 0 coins, and the reward
    // still counts as claimed.
    const int amount = rewardList.size() > 3 ? std::max(0, rewardList[3]) : 0;
    m->AddCoins(amount, "PT_Reward");
    if (!g->SaveDataToJson()) log::Warn("play-time reward: the record could not be written");
    // Set before SetStatus, which reads it to show "CLAIMED" and close the button; it also ends
    // the polling in Update.
    isRewardClaimed = true;
    SetStatus();
    if (Claim_particleEffect) {
        Claim_particleEffect->Play();
        Invoke("StopParticles", 3);
    }
    // The amount the list holds, not a fixed figure.
    m->ShowNotification("Congratulations", "YOU HAVE EARND " + std::to_string(amount) + " COINS.",
                        "You can claim to next session again same reward.", 2);
}

void MenuScreen_Handler::StopParticles() {
    if (Claim_particleEffect) Claim_particleEffect->Stop();
}

void MenuScreen_Handler::ShowMediationTestSuite() {
    // The stand-in mediation has no test screen of its own.
    log::Info("play-time: the mediation test screen is not part of this build");
}

SW_REGISTER(MenuScreen_Handler)

}  // namespace sw
