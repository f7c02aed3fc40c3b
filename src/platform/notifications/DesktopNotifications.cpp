/*
 * Delivers reminders from the schedule once their local time has come, and passes clicks on shown
 * ones back to the game. ScheduleAt stores a reminder and, when there is a timer scheduler, hands
 * it over there too; the unit kept with it later decides who shows it. Initialize and the
 * per-frame Update both deliver through DeliverDue, which takes each due reminder out of the
 * schedule. Until Initialize has succeeded, scheduling and Update change nothing.
 */
#include "platform/notifications/DesktopNotifications.h"

#include "platform/core/Log.h"

namespace Zarno {

DesktopNotifications::DesktopNotifications(std::unique_ptr<NotificationSchedule> schedule,
                                           std::unique_ptr<NotificationDisplay> display,
                                           std::unique_ptr<UserTimerScheduler> timers,
                                           std::function<DateTime()> localNow)
    : schedule_(std::move(schedule)),
      display_(std::move(display)),
      timers_(std::move(timers)),
      localNow_(std::move(localNow)) {
    if (display_) display_->onClicked = [this](int id) { OnClicked(id); };
}

// Members are destroyed in reverse order, shown_ before display_, so a click raised while the
// display goes down would otherwise reach a list already gone.
DesktopNotifications::~DesktopNotifications() {
    if (display_) display_->onClicked = nullptr;
}

bool DesktopNotifications::Initialize(const NotificationInitOptions& options) {
    if (schedule_ == nullptr) return false;
    handleInApp_ = options.handleReceivedInApp;
    initialized_ = true;
    if (events_.initialized) events_.initialized();
    // What fell due while the game was closed.
    const std::vector<ScheduledNotification> delivered = DeliverDue();
    // When the opening reminder is not among those just delivered, the click is still reported,
    // with only its id filled in. A negative openedFrom_ means no such start.
    if (openedFrom_ >= 0 && events_.clicked) {
        ScheduledNotification opened;
        opened.id = openedFrom_;
        for (const ScheduledNotification& n : delivered) {
            if (n.id == openedFrom_) opened = n;
        }
        events_.clicked(opened);
    }
    openedFrom_ = -1;
    return true;
}

void DesktopNotifications::ScheduleAt(DateTime local, const std::string& title, const std::string& text,
                                      int id, int badge) {
    if (!initialized_) return;
    StoredReminder reminder{ScheduledNotification{id, local, title, text, badge}, {}};
    // Rescheduling id 7 first withdraws the unit stored for the old 7, then hands over the new
    // time.
    for (const StoredReminder& old : schedule_->All()) {
        if (old.notification.id == id && timers_ != nullptr) timers_->Withdraw(old.timerUnit);
    }
    if (timers_ != nullptr) reminder.timerUnit = timers_->Hand(id, local, title, text);
    schedule_->Put(reminder);
}

void DesktopNotifications::ScheduleAfter(std::int64_t seconds, const std::string& title,
                                         const std::string& text, int id, int badge) {
    ScheduleAt(localNow_().AddSeconds(seconds), title, text, id, badge);
}

std::vector<ScheduledNotification> DesktopNotifications::Pending() const {
    std::vector<ScheduledNotification> out;
    if (schedule_ == nullptr) return out;
    for (const StoredReminder& r : schedule_->All()) out.push_back(r.notification);
    return out;
}

void DesktopNotifications::Update() {
    if (!initialized_) return;
    // Comes before delivery, so that a due reminder whose unit is cleared here is shown by the
    // game in this same frame.
    if (timers_ != nullptr) {
        // A timer that could not be set up leaves its reminder to the game.
        for (int id : timers_->TakeFailures()) schedule_->SetTimerUnit(id, {});
    }
    DeliverDue();
    if (display_) display_->Pump();
}

std::vector<ScheduledNotification> DesktopNotifications::DeliverDue() {
    const std::vector<StoredReminder> due = schedule_->DueAt(localNow_());
    if (due.empty()) return {};
    std::vector<ScheduledNotification> received;
    for (const StoredReminder& r : due) {
        // Removed before the received handler runs, so a handler that schedules the same id again
        // does not lose the new reminder.
        schedule_->Remove(r.notification.id);
        // A reminder handed to the user timer is shown by it, on time.
        if (r.timerUnit.empty() && display_ != nullptr &&
            display_->Show(r.notification.id, r.notification.title, r.notification.text)) {
            std::erase_if(shown_, [&](const ScheduledNotification& n) { return n.id == r.notification.id; });
            shown_.push_back(r.notification);
        }
        received.push_back(r.notification);
    }
    if (handleInApp_ && events_.received) events_.received(received);
    return received;
}

void DesktopNotifications::OnClicked(int id) {
    for (const ScheduledNotification& n : shown_) {
        if (n.id != id) continue;
        // Copied because the callbacks may lead to another delivery, which changes shown_ and
        // would invalidate n.
        const ScheduledNotification clicked = n;
        if (raiseWindow_) raiseWindow_();
        if (events_.clicked) events_.clicked(clicked);
        return;
    }
}

}  // namespace Zarno
