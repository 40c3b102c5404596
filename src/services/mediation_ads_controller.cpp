#include "services/mediation_ads_controller.h"

#include <nlohmann/json.hpp>

#include "platform/core/fields.h"
#include "platform/data/eventlog.h"

namespace sw {

void MediationAds_Controller::Describe(ClassBuilder<MediationAds_Controller>& c) {
    c.base<Behaviour>();
}

void MediationAds_Controller::ShowLargeBanner() {
    largeBannerShowing_ = true;
    eventlog::Record("banners", "ShowLargeBanner", Json::object());
}

void MediationAds_Controller::HideLargeBanner(bool isDestroy) {
    largeBannerShowing_ = false;
    eventlog::Record("banners", "HideLargeBanner", {{"destroy", isDestroy}});
}

SW_REGISTER(MediationAds_Controller)

}  // namespace sw
