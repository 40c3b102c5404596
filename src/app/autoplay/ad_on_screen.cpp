#include "app/autoplay/ad_on_screen.h"

#include "platform/services/ad_overlay.h"
#include "services/ads_manager.h"

namespace sw {

bool AdOnScreen(const Engine& engine) {
    for (Object* root : engine.roots()) {
        if (!root->activeSelf()) continue;
        const AdOverlay* ad = root->getComponent<AdOverlay>();
        if (ad && ad->fullScreen()) return true;
    }
    const Ads_Manager* ads = Ads_Manager::instance;
    if (!ads) return false;
    // The black cover that hides the game behind an interstitial counts as the ad.
    for (const Ref<Object>& panel : {ads->ad_Break, ads->Canvas_TransparencyRemoval})
        if (panel && panel->activeInHierarchy()) return true;
    return false;
}

}  // namespace sw
