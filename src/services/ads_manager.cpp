/*
 * Runs two ad services behind one object and answers the screen that asked for a break.
 * StartSequence brings up mediation and then the app-open service once the network is found.
 * ShowAdBreak stores the index and callbacks and shows the panel; HideAdBreak later turns the
 * index into an ad, and GiveReward or RewardFailed delivers the answer. awaiting_, setAdIndex and
 * videoShown_ tie these steps together and decide whether an ad's close may pay the current break.
 * Separately, a return to the foreground leads through OnAppStateChanged and ForegroundChoice to
 * an app-open ad or an interstitial.
 */
#include "services/ads_manager.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/data/eventlog.h"
#include "platform/data/prefs.h"
#include "platform/os/memory.h"
#include "platform/os/network.h"
#include "platform/services/steering.h"
#include "services/attribution_manager.h"
#include "services/mediation_ads_controller.h"

namespace sw {

Ads_Manager* Ads_Manager::instance = nullptr;
std::optional<bool> Ads_Manager::_isAppOpenSdkInitialized;
long long Ads_Manager::memoryAvailable = 0;

namespace {

// Must agree with the switch in HideAdBreak: these indices lead to a rewarded video, and
// GiveReward and the offline answer treat them more strictly than the rest.
bool IsRewardedIndex(int index) {
    return index == 2 || index == 3;
}

std::string TwoDigitDay(const DateTime& t) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", t.Day());
    return text;
}

}  // namespace

void Ads_Manager::Describe(ClassBuilder<Ads_Manager>& c) {
    c.base<Behaviour>();
    c.field<&Ads_Manager::isTestMode>("isTestMode");
    c.field<&Ads_Manager::mediation_ct>("mediation_ct");
    c.field<&Ads_Manager::NoInitializationBelow>("NoInitializationBelow");
    c.field<&Ads_Manager::Canvas_TransparencyRemoval>("Canvas_TransparencyRemoval");
    c.field<&Ads_Manager::ad_Break>("ad_Break");
    c.field<&Ads_Manager::bannerBG_Bottom>("bannerBG_Bottom");
    c.field<&Ads_Manager::bannerBG_Top>("bannerBG_Top");
    c.field<&Ads_Manager::counter_Txt>("counter_Txt");
    c.field<&Ads_Manager::isAdAvailableToWatch>("isAdAvailableToWatch");
    c.field<&Ads_Manager::appOpen_Id>("appOpen_Id");
    c.field<&Ads_Manager::memoryThreshHold>("memoryThreshHold");
    // Invoke, InvokeRepeating and CancelInvoke refer to these methods by string, so a rename has
    // to change both places.
    c.op<&Ads_Manager::HideAdBreak>("HideAdBreak");
    c.op<&Ads_Manager::UpdateTxt>("UpdateTxt");
    c.op<&Ads_Manager::DailyRewardSts>("DailyRewardSts");
    c.op<&Ads_Manager::ForegroundChoice>("ForegroundChoice");
}

// ---- life ----

void Ads_Manager::Awake() {
    if (instance && instance != this) {
        // The flag makes Start skip its sequence on the extra copy, so the services are not
        // started twice.
        duplicate_ = true;
        Object::Destroy(object());
        return;
    }
    instance = this;
    if (!object()->parent()) object()->dontDestroyOnLoad();
    // One instance per run: the app-open service starts anew with it.
    _isAppOpenSdkInitialized.reset();
    if (appStateSubscription_ == 0) {
        // The callback holds a Ref and looks the manager up on each event, so an event after its
        // destruction finds nothing and does nothing.
        Ref<Ads_Manager> self(this);
        appStateSubscription_ = appopen::SubscribeAppState([self](appopen::AppState state) {
            if (Ads_Manager* m = self.get()) m->OnAppStateChanged(state);
        });
    }
    // The app-open callbacks in this class change its members without a lock, so they count on
    // running on the main thread.
    appopen::SetRaiseEventsOnMainThread(true);
    const Json& steering = services::Steering("app_open");
    // A missing or non-string unit leaves the default id in place. Test mode is applied after
    // this, so it wins over the setting.
    if (auto it = steering.find("unit"); it != steering.end() && it->is_string())
        appOpen_Id = it->get<std::string>();
    if (isTestMode) appOpen_Id = kTestAppOpenUnit;
}

void Ads_Manager::Start() {
    if (!duplicate_) StartRoutine(StartSequence());
}

