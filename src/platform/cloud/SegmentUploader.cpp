/*
 * Sends a batch of queued events as one JSON POST and reduces the answer to what the caller should
 * do next. Upload builds the body with BatchBody, posts it, and lets Classify turn the status into
 * a kind. The error text and the retry time are then filled in separately from that kind.
 */
#include "platform/cloud/SegmentUploader.h"

#include <nlohmann/json.hpp>

#include "platform/cloud/HttpClient.h"
#include "platform/cloud/RetryAfter.h"
#include "platform/cloud/UtcTime.h"

namespace Zarno {

SegmentUploader::SegmentUploader(SegmentSettings settings) : settings_(std::move(settings)) {}

std::string SegmentUploader::Describe() const {
    return "batch endpoint " + settings_.base;
}

std::string SegmentUploader::BatchBody(const std::vector<QueuedEvent>& batch,
                                       std::chrono::system_clock::time_point sentAt) {
    using nlohmann::ordered_json;
    // The ordered JSON type keeps keys as inserted, where the plain one would sort them by name.
    ordered_json messages = ordered_json::array();
    for (const QueuedEvent& e : batch) {
        ordered_json properties = ordered_json::object();
        for (const EventParam& p : e.event.params) {
            // Each value keeps its own type in the JSON. If a name occurs twice, the later value
            // replaces the earlier one in its first position.
            std::visit([&](const auto& v) { properties[p.name] = v; }, p.value);
        }
        messages.push_back(ordered_json{{"type", "track"},
                                        {"event", e.event.name},
                                        {"properties", std::move(properties)},
                                        {"messageId", e.messageId},
                                        {"anonymousId", e.anonymousId},
                                        {"timestamp", e.timestamp}});
    }
    ordered_json body{{"batch", std::move(messages)}, {"sentAt", UtcTime::FormatIso8601(sentAt)}};
    return body.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

UploadResult::Kind SegmentUploader::Classify(long status) {
    if (status >= 200 && status < 300) return UploadResult::Kind::Accepted;
    // Must come before the general 4xx test below, which would make it Rejected.
    if (status == 413) return UploadResult::Kind::TooLarge;
    // Status 0 means that no HTTP answer came, in which case Upload reports the transport error.
    if (status == 0 || status == 401 || status == 403 || status == 404 || status == 408 || status == 429 ||
        status >= 500)
        return UploadResult::Kind::Retry;
    // Reached only by client errors not named above: 400 or 422 ends here, while 429 has already
    // returned.
    if (status >= 400) return UploadResult::Kind::Rejected;
    return UploadResult::Kind::Retry;  // 1xx or 3xx: not an answer this client can act on
}

UploadResult SegmentUploader::Upload(const std::vector<QueuedEvent>& batch, std::stop_token stop) {
    // Read once, so `sentAt` and the retry time share one base: a Retry-After of 30 counts from
    // before the request was sent, not from the arrival of the answer.
    const auto now = settings_.now();
    HttpRequest request;
    request.url = settings_.base + "/v1/batch";
    request.body = BatchBody(batch, now);
    request.basicUser = settings_.writeKey;
    request.connectTimeout = settings_.connectTimeout;
    request.totalTimeout = settings_.totalTimeout;
    request.maxResponseBytes = 1 << 20;  // only the status matters; a huge answer is a server fault
    request.caFile = settings_.caFile;
    const HttpResponse answer = HttpClient::Post(request, stop);

    UploadResult result;
    result.status = answer.status;
    result.kind = Classify(answer.status);
    if (answer.status == 0) {
        result.error = answer.transportError;
    } else if (result.kind != UploadResult::Kind::Accepted) {
        result.error = "HTTP " + std::to_string(answer.status);
        if (answer.status == 401 || answer.status == 403) result.error += " (check the write key)";
    }
    if (std::string header = answer.Header("retry-after"); !header.empty()) {
        // Set for any kind of answer that carries the header. The limit here is one hour, not the
        // parser's default of a day, so 7200 becomes now + 3600 seconds.
        result.retryAt = RetryAfter::Parse(header, now, std::chrono::seconds(1), std::chrono::hours(1));
    }
    return result;
}

}  // namespace Zarno
