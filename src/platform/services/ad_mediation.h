// The ad mediation service: four formats (banner, medium rectangle, interstitial, rewarded
// video) under ad unit ids, each raising its events on the main thread with the ad's
// information. The desktop build answers with a stand-in (steered by the "ads" section of the
// services file) that draws its ads over the game and writes every call and event to the
// event log.
#pragma once

#include <functional>
#include <string>

#include "platform/core/math.h"

namespace sw::mediation {

enum class AdFormat { Banner, MRec, Interstitial, Rewarded };
enum class BannerPosition { TopCenter, BottomCenter };

struct AdInfo {
    std::string placement;
    std::string adFormat;
    std::string networkName;
    std::string adUnitIdentifier;
    double revenue = 0;  // US dollars
};

struct ErrorInfo {
    int code = 0;
    std::string message;
};

struct Reward {
    std::string label;
    int amount = 0;
};

using AdHandler = std::function<void(const std::string& adUnitId, const AdInfo&)>;
using LoadFailedHandler = std::function<void(const std::string& adUnitId, const ErrorInfo&)>;
using DisplayFailedHandler =
    std::function<void(const std::string& adUnitId, const ErrorInfo&, const AdInfo&)>;
using RewardHandler =
    std::function<void(const std::string& adUnitId, const Reward&, const AdInfo&)>;

// A format's subscribers; an empty one is not raised. Setting them again replaces them, so
// subscribing twice never raises an event twice.
struct AdEvents {
    AdHandler loaded;
    LoadFailedHandler loadFailed;
    AdHandler displayed;
    DisplayFailedHandler displayFailed;
    AdHandler clicked;
    AdHandler hidden;
    AdHandler revenuePaid;
    RewardHandler receivedReward;  // rewarded videos only
};

void SetSdkKey(const std::string& key);
// `initialised` runs once the service has started (later, never inside this call). Calls
// made while it starts share that one start.
void Initialize(std::function<void()> initialised);
bool IsInitialized();
void ShowMediationDebugger();

void SetEvents(AdFormat format, AdEvents events);

// Banner and MREC: created for a unit at a position, loaded at once and held hidden until
// shown; a loaded event follows each load.
void CreateBanner(const std::string& adUnitId, BannerPosition position);
void SetBannerBackgroundColor(const std::string& adUnitId, Color color);
void UpdateBannerPosition(const std::string& adUnitId, BannerPosition position);
void ShowBanner(const std::string& adUnitId);
void HideBanner(const std::string& adUnitId);
void DestroyBanner(const std::string& adUnitId);

void CreateMRec(const std::string& adUnitId, BannerPosition position);
void ShowMRec(const std::string& adUnitId);
void HideMRec(const std::string& adUnitId);
void DestroyMRec(const std::string& adUnitId);

bool IsInterstitialReady(const std::string& adUnitId);
void LoadInterstitial(const std::string& adUnitId);
void ShowInterstitial(const std::string& adUnitId);

bool IsRewardedAdReady(const std::string& adUnitId);
void LoadRewardedAd(const std::string& adUnitId);
void ShowRewardedAd(const std::string& adUnitId);

}  // namespace sw::mediation
