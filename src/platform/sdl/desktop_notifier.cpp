// Due notifications on the desktop go to its notification service over the session bus. With
// no session bus, or no service answering on it, that is logged once and notifications are
// only logged, as headless. The library is loaded here, when the service is first asked for,
// not with the program (it and what it pulls in were about 2 ms of every start).
#include <dlfcn.h>
#include <libnotify/notify.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/core/log.h"
#include "platform/sdl/desktop_backend.h"

namespace sw::sdl {
namespace {

constexpr const char* kAppName = "Surgery Ward";
constexpr const char* kLibrary = "libnotify.so.4";

struct NotifyLibrary {
    decltype(&notify_init) init;
    decltype(&notify_uninit) uninit;
    decltype(&notify_get_server_info) serverInfo;
    decltype(&notify_notification_new) make;
    decltype(&notify_notification_show) show;
    decltype(&g_object_unref) unref;
    decltype(&g_error_free) freeError;
    decltype(&g_free) free;
};

// Loaded once, kept for the run; null (logged) when missing.
const NotifyLibrary* Library() {
    static const NotifyLibrary* const lib = []() -> const NotifyLibrary* {
        void* h = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
        if (!h) {
            const char* why = dlerror();
            log::Info(std::string("desktop notifications: ") + kLibrary +
                      " did not load; notifications are only logged (" + (why ? why : "?") + ")");
            return nullptr;
        }
        static NotifyLibrary l{};
        bool ok = true;
        auto find = [&](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(h, name));
            ok = ok && fn;
        };
        find(l.init, "notify_init");
        find(l.uninit, "notify_uninit");
        find(l.serverInfo, "notify_get_server_info");
        find(l.make, "notify_notification_new");
        find(l.show, "notify_notification_show");
        // The library's own dependencies supply these.
        find(l.unref, "g_object_unref");
        find(l.freeError, "g_error_free");
        find(l.free, "g_free");
        if (!ok) log::Info(std::string("desktop notifications: ") + kLibrary + " is incomplete");
        return ok ? &l : nullptr;
    }();
    return lib;
}

class DesktopNotifier : public NotificationDevice {
  public:
    explicit DesktopNotifier(const NotifyLibrary& lib) : lib_(lib) {}
    ~DesktopNotifier() override { lib_.uninit(); }

    bool show(const std::string& title, const std::string& text) override {
        NotifyNotification* n = lib_.make(title.c_str(), text.c_str(), nullptr);
        if (!n) return false;
        GError* error = nullptr;
        const bool ok = lib_.show(n, &error);
        if (!ok) {
            log::Warn(std::string("desktop notifications: ") +
                      (error ? error->message : "not shown"));
            if (error) lib_.freeError(error);
        }
        lib_.unref(n);
        return ok;
    }

  private:
    const NotifyLibrary& lib_;
};

}  // namespace

std::unique_ptr<NotificationDevice> OpenNotificationService() {
    // Without a session bus the library would try to start one; there is no one to show to.
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!bus || !*bus) {
        log::Info("desktop notifications: no session bus; notifications are only logged");
        return nullptr;
    }
    const NotifyLibrary* lib = Library();
    if (!lib) return nullptr;
    if (!lib->init(kAppName)) {
        log::Info(
            "desktop notifications: the library did not start; notifications are only logged");
        return nullptr;
    }
    char* name = nullptr;
    if (!lib->serverInfo(&name, nullptr, nullptr, nullptr)) {
        log::Info(
            "desktop notifications: no notification service is running; notifications are "
            "only logged");
        lib->uninit();
        return nullptr;
    }
    log::Info(std::string("desktop notifications: shown through ") + (name ? name : "the desktop"));
    lib->free(name);
    return std::make_unique<DesktopNotifier>(*lib);
}

}  // namespace sw::sdl
