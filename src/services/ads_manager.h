// Advertisement orchestration: the one place every screen asks for an ad. It starts both ad
// services (the mediation one through MediationAds_Controller, and the app-open one), holds
// the app-open ad with its four-hour life and shows it when the player comes back, places the
// banner and its backdrops, and runs the ad break: a 1.25 s countdown panel, the ad the index
// chooses, then the requesting screen's callback. Every request is gated on the network and
// on available memory, and written to the event log.
//
// A break always answers: offline, or with no ad service to show it, the screen's failure
// callback runs (an interstitial break with none continues through its success callback, as
// it does when no interstitial is ready), so no screen waits for an ad that cannot come.
// A rewarded break's reward waits for its own video: no other ad's close pays it, and a break
// with no video to show drops it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/services/app_open_ads.h"
#include "platform/time/datetime.h"
#include "platform/ui/ui_text.h"

namespace sw {

class MediationAds_Controller;

using OnAdSuccess = std::function<void()>;
using OnAdFailed = std::function<void()>;

// Banner position; only Top and Bottom are ever set, and anything but Top is the bottom.
enum class Position {
    Top,
    Bottom,
    Left,
    Right,
    TopRight,
    BottomRight,
    Center,
    TopLeft,
    BottomLeft
};

class Ads_Manager : public Behaviour {
    SW_COMPONENT(Ads_Manager)

  public:
    static void Describe(ClassBuilder<Ads_Manager>& c);

    static Ads_Manager* instance;

    OnAdSuccess onAdSuccess;
    OnAdFailed onAdFailed;
    bool isTestMode = false;
    Ref<MediationAds_Controller> mediation_ct;
    int NoInitializationBelow = 350;  // MB
    Ref<Object> Canvas_TransparencyRemoval;
    Ref<Object> ad_Break;
    Ref<Object> bannerBG_Bottom;
    Ref<Object> bannerBG_Top;
    Ref<Text> counter_Txt;
    bool bannerAdshowing = false;
    int setAdIndex = -1;
    bool isAdAvailableToWatch = true;
    bool lvlComp = false;   // flips between interstitial indices 1 and 0
    bool rewCount = false;  // flips between rewarded indices 3 and 2
    Position currentBan_pos = Position::Bottom;
    // App-open service: none = not started (or failed), false = starting, true = ready.
    static std::optional<bool> _isAppOpenSdkInitialized;
    // A setting: the "app_open" section's "unit" of the services file, when set there.
    std::string appOpen_Id = "app-open-unit";
    static constexpr double TIMEOUT = 4 * 3600.0;  // seconds a loaded app-open ad lives
    DateTime _expireTime;
    std::shared_ptr<appopen::AppOpenAd> _appOpenAd;
    int memoryThreshHold = 500;        // MB, for IsLowMemory(-1)
    static long long memoryAvailable;  // kB, the last figure read
    int count = 2;

    static constexpr const char* kTestAppOpenUnit = "test-app-open-unit";

    bool IsInternetConnection() const;
    bool IsInterstitialAvialable() const;
    bool IsRewardedAdAvailable() const;
    // ad_Index: 0, 1, 6 interstitials; 2, 3 rewarded videos; 4 the pause interstitial;
    // 5 no ad (success at once); any other: nothing, the callbacks stay registered.
    void ShowAdBreak(int ad_Index, OnAdSuccess successCallBack, OnAdFailed failedCallBack);
    void Show_TopBanner();
    void Show_BottomBanner();
    void Hide_Banner();
    void LoadAppOpenAd();
    bool isAppOpenLoaded() const;
    void ShowAppOpenAd();
    void DestroyAppOpen();
    // Run the registered callback, if any, then clear it; neither touches the other.
    void GiveReward();
    void RewardFailed();
    // Available memory at or below `threshold` MB (-1: memoryThreshHold). Memory the machine
    // does not report counts as enough.
    bool IsLowMemory(int threshold) const;
    void Show_Interstitial_OrderA();
    void Show_Interstitial_OrderB();
    void Show_Interstitial_OrderC();
    void Show_Interstitial_Pause();
    void Show_Rewarded_OrderA();
    void Show_Rewarded_OrderB();
    void Show_UTM();

    // Delayed calls by name.
    void HideAdBreak();
    void UpdateTxt();
    void DailyRewardSts();
    void InitilizeAllAds();
    void InitializeAppOpenSdk();
    void OnAppStateChanged(appopen::AppState state);

    // A screen is owed an answer: from a break's start until one of its callbacks ran or it
    // was settled without one (the ad closed, failed, or the break had none to give).
    bool awaitingAnswer() const { return awaiting_ && (onAdSuccess || onAdFailed); }

    // Callbacks run for a rewarded break's reward: each must follow a video watched to its end.
    int rewardsPaid() const { return rewardsPaid_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    Routine StartSequence();
    Routine AdAvailableInvoke(uint64_t pacing);
    void DelayCallMediationInter();
    void ForegroundChoice();
    void ShowInterstitialPath(const char* path);
    void ShowRewardedPath(const char* path);
    void Settle(const char* how);
    void RegisterEventHandlersAppOpen();
    static void SetActive(const Ref<Object>& o, bool on);

    bool duplicate_ = false;
    int appStateSubscription_ = 0;
    uint64_t pacing_ = 0;  // the newest break's pacing timer; older ones only expire
    bool awaiting_ = false;
    bool foregroundShowsAppOpen_ = false;
    int rewardsPaid_ = 0;
    bool videoShown_ = false;  // the running rewarded break's video has been asked for
};

}  // namespace sw
