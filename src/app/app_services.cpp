/*
 * Takes a live General_Manager as the sign that the services exist, so a repeated call loads
 * nothing and steps no frame.
 */
#include "app/app_services.h"

#include "platform/core/log.h"
#include "platform/data/resources.h"
#include "state/general_manager.h"

namespace sw {

bool StartServices(Engine& engine) {
    if (General_Manager::Instance) return true;
    // A prefab that loads without setting the instance fails too.
    if (!Resources::Instantiate("Prefabs/Services/Services") || !General_Manager::Instance) {
        log::Error("the game services (Prefabs/Services/Services) did not load");
        return false;
    }
    engine.step();
    return true;
}

}  // namespace sw
