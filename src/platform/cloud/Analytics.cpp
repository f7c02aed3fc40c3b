/*
 * Turns logged events into queued records and sends them to a server from a background thread.
 * LogEvent trims and encodes an event, stores it in queue_, remembers it in recorded_ and wakes
 * DeliveryLoop. That loop sleeps until the queue holds something and any backoff is over, then
 * lets DeliverOnce read, decode, upload and remove the oldest rows. The upload's result sets the
 * size and time of the next attempt through batchLimit_, backoff_ and nextAttempt_. mutex_ may be
 * held while calling queue_, which takes its own lock inside, but it is not held during the
 * upload, so logging does not wait for the network.
 */
#include "platform/cloud/Analytics.h"

#include <algorithm>
#include <cmath>

#include "platform/cloud/EventRecord.h"
#include "platform/cloud/UtcTime.h"
#include "platform/cloud/Uuid.h"
#include "platform/core/Log.h"

namespace Zarno {
namespace {

constexpr std::size_t kMaxName = 256;
constexpr std::size_t kMaxText = 1024;

// Cuts to at most `max` bytes without splitting a UTF-8 sequence; true when it cut.
bool Cut(std::string& text, std::size_t max) {
    if (text.size() <= max) return false;
    // text[end] is the first byte to be cut. While it is a continuation byte (10xxxxxx) the cut
    // would split a character, so it moves back. With max 1024 and a two-byte character at 1023
    // and 1024, end becomes 1023 and the whole character goes.
    std::size_t end = max;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    return true;
}

}  // namespace

Analytics::Analytics(AnalyticsSettings settings, std::unique_ptr<AnalyticsUploader> uploader)
    : settings_(std::move(settings)),
      queue_(settings_.queue),
      uploader_(std::move(uploader)),
      batchLimit_(std::max<std::size_t>(1, settings_.batchMaxEvents)) {
    // Started in the body, once every member that DeliveryLoop reads has been built. Without an
    // uploader there is no thread, and events are only stored.
    if (uploader_) delivery_ = std::jthread([this](std::stop_token stop) { DeliveryLoop(stop); });
}

Analytics::~Analytics() {
    // The stop request ends both waits in DeliveryLoop and reaches a running Upload through the
    // same token. The join must finish before queue_ and uploader_ are destroyed.
    if (delivery_.joinable()) {
        delivery_.request_stop();
        delivery_.join();
    }
}

void Analytics::SetCollectionEnabled(bool enabled) {
    enabled_.store(enabled);
}

void Analytics::LogEvent(std::string_view name, std::vector<EventParam> params) {
    if (!enabled_.load()) return;
    AnalyticsEvent event{std::string(name), {}};
    bool changed = Cut(event.name, kMaxName);
    // Counted before the non-finite doubles are taken out, so these use up places: of 101
    // parameters with a NaN first, 99 remain.
    if (params.size() > EventRecord::kMaxParams) {
        params.resize(EventRecord::kMaxParams);
        changed = true;
    }
    for (EventParam& p : params) {
        changed = Cut(p.name, kMaxName) || changed;
        if (auto* text = std::get_if<std::string>(&p.value)) changed = Cut(*text, kMaxText) || changed;
        if (auto* d = std::get_if<double>(&p.value); d != nullptr && !std::isfinite(*d)) {
            changed = true;
            continue;
        }
        event.params.push_back(std::move(p));
    }
    // Tested after the cut, because an overlong name made only of continuation bytes is cut down
    // to nothing.
    if (event.name.empty()) {
        Log::Error("analytics: an event without a name was ignored");
        return;
    }
    if (changed) Log::Warning("analytics: event \"", event.name, "\" was cut to the size limits");

    QueuedEvent queued{0, Uuid::Generate(), UtcTime::FormatIso8601(settings_.now()), settings_.installId,
                       event};
    // The limits on single fields are not enough: 100 parameters of 256 + 1024 bytes already make
    // 128,000 bytes, so the encoded record is measured as well.
    const std::string record = EventRecord::Encode(queued);
    if (record.size() > EventRecord::kMaxRecordBytes) {
        Log::Error("analytics: event \"", event.name, "\" is larger than ", EventRecord::kMaxRecordBytes,
                   " bytes and was refused");
        return;
    }
    std::size_t dropped = 0;
    queue_.Append(record, dropped);
    if (dropped > 0) Log::Warning("analytics: queue full; dropped the ", dropped, " oldest events");
    {
        // Taking mutex_ between Append and the notify means the delivery thread either sees the
        // new count or is already waiting, so the wake-up is not lost.
        std::lock_guard lock(mutex_);
        recorded_.push_back(std::move(event));
        while (recorded_.size() > settings_.recordLimit) recorded_.pop_front();
    }
    wake_.notify_all();
}

std::vector<AnalyticsEvent> Analytics::Recorded() const {
    std::lock_guard lock(mutex_);
    return {recorded_.begin(), recorded_.end()};
}

void Analytics::ClearRecorded() {
    std::lock_guard lock(mutex_);
    recorded_.clear();
}

AnalyticsStats Analytics::Stats() const {
    AnalyticsStats s;
    // The queue is read before mutex_ is taken, so the numbers are not one snapshot: a batch
    // accepted in between shows up both as queued and as delivered.
    s.queued = queue_.Count();
    s.queuedBytes = queue_.Bytes();
    s.droppedOverCap = queue_.DroppedCount();
    s.poisonDropped = queue_.PoisonCount();
    std::lock_guard lock(mutex_);
    s.delivered = delivered_;
    s.failedAttempts = failedAttempts_;
    s.lastError = lastError_;
    return s;
}

void Analytics::DeliverNow() {
    {
        std::lock_guard lock(mutex_);
        // Skips one wait and leaves backoff_ alone, so another failure still doubles it. Set
        // during an upload, the flag skips the wait that follows.
        deliverNow_ = true;
    }
    wake_.notify_all();
}

bool Analytics::WaitUntilDelivered(std::chrono::milliseconds timeout) {
    if (!uploader_) return false;
    std::unique_lock lock(mutex_);
    // An empty queue also counts when events left it as poison, so true does not prove that the
    // server accepted them all.
    return changed_.wait_for(lock, timeout, [this] { return queue_.Count() == 0; });
}

void Analytics::DeliveryLoop(std::stop_token stop) {
    while (!stop.stop_requested()) {
        {
            std::unique_lock lock(mutex_);
            // Sleep until there is something to send and any backoff is over (or delivery is asked for).
            wake_.wait(lock, stop, [this] { return queue_.Count() > 0; });
            if (stop.stop_requested()) return;
            // A default nextAttempt_ lies in the past and ends this wait at once. Only deliverNow_
            // cuts a backoff short; the notify from LogEvent does not.
            wake_.wait_until(lock, stop, nextAttempt_, [this] { return deliverNow_; });
            if (stop.stop_requested()) return;
            deliverNow_ = false;
        }
        DeliverOnce(stop);
        changed_.notify_all();
    }
}

std::chrono::milliseconds Analytics::Backoff(const UploadResult& result) {
    // With the default settings, failures in a row wait 1000, 2000, 4000, 8000, 16000 and then
    // 30000 ms, since 32000 is over the maximum.
    backoff_ = backoff_.count() == 0 ? settings_.minBackoff : std::min(backoff_ * 2, settings_.maxBackoff);
    std::chrono::milliseconds wait = backoff_;
    if (result.retryAt) {
        // Turns the server's wall-clock time into a duration, which the caller adds to the steady
        // clock. A time already past gives a negative value and loses to the backoff; a late one
        // may exceed maxBackoff.
        const auto asked =
            std::chrono::duration_cast<std::chrono::milliseconds>(*result.retryAt - settings_.now());
        wait = std::max(wait, asked);
    }
    return wait;
}

void Analytics::DeliverOnce(std::stop_token stop) {
    std::size_t limit;
    {
        std::lock_guard lock(mutex_);
        limit = batchLimit_;
    }
    const std::vector<AnalyticsQueue::Row> rows = queue_.Oldest(limit, settings_.batchMaxBytes);
    std::vector<QueuedEvent> batch;
    std::vector<std::int64_t> seqs, damaged;
    for (const AnalyticsQueue::Row& row : rows) {
        QueuedEvent e;
        std::string error;
        if (EventRecord::Decode(row.record, e, error)) {
            e.seq = row.seq;
            batch.push_back(std::move(e));
            seqs.push_back(row.seq);
        } else {
            Log::Error("analytics: dropped a damaged queued event (", error, ")");
            damaged.push_back(row.seq);
        }
    }
    // Damaged rows go before the upload, whatever its result, or they would come back at the head
    // of each later batch.
    if (!damaged.empty()) {
        queue_.Remove(damaged);
        queue_.AddPoison(static_cast<std::int64_t>(damaged.size()));
    }
    if (batch.empty()) return;

    const UploadResult result = uploader_->Upload(batch, stop);
    // An accepted batch is still removed during a stop, or the next run would send it again. Other
    // results are ignored, and the rows stay queued.
    if (stop.stop_requested() && result.kind != UploadResult::Kind::Accepted) return;

    std::lock_guard lock(mutex_);
    switch (result.kind) {
        case UploadResult::Kind::Accepted:
            queue_.Remove(seqs);
            delivered_ += static_cast<std::int64_t>(seqs.size());
            backoff_ = std::chrono::milliseconds(0);
            nextAttempt_ = {};
            batchLimit_ = std::min(settings_.batchMaxEvents, batchLimit_ * 2);
            break;
        case UploadResult::Kind::TooLarge:
        case UploadResult::Kind::Rejected:
            lastError_ = result.error;
            if (batch.size() > 1) {
                // Halving until the one event the server refuses is alone in its batch; the batches
                // around it are delivered on the way, and success grows the batch again.
                batchLimit_ = std::max<std::size_t>(1, batch.size() / 2);
                Log::Warning("analytics: ", uploader_->Describe(),
                             result.kind == UploadResult::Kind::TooLarge ? " found a batch of "
                                                                         : " rejected a batch of ",
                             batch.size(), " events (", result.error, "); sending ", batchLimit_,
                             " at a time");
                break;
            }
            // Only a batch of one gets here, so the refused event is known. A single event that is
            // too large is dropped in the same way.
            queue_.Remove(seqs);
            queue_.AddPoison(1);
            Log::Error("analytics: ", uploader_->Describe(), " rejected the event \"", batch[0].event.name,
                       "\" (messageId ", batch[0].messageId, ", ", result.error, "); dropped it");
            break;
        case UploadResult::Kind::Retry: {
            ++failedAttempts_;
            lastError_ = result.error;
            const std::chrono::milliseconds wait = Backoff(result);
            nextAttempt_ = std::chrono::steady_clock::now() + wait;
            Log::Warning("analytics: delivery to ", uploader_->Describe(), " failed (", result.error, "); ",
                         queue_.Count(), " events kept, retrying in ", wait.count(), " ms");
            break;
        }
    }
}

}  // namespace Zarno