void Ads_Manager::OnDestroy() {
    if (appStateSubscription_ != 0) appopen::UnsubscribeAppState(appStateSubscription_);
    appStateSubscription_ = 0;
    // A destroyed duplicate must not clear the pointer to the manager that is still running.
    if (instance == this) instance = nullptr;
}

Routine Ads_Manager::StartSequence() {
    // newUser stays 0 until DailyRewardSts writes 1, so the day list is laid down on the first
    // start and left alone later.
    if (Prefs::GetInt("newUser", 0) == 0) Invoke("DailyRewardSts", 0.5f);
    Prefs::SetInt("DailyReward", 0);
    co_await Wait{1.0f};
    if (!IsInternetConnection()) {
        eventlog::Record("ads", "start_skipped", {{"reason", "offline"}});
        co_return;
    }
    InitilizeAllAds();
    // Applied again to cover test mode switched on after Awake, and before the SDK start, whose
    // callback loads an ad with this id.
    if (isTestMode) appOpen_Id = kTestAppOpenUnit;
    InitializeAppOpenSdk();
    co_await Wait{2.0f};
}

void Ads_Manager::DailyRewardSts() {
    Prefs::SetInt("newUser", 1);
    // Day numbers are taken from three minutes ahead. At 23:58 on the 30th of a 31-day month,
    // nextDay0 is "31" and nextDay1 is "01".
    const DateTime t = DateTime::Now().AddSeconds(180);
    for (int i = 1; i <= 6; ++i)
        Prefs::SetString("nextDay" + std::to_string(i), TwoDigitDay(t.AddDays(i)));
    Prefs::SetString("nextDay0", TwoDigitDay(t));
}

void Ads_Manager::InitilizeAllAds() {
    MediationAds_Controller* ct = mediation_ct.get();
    // Skipping mediation here does not hold back the app-open service, which StartSequence starts
    // next under its own checks.
    if (!IsInternetConnection() || IsLowMemory(NoInitializationBelow) || !ct) {
        eventlog::Record("ads", "mediation_start_skipped",
                         {{"internet", IsInternetConnection()}, {"controller", ct != nullptr}});
        return;
    }
    // Set before InitializeMediation so that the controller already carries the flag when it
    // starts.
    if (isTestMode) ct->testMode = true;
    ct->InitializeMediation();
}

// ---- gates ----

bool Ads_Manager::IsInternetConnection() const {
    return os::NetworkReachable();
}

bool Ads_Manager::IsInterstitialAvialable() const {
    const MediationAds_Controller* ct = mediation_ct.get();
    return ct && ct->Is_Int_Avail();
}

bool Ads_Manager::IsRewardedAdAvailable() const {
    const MediationAds_Controller* ct = mediation_ct.get();
    return ct && ct->Is_Rew_Avail();
}

bool Ads_Manager::IsLowMemory(int threshold) const {
    if (threshold == -1) threshold = memoryThreshHold;
    const std::optional<long long> kb = os::AvailableMemoryKb();
    // Unreadable, or no "MemAvailable" line: the machine did not say it is short of memory.
    if (!kb) return false;
    memoryAvailable = *kb;
    // The division drops the remainder, so with a threshold of 350 anything up to 359423 kB counts
    // as low, and 359424 kB, which is 351 MB, is enough.
    return threshold >= memoryAvailable / 1024;
}

// ---- banners ----

void Ads_Manager::SetActive(const Ref<Object>& o, bool on) {
    // Panels and backdrops are optional: an unset or destroyed reference is skipped.
    if (Object* obj = o.get()) obj->setActive(on);
}

void Ads_Manager::Show_TopBanner() {
    // Stored before ShowBanner, so code that reads the position while the banner is being shown
    // finds the new one.
    currentBan_pos = Position::Top;
    eventlog::Record("ads", "Show_TopBanner", Json::object());
    if (MediationAds_Controller* ct = mediation_ct.get()) ct->ShowBanner();
}

void Ads_Manager::Show_BottomBanner() {
    currentBan_pos = Position::Bottom;
    eventlog::Record("ads", "Show_BottomBanner", Json::object());
    if (MediationAds_Controller* ct = mediation_ct.get()) ct->ShowBanner();
}

void Ads_Manager::Hide_Banner() {
    eventlog::Record("ads", "Hide_Banner", Json::object());
    if (MediationAds_Controller* ct = mediation_ct.get()) ct->HideBanner();
}

// ---- the ad break ----

