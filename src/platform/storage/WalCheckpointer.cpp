#include "platform/storage/WalCheckpointer.h"

#include <sqlite3.h>

#include <memory>
#include <string>

#include "platform/core/Log.h"

namespace Zarno {
namespace {

struct Closer {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};

// Starts the log over with a commit of this connection's own that changes nothing (the schema cookie
// page written back as it is). Without it the store's next commit would start the log over and sync
// its new header on the store's thread: the game's main thread, in the middle of play. Skipped when
// the store is writing right now (it then starts the log over itself).
void StartLogOver(sqlite3* db) {
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return;
    sqlite3_stmt* read = nullptr;
    bool ok = sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &read, nullptr) == SQLITE_OK &&
              sqlite3_step(read) == SQLITE_ROW;
    const int version = ok ? sqlite3_column_int(read, 0) : 0;
    sqlite3_finalize(read);
    const std::string write = "PRAGMA user_version = " + std::to_string(version);
    ok = ok && sqlite3_exec(db, write.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_exec(db, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace

WalCheckpointer::WalCheckpointer(std::filesystem::path file, std::chrono::milliseconds delay,
                                 std::string logTag)
    : file_(std::move(file)), delay_(delay), logTag_(std::move(logTag)) {
    thread_ = std::jthread([this](std::stop_token stop) { Run(stop); });
}

WalCheckpointer::~WalCheckpointer() {
    thread_.request_stop();
    wake_.notify_all();
}

void WalCheckpointer::Request() {
    {
        std::lock_guard lock(mutex_);
        if (requested_ == served_) {
            due_ = std::chrono::steady_clock::now() + delay_;
        }
        ++requested_;
    }
    wake_.notify_all();
}

void WalCheckpointer::Run(std::stop_token stop) {
    std::unique_ptr<sqlite3, Closer> db;
    std::string lastProblem;
    for (;;) {
        std::uint64_t upTo;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, stop, [this] { return requested_ > served_; });
            // Requests made until then join this checkpoint.
            wake_.wait_until(lock, stop, due_, [] { return false; });
            if (stop.stop_requested()) {
                return;
            }
            upTo = requested_;
        }
        std::string problem;
        if (!db) {
            // Never creates the file: the store made it, and one moved away must stay away.
            sqlite3* raw = nullptr;
            if (sqlite3_open_v2(file_.c_str(), &raw,
                                SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE,
                                nullptr) == SQLITE_OK &&
                // A connection finds the log only once it has read the database.
                sqlite3_exec(raw, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr) ==
                    SQLITE_OK) {
                db.reset(raw);
            } else {
                problem = raw != nullptr ? sqlite3_errmsg(raw) : "out of memory";
                sqlite3_close_v2(raw);
            }
        }
        if (db) {
            int logFrames = 0;
            int copied = 0;
            const int rc =
                sqlite3_wal_checkpoint_v2(db.get(), "main", SQLITE_CHECKPOINT_PASSIVE, &logFrames, &copied);
            // Busy: another connection is checkpointing this log right now, which serves as well.
            if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_BUSY) {
                problem = Log::Join(sqlite3_errmsg(db.get()), " (code ", rc, ")");
            } else if (rc == SQLITE_OK && logFrames > 0 && copied == logFrames) {
                StartLogOver(db.get());
            }
        }
        if (problem.empty()) {
            lastProblem.clear();
        } else if (problem != lastProblem) {
            Log::Warning(logTag_, "cannot copy the write-ahead log of ", file_, " into it: ", problem,
                         "; the next write tries again");
            lastProblem = problem;
        }
        std::lock_guard lock(mutex_);
        served_ = upTo;
    }
}

}  // namespace Zarno
