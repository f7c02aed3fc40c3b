/*
 * Stores encoded events in an SQLite table ordered by seq, in a file when it can be opened and
 * otherwise in memory. Append adds a record and drops the oldest ones over the caps, Oldest hands
 * out a batch, and Remove deletes it by seq once the caller is done. While the queue is in memory,
 * Append and Oldest retry the file from time to time through RetryFileLocked, and MoveInto carries
 * the events over. count_ and bytes_ mirror the table's totals and change only after a commit. The
 * connections are opened without SQLite's own locking, so mutex_ must be held around every use of
 * db_.
 */
#include "platform/cloud/AnalyticsQueue.h"

#include <sqlite3.h>

#include <algorithm>
#include <optional>

#include "platform/core/Log.h"
#include "platform/storage/AsideFile.h"

namespace Zarno {
namespace {

struct Finalizer {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalizer>;

// Returns an empty Statement when the SQL cannot be compiled, so callers must test it before
// stepping. The reason stays in the connection for sqlite3_errmsg.
Statement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) return Statement();
    return Statement(s);
}

// Codes by which SQLite says the bytes of the file are not a sound database, as opposed to a disk or a
// permission that keeps it from sound bytes.
bool IsDamage(int code) {
    // The low byte of an extended code is its primary code: SQLITE_CORRUPT_VTAB is 267, and 267 &
    // 0xff is 11, SQLITE_CORRUPT.
    return (code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB;
}

// Must run before the next call on the connection, which may replace the message. SQLite leaves
// the handle null only when it cannot allocate one.
std::string Reason(sqlite3* db) {
    if (db == nullptr) return "out of memory";
    return Log::Join(sqlite3_errmsg(db), " (code ", sqlite3_extended_errcode(db), ")");
}

// Runs at every open and changes nothing when the tables exist. AUTOINCREMENT never gives a
// deleted seq to a later event, so a seq held during an upload cannot come to mean another one.
// The bytes column lets the totals be summed without reading the records.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS events(seq INTEGER PRIMARY KEY AUTOINCREMENT, record TEXT NOT NULL,"
    " bytes INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS counters(name TEXT PRIMARY KEY, value INTEGER NOT NULL);";

}  // namespace

void AnalyticsQueue::Closer::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

AnalyticsQueue::AnalyticsQueue(AnalyticsQueueSettings settings) : settings_(std::move(settings)) {
    std::lock_guard lock(mutex_);
    if (!settings_.file.empty()) {
        std::string reason;
        db_ = OpenPersistent(reason);
        if (db_) {
            persistent_ = true;
            checkpointer_ =
                std::make_unique<WalCheckpointer>(settings_.file, settings_.checkpointDelay, "analytics: ");
        } else {
            nextFileTry_ = std::chrono::steady_clock::now() + settings_.reopenInterval;
            Log::Error("analytics: cannot open the queue ", settings_.file.string(), " (", reason,
                       "); keeping events in memory and trying the file again every ",
                       std::chrono::duration_cast<std::chrono::seconds>(settings_.reopenInterval).count(),
                       " s");
        }
    }
    // The memory database has the same tables, so the other methods work on db_ without asking
    // where it lives.
    if (!db_) {
        sqlite3* raw = nullptr;
        sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        db_.reset(raw);
        std::string error;
        if (!Exec(kSchema, error)) Log::Error("analytics: cannot set up the queue in memory (", error, ")");
    }
    // Picks up the events that an earlier run left in the file.
    RecountLocked();
}

AnalyticsQueue::~AnalyticsQueue() {
    checkpointer_.reset();  // its connection closes first, so that ours stays the last one
}

// Writes error only on failure, so a message already in it survives a later call that succeeds.
bool AnalyticsQueue::Exec(const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db_.get(), sql, nullptr, nullptr, &message) != SQLITE_OK) {
        error = message != nullptr ? message : sqlite3_errmsg(db_.get());
        sqlite3_free(message);
        return false;
    }
    return true;
}

// Opens the file and, if its content is damaged, moves it aside and tries once more with a new
// one. A file that is merely unavailable stays where it is. Returns an empty Database with the
// reason set when neither attempt works.
AnalyticsQueue::Database AnalyticsQueue::OpenPersistent(std::string& reason) {
    Database db;
    OpenResult result = OpenFile(db, reason);
    if (result == OpenResult::Damaged) {
        // Closing would otherwise checkpoint the log into the damaged file.
        if (db) sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // The connection has to be closed before its file is moved.
        db.reset();
        std::string error;
        const std::optional<std::filesystem::path> aside =
            AsideFile::MoveDatabase(settings_.file, "damaged", error);
        if (!aside) {
            reason = "it is damaged (" + reason + ") and cannot be moved aside: " + error;
            return Database();
        }
        Log::Error("analytics: the queue ", settings_.file.string(), " is damaged (", reason,
                   "); moved it aside to ", aside->filename().string(), " and starting a new one");
        result = OpenFile(db, reason);
    }
    // OpenFile can fail and still leave a handle in db; callers take any handle as success.
    if (result != OpenResult::Ok) db.reset();
    return db;
}

