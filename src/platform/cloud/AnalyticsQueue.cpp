#include "platform/cloud/AnalyticsQueue.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <system_error>

#include "platform/core/Log.h"

namespace Zarno {
namespace {

struct Finalizer {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalizer>;

Statement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) return Statement();
    return Statement(s);
}

std::string StampedName(const std::filesystem::path& file) {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return file.string() + ".damaged-" + buf;
}

}  // namespace

void AnalyticsQueue::Closer::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

AnalyticsQueue::AnalyticsQueue(AnalyticsQueueSettings settings) : settings_(std::move(settings)) {
    std::string error;
    if (!settings_.file.empty()) {
        if (Open(settings_.file.string(), error)) {
            persistent_ = true;
        } else {
            db_.reset();
            const std::string aside = StampedName(settings_.file);
            std::error_code ec;
            bool moved = false;
            if (std::filesystem::exists(settings_.file, ec)) {
                std::filesystem::rename(settings_.file, aside, ec);
                moved = !ec;
                for (const char* suffix : {"-wal", "-shm"}) {
                    std::filesystem::rename(settings_.file.string() + suffix, aside + suffix, ec);
                }
            }
            Log::Error(
                "analytics: cannot use the queue ", settings_.file.string(), " (", error, ")",
                moved ? "; moved it aside to " + std::filesystem::path(aside).filename().string() : "");
            if (moved && Open(settings_.file.string(), error)) persistent_ = true;
        }
    }
    if (!persistent_) {
        db_.reset();
        if (!settings_.file.empty())
            Log::Error("analytics: keeping events in memory for this run (", error, ")");
        Open(":memory:", error);
    }
    Recount();
}

AnalyticsQueue::~AnalyticsQueue() = default;

bool AnalyticsQueue::Exec(const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db_.get(), sql, nullptr, nullptr, &message) != SQLITE_OK) {
        error = message != nullptr ? message : sqlite3_errmsg(db_.get());
        sqlite3_free(message);
        return false;
    }
    return true;
}

bool AnalyticsQueue::Open(const std::string& target, std::string& error) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(target.c_str(), &raw,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    db_.reset(raw);
    if (rc != SQLITE_OK) {
        error = raw != nullptr ? sqlite3_errmsg(raw) : "cannot open";
        return false;
    }
    sqlite3_busy_timeout(raw, 500);
    // WAL with synchronous=NORMAL: a commit is safe from a kill of the process without an fsync per
    // event, which would stall the frame that logs it.
    if (!Exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", error)) return false;
    Statement check = Prepare(raw, "PRAGMA quick_check");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) {
        error = sqlite3_errmsg(raw);
        return false;
    }
    const unsigned char* verdict = sqlite3_column_text(check.get(), 0);
    if (verdict == nullptr || std::string(reinterpret_cast<const char*>(verdict)) != "ok") {
        error = "integrity check failed";
        return false;
    }
    check.reset();
    return Exec(
        "CREATE TABLE IF NOT EXISTS events(seq INTEGER PRIMARY KEY AUTOINCREMENT, record TEXT NOT NULL,"
        " bytes INTEGER NOT NULL);"
        "CREATE TABLE IF NOT EXISTS counters(name TEXT PRIMARY KEY, value INTEGER NOT NULL);",
        error);
}

void AnalyticsQueue::Recount() {
    std::lock_guard lock(mutex_);
    count_ = bytes_ = 0;
    Statement s = Prepare(db_.get(), "SELECT COUNT(*), COALESCE(SUM(bytes), 0) FROM events");
    if (s && sqlite3_step(s.get()) == SQLITE_ROW) {
        count_ = static_cast<std::size_t>(sqlite3_column_int64(s.get(), 0));
        bytes_ = static_cast<std::size_t>(sqlite3_column_int64(s.get(), 1));
    }
}

