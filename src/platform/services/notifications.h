// Local notifications as a phone's notification service offers them: channels, notifications
// scheduled under the game's own ids with a repeat interval, their status, cancel, the
// received event, the notification that opened the app, and the runtime permission.
//
// The stand-in keeps the schedule in "notifications.json" in the data directory, so it
// survives a restart as the real service's does, and delivers what falls due: by the wall
// clock in a window (also shown through the desktop's notification service when the backend
// finds one), by the engine's own clock headless (the moment the engine was made plus its
// unscaled time), so a test can step through a fire time. A notification missed while the
// game was not running is delivered once when it next runs. Without the permission a
// notification is still delivered to the schedule but not shown. Every call and every
// delivery goes to the event log with its arguments.
//
// Steering ("notifications" section of the services file):
//   "permission"         true / false: the player's answer to the permission request (true)
//   "permission_latency" seconds until the answer arrives (0.5)
//   "opened_from"        a channel id: this run was opened by tapping a notification of it
//   "opened_id"          the id of that notification (-1)
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/time/datetime.h"

namespace sw {

enum class NotificationImportance { None = 0, Min = 1, Low = 2, Default = 3, High = 4 };
enum class LockScreenVisibility { Secret = -1, Private = 0, Public = 1 };
enum class NotificationStyle { None = 0, BigText = 2 };
enum class NotificationStatus { Unavailable = -1, Unknown = 0, Scheduled = 1, Delivered = 2 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
    bool canBypassDnd = false;
    bool canShowBadge = true;
    bool enableLights = false;
    bool enableVibration = false;
    std::vector<int64_t> vibrationPattern;  // ms, off and on alternating from off
    LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Public;
    std::string group;  // empty: none
};

struct LocalNotification {
    std::string title;
    std::string text;
    DateTime fireTime;          // local
    int64_t repeatSeconds = 0;  // 0: fires once
    NotificationStyle style = NotificationStyle::None;
    bool autoCancel = false;  // removed from the tray when tapped
};

struct ReceivedNotification {
    int id = 0;
    std::string channel;
    LocalNotification notification;
};

// What the desktop backend supplies: the desktop's notification service.
class NotificationDevice {
  public:
    virtual ~NotificationDevice() = default;
    // False when it could not be shown; the delivery is logged either way.
    virtual bool show(const std::string& title, const std::string& text) = 0;
};

class LocalNotifications : public EngineSystem {
  public:
    static constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";

    explicit LocalNotifications(Engine& e);
    ~LocalNotifications() override;
    static LocalNotifications& instance();

    // Installed with the backend (core/backend.h); used by engines made while the application
    // is not headless. The factory returns null when there is no service to show through.
    using DeviceFactory = std::function<std::unique_ptr<NotificationDevice>()>;
    static void SetDeviceFactory(DeviceFactory f);
    bool hasDevice() const { return device_ != nullptr; }

    bool HasPermission(const std::string& permission);
    // Asks the player; the answer arrives later and is kept across runs. `answered` may be
    // empty.
    void RequestPermission(const std::string& permission, std::function<void(bool)> answered);

    // Registering an existing id replaces its settings.
    void RegisterChannel(const NotificationChannel& channel);
    bool HasChannel(const std::string& id) const;
    // Schedules under `id`, replacing any notification already under it. Refused (logged,
    // false) on a channel that was never registered.
    bool SendWithId(const LocalNotification& n, const std::string& channel, int id);
    NotificationStatus Status(int id);
    // Unschedules it, and removes it from the tray if it was delivered.
    void Cancel(int id);

    // Called on the main thread for each notification delivered while the game runs.
    using ReceivedHandler = std::function<void(const ReceivedNotification&)>;
    int SubscribeReceived(ReceivedHandler h);
    void UnsubscribeReceived(int token);

    // The notification whose tap opened this run, if any.
    std::optional<ReceivedNotification> OpenedBy();

    // The clock the schedule is kept by (see the top of this file).
    DateTime Now() const;
    // What is scheduled, for tests and the log: id -> channel and notification.
    struct Entry {
        std::string channel;
        LocalNotification notification;
    };
    const std::map<int, Entry>& scheduled() const { return scheduled_; }

    void EndOfFrame() override;

  private:
    void load();
    void save();
    void deliver(int id, const Entry& e);

    Engine& engine_;
    std::unique_ptr<NotificationDevice> device_;
    bool wallClock_;  // a window's run; headless keeps the engine's clock
    DateTime startedAt_;
    double startedUnscaled_ = 0;
    std::string path_;
    std::optional<bool> permission_;
    std::map<std::string, NotificationChannel> channels_;
    std::map<int, Entry> scheduled_;
    std::map<int, Entry> delivered_;  // in the tray until tapped or cancelled
    std::map<int, ReceivedHandler> handlers_;
    int nextToken_ = 1;
    bool dirty_ = false;
};

}  // namespace sw
