// The ad network controller: which ads are loaded and ready, and the medium-rectangle ad.
// Screens ask it whether an interstitial or a rewarded video is ready before they run an ad
// break. Ads are loaded by the mediation service behind it; nothing loads one yet, so every
// readiness question truthfully answers "not ready" and screens skip their ads.
#pragma once

#include "platform/core/behaviour.h"

namespace sw {

class MediationAds_Controller : public Behaviour {
    SW_COMPONENT(MediationAds_Controller)

  public:
    static void Describe(ClassBuilder<MediationAds_Controller>& c);

    bool Is_Int_Avail() const { return interstitialLoaded_; }
    bool Is_Rew_Avail() const { return rewardedLoaded_; }
    bool largeBannerShowing() const { return largeBannerShowing_; }

    void ShowLargeBanner();
    // isDestroy: also drop the loaded ad rather than only hiding it.
    void HideLargeBanner(bool isDestroy);

  private:
    bool interstitialLoaded_ = false;
    bool rewardedLoaded_ = false;
    bool largeBannerShowing_ = false;
};

}  // namespace sw
