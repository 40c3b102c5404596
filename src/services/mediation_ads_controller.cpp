/*
 * Runs the banner, large banner, interstitial and rewarded ads of the mediation service and ties
 * their events to rewards, analytics and attribution. InitializeMediation reads the settings and
 * starts the service; OnSdkInitialized then creates the banners and sets up the two full-screen
 * formats. Full-screen ads hide the banners, and their handlers bring back what is still flagged
 * as showing. Ads_Manager holds shared state: the banner position, the background objects and the
 * callback waiting for a reward. Service callbacks hold a Ref to the controller and do nothing
 * once it is gone.
 */
#include "services/mediation_ads_controller.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/data/eventlog.h"
#include "platform/services/steering.h"
#include "services/analyics_manager.h"
#include "services/attribution_manager.h"

namespace sw {
namespace {

using mediation::AdFormat;
using mediation::AdInfo;
using mediation::BannerPosition;
using mediation::ErrorInfo;

// Sends the placement as the event's only parameter, and nothing at all when no analytics manager
// is live.
void Analytics(const std::string& event, const AdInfo& info) {
    if (AnalyicsManager* a = AnalyicsManager::Instance)
        a->LogAdEvent(event, "placement", info.placement);
}

void Attribution(const std::string& event) {
    if (AttributionManager* a = AttributionManager::Instance) a->SendLevelEvent(event);
}

void SetActive(const Ref<Object>& o, bool on) {
    if (Object* p = o.get()) p->setActive(on);
}

const char* PositionName(Position p) {
    return p == Position::Top ? "Top" : "Bottom";
}

}  // namespace

void MediationAds_Controller::Describe(ClassBuilder<MediationAds_Controller>& c) {
    c.base<Behaviour>();
    c.field<&MediationAds_Controller::bannerAdshowing>("bannerAdshowing");
    c.field<&MediationAds_Controller::bannerAdId>("bannerAdId");
    c.field<&MediationAds_Controller::largeBannerAdId>("largeBannerAdId");
    c.field<&MediationAds_Controller::interstitialAdId>("interstitialAdId");
    c.field<&MediationAds_Controller::rewardedAdId>("rewardedAdId");
    c.field<&MediationAds_Controller::SdkKey>("SdkKey");
    // These two are registered because Invoke and CancelInvoke address them by name; the strings
    // used there have to match these.
    c.op<&MediationAds_Controller::RequestInterstitialAd>("RequestInterstitialAd");
    c.op<&MediationAds_Controller::ShowBannersAgain>("ShowBannersAgain");
}

// Doubles with each attempt and levels off: 1 gives 2 seconds, 3 gives 8, and 6 or more gives 64.
// A negative attempt counts as 0 and gives 1.
float MediationAds_Controller::RetryDelay(int attempt) {
    return std::pow(2.0f, static_cast<float>(std::min(6, std::max(0, attempt))));
}

// Also false when there is no Ads_Manager, so code that has passed the gate may use the instance
// without testing it again.
bool MediationAds_Controller::Gate(int belowMb) const {
    Ads_Manager* ads = Ads_Manager::instance;
    return ads && ads->IsInternetConnection() && !ads->IsLowMemory(belowMb);
}

// A string found in the steering data replaces the bound value. A missing key, or one of another
// type, leaves the field as it was.
void MediationAds_Controller::ReadSettings() {
    const Json& s = services::Steering("ads");
    auto take = [&s](const char* key, std::string& into) {
        auto it = s.find(key);
        if (it == s.end()) return;
        if (it->is_string()) {
            into = it->get<std::string>();
        } else {
            log::Warn(std::string("services: ads.") + key + " is not a string");
        }
    };
    take("banner_unit", bannerAdId);
    take("mrec_unit", largeBannerAdId);
    take("interstitial_unit", interstitialAdId);
    take("rewarded_unit", rewardedAdId);
    take("sdk_key", SdkKey);
}

// 1. Start-up.

void MediationAds_Controller::InitializeMediation() {
    // Failing here leaves initSubscribed_ unset, so a later call can still start the service once
    // network and memory allow.
    if (!Gate(NoInitializationBelow)) {
        log::Error("Mediation not started: no internet or too little memory");
        return;
    }
    if (mediationInitialized) return;
    // The service answers every start request once it has started; one subscription is
    // enough, so repeated calls never register the handlers twice.
    if (initSubscribed_) return;
    // Set before the service answers, so calls made while the start is pending stop at the check
    // above.
    initSubscribed_ = true;
    // Has to come before the key is handed over, since the steering data may replace SdkKey as
    // well as the ad units.
    ReadSettings();
    mediation::SetSdkKey(SdkKey);
    Ref<MediationAds_Controller> self(this);
    mediation::Initialize([self] {
        if (MediationAds_Controller* c = self.get()) c->OnSdkInitialized();
    });
}

void MediationAds_Controller::OnSdkInitialized() {
    log::Info("Mediation initialised");
    // Has to be set before the four calls below, each of which returns at once while it is false.
    mediationInitialized = true;
    if (testMode) mediation::ShowMediationDebugger();
    RequestBannerAd();
    RequestLargeBannerAd();
    EventInterstitialAd();
    EventRewardedAd();
}

// False means only that a start was asked for; the caller has to ask again later to learn whether
// it came through.
bool MediationAds_Controller::IsMediationInitialized() {
    if (mediationInitialized) return true;
    InitializeMediation();
    return false;
}

// 2. Banner.

void MediationAds_Controller::RequestBannerAd() {
    if (!mediationInitialized || !Gate(NoBannerBelow)) return;
    // Not tested for null, because Gate has just returned true.
    Ads_Manager* ads = Ads_Manager::instance;
    const bool top = ads->currentBan_pos == Position::Top;
    BanerPos = top ? Position::Top : Position::Bottom;
    mediation::CreateBanner(bannerAdId,
                            top ? BannerPosition::TopCenter : BannerPosition::BottomCenter);
    mediation::SetBannerBackgroundColor(bannerAdId, {0, 0, 0, 1});
    Ref<MediationAds_Controller> self(this);
    mediation::AdEvents e;
    e.loaded = [self](const std::string& u, const AdInfo& i) {
        if (auto* c = self.get()) c->OnBannerAdLoadedEvent(u, i);
    };
    e.revenuePaid = [self](const std::string& u, const AdInfo& i) {
        if (auto* c = self.get()) c->OnAdRevenuePay(u, i);
    };
    mediation::SetEvents(AdFormat::Banner, std::move(e));
}

void MediationAds_Controller::OnBannerAdLoadedEvent(const std::string&, const AdInfo&) {
    log::Info("Banner Ad Loaded");
    // The ad may finish loading before or after a screen wants it, so loading alone does not show
    // it.
    if (bannerAdshowing) ShowBanner();
}

void MediationAds_Controller::ShowBanner() {
    if (!mediationInitialized) {
        InitializeMediation();
        return;
    }
    Ads_Manager* ads = Ads_Manager::instance;
    if (!ads) return;
    const bool top = ads->currentBan_pos == Position::Top;
    // Both backgrounds are set, so the one at the old edge goes off when the position has changed
    // since the last show.
    SetActive(ads->bannerBG_Top, top);
    SetActive(ads->bannerBG_Bottom, !top);
    tempBannerPos = top ? BannerPosition::TopCenter : BannerPosition::BottomCenter;
    log::Info(std::string("Banner Ad Showed") + PositionName(BanerPos));
    // The banner was created at the position valid then; it is moved before it is shown in case
    // that has changed.
    mediation::UpdateBannerPosition(bannerAdId, tempBannerPos);
    mediation::ShowBanner(bannerAdId);
}

void MediationAds_Controller::HideBanner() {
    log::Info("Banner Ad Hide");
    mediation::HideBanner(bannerAdId);
    if (Ads_Manager* ads = Ads_Manager::instance) {
        // Only the background at the current edge is switched off, since ShowBanner has already
        // switched off the other.
        SetActive(ads->currentBan_pos == Position::Top ? ads->bannerBG_Top : ads->bannerBG_Bottom,
                  false);
    }
}

// 3. MREC.

void MediationAds_Controller::RequestLargeBannerAd() {
    if (!mediationInitialized || !Gate(NoBannerBelow)) return;
    mediation::CreateMRec(largeBannerAdId, BannerPosition::BottomCenter);
    Ref<MediationAds_Controller> self(this);
    mediation::AdEvents e;
    e.loaded = [self](const std::string& u, const AdInfo& i) {
        if (auto* c = self.get()) c->OnMRecAdLoadedEvent(u, i);
    };
    e.revenuePaid = [self](const std::string& u, const AdInfo& i) {
        if (auto* c = self.get()) c->OnAdRevenuePay(u, i);
    };
    mediation::SetEvents(AdFormat::MRec, std::move(e));
}

void MediationAds_Controller::OnMRecAdLoadedEvent(const std::string&, const AdInfo&) {
    // Only the first load is acted on, so later loads of the same unit cannot hide or announce the
    // banner again.
    if (LargebannerLoaded) return;
    LargebannerLoaded = true;
    log::Info("Large Banner Ad Loaded");
    // Hides the banner if no screen has asked for it by the time it loads.
    if (!largeBannerShowing) HideLargeBanner(false);
}

void MediationAds_Controller::ShowLargeBanner() {
    if (!mediationInitialized) {
        InitializeMediation();
        return;
    }
    // Records that the large banner is wanted. ShowBannersAgain and MRecBack go by this flag and
    // not by what is on screen.
    largeBannerShowing = true;
    mediation::ShowMRec(largeBannerAdId);
    log::Info("Large Banner Ad Showed");
}

void MediationAds_Controller::HideLargeBanner(bool showAgain) {
    // With true the flag survives and the banner comes back after a full-screen ad; with false it
    // stays hidden until ShowLargeBanner is called.
    if (!showAgain) largeBannerShowing = false;
    log::Info("Large Banner Ad Hide");
    mediation::HideMRec(largeBannerAdId);
}

// 4. Interstitial.

bool MediationAds_Controller::Is_Int_Avail() const {
    return mediationInitialized && mediation::IsInterstitialReady(interstitialAdId);
}

void MediationAds_Controller::EventInterstitialAd() {
    if (!mediationInitialized) return;
    // The handlers are registered whatever the gates say: a load made later (once the
    // network is back) still reports its close, so a screen waiting for it goes on.
    if (!interstitialHandlers_) {
        interstitialHandlers_ = true;
        Ref<MediationAds_Controller> self(this);
        mediation::AdEvents e;
        e.clicked = [self](const std::string& u, const AdInfo& i) {
            if (auto* c = self.get()) c->OnInterstitialClickEvent(u, i);
        };
        e.displayed = [self](const std::string& u, const AdInfo& i) {
            if (auto* c = self.get()) c->OnInterstitialDesplyEvent(u, i);
        };
        e.loaded = [self](const std::string& u, const AdInfo& i) {
            if (auto* c = self.get()) c->OnInterstitialLoadedEvent(u, i);
        };
        e.loadFailed = [self](const std::string& u, const ErrorInfo& err) {
            if (auto* c = self.get()) c->OnInterstitialLoadFailedEvent(u, err);
        };
        e.hidden = [self](const std::string& u, const AdInfo& i) {
            if (auto* c = self.get()) c->OnInterstitialHiddenEvent(u, i);
        };
        e.displayFailed = [self](const std::string& u, const ErrorInfo& err, const AdInfo& i) {
            if (auto* c = self.get()) c->OnInterstitialAdFailedToDisplayEvent(u, err, i);
        };
        e.revenuePaid = [self](const std::string& u, const AdInfo& i) {
            if (auto* c = self.get()) c->OnAdRevenuePay(u, i);
        };
        mediation::SetEvents(AdFormat::Interstitial, std::move(e));
    }
    // Runs on each call, whereas the handlers above are registered only on the first.
    RequestInterstitialAd();
}

void MediationAds_Controller::RequestInterstitialAd() {
    if (!mediationInitialized || !Gate(NoInterstitialBelow)) return;
    // An ad that is already loaded is kept for the next show instead of being requested again.
    if (mediation::IsInterstitialReady(interstitialAdId)) return;
    log::Info("Interstitial Ad loaded Call");
    mediation::LoadInterstitial(interstitialAdId);
}

void MediationAds_Controller::ShowInterstitialAd() {
    if (!mediationInitialized) {
        InitializeMediation();
        return;
    }
    // With nothing loaded, this call only asks for an ad and shows none, so banners and the
    // background canvas stay untouched.
    if (!mediation::IsInterstitialReady(interstitialAdId)) {
        RequestInterstitialAd();
        return;
    }
    if (bannerAdshowing) HideBanner();
    // True keeps largeBannerShowing set, which the handlers need to bring the large banner back.
    if (largeBannerShowing) HideLargeBanner(true);
    // A second way back for the banners beside the close and failure handlers. Both go by the same
    // flags.
    Invoke("ShowBannersAgain", 3);
    // Switched on before the ad appears and switched off again through HideBackBG, which both the
    // close and the display-failure handler call.
    if (Ads_Manager* ads = Ads_Manager::instance) SetActive(ads->Canvas_TransparencyRemoval, true);
    mediation::ShowInterstitial(interstitialAdId);
}

void MediationAds_Controller::ShowBannersAgain() {
    Ads_Manager* ads = Ads_Manager::instance;
    // Asks the flag of Ads_Manager, not this class's own field of the same name.
    if (ads && ads->bannerAdshowing) ShowBanner();
    if (largeBannerShowing) ShowLargeBanner();
}

void MediationAds_Controller::HideBackBG() {
    StartRoutine(HideBackBGAfterAWhile());
}

Routine MediationAds_Controller::HideBackBGAfterAWhile() {
    co_await WaitUnscaled{0.5f};
    // Looked up after the wait, because the manager may have gone during it.
    if (Ads_Manager* ads = Ads_Manager::instance) SetActive(ads->Canvas_TransparencyRemoval, false);
}

void MediationAds_Controller::BannerBack() {
    Ads_Manager* ads = Ads_Manager::instance;
    if (ads && ads->bannerAdshowing) ShowBanner();
}

void MediationAds_Controller::MRecBack() {
    if (largeBannerShowing) ShowLargeBanner();
}

void MediationAds_Controller::OnInterstitialLoadedEvent(const std::string&, const AdInfo& info) {
    log::Info("Interstitial Ad loaded");
    // The next failure starts again from the shortest wait of 2 seconds.
    interstitialretryAttempt = 0;
    Analytics("ad_inter_load", info);
    Attribution("af_inters_api_called");
}

void MediationAds_Controller::OnInterstitialLoadFailedEvent(const std::string&,
                                                            const ErrorInfo& error) {
    // Counted before the delay is worked out, so the first failure waits 2 seconds, the second 4,
    // and the sixth and later ones 64.
    interstitialretryAttempt += 1;
    const float wait = RetryDelay(interstitialretryAttempt);
    eventlog::Record(
        "ads", "interstitial_retry",
        {{"attempt", interstitialretryAttempt}, {"after", wait}, {"code", error.code}});
    // Drops a retry still waiting, so that at most one is queued. When it fires,
    // RequestInterstitialAd tests the gates again.
    CancelInvoke("RequestInterstitialAd");
    Invoke("RequestInterstitialAd", wait);
}

void MediationAds_Controller::OnInterstitialDesplyEvent(const std::string&, const AdInfo& info) {
    Analytics("ad_inter_show", info);
    Attribution("af_inters_displayed");
}

void MediationAds_Controller::OnInterstitialClickEvent(const std::string&, const AdInfo& info) {
    Analytics("ad_inter_click", info);
    Attribution("af_inters_ad_eligible");
}

void MediationAds_Controller::OnInterstitialHiddenEvent(const std::string&, const AdInfo&) {
    BannerBack();
    MRecBack();
    RequestInterstitialAd();
    // An interstitial has no reward event of its own, so its close is what settles a waiting
    // reward.
    if (Ads_Manager* ads = Ads_Manager::instance) ads->GiveReward();
    HideBackBG();
}

void MediationAds_Controller::OnInterstitialAdFailedToDisplayEvent(const std::string&,
                                                                   const ErrorInfo&,
                                                                   const AdInfo& info) {
    RequestInterstitialAd();
    BannerBack();
    MRecBack();
    // An ad that could not be displayed settles the waiting reward just as a closed one does, so
    // the screen behind it can go on.
    if (Ads_Manager* ads = Ads_Manager::instance) ads->GiveReward();
    HideBackBG();
    Analytics("ad_inter_fail", info);
}

// 5. Rewarded video.

bool MediationAds_Controller::Is_Rew_Avail() const {
    return mediationInitialized && mediation::IsRewardedAdReady(rewardedAdId);
}

void MediationAds_Controller::EventRewardedAd() {
    if (!mediationInitialized) return;
    if (!rewardedHandlers_) {
        // Set once, so a repeated call asks for a load without registering the handlers again.
        rewardedHandlers_ = true;
        Ref<MediationAds_Controller> self(this);
        mediation::AdEvents e;
        e.loaded = [self](const std::string& u, const AdInfo& i) {
            if (auto* c = self.get()) c->OnLoadedRewarded(u, i);
        };
        e.displayed = [self](const std::string& u, const AdInfo& i) {
            if (auto* c = self.get()) c->OnShowRewarded(u, i);
        };
        e.clicked = [self](const std::string& u, const AdInfo& i) {
            if (auto* c = self.get()) c->OnClickRewarded(u, i);
        };
        e.receivedReward = [self](const std::string& u, const mediation::Reward& r,
                                  const AdInfo& i) {
            if (auto* c = self.get()) c->OnRewardedAdReceivedRewardEvent(u, r, i);
        };
        e.hidden = [self](const std::string& u, const AdInfo& i) {
            if (auto* c = self.get()) c->OnRewardedAdCloseEvent(u, i);
        };
        e.displayFailed = [self](const std::string& u, const ErrorInfo& err, const AdInfo& i) {
            if (auto* c = self.get()) c->OnRewardedAdFailedToShow(u, err, i);
        };
        e.revenuePaid = [self](const std::string& u, const AdInfo& i) {
            if (auto* c = self.get()) c->OnAdRevenuePay(u, i);
        };
        mediation::SetEvents(AdFormat::Rewarded, std::move(e));
    }
    RequestRewardedAd();
}

// Reached from set-up, after a rewarded ad closes, and when a show finds nothing ready.
void MediationAds_Controller::RequestRewardedAd() {
    if (!mediationInitialized || !Gate(NoRewardedBelow)) return;
    mediation::LoadRewardedAd(rewardedAdId);
}

void MediationAds_Controller::ShowRewardedAd() {
    if (!mediationInitialized || !mediation::IsRewardedAdReady(rewardedAdId)) {
        // Nothing is shown on this call; it asks for an ad that a later call can use.
        RequestRewardedAd();
        return;
    }
    HideBanner();
    if (largeBannerShowing) HideLargeBanner(true);
    // Both flags are set before the ad opens, because its handlers read them. A grant left over
    // from the previous showing would make the new reward be refused.
    rewardgrant = false;
    rewardedShowing_ = true;
    mediation::ShowRewardedAd(rewardedAdId);
}

void MediationAds_Controller::OnLoadedRewarded(const std::string&, const AdInfo&) {
    Attribution("af_rewarded_api_called");
}

void MediationAds_Controller::OnShowRewarded(const std::string&, const AdInfo& info) {
    Analytics("ads_reward_show", info);
    Attribution("af_rewarded_displayed");
}

void MediationAds_Controller::OnClickRewarded(const std::string&, const AdInfo& info) {
    Analytics("ads_reward_click", info);
    Attribution("af_rewarded_ad_eligible");
}

void MediationAds_Controller::OnRewardedAdReceivedRewardEvent(const std::string&,
                                                              const mediation::Reward&,
                                                              const AdInfo& info) {
    // Once per showing, and only for a showing this controller started.
    if (rewardgrant || !rewardedShowing_) return;
    // Set before the reward is given, so a second event for the same showing is turned away by the
    // check above.
    rewardgrant = true;
    if (Ads_Manager* ads = Ads_Manager::instance) ads->GiveReward();
    BannerBack();
    Analytics("ads_reward_offer", info);
}

void MediationAds_Controller::OnRewardedAdCloseEvent(const std::string&, const AdInfo&) {
    // Tells a video that earned its reward from one closed early; the flag is reset only by the
    // next show.
    const bool watched = rewardgrant;
    // From here on a reward event is refused, so it counts only if it arrives before the close.
    rewardedShowing_ = false;
    BannerBack();
    RequestRewardedAd();
    if (Ads_Manager* ads = Ads_Manager::instance) {
        // Closed before the end: the reward this break was waiting for is not paid, now or
        // by a later interstitial's close.
        if (!watched) ads->onAdSuccess = nullptr;
        ads->RewardFailed();
    }
    MRecBack();
    // A default-made AdInfo, so the completion event does not carry the placement of the ad that
    // closed.
    AdInfo none;
    Analytics("ads_reward_complete", none);
    Attribution("af_rewarded_ad_completed");
}

void MediationAds_Controller::OnRewardedAdFailedToShow(const std::string&, const ErrorInfo&,
                                                       const AdInfo& info) {
    rewardedShowing_ = false;
    BannerBack();
    // No video, no reward: the waiting success callback must not be run by a later
    // interstitial either.
    if (Ads_Manager* ads = Ads_Manager::instance) ads->onAdSuccess = nullptr;
    Analytics("ads_reward_fail", info);
}

// Shared by all four formats, whose handlers each pass the paid impression here. Without an
// attribution manager the revenue goes unreported.
void MediationAds_Controller::OnAdRevenuePay(const std::string&, const AdInfo& info) {
    if (AttributionManager* a = AttributionManager::Instance) a->SendMediationAdRevenueEvent(info);
}

SW_REGISTER(MediationAds_Controller)

}  // namespace sw
