// Advertisement orchestration. Every screen asks for an ad break here; each request is
// written to the event log. The break itself (countdown panel, the chosen ad, its callbacks)
// is the ad orchestration's to add on this class. Screens also read the alternation flags,
// the seven-second interstitial rest, the banner state and the network controller here.
#pragma once

#include <functional>

#include "platform/core/behaviour.h"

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

    Ref<MediationAds_Controller> mediation_ct;
    OnAdSuccess onAdSuccess;
    OnAdFailed onAdFailed;
    Ref<Object> Canvas_TransparencyRemoval;
    Ref<Object> bannerBG_Bottom;
    Ref<Object> bannerBG_Top;
    Position currentBan_pos = Position::Bottom;
    bool bannerAdshowing = false;
    bool lvlComp = false;   // flips between interstitial indices 1 and 0
    bool rewCount = false;  // flips between rewarded indices 3 and 2
    bool isAdAvailableToWatch = true;

    // Reachability: reachable unless the services file's "os" section says "offline".
    bool IsInternetConnection() const;
    // Available memory at or below `threshold` MB; nothing reads the machine's memory yet,
    // so it counts as enough.
    bool IsLowMemory(int threshold) const;
    // Run the registered callback, if any, then clear it.
    void GiveReward();
    void RewardFailed();
    void Show_TopBanner();
    void Hide_Banner();
    bool bannerShowing() const { return bannerShowing_; }

    // index: 0, 1, 6 interstitials; 2, 3 rewarded videos; 4 the pause interstitial; 5 none.
    void ShowAdBreak(int index, OnAdSuccess success, OnAdFailed failed);

    void Awake() override;
    void OnDestroy() override;

  private:
    bool bannerShowing_ = false;
};

}  // namespace sw
