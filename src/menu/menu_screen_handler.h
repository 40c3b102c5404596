// The main menu's play-time reward: a bar that fills while the game runs and, once full, one
// claim per run of the game.
//
// Where the plain rules would go wrong: the claim tests again at the press that the bar is
// full and the reward not yet taken, so two presses pay once; the coins reach the record at
// once; the popup names the amount paid.
#pragma once

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/draw/particles.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_graphic.h"
#include "platform/ui/ui_text.h"

namespace sw {

class MenuScreen_Handler : public Behaviour {
    SW_COMPONENT(MenuScreen_Handler)

  public:
    static void Describe(ClassBuilder<MenuScreen_Handler>& c);

    Ref<Object> filler_img;
    Ref<Button> claimBtn_playTime;
    Ref<Text> claim_txt;
    std::vector<int> rewardList;  // entry 3 is the play-time reward
    Ref<ParticleSystem> Claim_particleEffect;
    bool isTimerCompleted = false;
    bool isRewardClaimed = false;
    float interval = 10.5f;
    float nextTime = 0;

    void ClaimReward();
    void ShowTime();
    void SetStatus();
    void StopParticles();
    void ShowMediationTestSuite();

    void Start() override;
    void Update() override;
};

}  // namespace sw