bool AnalyticsQueue::Append(const std::string& record, std::size_t& dropped) {
    dropped = 0;
    std::lock_guard lock(mutex_);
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
    std::size_t count = count_ + 1, bytes = bytes_ + record.size();
    if (ok && (count > settings_.maxEvents || bytes > settings_.maxBytes)) {
        // Oldest first, until both caps hold again (the new event itself is never dropped here).
        Statement oldest = Prepare(db_.get(), "SELECT seq, bytes FROM events ORDER BY seq");
        std::int64_t lastSeq = 0;
        while (ok && count > 1 && (count > settings_.maxEvents || bytes > settings_.maxBytes) && oldest &&
               sqlite3_step(oldest.get()) == SQLITE_ROW) {
            lastSeq = sqlite3_column_int64(oldest.get(), 0);
            bytes -= static_cast<std::size_t>(sqlite3_column_int64(oldest.get(), 1));
            --count;
            ++dropped;
        }
        oldest.reset();
        Statement remove = Prepare(db_.get(), "DELETE FROM events WHERE seq <= ?");
        ok = remove && sqlite3_bind_int64(remove.get(), 1, lastSeq) == SQLITE_OK &&
             sqlite3_step(remove.get()) == SQLITE_DONE;
        Statement counter = Prepare(db_.get(),
                                    "INSERT INTO counters(name, value) VALUES('dropped', ?) "
                                    "ON CONFLICT(name) DO UPDATE SET value = value + excluded.value");
        ok = ok && counter &&
             sqlite3_bind_int64(counter.get(), 1, static_cast<sqlite3_int64>(dropped)) == SQLITE_OK &&
             sqlite3_step(counter.get()) == SQLITE_DONE;
    }
    if (!ok) {
        error = sqlite3_errmsg(db_.get());
        Exec("ROLLBACK", error);
        Log::Error("analytics: cannot store an event (", sqlite3_errmsg(db_.get()), ")");
        dropped = 0;
        return false;
    }
    if (!Exec("COMMIT", error)) {
        Exec("ROLLBACK", error);
        Log::Error("analytics: cannot store an event (", error, ")");
        dropped = 0;
        return false;
    }
    count_ = count;
    bytes_ = bytes;
    return true;
}

std::vector<AnalyticsQueue::Row> AnalyticsQueue::Oldest(std::size_t count, std::size_t maxBytes) {
    std::lock_guard lock(mutex_);
    std::vector<Row> rows;
    Statement s = Prepare(db_.get(), "SELECT seq, record FROM events ORDER BY seq LIMIT ?");
    if (!s || sqlite3_bind_int64(s.get(), 1, static_cast<sqlite3_int64>(count)) != SQLITE_OK) return rows;
    std::size_t total = 0;
    while (sqlite3_step(s.get()) == SQLITE_ROW) {
        Row row;
        row.seq = sqlite3_column_int64(s.get(), 0);
        const unsigned char* text = sqlite3_column_text(s.get(), 1);
        const int size = sqlite3_column_bytes(s.get(), 1);
        if (text != nullptr)
            row.record.assign(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size));
        if (!rows.empty() && total + row.record.size() > maxBytes) break;
        total += row.record.size();
        rows.push_back(std::move(row));
    }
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
    Statement size = Prepare(db_.get(), "SELECT bytes FROM events WHERE seq = ?");
    Statement remove = Prepare(db_.get(), "DELETE FROM events WHERE seq = ?");
    std::size_t removed = 0, removedBytes = 0;
    for (std::int64_t seq : seqs) {
        if (!size || !remove) break;
        sqlite3_reset(size.get());
        sqlite3_bind_int64(size.get(), 1, seq);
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
    count_ -= std::min(count_, removed);
    bytes_ -= std::min(bytes_, removedBytes);
}

std::size_t AnalyticsQueue::Count() const {
    std::lock_guard lock(mutex_);
    return count_;
}

std::size_t AnalyticsQueue::Bytes() const {
    std::lock_guard lock(mutex_);
    return bytes_;
}

std::int64_t AnalyticsQueue::Counter(const char* name) const {
    Statement s = Prepare(db_.get(), "SELECT value FROM counters WHERE name = ?");
    if (!s || sqlite3_bind_text(s.get(), 1, name, -1, SQLITE_STATIC) != SQLITE_OK ||
        sqlite3_step(s.get()) != SQLITE_ROW)
        return 0;
    return sqlite3_column_int64(s.get(), 0);
}

void AnalyticsQueue::AddCounter(const char* name, std::int64_t delta) {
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

}  // namespace Zarno