void Ads_Manager::ShowAdBreak(int ad_Index, OnAdSuccess successCallBack,
                              OnAdFailed failedCallBack) {
    eventlog::Record("ads", "ShowAdBreak",
                     {{"index", ad_Index},
                      {"success", static_cast<bool>(successCallBack)},
                      {"failed", static_cast<bool>(failedCallBack)}});
    if (!IsInternetConnection()) {
        // No ad can come: answer now rather than leave the screen waiting.
        eventlog::Record("ads", "break_answered", {{"index", ad_Index}, {"why", "offline"}});
        // A rewarded break does not fall back to its success callback, since no video was watched.
        // With a success callback alone, index 0 runs it and index 2 runs nothing. This path
        // returns before touching the panel, the timers or the stored callbacks, so a break
        // already running keeps its state.
        if (failedCallBack) {
            failedCallBack();
        } else if (successCallBack && !IsRewardedIndex(ad_Index)) {
            successCallBack();
        }
        return;
    }
    isAdAvailableToWatch = false;
    // Each break takes a new number. With breaks at 0 s and 3 s, the first timer ends at 7 s
    // holding 1 while pacing_ is 2 and changes nothing; the second sets the flag at 10 s.
    StartRoutine(AdAvailableInvoke(++pacing_));
    SetActive(bannerBG_Bottom, false);
    SetActive(bannerBG_Top, false);
    if (MediationAds_Controller* ct = mediation_ct.get()) {
        ct->HideBanner();
        ct->HideLargeBanner(true);
    }
    SetActive(ad_Break, true);
    // The direct UpdateTxt call below lowers this at once, so the panel opens on 1 and shows 0 a
    // second later, shortly before HideAdBreak closes it at 1.25 s.
    count = 2;
    setAdIndex = ad_Index;
    // A break asked for during another's countdown restarts it, so one ad follows.
    CancelInvoke("HideAdBreak");
    CancelInvoke("UpdateTxt");
    Invoke("HideAdBreak", 1.25f);
    UpdateTxt();
    InvokeRepeating("UpdateTxt", 1.0f, 1.0f);
    // The newest break's callbacks take the place of any still stored, in step with setAdIndex
    // above.
    onAdSuccess = std::move(successCallBack);
    onAdFailed = std::move(failedCallBack);
    awaiting_ = true;
    // Cleared for each break, so a video shown for an earlier one cannot unlock this one's reward.
    videoShown_ = false;
}

Routine Ads_Manager::AdAvailableInvoke(uint64_t pacing) {
    for (int i = 0; i < 7; ++i) co_await Wait{1.0f};
    // Only the newest break's timer ends the rest; an older one would end it early.
    if (pacing == pacing_) isAdAvailableToWatch = true;
}

void Ads_Manager::UpdateTxt() {
    count = std::max(count - 1, 0);
    if (Text* t = counter_Txt.get()) t->text = std::to_string(count);
}

void Ads_Manager::HideAdBreak() {
    // The countdown repeats until cancelled, so it has to be stopped when the panel closes.
    CancelInvoke("UpdateTxt");
    SetActive(ad_Break, false);
    eventlog::Record("ads", "HideAdBreak", {{"index", setAdIndex}});
    switch (setAdIndex) {
        case 0:
            Show_Interstitial_OrderA();
            break;
        case 1:
            Show_Interstitial_OrderB();
            break;
        case 2:
            Show_Rewarded_OrderA();
            break;
        case 3:
            Show_Rewarded_OrderB();
            break;
        case 4:
            Show_Interstitial_Pause();
            break;
        // This index has no ad: it passes GiveReward's check because 5 is not a rewarded index,
        // and the success callback runs straight away.
        case 5:
            GiveReward();
            break;
        case 6:
            Show_Interstitial_OrderC();
            break;
        default:
            // No such ad: the screen hears it failed instead of waiting for ever.
            onAdSuccess = nullptr;
            Settle("unknown_index");
            break;
    }
}

void Ads_Manager::ShowInterstitialPath(const char* path) {
    eventlog::Record("ads", path, {{"ready", IsInterstitialAvialable()}});
    if (IsInterstitialAvialable()) {
        // The break stays open after this call: awaiting_ remains set until GiveReward or
        // RewardFailed is called.
        mediation_ct->ShowInterstitialAd();
    } else {
        GiveReward();  // no ad: the screen goes on
    }
}

