// Analytics and remote settings. Starts the analytics service, registers the in-game defaults
// of the nineteen remote settings, fetches the remote values once per run and keeps them as
// plain fields; every screen logs through it. Until the service has answered its dependency
// check, logging does nothing. The service answers on the main thread, so the fields only
// ever change between frames of the main thread.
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

    bool analyticsInitialized = false;
    static bool isdataThrough;

    // Remote settings, keyed as their field names but for "INT_Show_Steps".
    bool FTUE_Show = false;
    bool FTUE_Show_Step3 = false;
    bool FTUE_Show_Step4 = false;
    bool FTUE_Show_Step5 = false;
    bool FTUE_Show_Step6 = false;
    bool FTUE_Show_Step7 = false;
    bool FTUE_Show_Step8 = false;
    bool FTUE_Show_Step9 = false;
    bool FTUE_Show_Step10 = false;
    bool FTUE_NLB_Show_Step4 = false;
    bool FTUE_NLB_Show_Step6 = false;
    bool FTUE_NLB_Show_Step7 = false;
    bool FTUE_NLB_Show_Step9 = false;
    bool FTUE_AB_Show_Step10 = false;
    bool GamePlayIntAD = false;
    int Next_Button_Timer = 1;
    // Seconds of the splash's ad wait, 0 to 60.
    int Loading_Time = 20;
    int GamePlayIntADTimer = 60;
    // "INT_Show_Steps": an ad break every this many steps; 0 or less: none.
    int showAdAfterSteps = kDefaultShowAdAfterSteps;

    void LogEventNoParam(const std::string& eve);
    void LogAdEvent(const std::string& Name, const std::string& P1, const std::string& V1);
    void LogCustomEvent(const std::string& Name, const std::string& P1, const std::string& V1,
                        const std::string& P2, const std::string& V2, const std::string& P3,
                        const std::string& V3);
    void LogEarnVirtualCurrency(const std::string& currencyName, int amount,
                                const std::string& source);
    void LogSpendVirtualCurrency(const std::string& currencyName, int amount,
                                 const std::string& Name);
    // "checkpoint_" and the record's checkpoint counter (at least two digits), which then
    // advances.
    void LogCheckPoint();
    void FetchRemoteConfigDataAsync();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void CheckStatusOfFetching();
    bool fetchStarted_ = false;
};

}  // namespace sw
