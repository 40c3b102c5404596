/*
 * Keeps the first instance to wake as the shared one, destroys the object of any later one, and
 * clears the shared pointer only when the live instance itself is destroyed.
 */
#include "services/analytics_event_data.h"

#include "platform/core/fields.h"

namespace sw {

AnalyticsEventData* AnalyticsEventData::instance = nullptr;

void AnalyticsEventData::Describe(ClassBuilder<AnalyticsEventData>& c) {
    c.base<Behaviour>();
}

void AnalyticsEventData::Awake() {
    if (instance && instance != this) {
        Object::Destroy(object());
        return;
    }
    instance = this;
    if (!object()->parent()) object()->dontDestroyOnLoad();
}

void AnalyticsEventData::OnDestroy() {
    if (instance == this) instance = nullptr;
}

SW_REGISTER(AnalyticsEventData)

}  // namespace sw
