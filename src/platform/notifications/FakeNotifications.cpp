/*
 * Keeps reminders in a map by id and reports them through the same events as a real notification
 * service, but only on request. Scheduling has no effect until Initialize has succeeded. Fire and
 * Click both go through Take, so one reminder can be delivered only once, whichever of the two
 * comes first; its due time is not checked.
 */
#include "platform/notifications/FakeNotifications.h"

namespace Zarno {

FakeNotifications::FakeNotifications(std::function<DateTime()> localNow) : localNow_(std::move(localNow)) {}

bool FakeNotifications::Initialize(const NotificationInitOptions& options) {
    initOptions = options;
    if (!initializeSucceeds_) return false;
    initialized_ = true;
    if (events_.initialized) events_.initialized();
    return true;
}

void FakeNotifications::ScheduleAt(DateTime local, const std::string& title, const std::string& text, int id,
                                   int badge) {
    if (!initialized_) return;
    ++schedules;
    // An id already pending is overwritten, yet both calls count in schedules.
    pending_[id] = ScheduledNotification{id, local, title, text, badge};
}

void FakeNotifications::ScheduleAfter(std::int64_t seconds, const std::string& title, const std::string& text,
                                      int id, int badge) {
    ScheduleAt(localNow_().AddSeconds(seconds), title, text, id, badge);
}

std::vector<ScheduledNotification> FakeNotifications::Pending() const {
    std::vector<ScheduledNotification> out;
    for (const auto& [id, n] : pending_) out.push_back(n);
    return out;
}

// Takes the reminder out before Fire or Click reports it, so a handler may schedule the same id
// again and keep it.
std::optional<ScheduledNotification> FakeNotifications::Take(int id) {
    auto it = pending_.find(id);
    if (it == pending_.end()) return std::nullopt;
    ScheduledNotification n = std::move(it->second);
    pending_.erase(it);
    return n;
}

bool FakeNotifications::Fire(int id) {
    std::optional<ScheduledNotification> n = Take(id);
    if (!n) return false;
    if (events_.received) events_.received({*n});
    return true;
}

bool FakeNotifications::Click(int id) {
    std::optional<ScheduledNotification> n = Take(id);
    if (!n) return false;
    if (events_.clicked) events_.clicked(*n);
    return true;
}

}  // namespace Zarno
