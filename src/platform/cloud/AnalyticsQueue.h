#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/storage/DamagedLogKeeper.h"
#include "platform/storage/WalCheckpointer.h"

struct sqlite3;

namespace Zarno {

struct AnalyticsQueueSettings {
    // The SQLite file (with -wal and -shm beside it); empty for a queue in memory only.
    std::filesystem::path file;
    // Past either cap the oldest events are dropped (and counted) to make room.
    std::size_t maxEvents = 1000;
    std::size_t maxBytes = 5 * 1024 * 1024;
    // While the file cannot be opened, how often the queue tries again.
    std::chrono::milliseconds reopenInterval{30000};
    // How long after a change its write-ahead log is copied into the file (see WalCheckpointer).
    std::chrono::milliseconds checkpointDelay{1000};
};

// The persistent queue of analytics events waiting for delivery: stored records (EventRecord) in the
// order they were logged, in SQLite (write-ahead log). An appended event survives a kill of the process
// at once; after a power loss the last moments' events may be missing, never torn.
//
// A file that SQLite finds damaged (not a database, a failed integrity check) is moved aside with a time
// stamp (analytics.sqlite.damaged-20261223-061500, a counter after it when that name is taken), logged,
// and a new empty queue starts. A damaged write-ahead log is copied aside the same way and logged before
// SQLite reads it. A file that merely cannot be opened (permissions, a full or failing disk, a directory
// in its place) is left as it is: the queue keeps events in memory, says so in the log, and tries the
// file again every reopenInterval; once it opens, the events kept in memory move into it. Shortly after
// each change the log is copied into the file, so that a damaged log costs at most that moment.
// Thread-safe.
class AnalyticsQueue {
public:
    static constexpr const char* kFileName = "analytics.sqlite";

    struct Row {
        std::int64_t seq = 0;
        std::string record;
    };

    explicit AnalyticsQueue(AnalyticsQueueSettings settings);
    ~AnalyticsQueue();
    AnalyticsQueue(const AnalyticsQueue&) = delete;
    AnalyticsQueue& operator=(const AnalyticsQueue&) = delete;

    // Appends a record, then drops the oldest ones while a cap is exceeded; returns how many were
    // dropped (also added to DroppedCount). False when the disk refused the write (the event is lost,
    // logged).
    bool Append(const std::string& record, std::size_t& dropped);
    // The oldest rows: at most `count`, and no more than `maxBytes` of records together unless the
    // first alone is larger. Their seqs stay valid for Remove until the next call of Oldest: the queue
    // moves events from memory into the file only at the start of Oldest, or in Append while no rows
    // are out.
    std::vector<Row> Oldest(std::size_t count, std::size_t maxBytes);
    // Removes rows by seq (after delivery, or as poison).
    void Remove(const std::vector<std::int64_t>& seqs);

    std::size_t Count() const;
    std::size_t Bytes() const;
    // Events dropped over the caps, and poison events dropped as undeliverable, over the queue's life
    // (kept in the file).
    std::int64_t DroppedCount() const;
    std::int64_t PoisonCount() const;
    void AddPoison(std::int64_t count);
    // Whether the queue is on disk (false: in memory until the file opens).
    bool IsPersistent() const;

private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };
    using Database = std::unique_ptr<sqlite3, Closer>;
    enum class OpenResult { Ok, Damaged, Unavailable };

    // Opens the file, moving a damaged one aside and starting anew; the reason when it cannot.
    Database OpenPersistent(std::string& reason);
    OpenResult OpenFile(Database& db, std::string& reason);
    // While the queue is in memory, at most once per reopenInterval: moves it into the file if that
    // opens now.
    void RetryFileLocked();
    bool MoveInto(sqlite3* file, std::string& reason);
    // Drops the oldest events while `count` or `bytes` (the queue after a change) exceed a cap.
    bool DropOverCaps(sqlite3* db, std::size_t& count, std::size_t& bytes, std::size_t& dropped);
    void Changed();
    bool Exec(const char* sql, std::string& error);
    void AddCounter(const char* name, std::int64_t delta);
    std::int64_t Counter(const char* name) const;
    void RecountLocked();

    AnalyticsQueueSettings settings_;
    mutable std::mutex mutex_;
    DamagedLogKeeper logKeeper_{"analytics: "};
    Database db_;
    std::unique_ptr<WalCheckpointer> checkpointer_;  // while db_ is the file
    bool persistent_ = false;
    bool rowsOut_ = false;  // Oldest has handed out rows whose seqs Remove may still get
    std::chrono::steady_clock::time_point nextFileTry_;
    std::size_t count_ = 0;
    std::size_t bytes_ = 0;
};

}  // namespace Zarno
