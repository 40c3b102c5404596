#include "services/ads_manager.h"

#include <nlohmann/json.hpp>

#include "platform/core/fields.h"
#include "platform/data/eventlog.h"
#include "platform/services/steering.h"
#include "services/mediation_ads_controller.h"

namespace sw {

Ads_Manager* Ads_Manager::instance = nullptr;

void Ads_Manager::Describe(ClassBuilder<Ads_Manager>& c) {
    c.base<Behaviour>();
    c.field<&Ads_Manager::mediation_ct>("mediation_ct");
    c.field<&Ads_Manager::isAdAvailableToWatch>("isAdAvailableToWatch");
}

bool Ads_Manager::IsInternetConnection() const {
    return !services::Flag("os", "offline", false);
}

bool Ads_Manager::IsLowMemory(int /*threshold*/) const {
    return false;
}

void Ads_Manager::GiveReward() {
    OnAdSuccess run = std::move(onAdSuccess);
    onAdSuccess = nullptr;
    if (run) run();
}

void Ads_Manager::RewardFailed() {
    OnAdFailed run = std::move(onAdFailed);
    onAdFailed = nullptr;
    if (run) run();
}

void Ads_Manager::Show_TopBanner() {
    bannerShowing_ = true;
    eventlog::Record("banners", "Show_TopBanner", Json::object());
}

void Ads_Manager::Hide_Banner() {
    bannerShowing_ = false;
    eventlog::Record("banners", "Hide_Banner", Json::object());
}

void Ads_Manager::Awake() {
    instance = this;
    if (!object()->parent()) object()->dontDestroyOnLoad();
}

void Ads_Manager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void Ads_Manager::ShowAdBreak(int index, OnAdSuccess success, OnAdFailed failed) {
    eventlog::Record("ads", "ShowAdBreak",
                     {{"index", index},
                      {"success", static_cast<bool>(success)},
                      {"failed", static_cast<bool>(failed)}});
}

SW_REGISTER(Ads_Manager)

}  // namespace sw
