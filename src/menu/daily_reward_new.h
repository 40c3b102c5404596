// The daily-reward screen: a ladder of rewards claimed one at a time, each `timerAmount` hours
// after the last claim, with a rewarded video offering twice the amount after each claim.
//
// Where the plain rules would go wrong:
// - a claim tests again at the press that the reward is open and not yet taken, so two presses
//   in one frame (or a stale button) pay once;
// - the coins, the next index and the next-claim time go to the save record in one write, so a
//   kill never pays without moving the ladder on, nor moves it without paying; after the last
//   reward the index written is already the first one (the view resets 1 s later);
// - the saved index is clamped into the ladder before use;
// - the countdown counts whole days into its hours;
// - the double reward pays once per claim.
#pragma once

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/draw/render.h"
#include "platform/time/tween.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_graphic.h"
#include "platform/ui/ui_text.h"

namespace sw {

class MenuUI_Manager;

class DailyReward_New : public Behaviour {
    SW_COMPONENT(DailyReward_New)

  public:
    static void Describe(ClassBuilder<DailyReward_New>& c);

    // Authored with the screen.
    std::vector<int> rewardList;
    float timerAmount = 24;
    std::vector<Ref<Button>> ClaimBtn;
    std::vector<Ref<Text>> rewardTxt;
    std::vector<Ref<Object>> tickImgs;
    std::vector<Ref<Image>> buttonssprite;
    std::vector<SpriteRef> ActiveOrInActiveReward;
    Ref<Image> rewardImg;
    std::vector<SpriteRef> rewardSprites;
    Ref<Text> dayText;
    Ref<Object> filler_bar;
    Ref<Text> timer_Txt;
    Ref<Object> DoubleRewardPanel, CongratulationsReward;

    // Screen state.
    int Claim_Count = 0;
    int indexToView = 0;
    int totalRewards = 0;
    bool canClaimReward = false;
    int tmprewardStore = 0;
    double timeDifference = 0;  // seconds

    void ClaimReward();
    void ViewNextReward();
    void ViewPrevReward();
    void OnDoubleReward();
    void ClosePanel();
    void ResetData();
    void UnlockedModeReward();
    // The offer's "no thanks" and the confirmation's okay.
    void HideRewardPanels();

    void OnEnable() override;

  private:
    void SetupStatus();
    void SetDayRewardTxt(int i);
    void Pulse(int i, bool on);
    void Faces(int active);
    void Popup(const std::string& top, const std::string& middle, const std::string& bottom,
               int picture);
    void Sound(const char* op);
    bool Save();
    Tween pulse_;
    bool doubleOpen_ = false;
};

}  // namespace sw
