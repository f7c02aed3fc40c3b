#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "platform/cloud/AnalyticsUploader.h"

namespace Zarno {

struct SegmentSettings {
    // https://host[/prefix] (or http: to a loopback host), checked by CloudAddress.
    std::string base;
    // The source's write key, sent as the HTTP Basic user. Never logged.
    std::string writeKey;
    std::chrono::milliseconds connectTimeout{3000};
    std::chrono::milliseconds totalTimeout{10000};
    std::string caFile;  // extra trusted certificate authorities (tests)
    std::function<std::chrono::system_clock::time_point()> now = [] {
        return std::chrono::system_clock::now();
    };
};

// The Segment-compatible batch endpoint (RudderStack and similar): POST {base}/v1/batch with
// {"batch": [{"type": "track", "event", "properties", "messageId", "anonymousId", "timestamp"}],
// "sentAt"}. 2xx accepts; 413 is too large; 408, 429, 5xx, 401, 403 and 404 are retried later (a wrong
// key or address, or an endpoint that is down, is a problem that a fixed build or server heals, not a
// reason to lose events); every other 4xx (400 above all) rejects the batch, which the client then
// splits until the one event refused is found.
class SegmentUploader : public AnalyticsUploader {
public:
    explicit SegmentUploader(SegmentSettings settings);

    UploadResult Upload(const std::vector<QueuedEvent>& batch, std::stop_token stop) override;
    std::string Describe() const override;

    // The request body for a batch, sent at `sentAt`. Properties keep the parameters' order.
    static std::string BatchBody(const std::vector<QueuedEvent>& batch,
                                 std::chrono::system_clock::time_point sentAt);
    // How an HTTP status is treated.
    static UploadResult::Kind Classify(long status);

private:
    SegmentSettings settings_;
};

}  // namespace Zarno
