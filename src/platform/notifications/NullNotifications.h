#pragma once

#include "platform/notifications/LocalNotifications.h"

namespace Zarno {

// No notifications on this device (`--notifications none`): initialisation fails, so nothing is ever
// scheduled.
class NullNotifications : public LocalNotifications {
public:
    bool Initialize(const NotificationInitOptions&) override { return false; }
    bool IsInitialized() const override { return false; }
    void ScheduleAt(DateTime, const std::string&, const std::string&, int, int) override {}
    void ScheduleAfter(std::int64_t, const std::string&, const std::string&, int, int) override {}
    void SetBadgeNumber(int) override {}
    std::vector<ScheduledNotification> Pending() const override { return {}; }
};

}  // namespace Zarno
