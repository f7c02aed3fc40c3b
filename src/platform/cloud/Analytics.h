#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/cloud/AnalyticsEvent.h"
#include "platform/cloud/AnalyticsQueue.h"
#include "platform/cloud/AnalyticsUploader.h"

namespace Zarno {

struct AnalyticsSettings {
    AnalyticsQueueSettings queue;
    std::string installId;  // every event's anonymousId
    // A batch holds at most this many events and bytes of records; a 413 or a rejection (400) halves
    // the count, and each delivered batch doubles it again.
    std::size_t batchMaxEvents = 100;
    std::size_t batchMaxBytes = 400 * 1024;
    // Waits after failed deliveries: from minBackoff doubling to maxBackoff, or longer when the server
    // asks with Retry-After.
    std::chrono::milliseconds minBackoff{1000};
    std::chrono::milliseconds maxBackoff{30000};
    // How many logged events the console's record keeps (oldest forgotten first).
    std::size_t recordLimit = 1000;
    std::function<std::chrono::system_clock::time_point()> now = [] {
        return std::chrono::system_clock::now();
    };
};

struct AnalyticsStats {
    std::size_t queued = 0;
    std::size_t queuedBytes = 0;
    std::int64_t droppedOverCap = 0;  // over the queue's life
    std::int64_t poisonDropped = 0;   // over the queue's life
    std::int64_t delivered = 0;       // this run
    std::int64_t failedAttempts = 0;  // this run
    std::string lastError;
};

// The analytics client. LogEvent stores the event in the persistent queue at once (with a fresh UUID,
// the time and the install id) and a delivery thread sends the queue in batches through the uploader:
// at least once, since a batch leaves the queue only after the server accepted it (the server drops
// repeated messageIds). A batch the server rejects is split until the one event it refuses is alone;
// only that event is dropped, and counted as poison. Without an uploader the queue is kept for a later
// run that has one.
//
// Limits: names are cut to 256 bytes, texts to 1024, at most 100 parameters; doubles that are not finite
// are left out (JSON cannot carry them); an event whose record is still over 32 KB is refused. All
// such changes are logged.
//
// Threads: every operation is safe from any thread. LogEvent does one small SQLite commit on the
// caller's thread (no fsync, so it does not stall a frame). Destruction stops delivery at once; what
// was not accepted stays queued.
class Analytics {
public:
    Analytics(AnalyticsSettings settings, std::unique_ptr<AnalyticsUploader> uploader);
    ~Analytics();
    Analytics(const Analytics&) = delete;
    Analytics& operator=(const Analytics&) = delete;

    // When off, LogEvent ignores events. On by default.
    void SetCollectionEnabled(bool enabled);
    bool CollectionEnabled() const { return enabled_.load(); }

    void LogEvent(std::string_view name, std::vector<EventParam> params = {});

    // The events logged in this run, oldest first (the console's `events`), and forgetting them.
    std::vector<AnalyticsEvent> Recorded() const;
    void ClearRecorded();

    AnalyticsStats Stats() const;
    bool HasUploader() const { return uploader_ != nullptr; }
    // Tries delivery now, skipping any backoff wait.
    void DeliverNow();
    // Waits until the queue is empty (tests); false on timeout or without an uploader.
    bool WaitUntilDelivered(std::chrono::milliseconds timeout);

private:
    void DeliveryLoop(std::stop_token stop);
    void DeliverOnce(std::stop_token stop);
    std::chrono::milliseconds Backoff(const UploadResult& result);

    AnalyticsSettings settings_;
    AnalyticsQueue queue_;
    std::unique_ptr<AnalyticsUploader> uploader_;
    std::atomic<bool> enabled_{true};

    mutable std::mutex mutex_;  // guards everything below
    std::condition_variable_any wake_;
    std::condition_variable changed_;
    std::deque<AnalyticsEvent> recorded_;
    std::size_t batchLimit_;
    std::chrono::milliseconds backoff_{0};
    std::chrono::steady_clock::time_point nextAttempt_{};
    bool deliverNow_ = false;
    std::int64_t delivered_ = 0;
    std::int64_t failedAttempts_ = 0;
    std::string lastError_;

    std::jthread delivery_;  // last: stops before the state it uses goes
};

}  // namespace Zarno
