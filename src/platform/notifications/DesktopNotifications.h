#pragma once

#include <functional>
#include <memory>

#include "platform/core/EngineSystem.h"
#include "platform/notifications/LocalNotifications.h"
#include "platform/notifications/NotificationDisplay.h"
#include "platform/notifications/NotificationSchedule.h"
#include "platform/notifications/UserTimerScheduler.h"

namespace Zarno {

// Local notifications on a desktop. Reminders are kept in a SQLite schedule beside the player's
// progress. While the game runs, a reminder that falls due is shown through the desktop's notification
// service and reported as received; one that fell due while the game was closed is shown and reported
// at the next start (Initialize). Where the desktop has a per-user scheduler, each reminder is also
// handed to it, so that it shows on time while the game is closed; such a reminder is then only
// reported by the game, never shown twice. A click on a notification the game showed is reported as
// clicked and raises the game's window.
//
// Runs as an engine system: due reminders and the service's replies are handled at the start of each
// frame, on the main thread.
class DesktopNotifications : public LocalNotifications, public EngineSystem {
public:
    DesktopNotifications(std::unique_ptr<NotificationSchedule> schedule,
                         std::unique_ptr<NotificationDisplay> display,
                         std::unique_ptr<UserTimerScheduler> timers, std::function<DateTime()> localNow);
    ~DesktopNotifications() override;

    bool Initialize(const NotificationInitOptions& options) override;
    bool IsInitialized() const override { return initialized_; }
    void ScheduleAt(DateTime local, const std::string& title, const std::string& text, int id,
                    int badge) override;
    void ScheduleAfter(std::int64_t seconds, const std::string& title, const std::string& text, int id,
                       int badge) override;
    void SetBadgeNumber(int number) override { badge_ = number; }
    std::vector<ScheduledNotification> Pending() const override;

    void FrameBegin(Engine&) override { Update(); }
    // Delivers what is due and handles the service's replies.
    void Update();

    // The game was started by a click on reminder `id` (shown by its user timer while the game was
    // closed): Initialize reports it as clicked, after what fell due.
    void SetOpenedFrom(int id) { openedFrom_ = id; }
    // Brings the game's window to the front (set by the window).
    void SetRaiseWindow(std::function<void()> raise) { raiseWindow_ = std::move(raise); }
    int badge() const { return badge_; }

private:
    // Delivers what is due; returns it.
    std::vector<ScheduledNotification> DeliverDue();
    void OnClicked(int id);

    std::unique_ptr<NotificationSchedule> schedule_;
    std::unique_ptr<NotificationDisplay> display_;
    std::unique_ptr<UserTimerScheduler> timers_;
    std::function<DateTime()> localNow_;
    std::function<void()> raiseWindow_;
    bool initialized_ = false;
    bool handleInApp_ = true;
    int badge_ = -1;
    int openedFrom_ = -1;
    std::vector<ScheduledNotification> shown_;  // shown this run, for the click report
};

}  // namespace Zarno
