// The analytics parameter holder: one live instance kept across screen changes, holding a
// parameter map that starts with "EventData" and nothing else. Nothing sends it yet.
#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/behaviour.h"

namespace sw {

class AnalyticsEventData : public Behaviour {
    SW_COMPONENT(AnalyticsEventData)

  public:
    static void Describe(ClassBuilder<AnalyticsEventData>& c);

    static AnalyticsEventData* instance;
    std::map<std::string, Json> parameters{{"EventData", nullptr}};

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace sw
