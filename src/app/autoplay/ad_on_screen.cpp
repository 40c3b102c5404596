#include "app/autoplay/ad_on_screen.h"

#include "platform/services/ad_overlay.h"
#include "services/ads_manager.h"

namespace sw {

AdOverlay* FullScreenAd(const Engine& engine) {
    for (Object* root : engine.roots()) {
        if (!root->activeSelf()) continue;
        AdOverlay* ad = root->getComponent<AdOverlay>();
        if (ad && ad->fullScreen()) return ad;
    }
    return nullptr;
}

bool AdOnScreen(const Engine& engine) {
    if (FullScreenAd(engine)) return true;
    const Ads_Manager* ads = Ads_Manager::instance;
    if (!ads) return false;
    // The black cover that hides the game behind an interstitial counts as the ad.
    for (const Ref<Object>& panel : {ads->ad_Break, ads->Canvas_TransparencyRemoval})
        if (panel && panel->activeInHierarchy()) return true;
    return false;
}

}  // namespace sw
