#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>

namespace Zarno {

// Copies a database's write-ahead log back into the database file a moment after a request, on a
// thread and connection of its own, so that the log holds only the last moments' transactions: a log
// that is later found damaged then costs little. Checkpoints are PASSIVE: they never wait for, nor
// block, the store's own connection, and one that another connection holds up is finished by the next
// request. Requests within the delay after the first are served by one checkpoint.
//
// Why a thread and a delay: a checkpoint syncs the log and the database file (two fsyncs), and once
// the log has been copied the next commit starts it over and syncs its new header (one more fsync).
// Checkpointing at once after every flush on the flushing thread would cost three syncs where a flush
// alone costs one. After a checkpoint that copied the whole log, this thread makes that next commit
// itself (one that changes nothing), so the header's sync is not the flushing thread's either; while
// the store is writing at that moment it is left to the store.
class WalCheckpointer {
public:
    // Checkpoints `file` `delay` after the first of a run of requests. `logTag` starts each line this
    // class logs (a failed checkpoint, as a warning, once per reason).
    WalCheckpointer(std::filesystem::path file, std::chrono::milliseconds delay, std::string logTag);
    // Finishes a checkpoint in progress; one only requested is left to the next open of the database.
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    void Request();

private:
    void Run(std::stop_token stop);

    std::filesystem::path file_;
    std::chrono::milliseconds delay_;
    std::string logTag_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::chrono::steady_clock::time_point due_;
    std::uint64_t requested_ = 0;
    std::uint64_t served_ = 0;
    std::jthread thread_;  // last: it starts after the members above exist and stops before they go
};

}  // namespace Zarno
