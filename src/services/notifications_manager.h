// Daily reminders that bring lapsed players back: asks for the notification permission once,
// records the install time, registers the two channels and, when the menu asks once a run,
// schedules four daily series of ten messages (morning on the daily-reward channel; lunch,
// dinner and late evening on the generic one). Message j of a series goes out on the days
// whose distance from the install date is j modulo 10, and every notification repeats every
// ten days, so the series keep running without the game. It also notices a run opened by a
// tap on a daily-reward notification.
#pragma once

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/routine.h"

namespace sw {

class NotificationsManager : public Behaviour {
    SW_COMPONENT(NotificationsManager)

  public:
    static void Describe(ClassBuilder<NotificationsManager>& c);

    static NotificationsManager* Instance;
    static constexpr const char* DailyRewardChannelId = "dailyrewards";
    static constexpr const char* GenericChannelId = "generic";

    bool showLogs = true;
    int morningNotificationHourValue = 7;
    int lunchNotificationHourValue = 13;  // at minute 30
    int dinnerNotificationHourValue = 19;
    int generic1NotificationHourValue = 21;
    // The four series have been scheduled in this run.
    bool isNotificationSend = false;
    // Working copies of the series being scheduled.
    std::vector<std::string> notificationTitles;
    std::vector<std::string> notificationDescriptions;
    std::vector<int> notificationIds;
    bool isGameOpenByDailyRewardNotification = false;

    bool IsGameOpenByDailyRewardNotification() const { return isGameOpenByDailyRewardNotification; }
    void IsGameOpenByDailyRewardNotification(bool v) { isGameOpenByDailyRewardNotification = v; }

    void SendMorningNotificationsOnRepeat();
    void SendLunchNotificationsOnRepeat();
    void SendDinnerNotificationsOnRepeat();
    void SendGeneric1NotificationsOnRepeat();

    // -1 unavailable, 0 unknown, 1 scheduled, 2 delivered.
    int GetNotificationStatus(int id);

    // By category "Morning", "Lunch" or "Dinner"; any other name is the late-evening series.
    static const std::vector<std::string>& GetNotificationTitle(const std::string& category);
    static const std::vector<std::string>& GetNotificationDescriptions(const std::string& category);
    static const std::vector<int>& GetNotificationIds(const std::string& category);
    static int GetNotificationTitleLength(const std::string& category);
    static int GetNotificationDescriptionsLength(const std::string& category);
    static int GetNotificationIdsLength(const std::string& category);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void SendSeriesOnRepeat(const std::string& category, int hour, int minute,
                            const std::string& channel);
    void Log(const std::string& line) const;
    Routine ReportDailyRewardTap();
    int receivedToken_ = 0;
};

}  // namespace sw
