// Attribution: starts the attribution service and its ad-revenue module, and sends the
// install-funnel events (tutorial, achievements, ad funnel) and the revenue of both ad
// services.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/services/ad_mediation.h"

namespace sw {

class AttributionManager : public Behaviour {
    SW_COMPONENT(AttributionManager)

  public:
    static void Describe(ClassBuilder<AttributionManager>& c);

    static AttributionManager* Instance;

    // Settings: the service's developer key and the app's identifier with it.
    std::string devKey;
    std::string appID;
    // Debug mode of both attribution modules.
    bool isTestMode = true;
    bool showLogs = true;
    // The level figure last sent.
    std::string Lvl;
    // Settings: the names the attribution service knows the two ad platforms by.
    std::string appOpenPlatformName = "app_open_platform";
    std::string mediationPlatformName = "mediation_platform";

    void SendLevelEvent(const std::string& message);
    void SendTutorialComplete();
    void SendLvlAch(const std::string& Reward);
    void SendLvlAchUnlocked(const std::string& Type);
    // An app-open ad's paid impression: the value comes in millionths of the currency.
    void SendAppOpenAdRevenueEvent(int64_t valueMicros, const std::string& currencyCode,
                                   const std::string& adFormat, const std::string& adSourceName,
                                   const std::string& adSourceId);
    // Any mediation ad's revenue (in US dollars).
    void SendMediationAdRevenueEvent(const mediation::AdInfo& info);

    // Half the checkpoint counter as text, always with a point (1, 1.5, 12).
    static std::string LevelFigure(int checkpointCounter);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    std::string CurrentLevelFigure();
};

}  // namespace sw
