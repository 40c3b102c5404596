/*
 * Turns the message tables into repeating local notifications and notices a run that was opened by
 * one of them. Awake claims the shared Instance, and Start and OnEnable do nothing for a
 * duplicate. Start stores the install time and registers the channels; the four public Send
 * methods rely on both and feed SendSeriesOnRepeat, which counts the days since that time to
 * choose the first message. OnEnable and OnDisable pair the delivery subscription through
 * receivedToken_, and a tap on the daily-reward channel sets a flag and starts a routine that
 * reports it once analytics is ready.
 */
#include "services/notifications_manager.h"

#include <algorithm>

#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/data/prefs.h"
#include "platform/services/notifications.h"
#include "services/analyics_manager.h"
#include "services/install_time.h"
#include "services/notification_messages.h"
#include "state/pref_keys.h"

namespace sw {

NotificationsManager* NotificationsManager::Instance = nullptr;

namespace {

// Refers to the static tables instead of copying them. The getters below can therefore return a
// list out of a temporary Series without leaving a dangling reference.
struct Series {
    const std::vector<int>& ids;
    const std::vector<std::string>& titles;
    const std::vector<std::string>& notifications;
};

// The match is exact and case-sensitive: "lunch" would get the Generic1 tables.
Series SeriesOf(const std::string& category) {
    if (category == "Morning") return {Morning::ids, Morning::titles, Morning::notifications};
    if (category == "Lunch") return {Lunch::ids, Lunch::titles, Lunch::notifications};
    if (category == "Dinner") return {Dinner::ids, Dinner::titles, Dinner::notifications};
    return {Generic1::ids, Generic1::titles, Generic1::notifications};
}

// Both channels share these settings and differ only in id, name and description.
NotificationChannel ReminderChannel(const std::string& id, const std::string& name,
                                    const std::string& description) {
    NotificationChannel c;
    c.id = id;
    c.name = name;
    c.description = description;
    c.importance = NotificationImportance::High;
    c.canBypassDnd = false;
    c.canShowBadge = true;
    c.enableLights = true;
    c.enableVibration = true;
    c.vibrationPattern = {0, 200, 50, 200};
    c.lockScreenVisibility = LockScreenVisibility::Private;
    return c;
}

}  // namespace

void NotificationsManager::Describe(ClassBuilder<NotificationsManager>& c) {
    c.base<Behaviour>();
    c.field<&NotificationsManager::showLogs>("showLogs");
    c.field<&NotificationsManager::morningNotificationHourValue>("morningNotificationHourValue");
    c.field<&NotificationsManager::lunchNotificationHourValue>("lunchNotificationHourValue");
    c.field<&NotificationsManager::dinnerNotificationHourValue>("dinnerNotificationHourValue");
    c.field<&NotificationsManager::generic1NotificationHourValue>("generic1NotificationHourValue");
    c.op<&NotificationsManager::SendMorningNotificationsOnRepeat>(
        "SendMorningNotificationsOnRepeat");
    c.op<&NotificationsManager::SendLunchNotificationsOnRepeat>("SendLunchNotificationsOnRepeat");
    c.op<&NotificationsManager::SendDinnerNotificationsOnRepeat>("SendDinnerNotificationsOnRepeat");
    c.op<&NotificationsManager::SendGeneric1NotificationsOnRepeat>(
        "SendGeneric1NotificationsOnRepeat");
}

// The switch silences informational lines only; warnings go straight to log::Warn and appear even
// when showLogs is off.
void NotificationsManager::Log(const std::string& line) const {
    if (showLogs) log::Info(line);
}

void NotificationsManager::Awake() {
    if (Instance && Instance != this) {
        // The first instance stays in charge. The newcomer returns before touching Instance, and
        // the checks in Start and OnEnable keep it from subscribing or writing preferences.
        Object::Destroy(object());
        return;
    }
    Instance = this;
    if (object()->parent())
        log::Warn("NotificationsManager: not a root object, so it will not survive scene loads");
    else
        object()->dontDestroyOnLoad();
}

void NotificationsManager::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the live instance.
    if (Instance == this) Instance = nullptr;
}

