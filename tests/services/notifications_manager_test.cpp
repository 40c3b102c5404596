// The reminder series as the player's phone would hold them: which message lands on which
// day at what time, across day boundaries and restarts, with and without the permission.
#include "services/notifications_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "../state/temp_data_dir.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/data/eventlog.h"
#include "platform/data/files.h"
#include "platform/data/prefs.h"
#include "platform/services/notifications.h"
#include "platform/services/steering.h"
#include "services/analyics_manager.h"
#include "services/notification_messages.h"

namespace sw {
namespace {

DateTime At(int day, int hour, int minute) {
    return DateTime::FromParts(2026, 3, 1, hour, minute).AddDays(day);
}

// One run of the game: an engine whose clock starts at `start`, with the manager started.
struct GameRun {
    explicit GameRun(DateTime start) {
        DateTime::SetNowOverride(start);
        engine = std::make_unique<Engine>();
        Object* services = Object::Create("Services");
        analytics = services->addComponent<AnalyicsManager>();
        manager = Object::Create("Notifications")->addComponent<NotificationsManager>();
        engine->step();
    }
    ~GameRun() {
        engine.reset();
        DateTime::SetNowOverride(std::nullopt);
    }
    void scheduleAll() {
        manager->SendMorningNotificationsOnRepeat();
        manager->SendLunchNotificationsOnRepeat();
        manager->SendDinnerNotificationsOnRepeat();
        manager->SendGeneric1NotificationsOnRepeat();
    }
    void seconds(double s) { engine->stepFrames(static_cast<int>(s * 60) + 1); }
    LocalNotifications& service() { return LocalNotifications::instance(); }

