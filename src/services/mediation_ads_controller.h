// The ad network controller: starts the mediation service, keeps one ad of each format
// loaded (interstitials retry with a back-off), shows and hides them, and turns the
// service's events into the game's reactions: banners back after a full-screen ad, the
// callbacks Ads_Manager holds, analytics, attribution and revenue reports. It lives on the
// same long-lived object as Ads_Manager, which reaches it through `mediation_ct`.
//
// A reward is paid only for a video watched to its end: the service's received-reward event
// is the one place that runs the success callback of a rewarded showing, once per showing,
// and a showing that ends without it (closed early, failed to display) drops the pending
// success callback so that no later interstitial can run it.
#pragma once

#include <string>

#include "platform/core/behaviour.h"
#include "platform/services/ad_mediation.h"
#include "services/ads_manager.h"

namespace sw {

class MediationAds_Controller : public Behaviour {
    SW_COMPONENT(MediationAds_Controller)

  public:
    static void Describe(ClassBuilder<MediationAds_Controller>& c);

    bool mediationInitialized = false;
    bool testMode = false;
    bool bannerAdshowing = false;
    bool largeBannerShowing = false;
    int interstitialretryAttempt = 0;
    // Ad unit ids and the key are settings: the "ads" section of the services file
    // ("banner_unit", "mrec_unit", "interstitial_unit", "rewarded_unit", "sdk_key") when set
    // there, else what the object was authored with.
    std::string appOpenAdId;
    std::string bannerAdId;
    std::string largeBannerAdId;
    std::string interstitialAdId;
    std::string rewardedAdId;
    std::string SdkKey;
    int NoInitializationBelow = 100;  // MB
    int NoAppOpenBelow = 100;
    int NoBannerBelow = 100;
    int NoInterstitialBelow = 150;
    int NoRewardedBelow = 200;
    Position BanerPos = Position::Bottom;  // where the banner was created (for the log)
    mediation::BannerPosition tempBannerPos = mediation::BannerPosition::BottomCenter;
    bool LargebannerLoaded = false;
    bool rewardgrant = false;

    void InitializeMediation();
    bool IsMediationInitialized();

    void RequestBannerAd();
    void ShowBanner();
    void HideBanner();

    void ShowLargeBanner();
    // showAgain: the screen still wants the MREC back once a full-screen ad has closed.
    void HideLargeBanner(bool showAgain);
    void OnMRecAdLoadedEvent(const std::string& adUnitId, const mediation::AdInfo& info);

    bool Is_Int_Avail() const;
    void RequestInterstitialAd();
    void ShowInterstitialAd();

    bool Is_Rew_Avail() const;
    void EventRewardedAd();
    void RequestRewardedAd();
    void ShowRewardedAd();

    // Seconds before the next interstitial load after `attempt` failures in a row.
    static float RetryDelay(int attempt);

  private:
    void OnSdkInitialized();
    void RequestLargeBannerAd();
    void EventInterstitialAd();
    void ShowBannersAgain();
    void HideBackBG();
    Routine HideBackBGAfterAWhile();
    bool Gate(int belowMb) const;
    void ReadSettings();
    void BannerBack();
    void MRecBack();

    void OnBannerAdLoadedEvent(const std::string& adUnitId, const mediation::AdInfo& info);
    void OnInterstitialLoadedEvent(const std::string& adUnitId, const mediation::AdInfo& info);
    void OnInterstitialLoadFailedEvent(const std::string& adUnitId,
                                       const mediation::ErrorInfo& error);
    void OnInterstitialDesplyEvent(const std::string& adUnitId, const mediation::AdInfo& info);
    void OnInterstitialClickEvent(const std::string& adUnitId, const mediation::AdInfo& info);
    void OnInterstitialHiddenEvent(const std::string& adUnitId, const mediation::AdInfo& info);
    void OnInterstitialAdFailedToDisplayEvent(const std::string& adUnitId,
                                              const mediation::ErrorInfo& error,
                                              const mediation::AdInfo& info);
    void OnLoadedRewarded(const std::string& adUnitId, const mediation::AdInfo& info);
    void OnShowRewarded(const std::string& adUnitId, const mediation::AdInfo& info);
    void OnClickRewarded(const std::string& adUnitId, const mediation::AdInfo& info);
    void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId,
                                         const mediation::Reward& reward,
                                         const mediation::AdInfo& info);
    void OnRewardedAdCloseEvent(const std::string& adUnitId, const mediation::AdInfo& info);
    void OnRewardedAdFailedToShow(const std::string& adUnitId, const mediation::ErrorInfo& error,
                                  const mediation::AdInfo& info);
    void OnAdRevenuePay(const std::string& adUnitId, const mediation::AdInfo& info);

    bool initSubscribed_ = false;
    bool interstitialHandlers_ = false;
    bool rewardedHandlers_ = false;
    bool rewardedShowing_ = false;
};

}  // namespace sw