void Ads_Manager::ShowRewardedPath(const char* path) {
    eventlog::Record("ads", path, {{"ready", IsRewardedAdAvailable()}});
    if (IsRewardedAdAvailable()) {
        // Set before the video is requested, because GiveReward holds back a rewarded break's
        // payment while this is false, even if the answer came during the call.
        videoShown_ = true;
        mediation_ct->ShowRewardedAd();
        return;
    }
    // No video to watch, so no reward, now or from a later interstitial's close; the
    // screen hears it failed.
    onAdSuccess = nullptr;
    Settle("no_video");
}

// Closes a break that has no ad to give by way of the failure callback. Callers clear onAdSuccess
// first, so a later GiveReward finds nothing to run.
void Ads_Manager::Settle(const char* how) {
    eventlog::Record("ads", "break_answered", {{"index", setAdIndex}, {"why", how}});
    RewardFailed();
    awaiting_ = false;
}

void Ads_Manager::Show_Interstitial_OrderA() {
    ShowInterstitialPath("Show_Interstitial_OrderA");
}

void Ads_Manager::Show_Interstitial_OrderB() {
    ShowInterstitialPath("Show_Interstitial_OrderB");
}

void Ads_Manager::Show_Interstitial_OrderC() {
    ShowInterstitialPath("Show_Interstitial_OrderC");
}

void Ads_Manager::Show_Interstitial_Pause() {
    ShowInterstitialPath("Show_Interstitial_Pause");
}

void Ads_Manager::Show_Rewarded_OrderA() {
    ShowRewardedPath("Show_Rewarded_OrderA");
}

void Ads_Manager::Show_Rewarded_OrderB() {
    ShowRewardedPath("Show_Rewarded_OrderB");
}

void Ads_Manager::Show_UTM() {
    GiveReward();
}

void Ads_Manager::GiveReward() {
    // For example, an interstitial that closes during the countdown of a break with index 2 ends
    // up here with videoShown_ false: the callback stays stored and the break stays open.
    if (awaiting_ && IsRewardedIndex(setAdIndex) && !videoShown_) {
        // Another ad closed while a rewarded break counts down: its reward waits for its video.
        eventlog::Record("ads", "GiveReward", {{"ran", false}, {"kept_for_video", true}});
        return;
    }
    // The callback is moved out and awaiting_ cleared before it runs, so it may call ShowAdBreak
    // itself: the new break's callbacks and state are then not wiped on return. It also means a
    // second close pays nothing.
    OnAdSuccess run = std::move(onAdSuccess);
    onAdSuccess = nullptr;
    awaiting_ = false;
    eventlog::Record("ads", "GiveReward",
                     {{"ran", static_cast<bool>(run)}, {"rewarded", IsRewardedIndex(setAdIndex)}});
    // Counted only when a callback is there to run, so repeated calls for one rewarded break add
    // one.
    if (run && IsRewardedIndex(setAdIndex)) ++rewardsPaid_;
    if (run) run();
}

void Ads_Manager::RewardFailed() {
    // Moved out first, so a repeated failure report does not run the callback twice. onAdSuccess
    // is left as it is.
    OnAdFailed run = std::move(onAdFailed);
    onAdFailed = nullptr;
    awaiting_ = false;
    eventlog::Record("ads", "RewardFailed", {{"ran", static_cast<bool>(run)}});
    if (run) run();
}

// ---- app-open ads ----

void Ads_Manager::InitializeAppOpenSdk() {
    // Any value, starting or ready, blocks a second start. The failure branch resets to empty,
    // which lets a later call try again.
    if (_isAppOpenSdkInitialized.has_value()) return;
    _isAppOpenSdkInitialized = false;
    Ref<Ads_Manager> self(this);
    appopen::Initialize([self](const appopen::InitializationStatus* status) {
        if (!status) {
            log::Error("Ads_Manager: the app-open ad service did not start");
            _isAppOpenSdkInitialized.reset();
            return;
        }
        _isAppOpenSdkInitialized = true;
        if (Ads_Manager* m = self.get()) m->LoadAppOpenAd();
    });
}

