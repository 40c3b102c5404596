/*
 * Holds a schedule of notifications and moves each one from scheduled to delivered once its fire
 * time has come. Calls from the game change the maps in memory and set a dirty flag; the end of
 * the frame delivers what is due and then writes the file once for all of the changes. Delivery
 * logs the event, shows it on the device if permitted and calls the subscribed handlers. A channel
 * must be known before anything can be scheduled on it, though one loaded from an earlier run
 * counts. A repeating notification can be in both maps under the same id.
 */
#include "platform/services/notifications.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/data/eventlog.h"
#include "platform/data/files.h"
#include "platform/data/json.h"
#include "platform/os/os.h"
#include "platform/services/answers.h"
#include "platform/services/steering.h"

namespace sw {

namespace {

constexpr const char* kService = "notifications";
constexpr const char* kFile = "notifications.json";

LocalNotifications::DeviceFactory& Factory() {
    // Built on first use, so a factory can be installed before any engine exists. It is shared by
    // all engines, and replacing it affects only those constructed afterwards.
    static LocalNotifications::DeviceFactory f;
    return f;
}

Json ToJson(const LocalNotification& n) {
    // Serves both the saved file and the event log. The keys and the round-trip form of the time
    // must stay in step with FromJson, or saved entries are dropped at the next start.
    return {{"title", n.title},
            {"text", n.text},
            {"fireTime", n.fireTime.ToRoundTrip()},
            {"repeatSeconds", n.repeatSeconds},
            {"style", static_cast<int>(n.style)},
            {"autoCancel", n.autoCancel}};
}

// False on anything that does not make a notification; the entry is then dropped.
bool FromJson(const Json& j, LocalNotification& n) {
    if (!j.is_object()) return false;
    auto title = j.find("title");
    auto text = j.find("text");
    auto fire = j.find("fireTime");
    // Only the title, text and fire time are required; the fields after them fall back to a
    // default when absent or of the wrong kind.
    if (title == j.end() || !title->is_string() || text == j.end() || !text->is_string() ||
        fire == j.end() || !fire->is_string())
        return false;
    if (!DateTime::TryParseRoundTrip(fire->get<std::string>(), n.fireTime)) return false;
    n.title = title->get<std::string>();
    n.text = text->get<std::string>();
    auto repeat = j.find("repeatSeconds");
    // A negative interval becomes 0, which means firing once; EndOfFrame divides by the interval
    // only when it is above 0.
    n.repeatSeconds = repeat != j.end() && repeat->is_number_integer()
                          ? std::max<int64_t>(0, repeat->get<int64_t>())
                          : 0;
    auto style = j.find("style");
    // Only the number 2 selects BigText; any other number gives None, so the enum never holds a
    // value without a name.
    n.style = style != j.end() && style->is_number_integer() && style->get<int>() == 2
                  ? NotificationStyle::BigText
                  : NotificationStyle::None;
    auto autoCancel = j.find("autoCancel");
    n.autoCancel = autoCancel != j.end() && autoCancel->is_boolean() && autoCancel->get<bool>();
    return true;
}

Json ToJson(const NotificationChannel& c) {
    return {{"id", c.id},
            {"name", c.name},
            {"description", c.description},
            {"importance", static_cast<int>(c.importance)},
            {"canBypassDnd", c.canBypassDnd},
            {"canShowBadge", c.canShowBadge},
            {"enableLights", c.enableLights},
            {"enableVibration", c.enableVibration},
            {"vibrationPattern", c.vibrationPattern},
            {"lockScreenVisibility", static_cast<int>(c.lockScreenVisibility)},
            {"group", c.group}};
}

bool FromJson(const Json& j, NotificationChannel& c) {
    if (!j.is_object() || !j.contains("id") || !j["id"].is_string()) return false;
    // A value of the wrong kind in a hand-edited file drops the channel; it is registered
    // again at the next start.
    try {
        c.id = j["id"].get<std::string>();
        c.name = j.value("name", std::string());
        c.description = j.value("description", std::string());
        // Clamped before the cast to stay within the named values: a stored 9 becomes 4 (High) and
        // a stored -2 becomes 0 (None).
        c.importance =
            static_cast<NotificationImportance>(std::clamp(j.value("importance", 3), 0, 4));
        c.canBypassDnd = j.value("canBypassDnd", false);
        c.canShowBadge = j.value("canShowBadge", true);
        c.enableLights = j.value("enableLights", false);
        c.enableVibration = j.value("enableVibration", false);
        c.vibrationPattern = j.value("vibrationPattern", std::vector<int64_t>());
        c.lockScreenVisibility = static_cast<LockScreenVisibility>(
            std::clamp(j.value("lockScreenVisibility", 1), -1, 1));
        c.group = j.value("group", std::string());
    } catch (const Json::exception&) {
        return false;
    }
    return true;
}

}  // namespace

LocalNotifications::LocalNotifications(Engine& e)
    : engine_(e),
      wallClock_(!Application::isHeadless()),
      startedAt_(DateTime::Now()),
      startedUnscaled_(e.clock().unscaledTime) {
    // A headless engine gets no device even if a factory is installed, so its deliveries are
    // logged as not shown.
    if (wallClock_ && Factory()) device_ = Factory()();
    path_ = files::DataPath(kFile);
    load();
}

LocalNotifications::~LocalNotifications() {
    // Catches changes made after the last end of frame, which would otherwise be lost.
    if (dirty_) save();
}

LocalNotifications& LocalNotifications::instance() {
    return Engine::current().system<LocalNotifications>();
}

void LocalNotifications::SetDeviceFactory(DeviceFactory f) {
    Factory() = std::move(f);
}

DateTime LocalNotifications::Now() const {
    if (wallClock_) return DateTime::Now();
    // If the engine was made at 10:00:00 with its unscaled time at 2 and that time is now 62, this
    // gives 10:01:00.
    return startedAt_.AddSeconds(engine_.clock().unscaledTime - startedUnscaled_);
}

void LocalNotifications::load() {
    if (path_.empty()) {
        log::Warn("notifications: no data directory; the schedule lasts only this run");
        return;
    }
    std::string text;
    if (!files::ReadWhole(path_, text, files::kMaxRecordBytes)) return;  // nothing scheduled yet
    Json j;
    // A file that cannot be parsed is not touched here: dirty_ stays false, so it is replaced only
    // once something in the schedule changes.
    if (!json::Parse(text, j) || !j.is_object()) {
        log::Warn("notifications: " + path_ + " is not a JSON object; starting with none");
        return;
    }
    // Left empty when the file has no answer, which keeps "not answered yet" apart from a refusal
    // in the saved data, though both count as not granted.
    auto permission = j.find("permission");
    if (permission != j.end() && permission->is_boolean()) permission_ = permission->get<bool>();
    auto channels = j.find("channels");
    if (channels != j.end() && channels->is_array())
        for (const Json& c : *channels) {
            NotificationChannel ch;
            if (FromJson(c, ch)) channels_[ch.id] = ch;
        }
    int dropped = 0;
    // Both lists have the same shape. A bad entry costs only itself, and when an id occurs twice
    // in one list the later entry wins.
    auto readList = [&](const char* key, std::map<int, Entry>& into) {
        auto list = j.find(key);
        if (list == j.end() || !list->is_array()) return;
        for (const Json& item : *list) {
            Entry e;
            if (!item.is_object() || !item.contains("id") || !item["id"].is_number_integer() ||
                !item.contains("channel") || !item["channel"].is_string() ||
                !FromJson(item, e.notification)) {
                ++dropped;
                continue;
            }
            e.channel = item["channel"].get<std::string>();
            into[item["id"].get<int>()] = std::move(e);
        }
    };
    readList("scheduled", scheduled_);
    readList("delivered", delivered_);
    if (dropped > 0)
        log::Warn("notifications: " + std::to_string(dropped) + " unreadable entries in " + path_ +
                  " dropped");
}

void LocalNotifications::save() {
    // Cleared even when there is no path, so a run without a data directory does not come back
    // here every frame.
    dirty_ = false;
    if (path_.empty()) return;
    Json j = Json::object();
    if (permission_) j["permission"] = *permission_;
    Json channels = Json::array();
    for (const auto& [id, c] : channels_) channels.push_back(ToJson(c));
    j["channels"] = std::move(channels);
    auto writeList = [&](const char* key, const std::map<int, Entry>& from) {
        Json list = Json::array();
        for (const auto& [id, e] : from) {
            Json item = {{"id", id}, {"channel", e.channel}};
            // The notification's fields are merged beside id and channel, not nested, because load
            // passes the same flat item to FromJson.
            item.update(ToJson(e.notification));
            list.push_back(std::move(item));
        }
        j[key] = std::move(list);
    };
    writeList("scheduled", scheduled_);
    writeList("delivered", delivered_);
    // With the replace handler, invalid UTF-8 in a title or text is written as a replacement
    // character; the default handler would throw and the whole schedule would go unsaved.
    files::WriteAtomic(path_, j.dump(1, ' ', false, Json::error_handler_t::replace));
}

bool LocalNotifications::HasPermission(const std::string& permission) {
    // False for any other permission name, and also until the player has answered.
    const bool granted = permission == kPermission && permission_.value_or(false);
    eventlog::Record(kService, "HasPermission", {{"permission", permission}, {"granted", granted}});
    return granted;
}

void LocalNotifications::RequestPermission(const std::string& permission,
                                           std::function<void(bool)> answered) {
    eventlog::Record(kService, "RequestPermission", {{"permission", permission}});
    // The answer is settled now but stored only after the latency, so HasPermission keeps giving
    // the earlier result until then.
    const bool answer = permission == kPermission && services::Flag(kService, "permission", true);
    const double latency = services::Number(kService, "permission_latency", 0.5, 0, 60);
    // The bare `this` relies on queued answers dying with the engine that also owns this object.
    ServiceAnswers::instance().After(latency, [this, permission, answer, answered] {
        permission_ = answer;
        dirty_ = true;
        eventlog::Record(kService, "PermissionAnswered",
                         {{"permission", permission}, {"granted", answer}});
        if (answered) answered(answer);
    });
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    eventlog::Record(kService, "RegisterChannel", ToJson(channel));
    if (channel.id.empty()) {
        log::Warn("notifications: a channel without an id is not registered");
        return;
    }
    // Scheduled entries refer to a channel by id alone, so they need no update when its settings
    // are replaced.
    channels_[channel.id] = channel;
    dirty_ = true;
}

bool LocalNotifications::HasChannel(const std::string& id) const {
    return channels_.count(id) > 0;
}

bool LocalNotifications::SendWithId(const LocalNotification& n, const std::string& channel,
                                    int id) {
    Json args = {{"id", id}, {"channel", channel}};
    args.update(ToJson(n));
    eventlog::Record(kService, "SendWithId", args);
    if (!HasChannel(channel)) {
        log::Warn("notifications: channel \"" + channel + "\" is not registered; notification " +
                  std::to_string(id) + " not scheduled");
        return false;
    }
    LocalNotification kept = n;
    // The log above has the interval as the caller gave it; the schedule keeps a negative one as
    // 0. A fire time already past is accepted and falls due at the next EndOfFrame.
    kept.repeatSeconds = std::max<int64_t>(0, n.repeatSeconds);
    // The id starts over. If the old delivery stayed, OpenedBy would find it first and describe
    // the previous notification instead of the new one.
    delivered_.erase(id);
    scheduled_[id] = {channel, kept};
    dirty_ = true;
    return true;
}

NotificationStatus LocalNotifications::Status(int id) {
    NotificationStatus s = NotificationStatus::Unknown;
    // Checked first, so a repeating notification that has already been delivered still reports
    // Scheduled while its next round is pending.
    if (scheduled_.count(id))
        s = NotificationStatus::Scheduled;
    else if (delivered_.count(id))
        s = NotificationStatus::Delivered;
    eventlog::Record(kService, "Status", {{"id", id}, {"status", static_cast<int>(s)}});
    return s;
}

void LocalNotifications::Cancel(int id) {
    eventlog::Record(kService, "Cancel", {{"id", id}});
    // The sum makes both erases run. With || the second would be skipped after the first
    // succeeded, and a repeating notification would stay in the delivered list.
    if (scheduled_.erase(id) + delivered_.erase(id) > 0) dirty_ = true;
}

int LocalNotifications::SubscribeReceived(ReceivedHandler h) {
    const int token = nextToken_++;
    handlers_[token] = std::move(h);
    return token;
}

void LocalNotifications::UnsubscribeReceived(int token) {
    handlers_.erase(token);
}

std::optional<ReceivedNotification> LocalNotifications::OpenedBy() {
    const Json& s = services::Steering(kService);
    std::optional<ReceivedNotification> opened;
    auto channel = s.find("opened_from");
    if (channel != s.end() && channel->is_string()) {
        ReceivedNotification r;
        r.channel = channel->get<std::string>();
        r.id = static_cast<int>(services::Number(kService, "opened_id", -1, -1, 2147483647.0));
        // The delivered copy comes first because it keeps the fire time that was actually reached,
        // while a repeating entry in scheduled_ has already moved on. If neither has the id, the
        // result still carries the channel and id with an empty notification.
        if (auto d = delivered_.find(r.id); d != delivered_.end())
            r.notification = d->second.notification;
        else if (auto s = scheduled_.find(r.id); s != scheduled_.end())
            r.notification = s->second.notification;
        opened = r;
    } else if (channel != s.end()) {
        log::Warn("services: notifications.opened_from is not a channel id");
    }
    eventlog::Record(
        kService, "OpenedBy",
        opened ? Json{{"id", opened->id}, {"channel", opened->channel}} : Json{{"id", nullptr}});
    return opened;
}

void LocalNotifications::deliver(int id, const Entry& e) {
    // Permission decides only whether the device shows it. The log record and the handlers follow
    // in either case.
    const bool allowed = permission_.value_or(false);
    bool shown = false;
    if (allowed && device_) shown = device_->show(e.notification.title, e.notification.text);
    eventlog::Record(kService, "Delivered",
                     {{"id", id},
                      {"channel", e.channel},
                      {"title", e.notification.title},
                      {"fireTime", e.notification.fireTime.ToRoundTrip()},
                      {"permitted", allowed},
                      {"shown", shown}});
    ReceivedNotification r{id, e.channel, e.notification};
    // A handler may subscribe or unsubscribe others.
    std::vector<ReceivedHandler> calls;
    // Handlers are copied in token order, which is the order of subscribing. One that is
    // unsubscribed by an earlier handler still receives this delivery.
    for (const auto& [token, h] : handlers_) calls.push_back(h);
    for (const auto& h : calls)
        if (h) h(r);
}

void LocalNotifications::EndOfFrame() {
    if (!scheduled_.empty()) {
        const DateTime now = Now();
        // Ids are gathered before anything is delivered, because handlers may change scheduled_
        // and upset a walk over it. A new id that a handler schedules for right now therefore
        // waits for the next frame.
        std::vector<int> due;
        for (const auto& [id, e] : scheduled_)
            if (e.notification.fireTime.UtcTicks() <= now.UtcTicks()) due.push_back(id);
        for (int id : due) {
            auto it = scheduled_.find(id);
            if (it == scheduled_.end()) continue;  // cancelled by a handler meanwhile
            // A copy, since the original is advanced or erased below and a handler may cancel the
            // id while deliver is still using the entry.
            Entry e = it->second;
            if (e.notification.repeatSeconds > 0) {
                // Missed repeats are not made up: the next one still to come is kept.
                const double behind = now.TotalSecondsSince(e.notification.fireTime);
                // Due at 12:00:00 every 60 seconds and now 12:02:30: behind is 150, 150 / 60
                // rounds down to 2, plus 1 gives 3 periods, so the next is 12:03:00. The added 1
                // puts the new time after now even when the entry is exactly on time; without it
                // the same entry would be due again next frame.
                const auto periods =
                    static_cast<int64_t>(std::floor(behind / e.notification.repeatSeconds)) + 1;
                it->second.notification.fireTime = e.notification.fireTime.AddTicks(
                    periods * e.notification.repeatSeconds * DateTime::kTicksPerSecond);
            } else {
                scheduled_.erase(it);
            }
            // Recorded before deliver runs, so a handler that asks for the status or cancels the
            // id acts on the new state.
            delivered_[id] = e;
            dirty_ = true;
            deliver(id, e);
        }
    }
    // Comes last so that changes made by the handlers above go into the same write.
    if (dirty_) save();
}

}  // namespace sw
