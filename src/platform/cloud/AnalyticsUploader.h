#pragma once

#include <chrono>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "platform/cloud/AnalyticsEvent.h"

namespace Zarno {

struct UploadResult {
    enum class Kind {
        Accepted,  // delivered: remove the batch
        Retry,     // not now (network, throttling, server trouble, credentials): keep it, back off
        TooLarge,  // the batch is too big: send fewer at a time
        Rejected,  // the server will never take this batch: split it; a single event is poison
    };
    Kind kind = Kind::Retry;
    long status = 0;  // the HTTP status, 0 for none
    std::optional<std::chrono::system_clock::time_point> retryAt;
    std::string error;  // for the log; never a credential
};

// Delivers batches of queued events to an analytics endpoint. Called from the analytics client's
// delivery thread only, one batch at a time.
class AnalyticsUploader {
public:
    virtual ~AnalyticsUploader() = default;
    virtual UploadResult Upload(const std::vector<QueuedEvent>& batch, std::stop_token stop) = 0;
    virtual std::string Describe() const = 0;
};

}  // namespace Zarno
