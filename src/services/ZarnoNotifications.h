#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/References.h"
#include "platform/notifications/LocalNotifications.h"
#include "services/RewardReminders.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// The game's reminders through the device's local notifications: the daily reward (a day after it
// is scheduled) and the free coins (one free-coins interval after). Initialises the notification
// package when the remote switch allows it, clears the app icon's badge, and reports received and
// opened notifications to analytics. One instance, kept across scene loads.
class ZarnoNotifications : public Zarno::Component, public RewardReminders {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    static constexpr int DAILY_REWARD_NOTIFICATION_ID = 2;
    static constexpr int REWARD_VIDEO_NOTIFICATION_ID = 3;
    // No daily reminder once more than this many daily rewards have been collected: the calendar's
    // last cell is then the only one left.
    static constexpr int kLastRemindedDailyReward = 5;

    static ZarnoNotifications* Instance(Zarno::Engine& engine);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void ScheduleLocalDailyRewardNotification() override;
    void ScheduleLocalAdsRewardNotification() override;
    void Initialize();

    // The package's events.
    void OnInitialized();
    void OnPushRegistrationFailed(const std::string& error);
    void OnNotificationClicked(const Zarno::ScheduledNotification& notification);
    void OnNotificationsReceived(const std::vector<Zarno::ScheduledNotification>& list);

    // The localised text of `key`, or `fallback` when the table has none or an empty one.
    std::string Text(const std::string& key, const std::string& fallback) const;

private:
    Zarno::LocalNotifications* Package() const;
    bool subscribed_ = false;
};

}  // namespace Fendrik
