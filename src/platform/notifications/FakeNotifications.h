#pragma once

#include <functional>
#include <map>
#include <optional>

#include "platform/notifications/LocalNotifications.h"

namespace Zarno {

// A scriptable notification package for tests and the console: initialises at once, keeps the pending
// reminders in memory, and delivers one only when told (Fire as received, Click as opened by the
// player), so that the scheduling rules can be checked against the device clock.
class FakeNotifications : public LocalNotifications {
public:
    explicit FakeNotifications(std::function<DateTime()> localNow);

    bool Initialize(const NotificationInitOptions& options) override;
    bool IsInitialized() const override { return initialized_; }
    void ScheduleAt(DateTime local, const std::string& title, const std::string& text, int id,
                    int badge) override;
    void ScheduleAfter(std::int64_t seconds, const std::string& title, const std::string& text, int id,
                       int badge) override;
    void SetBadgeNumber(int number) override { badge_ = number; }
    std::vector<ScheduledNotification> Pending() const override;

    // Delivers the pending reminder `id` as received; false when none is pending under it.
    bool Fire(int id);
    // The player opens the game from the pending reminder `id`; false when none is pending under it.
    bool Click(int id);
    // Whether initialisation succeeds (tests of the failure path).
    void SetInitializeSucceeds(bool succeeds) { initializeSucceeds_ = succeeds; }

    std::optional<NotificationInitOptions> initOptions;  // what the last Initialize was given
    int badge() const { return badge_; }
    int schedules = 0;  // ScheduleAt and ScheduleAfter calls while initialised

private:
    std::optional<ScheduledNotification> Take(int id);

    std::function<DateTime()> localNow_;
    std::map<int, ScheduledNotification> pending_;
    bool initialized_ = false;
    bool initializeSucceeds_ = true;
    int badge_ = -1;
};

}  // namespace Zarno