void Ads_Manager::LoadAppOpenAd() {
    // Uses its own limit of 100 MB, lower than the default one for starting mediation, and gives
    // up quietly, leaving any ad already held in place.
    if (!IsInternetConnection() || IsLowMemory(100)) return;
    DestroyAppOpen();
    Ref<Ads_Manager> self(this);
    appopen::Load(appOpen_Id, [self](std::shared_ptr<appopen::AppOpenAd> ad,
                                     const appopen::LoadAdError* error) {
        Ads_Manager* m = self.get();
        if (error) {
            log::Warn("App open ad failed to load an ad with error : " + error->message);
            return;
        }
        if (!ad) {
            log::Error(
                "Unexpected error: App open ad load event fired with  null ad and null "
                "error.");
            return;
        }
        // With the manager gone nobody would own the new ad, so it is destroyed here.
        if (!m) {
            ad->Destroy();
            return;
        }
        // A load that answers after a newer one replaces the older ad, not leaks it.
        m->DestroyAppOpen();
        m->_appOpenAd = std::move(ad);
        // TIMEOUT is 14400 s, so an ad loaded at 10:00 counts as fresh until 14:00; ShowAppOpenAd
        // checks this before showing.
        m->_expireTime = DateTime::Now().AddSeconds(TIMEOUT);
        m->RegisterEventHandlersAppOpen();
    });
}

void Ads_Manager::RegisterEventHandlersAppOpen() {
    appopen::AppOpenAd* ad = _appOpenAd.get();
    if (!ad) return;
    // Fetched once and captured by value, so the revenue handler does not have to hold or reach
    // back to the ad.
    const appopen::ResponseInfo info = ad->GetResponseInfo();
    // Assigned, not added: a handler is there once however often this runs.
    ad->OnAdPaid = [info](const appopen::AdValue& value) {
        eventlog::Record("ads", "app_open_revenue",
                         {{"value_micros", value.valueMicros},
                          {"currency", value.currencyCode},
                          {"placement", "app_open"},
                          {"adapter", info.adapterName}});
        if (AttributionManager* a = AttributionManager::Instance)
            a->SendAppOpenAdRevenueEvent(value.valueMicros, value.currencyCode, "app_open",
                                         info.adapterName, info.responseId);
    };
    Ref<Ads_Manager> self(this);
    // Closing the ad loads the next one, so another can be ready for a later return to the app.
    ad->OnAdFullScreenContentClosed = [self] {
        if (Ads_Manager* m = self.get()) m->LoadAppOpenAd();
    };
}

bool Ads_Manager::isAppOpenLoaded() const {
    return _appOpenAd && _appOpenAd->CanShowAd();
}

void Ads_Manager::ShowAppOpenAd() {
    if (!IsInternetConnection() || IsLowMemory(100)) return;
    const bool fresh = _expireTime.TotalSecondsSince(DateTime::Now()) > 0;
    eventlog::Record("ads", "ShowAppOpenAd", {{"loaded", isAppOpenLoaded()}, {"fresh", fresh}});
    if (isAppOpenLoaded() && fresh) _appOpenAd->Show();
}

void Ads_Manager::DestroyAppOpen() {
    if (!_appOpenAd) return;
    // The handlers are removed before Destroy, so tearing the ad down cannot trigger the close
    // handler and start another load.
    _appOpenAd->OnAdPaid = nullptr;
    _appOpenAd->OnAdFullScreenContentClosed = nullptr;
    _appOpenAd->Destroy();
    _appOpenAd.reset();
}

void Ads_Manager::OnAppStateChanged(appopen::AppState state) {
    // The optional is compared with true, so both an empty value (not started or failed) and false
    // (still starting) leave here.
    if (state != appopen::AppState::Foreground || _isAppOpenSdkInitialized != true) return;
    // The kind of ad is decided at the moment of return and kept for ForegroundChoice, which acts
    // on it 0.25 s later.
    foregroundShowsAppOpen_ = isAppOpenLoaded();
    Invoke("ForegroundChoice", 0.25f);
}

void Ads_Manager::ForegroundChoice() {
    // A break under way brings its own ad; a second one over it would only answer for it.
    if (awaiting_) {
        eventlog::Record("ads", "foreground_ad_skipped", {{"break", setAdIndex}});
        return;
    }
    if (foregroundShowsAppOpen_) {
        ShowAppOpenAd();
    } else {
        DelayCallMediationInter();
    }
}

void Ads_Manager::DelayCallMediationInter() {
    MediationAds_Controller* ct = mediation_ct.get();
    if (!ct) return;
    if (!ct->Is_Int_Avail()) {
        // Nothing to show this time; the request prepares an interstitial for a later return.
        ct->RequestInterstitialAd();
        return;
    }
    // This path is taken when no app-open ad was ready on return, so one is loaded now for a later
    // return while the interstitial fills in.
    LoadAppOpenAd();
    ct->ShowInterstitialAd();
}

SW_REGISTER(Ads_Manager)

}  // namespace sw
