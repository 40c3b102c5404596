// Attribution: install-funnel events for the attribution service, each written to the event
// log (the local stand-in for the service).
#pragma once

#include <string>

#include "platform/core/behaviour.h"

namespace sw {

class AttributionManager : public Behaviour {
    SW_COMPONENT(AttributionManager)

  public:
    static void Describe(ClassBuilder<AttributionManager>& c);

    static AttributionManager* Instance;

    void SendLevelEvent(const std::string& message);
    void SendTutorialComplete();
    void SendLvlAch(const std::string& Reward);
    void SendLvlAchUnlocked(const std::string& Type);

    void Awake() override;
    void OnDestroy() override;

  private:
    static std::string LevelFigure();
};

}  // namespace sw