void NotificationsManager::Start() {
    if (Instance != this) return;
    LocalNotifications& service = LocalNotifications::instance();
    bool firstStart = false;
    // The presence of the key is the mark, not its value. Permission is requested on this first
    // pass only, so a refusal does not bring the request back on the next start.
    if (!Prefs::HasKey(pref_keys::Notification)) {
        Prefs::SetInt(pref_keys::Notification, 0);
        firstStart = true;
        if (!service.HasPermission(LocalNotifications::kPermission))
            service.RequestPermission(LocalNotifications::kPermission, {});
    }
    // Checked apart from the permission key, so an installation that has one key but lacks the
    // other still gets its install time.
    if (!Prefs::HasKey(pref_keys::InstallTime)) {
        Prefs::SetString(pref_keys::InstallTime, service.Now().ToRoundTrip());
        firstStart = true;
    }
    // Both keys are written once per installation; keep them even if the run ends abruptly.
    if (firstStart) Prefs::Save();

    // Registered on each start, not just the first, so both channels are there before a series is
    // sent to them.
    service.RegisterChannel(
        ReminderChannel(DailyRewardChannelId, "Daily Reward", "Daily Rewards Notifications"));
    service.RegisterChannel(ReminderChannel(GenericChannelId, "Generic", "Generic Notifications"));
    Log("Channels Registered");
}

void NotificationsManager::OnEnable() {
    if (Instance != this) return;
    LocalNotifications& service = LocalNotifications::instance();
    receivedToken_ = service.SubscribeReceived(
        [this](const ReceivedNotification&) { Log("Notification Delivered"); });
    std::optional<ReceivedNotification> opened = service.OpenedBy();
    // Only the morning series uses this channel; a tap on a lunch, dinner or late-evening reminder
    // leaves the flag alone.
    if (opened && opened->channel == DailyRewardChannelId) {
        Log("Notifications: Daily Notification Clicked. Show Daily Reward Panel");
        isGameOpenByDailyRewardNotification = true;
        StartRoutine(ReportDailyRewardTap());
    }
}

Routine NotificationsManager::ReportDailyRewardTap() {
    // The tap is seen as the game starts, before analytics has come up, and analytics drops
    // what it is sent before then: wait for it, a while.
    for (int frame = 0; frame < 600; ++frame) {
        // Looked up again on each pass, because the analytics manager may be created or destroyed
        // while this routine waits. The check precedes the wait, so no frame is lost when
        // analytics is already up. The limit counts frames, not time: 600 of them last about ten
        // seconds at 60 frames a second.
        AnalyicsManager* a = AnalyicsManager::Instance;
        if (a && a->analyticsInitialized) {
            a->LogEventNoParam("daily_rew_notif_clicked");
            co_return;
        }
        co_await NextFrame{};
    }
    log::Warn("NotificationsManager: analytics did not come up; daily_rew_notif_clicked not sent");
}

void NotificationsManager::OnDisable() {
    // Zero means nothing was subscribed, as for a duplicate whose OnEnable returned early.
    if (receivedToken_ == 0) return;
    // At shutdown the engine or the service may already be gone, so both are looked up in a way
    // that can come back null.
    if (auto* e = Engine::currentOrNull())
        if (auto* service = e->findSystem<LocalNotifications>())
            service->UnsubscribeReceived(receivedToken_);
    receivedToken_ = 0;
}

void NotificationsManager::SendMorningNotificationsOnRepeat() {
    SendSeriesOnRepeat("Morning", morningNotificationHourValue, 0, DailyRewardChannelId);
}
// The minute is fixed here while the hour is a field, so the default slot is 13:30.
void NotificationsManager::SendLunchNotificationsOnRepeat() {
    SendSeriesOnRepeat("Lunch", lunchNotificationHourValue, 30, GenericChannelId);
}
void NotificationsManager::SendDinnerNotificationsOnRepeat() {
    SendSeriesOnRepeat("Dinner", dinnerNotificationHourValue, 0, GenericChannelId);
}
void NotificationsManager::SendGeneric1NotificationsOnRepeat() {
    SendSeriesOnRepeat("Generic1", generic1NotificationHourValue, 0, GenericChannelId);
}

