// Analytics: events go to the event log (the local stand-in for the analytics service), and
// the remote settings live here as plain fields with their in-game defaults.
#pragma once

#include <string>

#include "platform/core/behaviour.h"

namespace sw {

// The class name is spelled as the data binds it (README: Names bound by their spelling).
class AnalyicsManager : public Behaviour {
    SW_COMPONENT(AnalyicsManager)

  public:
    static void Describe(ClassBuilder<AnalyicsManager>& c);

    static AnalyicsManager* Instance;
    static constexpr int kDefaultShowAdAfterSteps = 4;

    // Remote setting "INT_Show_Steps": an ad break every this many steps; 0 or less: none.
    int showAdAfterSteps = kDefaultShowAdAfterSteps;

    void LogEventNoParam(const std::string& name);
    void LogCustomEvent(const std::string& Name, const std::string& P1, const std::string& V1,
                        const std::string& P2, const std::string& V2, const std::string& P3,
                        const std::string& V3);
    void LogEarnVirtualCurrency(const std::string& currencyName, int amount,
                                const std::string& source);
    // "checkpoint_" and the record's checkpoint counter (at least two digits), which then
    // advances.
    void LogCheckPoint();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace sw