AnalyticsQueue::OpenResult AnalyticsQueue::OpenFile(Database& db, std::string& reason) {
    if (!logKeeper_.Guard(settings_.file, reason)) return OpenResult::Unavailable;
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(
        settings_.file.c_str(), &raw,
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE, nullptr);
    // Owned before the first return, because SQLite usually hands out a handle even when opening
    // fails, and that one must be closed too. raw stays valid for the messages below.
    db.reset(raw);
    // Decides the file's fate: Damaged makes OpenPersistent move it aside, while Unavailable
    // leaves it untouched for a later try.
    const auto fail = [&](int code) {
        reason = Reason(raw);
        return IsDamage(code) ? OpenResult::Damaged : OpenResult::Unavailable;
    };
    if (rc != SQLITE_OK) return fail(rc);
    if (sqlite3_db_readonly(raw, "main") == 1) {
        // SQLite opens a file it may not write for reading instead; every append would then fail.
        reason = "the file can only be read";
        return OpenResult::Unavailable;
    }
    // Waits up to 500 ms for a lock held by another connection before giving up with SQLITE_BUSY.
    sqlite3_busy_timeout(raw, 500);
    // WAL with synchronous=NORMAL: a commit is safe from a kill of the process without an fsync per
    // event, which would stall the frame that logs it.
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL"}) {
        if (const int code = sqlite3_exec(raw, sql, nullptr, nullptr, nullptr); code != SQLITE_OK)
            return fail(code);
    }
    // A sound database gives the single row "ok"; otherwise each row names a problem, and the
    // first one becomes the reason. quick_check leaves out the comparison of indexes with their
    // tables, which makes it faster than a full integrity check.
    Statement check = Prepare(raw, "PRAGMA quick_check");
    if (!check) return fail(sqlite3_extended_errcode(raw));
    if (const int code = sqlite3_step(check.get()); code != SQLITE_ROW) return fail(code);
    const unsigned char* verdict = sqlite3_column_text(check.get(), 0);
    if (verdict == nullptr || std::string(reinterpret_cast<const char*>(verdict)) != "ok") {
        reason = "integrity check: " +
                 std::string(verdict != nullptr ? reinterpret_cast<const char*>(verdict) : "");
        return OpenResult::Damaged;
    }
    check.reset();
    if (const int code = sqlite3_exec(raw, kSchema, nullptr, nullptr, nullptr); code != SQLITE_OK)
        return fail(code);
    return OpenResult::Ok;
}

// Needs mutex_ held. Returns at once when the file is already in use, when none is configured or
// when the next try is not yet due, so it is cheap enough to call for each event.
void AnalyticsQueue::RetryFileLocked() {
    if (persistent_ || settings_.file.empty() || std::chrono::steady_clock::now() < nextFileTry_) return;
    // Set before the attempt, so that a failed one also waits the whole interval.
    nextFileTry_ = std::chrono::steady_clock::now() + settings_.reopenInterval;
    std::string reason;
    Database file = OpenPersistent(reason);
    if (!file) return;  // still closed; said so when the queue went to memory
    const std::size_t moved = count_;
    if (!MoveInto(file.get(), reason)) {
        Log::Warning("analytics: the queue ", settings_.file.string(), " opened again but cannot take the ",
                     moved, " events kept in memory (", reason, "); trying again later");
        // MoveInto has rolled back and db_ is still the memory database, so the events stay there
        // for the next try.
        return;
    }
    // Replacing db_ closes the memory database and frees its events, which is right only now that
    // their copies are committed.
    db_ = std::move(file);
    persistent_ = true;
    checkpointer_ =
        std::make_unique<WalCheckpointer>(settings_.file, settings_.checkpointDelay, "analytics: ");
    // The totals now have to include the events the file already held.
    RecountLocked();
    Log::Info("analytics: the queue ", settings_.file.string(), " opened again; moved ", moved,
              " events from memory into it");
}

