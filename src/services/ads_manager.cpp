#include "services/ads_manager.h"

#include <nlohmann/json.hpp>

#include "platform/eventlog.h"
#include "platform/fields.h"

namespace sw {

Ads_Manager* Ads_Manager::instance = nullptr;

void Ads_Manager::Describe(ClassBuilder<Ads_Manager>& c) {
    c.base<Behaviour>();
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
