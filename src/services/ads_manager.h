// Advertisement orchestration. Every screen asks for an ad break here; each request is
// written to the event log. The break itself (countdown panel, the chosen ad, its callbacks)
// is the ad orchestration's to add on this class.
#pragma once

#include <functional>

#include "platform/behaviour.h"

namespace sw {

using OnAdSuccess = std::function<void()>;
using OnAdFailed = std::function<void()>;

class Ads_Manager : public Behaviour {
    SW_COMPONENT(Ads_Manager)

  public:
    static void Describe(ClassBuilder<Ads_Manager>& c);

    static Ads_Manager* instance;

    // index: 0, 1, 6 interstitials; 2, 3 rewarded videos; 4 the pause interstitial; 5 none.
    void ShowAdBreak(int index, OnAdSuccess success, OnAdFailed failed);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace sw