// Schedules the whole series afresh, one message a day, starting today or, if the slot has passed,
// tomorrow. Calling it again replaces what is still scheduled under the same ids.
void NotificationsManager::SendSeriesOnRepeat(const std::string& category, int hour, int minute,
                                              const std::string& channel) {
    LocalNotifications& service = LocalNotifications::instance();
    const DateTime now = service.Now();
    const std::string stored = Prefs::GetString(pref_keys::InstallTime);
    DateTime install;
    // Nothing to do in this branch: the stored text is already in round-trip form and install has
    // been filled. The next branch rewrites an older form, so later calls end here.
    if (DateTime::TryParseRoundTrip(stored, install)) {
    } else if (install_time::Parse(stored, install)) {
        Prefs::SetString(pref_keys::InstallTime, install.ToRoundTrip());
        Log("Notifications: install time " + stored + " kept in round-trip form");
    } else {
        // Unreadable for good (a different regional form, a hand edit): the series would never
        // be scheduled again, so today counts as the install day from now on.
        log::Warn("NotificationsManager: install time \"" + stored +
                  "\" cannot be read; counting from today");
        install = now;
        Prefs::SetString(pref_keys::InstallTime, install.ToRoundTrip());
    }
    if (hour < 0 || hour > 23) {
        log::Warn("NotificationsManager: " + category + " hour " + std::to_string(hour) +
                  " is not an hour of the day; using " + std::to_string(std::clamp(hour, 0, 23)));
        hour = std::clamp(hour, 0, 23);
    }

    const Series series = SeriesOf(category);
    notificationTitles = series.titles;
    notificationDescriptions = series.notifications;
    notificationIds = series.ids;
    const int n = static_cast<int>(notificationIds.size());
    // Counts calendar dates, not spans of 24 hours: an install at 23:50 is one day old at 00:10.
    const auto days =
        static_cast<int>((now.Date().ticks - install.Date().ticks) / DateTime::kTicksPerDay);
    // With ten messages, day 23 gives index 3. A clock set back before the install date gives a
    // negative count, which passes the first test unchanged and is raised to 0 on the next line.
    int i = days < n ? days : (n > 0 ? days % n : 0);
    if (i < 0) i = 0;
    // Must come before the modulo below, which would divide by zero for an empty series.
    if (n <= 0) return;
    // The slot has passed once its hour and minute have: 13:10 is still before 13:30.
    const bool passed = now.Hour() > hour || (now.Hour() == hour && now.Minute() >= minute);
    // Tomorrow's message comes first once today's slot is over. For lunch on day 12 at 14:00,
    // index 2 becomes 3, so id 304 is sent for tomorrow at 13:30.
    if (passed) i = (i + 1) % n;
    for (int k = 0; k < n; ++k) {
        LocalNotification note;
        note.title = notificationTitles[static_cast<size_t>(i)];
        note.text = notificationDescriptions[static_cast<size_t>(i)];
        // Counted from midnight today: 13:30 is 48,600 seconds into the day. The day offset and
        // the index advance together, which keeps each message on its own day of the cycle.
        note.fireTime =
            now.Date().AddDays(k + (passed ? 1 : 0)).AddSeconds(hour * 3600.0 + minute * 60.0);
        // Ten messages set a day apart, each repeating after ten days, leave one reminder for each
        // day.
        note.repeatSeconds = static_cast<int64_t>(n) * 86'400;
        note.style = NotificationStyle::BigText;
        note.autoCancel = true;
        const int id = notificationIds[static_cast<size_t>(i)];
        // Clears the copy left by an earlier call or run before the id is used again.
        if (service.Status(id) == NotificationStatus::Scheduled) service.Cancel(id);
        service.SendWithId(note, channel, id);
        i = (i + 1) % n;
    }
}

// Passes on the enum's own numbering, so the values listed in the header hold only while
// NotificationStatus keeps them.
int NotificationsManager::GetNotificationStatus(int id) {
    return static_cast<int>(LocalNotifications::instance().Status(id));
}

// Returns the static table, not the working copy in notificationTitles, so it does not depend on
// which series was scheduled last.
const std::vector<std::string>& NotificationsManager::GetNotificationTitle(
    const std::string& category) {
    return SeriesOf(category).titles;
}
const std::vector<std::string>& NotificationsManager::GetNotificationDescriptions(
    const std::string& category) {
    return SeriesOf(category).notifications;
}
const std::vector<int>& NotificationsManager::GetNotificationIds(const std::string& category) {
    return SeriesOf(category).ids;
}
int NotificationsManager::GetNotificationTitleLength(const std::string& category) {
    return static_cast<int>(SeriesOf(category).titles.size());
}
int NotificationsManager::GetNotificationDescriptionsLength(const std::string& category) {
    return static_cast<int>(SeriesOf(category).notifications.size());
}
// This is the count the scheduler uses as the length of the cycle; the title and body counts must
// equal it.
int NotificationsManager::GetNotificationIdsLength(const std::string& category) {
    return static_cast<int>(SeriesOf(category).ids.size());
}

SW_REGISTER(NotificationsManager)

}  // namespace sw
