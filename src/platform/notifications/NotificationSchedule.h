#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/notifications/LocalNotifications.h"

struct sqlite3;

namespace Zarno {

// One reminder as the desktop keeps it: the notification, and the user timer that was handed a copy
// of it (empty when none was), which then shows it by itself.
struct StoredReminder {
    ScheduledNotification notification;
    std::string timerUnit;
};

// The desktop's pending reminders, one row per id, in one SQLite file that outlives the game, so that
// a reminder that falls due while the game is closed is still there at the next start. Every change is
// one committed transaction (synchronous=FULL). A file that is not a readable schedule is moved aside
// (reminders.sqlite.damaged-<time>) with an error logged, and an empty schedule starts; a file that
// cannot be opened at all leaves the schedule in memory for this run, with an error logged. Texts are
// bound as parameters, never spliced into SQL. Main thread only.
class NotificationSchedule {
public:
    static constexpr const char* kFileName = "reminders.sqlite";

    explicit NotificationSchedule(std::filesystem::path file);
    ~NotificationSchedule();
    NotificationSchedule(const NotificationSchedule&) = delete;
    NotificationSchedule& operator=(const NotificationSchedule&) = delete;

    // Whether changes reach the file (false: memory only, for this run).
    bool IsPersistent() const { return db_ != nullptr; }

    // Adds or replaces the reminder of that id.
    void Put(const StoredReminder& reminder);
    void SetTimerUnit(int id, const std::string& unit);
    void Remove(int id);
    std::vector<StoredReminder> All() const;
    // Reminders due at or before `now`, earliest first.
    std::vector<StoredReminder> DueAt(DateTime now) const;

private:
    bool Open(std::string& error);
    bool Exec(const char* sql, std::string& error);
    void Save(const StoredReminder& reminder);
    void Delete(int id);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    std::vector<StoredReminder> rows_;  // the truth in memory, ordered by id
};

}  // namespace Zarno