    std::unique_ptr<Engine> engine;
    AnalyicsManager* analytics = nullptr;
    NotificationsManager* manager = nullptr;
};

struct SeriesTable {
    const char* category;
    const std::vector<int>& ids;
    const std::vector<std::string>& titles;
    const std::vector<std::string>& bodies;
    const char* channel;
    int hour, minute;
};
const SeriesTable kSeries[] = {
    {"Morning", Morning::ids, Morning::titles, Morning::notifications, "dailyrewards", 7, 0},
    {"Lunch", Lunch::ids, Lunch::titles, Lunch::notifications, "generic", 13, 30},
    {"Dinner", Dinner::ids, Dinner::titles, Dinner::notifications, "generic", 19, 0},
    {"Generic1", Generic1::ids, Generic1::titles, Generic1::notifications, "generic", 21, 0},
};

class NotificationsManagerTest : public ::testing::Test {
  protected:
    void SetUp() override { services::SetSteering(Json::object()); }
    void TearDown() override { services::SetSteering(Json::object()); }
    // The install moment, written as the first start would.
    void installAt(DateTime t) {
        Prefs::SetString("InstallTime", t.ToRoundTrip());
        Prefs::SetInt("Notification", 0);
    }
    test::TempDataDir dir_;
};

// Every scheduled message j of a series fires at the series' time on a day whose distance
// from the install day is j modulo 10, repeats every ten days, and the first one is the
// earliest slot still to come. Returns the id and time of that first one.
std::pair<int, DateTime> CheckSeries(const SeriesTable& s, LocalNotifications& service,
                                     DateTime install, DateTime now) {
    std::pair<int, DateTime> first{0, DateTime{DateTime::kMaxTicks, 0}};
    for (size_t j = 0; j < s.ids.size(); ++j) {
        SCOPED_TRACE(std::string(s.category) + " message " + std::to_string(j + 1));
        auto it = service.scheduled().find(s.ids[j]);
        if (it == service.scheduled().end()) {
            ADD_FAILURE() << "id " << s.ids[j] << " not scheduled";
            continue;
        }
        const LocalNotification& n = it->second.notification;
        EXPECT_EQ(it->second.channel, s.channel);
        EXPECT_EQ(n.title, s.titles[j]);
        EXPECT_EQ(n.text, s.bodies[j]);
        EXPECT_EQ(n.repeatSeconds, 10 * 86'400);
        EXPECT_EQ(n.style, NotificationStyle::BigText);
        EXPECT_TRUE(n.autoCancel);
        EXPECT_EQ(n.fireTime.Hour(), s.hour);
        EXPECT_EQ(n.fireTime.Minute(), s.minute);
        EXPECT_EQ(n.fireTime.Second(), 0);
        EXPECT_GT(n.fireTime.UtcTicks(), now.UtcTicks());
        EXPECT_LE(n.fireTime.TotalSecondsSince(now), 10 * 86'400.0);
        // A clock set before the install day starts the series over instead.
        const auto day = (n.fireTime.Date().ticks - install.Date().ticks) / DateTime::kTicksPerDay;
        if (now.Date().ticks >= install.Date().ticks) {
            EXPECT_EQ(day % 10, static_cast<int64_t>(j));
        }
        if (n.fireTime.UtcTicks() < first.second.UtcTicks()) first = {s.ids[j], n.fireTime};
    }
    return first;
}

TEST_F(NotificationsManagerTest, EachSeriesStartsAtItsNextSlotWithTheMessageOfThatDay) {
    struct Case {
        const char* what;
        DateTime install, now;
        int series;  // index into kSeries
        int firstId;
        DateTime firstAt;
    };
    const Case cases[] = {
        {"install at 08:15: morning starts tomorrow with message 2", At(0, 8, 15), At(0, 8, 15), 0,
         202, At(1, 7, 0)},
        {"install at 08:15: lunch starts today with message 1", At(0, 8, 15), At(0, 8, 15), 1, 301,
         At(0, 13, 30)},
        // The minutes of a slot count: 13:10 is before the 13:30 lunch slot.
        {"13:10: lunch still today", At(0, 8, 0), At(0, 13, 10), 1, 301, At(0, 13, 30)},
        {"13:29: lunch still today", At(0, 8, 0), At(0, 13, 29), 1, 301, At(0, 13, 30)},
        {"13:30: lunch tomorrow", At(0, 8, 0), At(0, 13, 30), 1, 302, At(1, 13, 30)},
        {"13:45: lunch tomorrow", At(0, 8, 0), At(0, 13, 45), 1, 302, At(1, 13, 30)},
        {"day 23 before 07:00: message 4 today", At(0, 9, 0), At(23, 6, 30), 0, 204, At(23, 7, 0)},
        {"clock set before the install day: message 1", At(5, 9, 0), At(2, 6, 0), 0, 201,
         At(2, 7, 0)},
        // Over midnight the morning series keeps its place: the same first slot either side.
        {"day 5 at 23:59: morning of day 6 with message 7", At(0, 9, 0), At(5, 23, 59), 0, 207,
         At(6, 7, 0)},
        {"day 6 at 00:01: the same", At(0, 9, 0), At(6, 0, 1), 0, 207, At(6, 7, 0)},
        {"day 9 at 22:00: late evening of day 10 wraps to message 1", At(0, 9, 0), At(9, 22, 0), 3,
         701, At(10, 21, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs::DeleteAll();
        files::Remove(dir_.file("notifications.json"));
        installAt(c.install);
        GameRun run(c.now);
        run.scheduleAll();
        EXPECT_EQ(run.service().scheduled().size(), 40u);
        for (int s = 0; s < 4; ++s) {
            auto first = CheckSeries(kSeries[s], run.service(), c.install, c.now);
            if (s == c.series) {
                EXPECT_EQ(first.first, c.firstId);
                EXPECT_EQ(first.second.ToRoundTrip(), c.firstAt.ToRoundTrip());
            }
        }
    }
}

TEST_F(NotificationsManagerTest, ScheduleSurvivesARestartAndFiresByTheClockOnceEach) {
    installAt(At(0, 8, 15));
    std::map<int, std::string> before;
    {
        // Late in the evening: every series starts tomorrow.
        GameRun run(At(0, 22, 0));
        run.scheduleAll();
        // Rescheduled later the same day: the same forty ids, each once.
        run.scheduleAll();
        for (const auto& [id, e] : run.service().scheduled())
            before[id] = e.channel + "|" + e.notification.title + "|" +
                         e.notification.fireTime.ToRoundTrip();
    }
    ASSERT_EQ(before.size(), 40u);
    EXPECT_EQ(eventlog::ReadCalls("notifications", "Cancel").size(), 40u);

    {
        // A new run the next morning, just before the 07:00 slot.
        GameRun run(At(1, 6, 59));
        std::map<int, std::string> after;
        for (const auto& [id, e] : run.service().scheduled())
            after[id] = e.channel + "|" + e.notification.title + "|" +
                        e.notification.fireTime.ToRoundTrip();
        EXPECT_EQ(after, before);
        EXPECT_EQ(run.manager->GetNotificationStatus(202), 1);
        EXPECT_EQ(run.manager->GetNotificationStatus(999), 0);
        EXPECT_TRUE(eventlog::ReadCalls("notifications", "Delivered").empty());

        run.seconds(61);  // over 07:00 by the engine's clock
        auto delivered = eventlog::ReadCalls("notifications", "Delivered");
        ASSERT_EQ(delivered.size(), 1u);
        EXPECT_EQ(delivered[0]["id"], 202);
        EXPECT_EQ(delivered[0]["channel"], "dailyrewards");
        EXPECT_EQ(delivered[0]["title"], Morning::titles[1]);
        // It repeats: still scheduled, ten days on.
        EXPECT_EQ(run.manager->GetNotificationStatus(202), 1);
        EXPECT_EQ(run.service().scheduled().at(202).notification.fireTime.ToRoundTrip(),
                  At(11, 7, 0).ToRoundTrip());
    }
    {
        // The game was closed over the lunch slot of day 1: that one is delivered once when it
        // runs again, the morning one not again.
        GameRun run(At(1, 18, 0));
        run.seconds(1);
        auto delivered = eventlog::ReadCalls("notifications", "Delivered");
        ASSERT_EQ(delivered.size(), 2u);
        EXPECT_EQ(delivered[1]["id"], 302);
        EXPECT_EQ(run.service().scheduled().at(302).notification.fireTime.ToRoundTrip(),
                  At(11, 13, 30).ToRoundTrip());
    }
}

TEST_F(NotificationsManagerTest, PermissionIsAskedOnceAndARefusalStillSchedulesButShowsNothing) {
    services::SetSteering({{"notifications", {{"permission", false}}}});
    {
        GameRun run(At(0, 12, 0));
        ASSERT_EQ(eventlog::ReadCalls("notifications", "RequestPermission").size(), 1u);
        EXPECT_EQ(eventlog::ReadCalls("notifications", "RequestPermission")[0]["permission"],
                  LocalNotifications::kPermission);
        EXPECT_TRUE(Prefs::HasKey("InstallTime"));
        EXPECT_EQ(eventlog::ReadCalls("notifications", "RegisterChannel").size(), 2u);
        run.seconds(1);
        auto answered = eventlog::ReadCalls("notifications", "PermissionAnswered");
        ASSERT_EQ(answered.size(), 1u);
        EXPECT_EQ(answered[0]["granted"], false);
        EXPECT_FALSE(run.service().HasPermission(LocalNotifications::kPermission));

        run.scheduleAll();
        EXPECT_EQ(run.service().scheduled().size(), 40u);
    }
    {
        GameRun run(At(0, 13, 29));
        run.seconds(61);
        auto delivered = eventlog::ReadCalls("notifications", "Delivered");
        ASSERT_EQ(delivered.size(), 1u);
        EXPECT_EQ(delivered[0]["id"], 301);
        EXPECT_EQ(delivered[0]["permitted"], false);
        EXPECT_EQ(delivered[0]["shown"], false);
        // Asked only on the first start.
        EXPECT_EQ(eventlog::ReadCalls("notifications", "RequestPermission").size(), 1u);
    }
}

TEST_F(NotificationsManagerTest, FortyMessagesAllPresentAndDistinct) {
    std::set<int> ids;
    std::set<std::string> titles, bodies;
    const int firstIds[] = {201, 301, 401, 701};
    for (int s = 0; s < 4; ++s) {
        const SeriesTable& t = kSeries[s];
        SCOPED_TRACE(t.category);
        EXPECT_EQ(NotificationsManager::GetNotificationIdsLength(t.category), 10);
        EXPECT_EQ(NotificationsManager::GetNotificationTitleLength(t.category), 10);
        EXPECT_EQ(NotificationsManager::GetNotificationDescriptionsLength(t.category), 10);
        EXPECT_EQ(&NotificationsManager::GetNotificationTitle(t.category), &t.titles);
        for (int j = 0; j < 10; ++j) {
            EXPECT_EQ(t.ids[static_cast<size_t>(j)], firstIds[s] + j);
            EXPECT_FALSE(t.titles[static_cast<size_t>(j)].empty());
            EXPECT_FALSE(t.bodies[static_cast<size_t>(j)].empty());
        }
        ids.insert(t.ids.begin(), t.ids.end());
        titles.insert(t.titles.begin(), t.titles.end());
        bodies.insert(t.bodies.begin(), t.bodies.end());
    }
    EXPECT_EQ(ids.size(), 40u);
    EXPECT_EQ(titles.size(), 40u);
    EXPECT_EQ(bodies.size(), 40u);
    // Any other name is the late-evening series.
    EXPECT_EQ(&NotificationsManager::GetNotificationIds("Breakfast"), &Generic1::ids);
    // A few texts byte for byte: the invisible mark, a joiner, escapes and trailing blanks.
    EXPECT_EQ(Morning::titles[2], "\u200E˚✧[ 🍳 Breakfast ]✧˚");
    EXPECT_EQ(Lunch::titles[6], "🏃🏃\u200D♀️🏃 Quick Bite! ⏰");
    EXPECT_EQ(Morning::titles[4], "‿୨ \"Are You Up?\" ☕୧‿");
    EXPECT_EQ(Dinner::notifications[4], "Simple Logic\nSurgery > Dinner (for now)!");
    EXPECT_EQ(
        Morning::notifications[9],
        "🎁 just for you—go go go claim it!  \nദ്ദി(˵ •̀ ᴗ - ˵ )\n🥳 📦 "
        "🎨 "
        "🖼️");
}

TEST_F(NotificationsManagerTest, OnlyADailyRewardTapMarksTheRunAndIsReported) {
    struct Case {
        const char* channel;
        bool marked;
    };
    for (Case c : {Case{"dailyrewards", true}, Case{"generic", false}}) {
        SCOPED_TRACE(c.channel);
        services::SetSteering(
            {{"notifications", {{"opened_from", c.channel}, {"opened_id", 201}}}});
        auto clicks = [] {
            size_t n = 0;
            for (const Json& r : eventlog::ReadCalls("analytics", "LogEvent"))
                n += r["name"] == "daily_rew_notif_clicked";
            return n;
        };
        const size_t before = clicks();
        GameRun run(At(0, 9, 0));
        EXPECT_EQ(run.manager->IsGameOpenByDailyRewardNotification(), c.marked);
        // Reported once analytics is up, which takes a moment after the start.
        run.seconds(3);
        EXPECT_EQ(clicks() - before, c.marked ? 1u : 0u);
    }
    // Not opened from a notification at all.
    services::SetSteering(Json::object());
    GameRun run(At(0, 9, 0));
    EXPECT_FALSE(run.manager->IsGameOpenByDailyRewardNotification());
}

TEST_F(NotificationsManagerTest, InstallTimeIsKeptRoundTripAndOldOrBrokenTextsStillSchedule) {
    struct Case {
        const char* what;
        std::string stored;
        int firstMorningId;  // now is day 3 of March 2026 (index 2) at 06:00
    };
    const Case cases[] = {
        {"round trip", At(0, 8, 15).ToRoundTrip(), 203},
        {"older regional form, 12-hour", "3/1/2026 8:15:00 PM", 203},
        {"older regional form, 24-hour", "3/1/2026 20:15:00", 203},
        // Unreadable: today is taken as the install day, so the series starts over.
        {"unreadable", "1. März 2026 08:15", 201},
        {"impossible date", "2/30/2026 8:15:00 AM", 201},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs::DeleteAll();
        files::Remove(dir_.file("notifications.json"));
        Prefs::SetInt("Notification", 0);
        Prefs::SetString("InstallTime", c.stored);
        GameRun run(At(2, 6, 0));
        run.manager->SendMorningNotificationsOnRepeat();
        EXPECT_EQ(run.service().scheduled().size(), 10u);
        int first = 0;
        DateTime earliest{DateTime::kMaxTicks, 0};
        for (const auto& [id, e] : run.service().scheduled())
            if (e.notification.fireTime.UtcTicks() < earliest.UtcTicks())
                first = id, earliest = e.notification.fireTime;
        EXPECT_EQ(first, c.firstMorningId);
        DateTime back;
        EXPECT_TRUE(DateTime::TryParseRoundTrip(Prefs::GetString("InstallTime"), back));
    }
}

}  // namespace
}  // namespace sw
