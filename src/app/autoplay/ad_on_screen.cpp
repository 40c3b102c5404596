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
    const Object* panel = ads ? ads->ad_Break.get() : nullptr;
    return panel && panel->activeInHierarchy();
}

}  // namespace sw
