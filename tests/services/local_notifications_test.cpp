// The notification service stand-in on its own: what it refuses, what it keeps, and what the
// desktop's notification service is handed.
#include "platform/services/notifications.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../state/temp_data_dir.h"
#include "platform/data/eventlog.h"
#include "platform/data/files.h"
#include "platform/os/os.h"
#include "platform/services/steering.h"

namespace sw {
namespace {

using Shown = std::vector<std::pair<std::string, std::string>>;

// Records each title and text it is asked to show in a list owned by the test. The service holds
// the device through a unique_ptr, so the test reads the list instead of the device. The list must
// outlive the device.
class ShownList : public NotificationDevice {
  public:
    explicit ShownList(Shown& out) : out_(out) {}
    bool show(const std::string& title, const std::string& text) override {
        out_.emplace_back(title, text);
        return true;
    }

  private:
    Shown& out_;
};

// Pins the current time to 09:00:00 on 10 May 2026, the same moment Note counts from, so a note's
// delay is exact whatever the real date is. TearDown lifts the pin and the steering, which are
// static and would carry over into other tests.
class LocalNotificationsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        services::SetSteering(Json::object());
        DateTime::SetNowOverride(DateTime::FromParts(2026, 5, 10, 9, 0));
    }
    void TearDown() override {
        DateTime::SetNowOverride(std::nullopt);
        services::SetSteering(Json::object());
    }
    // The base time must match the one pinned in SetUp. Note("Lunch", 3, 600) fires at 09:00:03,
    // repeats every ten minutes and reads "Lunch body"; a repeat of 0 makes a one-shot.
    static LocalNotification Note(const std::string& title, double inSeconds, int64_t repeat = 0) {
        LocalNotification n;
        n.title = title;
        n.text = title + " body";
        n.fireTime = DateTime::FromParts(2026, 5, 10, 9, 0).AddSeconds(inSeconds);
        n.repeatSeconds = repeat;
        return n;
    }
    static void Channel(LocalNotifications& s, const std::string& id) {
        NotificationChannel c;
        c.id = id;
        c.name = id;
        s.RegisterChannel(c);
    }
    test::TempDataDir dir_;
};

TEST_F(LocalNotificationsTest, OneShotDeliversOnceThenReadsDeliveredUntilCancelled) {
    Engine engine;
    LocalNotifications& s = LocalNotifications::instance();
    // Has to come before Channel below. The refused send leaves nothing behind, so id 5 can be
    // used again.
    EXPECT_FALSE(s.SendWithId(Note("nowhere", 1), "generic", 5));  // channel never registered
    EXPECT_EQ(s.Status(5), NotificationStatus::Unknown);
    Channel(s, "generic");
    ASSERT_TRUE(s.SendWithId(Note("once", 1), "generic", 5));
    std::vector<int> received;
    const int token =
        s.SubscribeReceived([&](const ReceivedNotification& r) { received.push_back(r.id); });
    // At 60 frames a second this is half a second, before the note is due; the 40 frames after it
    // pass the one-second mark.
    engine.stepFrames(30);
    EXPECT_EQ(s.Status(5), NotificationStatus::Scheduled);
    engine.stepFrames(40);
    EXPECT_EQ(s.Status(5), NotificationStatus::Delivered);
    engine.stepFrames(120);
    EXPECT_EQ(received, std::vector<int>{5});
    // The callback holds a reference to received, which is destroyed before the engine, so it is
    // removed while both still exist.
    s.UnsubscribeReceived(token);
    s.Cancel(5);
    EXPECT_EQ(s.Status(5), NotificationStatus::Unknown);
}

TEST_F(LocalNotificationsTest, AnUnreadableScheduleFileStartsEmptyAndIsReplaced) {
    // Three kinds of damage: text that is not JSON, JSON that is not an object, and an object
    // whose entries have wrong types or an unreadable time.
    for (const char* text : {"{not json", "[1, 2]",
                             R"({"scheduled": [{"id": "x"}, {"id": 3, "channel": "generic",
                                "title": "t", "text": "b", "fireTime": "tomorrow"}],
                                "channels": [{"id": 7}, {"id": "generic", "importance": "high"}]})"}) {
        SCOPED_TRACE(text);
        // Written before the engine exists, so that the service finds it when it loads.
        ASSERT_TRUE(files::WriteAtomic(dir_.file("notifications.json"), text));
        {
            // The inner scope ends this engine before the next one starts, so the second has to
            // get its schedule from the file.
            Engine engine;
            LocalNotifications& s = LocalNotifications::instance();
            EXPECT_TRUE(s.scheduled().empty());
            EXPECT_FALSE(s.HasChannel("generic"));
            Channel(s, "generic");
            // Uses id 3 like the broken entry, so the title "kept" proves which one was stored. At
            // 60 seconds ahead, one step does not deliver it.
            ASSERT_TRUE(s.SendWithId(Note("kept", 60), "generic", 3));
            engine.step();
        }
        Engine engine;
        ASSERT_EQ(LocalNotifications::instance().scheduled().count(3), 1u);
        EXPECT_EQ(LocalNotifications::instance().scheduled().at(3).notification.title, "kept");
    }
}

TEST_F(LocalNotificationsTest, TheDesktopServiceShowsOnlyWhatThePlayerAllowed) {
    for (bool granted : {true, false}) {
        SCOPED_TRACE(granted ? "granted" : "refused");
        // Keeps the repeating note of the granted round from being loaded in the refused one.
        files::Remove(dir_.file("notifications.json"));
        services::SetSteering({{"notifications", {{"permission", granted}}}});
        Shown shown;
        // The factory and windowed mode must be in place before the service is created. Both are
        // put back straight after, and the service keeps its device.
        LocalNotifications::SetDeviceFactory([&] { return std::make_unique<ShownList>(shown); });
        Application::setHeadless(false);
        Engine engine;
        LocalNotifications& s = LocalNotifications::instance();
        Application::setHeadless(true);
        LocalNotifications::SetDeviceFactory(nullptr);
        ASSERT_TRUE(s.hasDevice());

        // Tells no answer yet apart from a refusal.
        std::optional<bool> answer;
        s.RequestPermission(LocalNotifications::kPermission, [&](bool a) { answer = a; });
        Channel(s, "generic");
        // In a window the schedule keeps the wall clock (pinned here), not the engine's.
        ASSERT_TRUE(s.SendWithId(Note("Lunch", 3, 600), "generic", 301));
        // Four seconds of engine time, past the note's three-second delay, yet nothing shows
        // because the pinned clock still reads 09:00:00.
        engine.stepFrames(240);
        ASSERT_TRUE(answer.has_value());
        EXPECT_TRUE(shown.empty());
        // One second past the 09:00:03 fire time, so a single step is enough.
        DateTime::SetNowOverride(DateTime::FromParts(2026, 5, 10, 9, 0, 4));
        engine.step();
        EXPECT_EQ(*answer, granted);
        EXPECT_EQ(s.HasPermission(LocalNotifications::kPermission), granted);
        EXPECT_EQ(shown.size(), granted ? 1u : 0u);
        if (granted) {
            EXPECT_EQ(shown[0], std::make_pair(std::string("Lunch"), std::string("Lunch body")));
        }
        // Being a repeating note, it goes back to Scheduled instead of Delivered, with or without
        // the permission.
        EXPECT_EQ(s.Status(301), NotificationStatus::Scheduled);
    }
}

}  // namespace
}  // namespace sw
