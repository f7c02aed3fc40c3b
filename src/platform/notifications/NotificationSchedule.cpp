/*
 * Holds the reminders in a vector ordered by id and mirrors each change into a SQLite table. The
 * constructor loads the table once; after that, reads are answered from memory, and a change goes
 * to the vector first and to its row second. When no database could be opened, db_ stays null and
 * Save and Delete return early, so the same calls go on working in memory alone.
 */
#include "platform/notifications/NotificationSchedule.h"

#include <sqlite3.h>

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/storage/AsideFile.h"

namespace Zarno {

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS reminders (id INTEGER PRIMARY KEY, due INTEGER NOT NULL, "
    "title TEXT NOT NULL, text TEXT NOT NULL, badge INTEGER NOT NULL, unit TEXT NOT NULL)";

// A prepared statement that finalizes itself.
struct Statement {
    sqlite3_stmt* s = nullptr;
    // A statement that fails to prepare leaves s null, which callers check before stepping;
    // finalizing null does nothing.
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &s, nullptr); }
    ~Statement() { sqlite3_finalize(s); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    void Text(int index, const std::string& value) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so the string need not outlive the call.
        sqlite3_bind_text(s, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    }
};

std::string ColumnText(sqlite3_stmt* s, int column) {
    // The text is fetched before its length, because fetching may convert the value and the byte
    // count must describe the converted form. A NULL column becomes an empty string.
    const unsigned char* text = sqlite3_column_text(s, column);
    return text != nullptr ? std::string(reinterpret_cast<const char*>(text),
                                         static_cast<std::size_t>(sqlite3_column_bytes(s, column)))
                           : std::string();
}

}  // namespace

NotificationSchedule::NotificationSchedule(std::filesystem::path file) : file_(std::move(file)) {
    std::string error;
    if (Open(error)) return;
    // SQLite can hand out a connection even when opening fails; it is closed before the file is
    // moved.
    if (db_ != nullptr) {
        sqlite3_close(db_);
        db_ = nullptr;
    }
    // Open may have read some rows before it failed; without this the second attempt would append
    // to them.
    rows_.clear();
    std::error_code ec;
    if (std::filesystem::exists(file_, ec)) {
        std::string moveError;
        if (auto aside = AsideFile::MoveDatabase(file_, "damaged", moveError)) {
            Log::Error("Notifications: ", file_.string(), " is not a reminder schedule (", error,
                       "); moved aside as ", aside->filename().string(), " and started empty");
            if (Open(error)) return;
        } else {
            error += "; cannot move it aside: " + moveError;
        }
        if (db_ != nullptr) {
            sqlite3_close(db_);
            db_ = nullptr;
        }
    }
    Log::Error("Notifications: cannot keep reminders in ", file_.string(), " (", error,
               "); this run keeps them in memory only");
}

NotificationSchedule::~NotificationSchedule() {
    if (db_ != nullptr) sqlite3_close(db_);
}

bool NotificationSchedule::Exec(const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    // SQLite allocates the message, so it is copied before being freed.
    error = message != nullptr ? message : sqlite3_errmsg(db_);
    sqlite3_free(message);
    return false;
}

