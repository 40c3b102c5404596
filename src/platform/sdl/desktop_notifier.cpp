// Due notifications on the desktop go to its notification service over the session bus. With
// no session bus, or no service answering on it, that is logged once and notifications are
// only logged, as headless.
#include <libnotify/notify.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/core/log.h"
#include "platform/sdl/desktop_backend.h"

namespace sw::sdl {
namespace {

constexpr const char* kAppName = "Surgery Ward";

class DesktopNotifier : public NotificationDevice {
  public:
    ~DesktopNotifier() override { notify_uninit(); }

    bool show(const std::string& title, const std::string& text) override {
        NotifyNotification* n = notify_notification_new(title.c_str(), text.c_str(), nullptr);
        if (!n) return false;
        GError* error = nullptr;
        const bool ok = notify_notification_show(n, &error);
        if (!ok) {
            log::Warn(std::string("desktop notifications: ") +
                      (error ? error->message : "not shown"));
            if (error) g_error_free(error);
        }
        g_object_unref(G_OBJECT(n));
        return ok;
    }
};

}  // namespace

std::unique_ptr<NotificationDevice> OpenNotificationService() {
    // Without a session bus the library would try to start one; there is no one to show to.
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!bus || !*bus) {
        log::Info("desktop notifications: no session bus; notifications are only logged");
        return nullptr;
    }
    if (!notify_init(kAppName)) {
        log::Info(
            "desktop notifications: the library did not start; notifications are only logged");
        return nullptr;
    }
    char* name = nullptr;
    if (!notify_get_server_info(&name, nullptr, nullptr, nullptr)) {
        log::Info(
            "desktop notifications: no notification service is running; notifications are "
            "only logged");
        notify_uninit();
        return nullptr;
    }
    log::Info(std::string("desktop notifications: shown through ") + (name ? name : "the desktop"));
    g_free(name);
    return std::make_unique<DesktopNotifier>();
}

}  // namespace sw::sdl
