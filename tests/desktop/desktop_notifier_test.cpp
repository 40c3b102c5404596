// The desktop's notification service: a window run with none to reach goes on logging only,
// at once, never waiting on a bus that is not there.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <optional>
#include <string>

#include "platform/core/engine.h"
#include "platform/os/os.h"
#include "platform/sdl/desktop_backend.h"
#include "platform/services/notifications.h"

namespace sw {
namespace {

TEST(DesktopNotifierTest, WithoutANotificationServiceTheScheduleIsOnlyLogged) {
    const char* was = getenv("DBUS_SESSION_BUS_ADDRESS");
    const std::optional<std::string> saved = was ? std::optional<std::string>(was) : std::nullopt;
    for (const char* bus : {"", "unix:path=/nonexistent/bus"}) {
        SCOPED_TRACE(bus);
        setenv("DBUS_SESSION_BUS_ADDRESS", bus, 1);
        EXPECT_EQ(sdl::OpenNotificationService(), nullptr);
        Application::setHeadless(false);
        {
            Engine engine;
            EXPECT_FALSE(engine.system<LocalNotifications>().hasDevice());
            engine.step();
        }
        Application::setHeadless(true);
    }
    if (saved)
        setenv("DBUS_SESSION_BUS_ADDRESS", saved->c_str(), 1);
    else
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

}  // namespace
}  // namespace sw