bool NotificationSchedule::Open(std::string& error) {
    std::error_code ec;
    // A failure here is not reported by itself: the open below then fails and supplies the error.
    if (!file_.parent_path().empty()) std::filesystem::create_directories(file_.parent_path(), ec);
    if (sqlite3_open_v2(file_.string().c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        error = db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory";
        return false;
    }
    // Waits up to 200 ms when another connection holds the file's lock.
    sqlite3_busy_timeout(db_, 200);
    // SQLite reads the file lazily, so one that is no database tends to show itself at these first
    // statements and not at the open.
    if (!Exec("PRAGMA synchronous=FULL", error) || !Exec(kSchema, error)) return false;
    {
        Statement check(db_, "PRAGMA quick_check");
        if (check.s == nullptr || sqlite3_step(check.s) != SQLITE_ROW || ColumnText(check.s, 0) != "ok") {
            error = "failed its integrity check";
            return false;
        }
    }
    Statement read(db_, "SELECT id, due, title, text, badge, unit FROM reminders ORDER BY id");
    if (read.s == nullptr) {
        error = sqlite3_errmsg(db_);
        return false;
    }
    int rc;
    // The loop ends on any result but a row, so rc afterwards tells a complete read (SQLITE_DONE)
    // from one that broke off.
    while ((rc = sqlite3_step(read.s)) == SQLITE_ROW) {
        StoredReminder r;
        r.notification.id = sqlite3_column_int(read.s, 0);
        r.notification.dueLocal = DateTime::FromSecondsSinceEpoch(sqlite3_column_int64(read.s, 1));
        r.notification.title = ColumnText(read.s, 2);
        r.notification.text = ColumnText(read.s, 3);
        r.notification.badge = sqlite3_column_int(read.s, 4);
        r.timerUnit = ColumnText(read.s, 5);
        // The query's ORDER BY id gives rows_ the order that Put's binary search relies on.
        rows_.push_back(std::move(r));
    }
    if (rc != SQLITE_DONE) {
        error = sqlite3_errmsg(db_);
        return false;
    }
    return true;
}

void NotificationSchedule::Save(const StoredReminder& r) {
    if (db_ == nullptr) return;
    // The id is the primary key, so storing an id again overwrites its row.
    Statement put(db_,
                  "INSERT OR REPLACE INTO reminders (id, due, title, text, badge, unit) "
                  "VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    sqlite3_bind_int(put.s, 1, r.notification.id);
    sqlite3_bind_int64(put.s, 2, r.notification.dueLocal.SecondsSinceEpoch());
    put.Text(3, r.notification.title);
    put.Text(4, r.notification.text);
    sqlite3_bind_int(put.s, 5, r.notification.badge);
    put.Text(6, r.timerUnit);
    if (put.s == nullptr || sqlite3_step(put.s) != SQLITE_DONE) {
        Log::Error("Notifications: cannot store reminder ", r.notification.id, ": ", sqlite3_errmsg(db_));
    }
}

void NotificationSchedule::Delete(int id) {
    if (db_ == nullptr) return;
    Statement del(db_, "DELETE FROM reminders WHERE id = ?1");
    sqlite3_bind_int(del.s, 1, id);
    if (del.s == nullptr || sqlite3_step(del.s) != SQLITE_DONE) {
        Log::Error("Notifications: cannot remove reminder ", id, ": ", sqlite3_errmsg(db_));
    }
}

void NotificationSchedule::Put(const StoredReminder& reminder) {
    const int id = reminder.notification.id;
    // Finds the first row whose id is not below the new one. With ids 2, 5, 9, putting 7 stops at
    // 9 and inserts before it, while putting 5 stops at 5 and replaces it, so ids stay unique and
    // ordered.
    auto it = std::lower_bound(rows_.begin(), rows_.end(), id,
                               [](const StoredReminder& r, int key) { return r.notification.id < key; });
    if (it != rows_.end() && it->notification.id == id) {
        *it = reminder;
    } else {
        rows_.insert(it, reminder);
    }
    Save(reminder);
}

// An id that is no longer in the schedule changes nothing, in memory or in the file.
void NotificationSchedule::SetTimerUnit(int id, const std::string& unit) {
    for (StoredReminder& r : rows_) {
        if (r.notification.id != id) continue;
        r.timerUnit = unit;
        Save(r);
    }
}

void NotificationSchedule::Remove(int id) {
    std::erase_if(rows_, [id](const StoredReminder& r) { return r.notification.id == id; });
    Delete(id);
}

std::vector<StoredReminder> NotificationSchedule::All() const {
    return rows_;
}

// Returns copies, so a caller may remove reminders while walking the result. Equal due times keep
// their id order, since rows_ is ordered by id and the sort is stable.
std::vector<StoredReminder> NotificationSchedule::DueAt(DateTime now) const {
    std::vector<StoredReminder> due;
    for (const StoredReminder& r : rows_) {
        if (r.notification.dueLocal <= now) due.push_back(r);
    }
    std::stable_sort(due.begin(), due.end(), [](const StoredReminder& a, const StoredReminder& b) {
        return a.notification.dueLocal < b.notification.dueLocal;
    });
    return due;
}

}  // namespace Zarno
