#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct sqlite3;

namespace Zarno {

struct AnalyticsQueueSettings {
    // The SQLite file (with -wal and -shm beside it); empty for a queue in memory only.
    std::filesystem::path file;
    // Past either cap the oldest events are dropped (and counted) to make room.
    std::size_t maxEvents = 1000;
    std::size_t maxBytes = 5 * 1024 * 1024;
};

// The persistent queue of analytics events waiting for delivery: stored records (EventRecord) in the
// order they were logged, in SQLite (write-ahead log). An appended event survives a kill of the process
// at once; after a power loss the last moments' events may be missing, never torn.
//
// A file that is not a database or fails its check at open is moved aside with a time stamp
// (analytics.sqlite.damaged-20261223-061500), logged, and a new empty queue starts. When no file can be
// used at all, the queue lives in memory for the run. Thread-safe.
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
    // first alone is larger.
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
    // Whether the queue is on disk (false: memory only for this run).
    bool IsPersistent() const { return persistent_; }

private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };
    bool Open(const std::string& target, std::string& error);
    bool Exec(const char* sql, std::string& error);
    void AddCounter(const char* name, std::int64_t delta);
    std::int64_t Counter(const char* name) const;
    void Recount();

    AnalyticsQueueSettings settings_;
    mutable std::mutex mutex_;
    std::unique_ptr<sqlite3, Closer> db_;
    bool persistent_ = false;
    std::size_t count_ = 0;
    std::size_t bytes_ = 0;
};

}  // namespace Zarno