// Copies the events and counters from db_ into the file in one transaction, so the file gets all
// of them or none. The source is only read, which leaves it whole after a failure.
bool AnalyticsQueue::MoveInto(sqlite3* file, std::string& reason) {
    // IMMEDIATE takes the write lock now, so a busy file is noticed before anything is copied.
    if (sqlite3_exec(file, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        reason = Reason(file);
        return false;
    }
    // The seq is left out on purpose: the file gives new ones after its own, and reading in order
    // keeps the events in the order they were logged.
    Statement rows = Prepare(db_.get(), "SELECT record, bytes FROM events ORDER BY seq");
    Statement insert = Prepare(file, "INSERT INTO events(record, bytes) VALUES(?, ?)");
    bool ok = rows && insert;
    while (ok && sqlite3_step(rows.get()) == SQLITE_ROW) {
        sqlite3_reset(insert.get());
        ok = sqlite3_bind_value(insert.get(), 1, sqlite3_column_value(rows.get(), 0)) == SQLITE_OK &&
             sqlite3_bind_value(insert.get(), 2, sqlite3_column_value(rows.get(), 1)) == SQLITE_OK &&
             sqlite3_step(insert.get()) == SQLITE_DONE;
    }
    // Counters are added, not replaced: 3 dropped in memory and 5 in the file make 8.
    Statement counters = Prepare(db_.get(), "SELECT name, value FROM counters");
    Statement add = Prepare(file,
                            "INSERT INTO counters(name, value) VALUES(?, ?) "
                            "ON CONFLICT(name) DO UPDATE SET value = value + excluded.value");
    ok = ok && counters && add;
    while (ok && sqlite3_step(counters.get()) == SQLITE_ROW) {
        sqlite3_reset(add.get());
        ok = sqlite3_bind_value(add.get(), 1, sqlite3_column_value(counters.get(), 0)) == SQLITE_OK &&
             sqlite3_bind_value(add.get(), 2, sqlite3_column_value(counters.get(), 1)) == SQLITE_OK &&
             sqlite3_step(add.get()) == SQLITE_DONE;
    }
    // The file's own events come first; together they may pass a cap.
    Statement total = Prepare(file, "SELECT COUNT(*), COALESCE(SUM(bytes), 0) FROM events");
    ok = ok && total && sqlite3_step(total.get()) == SQLITE_ROW;
    std::size_t count = ok ? static_cast<std::size_t>(sqlite3_column_int64(total.get(), 0)) : 0;
    std::size_t bytes = ok ? static_cast<std::size_t>(sqlite3_column_int64(total.get(), 1)) : 0;
    total.reset();
    std::size_t dropped = 0;
    ok = ok && DropOverCaps(file, count, bytes, dropped);
    // Finalizes the statements so that none is still in progress when the transaction ends.
    rows.reset();
    insert.reset();
    counters.reset();
    add.reset();
    // The warning waits for the commit, since a rollback brings the dropped events back.
    if (ok && sqlite3_exec(file, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) {
        if (dropped > 0) Log::Warning("analytics: queue full; dropped the ", dropped, " oldest events");
        return true;
    }
    // Read before ROLLBACK, which would replace the message.
    reason = Reason(file);
    sqlite3_exec(file, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

void AnalyticsQueue::RecountLocked() {
    count_ = bytes_ = 0;
    // SUM over an empty table is NULL, which COALESCE turns into 0. If the query fails, both
    // totals stay 0.
    Statement s = Prepare(db_.get(), "SELECT COUNT(*), COALESCE(SUM(bytes), 0) FROM events");
    if (s && sqlite3_step(s.get()) == SQLITE_ROW) {
        count_ = static_cast<std::size_t>(sqlite3_column_int64(s.get(), 0));
        bytes_ = static_cast<std::size_t>(sqlite3_column_int64(s.get(), 1));
    }
}

void AnalyticsQueue::Changed() {
    // A queue in memory has no checkpointer and nothing to write back.
    if (checkpointer_) checkpointer_->Request();
}

// Must run inside the caller's transaction, so that the deletion and the raised counter take
// effect together. count and bytes are the caller's working totals and are lowered here; dropped
// grows only if every step worked.
bool AnalyticsQueue::DropOverCaps(sqlite3* db, std::size_t& count, std::size_t& bytes, std::size_t& dropped) {
    if (count <= settings_.maxEvents && bytes <= settings_.maxBytes) return true;
    // Oldest first, until both caps hold again (the newest event itself is never dropped here).
    Statement oldest = Prepare(db, "SELECT seq, bytes FROM events ORDER BY seq");
    // Stays 0 when the only event is over maxBytes by itself. Seqs start at 1, so the DELETE then
    // removes nothing and the counter grows by 0.
    std::int64_t lastSeq = 0;
    std::size_t more = 0;
    while (count > 1 && (count > settings_.maxEvents || bytes > settings_.maxBytes) && oldest &&
           sqlite3_step(oldest.get()) == SQLITE_ROW) {
        lastSeq = sqlite3_column_int64(oldest.get(), 0);
        bytes -= static_cast<std::size_t>(sqlite3_column_int64(oldest.get(), 1));
        --count;
        ++more;
    }
    oldest.reset();
    // The loop walked up from the lowest seq, so one range covers what it counted: with maxEvents
    // 3 and seqs 5 to 8, it stops at lastSeq 5 and only that row goes.
    Statement remove = Prepare(db, "DELETE FROM events WHERE seq <= ?");
    bool ok = remove && sqlite3_bind_int64(remove.get(), 1, lastSeq) == SQLITE_OK &&
              sqlite3_step(remove.get()) == SQLITE_DONE;
    Statement counter = Prepare(db,
                                "INSERT INTO counters(name, value) VALUES('dropped', ?) "
                                "ON CONFLICT(name) DO UPDATE SET value = value + excluded.value");
    ok = ok && counter &&
         sqlite3_bind_int64(counter.get(), 1, static_cast<sqlite3_int64>(more)) == SQLITE_OK &&
         sqlite3_step(counter.get()) == SQLITE_DONE;
    if (ok) dropped += more;
    return ok;
}

// Stores the record and makes room for it in one transaction. False means nothing changed, and
// dropped is then 0.
bool AnalyticsQueue::Append(const std::string& record, std::size_t& dropped) {
    dropped = 0;
    std::lock_guard lock(mutex_);
    // Moving to the file renumbers the events, so it must wait while a caller holds seqs from
    // Oldest. Memory events 1 to 3 could become 6 to 8 behind the file's own 1 to 5, and Remove of
    // 1 to 3 would then delete the wrong ones.
    if (!rowsOut_) RetryFileLocked();
    std::string error;
    if (!Exec("BEGIN IMMEDIATE", error)) {
        Log::Error("analytics: cannot store an event (", error, ")");
        return false;
    }
    Statement insert = Prepare(db_.get(), "INSERT INTO events(record, bytes) VALUES(?, ?)");
    bool ok = insert &&
              sqlite3_bind_text(insert.get(), 1, record.data(), static_cast<int>(record.size()),
                                SQLITE_TRANSIENT) == SQLITE_OK &&
              sqlite3_bind_int64(insert.get(), 2, static_cast<sqlite3_int64>(record.size())) == SQLITE_OK &&
              sqlite3_step(insert.get()) == SQLITE_DONE;
    insert.reset();
    // Works on copies, so a rollback leaves count_ and bytes_ true to the table.
    std::size_t count = count_ + 1, bytes = bytes_ + record.size();
    ok = ok && DropOverCaps(db_.get(), count, bytes, dropped);
    if (!ok) {
        error = sqlite3_errmsg(db_.get());
        Exec("ROLLBACK", error);
        Log::Error("analytics: cannot store an event (", sqlite3_errmsg(db_.get()), ")");
        dropped = 0;
        return false;
    }
    if (!Exec("COMMIT", error)) {
        // Exec leaves error alone when the ROLLBACK works, so the log still shows why the COMMIT
        // failed.
        Exec("ROLLBACK", error);
        Log::Error("analytics: cannot store an event (", error, ")");
        dropped = 0;
        return false;
    }
    count_ = count;
    bytes_ = bytes;
    Changed();
    return true;
}

std::vector<AnalyticsQueue::Row> AnalyticsQueue::Oldest(std::size_t count, std::size_t maxBytes) {
    std::lock_guard lock(mutex_);
    RetryFileLocked();  // the caller is done with the rows of its previous call
    std::vector<Row> rows;
    Statement s = Prepare(db_.get(), "SELECT seq, record FROM events ORDER BY seq LIMIT ?");
    if (!s || sqlite3_bind_int64(s.get(), 1, static_cast<sqlite3_int64>(count)) != SQLITE_OK) return rows;
    std::size_t total = 0;
    while (sqlite3_step(s.get()) == SQLITE_ROW) {
        Row row;
        row.seq = sqlite3_column_int64(s.get(), 0);
        const unsigned char* text = sqlite3_column_text(s.get(), 1);
        // Asked after sqlite3_column_text, so it is the length of that very text in bytes, and a
        // NUL inside the record does not shorten it.
        const int size = sqlite3_column_bytes(s.get(), 1);
        if (text != nullptr)
            row.record.assign(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size));
        // The first row is taken whatever its size, or a record over maxBytes would block the
        // queue for good. With maxBytes 100 and records of 60, 30 and 20 bytes, the first two are
        // returned, as the third would make 110.
        if (!rows.empty() && total + row.record.size() > maxBytes) break;
        total += row.record.size();
        rows.push_back(std::move(row));
    }
    // Holds back the move to the file in Append until the next Oldest. Remove does not clear it,
    // because one batch may be removed in two calls: damaged rows first, delivered ones later.
    rowsOut_ = !rows.empty();
    return rows;
}

void AnalyticsQueue::Remove(const std::vector<std::int64_t>& seqs) {
    if (seqs.empty()) return;
    std::lock_guard lock(mutex_);
    std::string error;
    if (!Exec("BEGIN IMMEDIATE", error)) {
        Log::Error("analytics: cannot remove delivered events (", error, "); they will be sent again");
        return;
    }
    // The size is read before the row is deleted, to know how much bytes_ shrinks.
    Statement size = Prepare(db_.get(), "SELECT bytes FROM events WHERE seq = ?");
    Statement remove = Prepare(db_.get(), "DELETE FROM events WHERE seq = ?");
    std::size_t removed = 0, removedBytes = 0;
    for (std::int64_t seq : seqs) {
        if (!size || !remove) break;
        sqlite3_reset(size.get());
        sqlite3_bind_int64(size.get(), 1, seq);
        // The row may be gone already, if Append dropped it over a cap during the upload. Skipping
        // it keeps it from being subtracted twice.
        if (sqlite3_step(size.get()) != SQLITE_ROW) continue;
        const auto bytes = static_cast<std::size_t>(sqlite3_column_int64(size.get(), 0));
        sqlite3_reset(remove.get());
        sqlite3_bind_int64(remove.get(), 1, seq);
        if (sqlite3_step(remove.get()) == SQLITE_DONE) {
            ++removed;
            removedBytes += bytes;
        }
    }
    size.reset();
    remove.reset();
    if (!Exec("COMMIT", error)) {
        Exec("ROLLBACK", error);
        Log::Error("analytics: cannot remove delivered events (", error, "); they will be sent again");
        return;
    }
    // The totals are unsigned; the min stops them at 0 instead of letting them wrap to a huge
    // number.
    count_ -= std::min(count_, removed);
    bytes_ -= std::min(bytes_, removedBytes);
    Changed();
}

std::size_t AnalyticsQueue::Count() const {
    std::lock_guard lock(mutex_);
    // Answers from the cached total without a query, which suits the delivery thread's wait
    // conditions that call it again and again.
    return count_;
}

std::size_t AnalyticsQueue::Bytes() const {
    std::lock_guard lock(mutex_);
    return bytes_;
}

// Needs mutex_ held. Gives 0 for a counter that has no row yet, and also when the query fails.
std::int64_t AnalyticsQueue::Counter(const char* name) const {
    Statement s = Prepare(db_.get(), "SELECT value FROM counters WHERE name = ?");
    if (!s || sqlite3_bind_text(s.get(), 1, name, -1, SQLITE_STATIC) != SQLITE_OK ||
        sqlite3_step(s.get()) != SQLITE_ROW)
        return 0;
    return sqlite3_column_int64(s.get(), 0);
}

void AnalyticsQueue::AddCounter(const char* name, std::int64_t delta) {
    // The first call inserts the row and later ones add to it: 2 and then 1 give 3. A failure is
    // only logged, and the count stays as it was.
    Statement s = Prepare(db_.get(),
                          "INSERT INTO counters(name, value) VALUES(?, ?) "
                          "ON CONFLICT(name) DO UPDATE SET value = value + excluded.value");
    if (!s || sqlite3_bind_text(s.get(), 1, name, -1, SQLITE_STATIC) != SQLITE_OK ||
        sqlite3_bind_int64(s.get(), 2, delta) != SQLITE_OK || sqlite3_step(s.get()) != SQLITE_DONE) {
        Log::Warning("analytics: cannot count ", name, " events (", sqlite3_errmsg(db_.get()), ")");
    }
}

std::int64_t AnalyticsQueue::DroppedCount() const {
    std::lock_guard lock(mutex_);
    return Counter("dropped");
}

std::int64_t AnalyticsQueue::PoisonCount() const {
    std::lock_guard lock(mutex_);
    return Counter("poison");
}

void AnalyticsQueue::AddPoison(std::int64_t count) {
    std::lock_guard lock(mutex_);
    AddCounter("poison", count);
}

bool AnalyticsQueue::IsPersistent() const {
    std::lock_guard lock(mutex_);
    // Goes from false to true at most once, when the file opens; nothing sets it back.
    return persistent_;
}

}  // namespace Zarno
