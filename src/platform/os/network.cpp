/*
 * Answers whether the network is reachable, from the steering section if it holds a boolean
 * "offline", else from the platform: the browser's online state or the list of network interfaces.
 */
#include "platform/os/network.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#else
#include <ifaddrs.h>
#include <net/if.h>
#endif

#include "platform/services/steering.h"

namespace sw::os {
namespace {

#if defined(__EMSCRIPTEN__)
// A page sees no interfaces; the browser says whether it is online.
bool AnInterfaceIsUp() {
    return EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) != 0;
}
#else
bool AnInterfaceIsUp() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* i = list; i && !up; i = i->ifa_next) {
        const unsigned flags = i->ifa_flags;
        up = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    // getifaddrs allocates the list, so it is freed after the loop, which ends early at the first
    // match.
    freeifaddrs(list);
    return up;
}
#endif

}  // namespace

bool NetworkReachable() {
    const Json& os = services::Steering("os");
    if (auto it = os.find("offline"); it != os.end() && it->is_boolean()) return !it->get<bool>();
    return AnInterfaceIsUp();
}

}  // namespace sw::os
