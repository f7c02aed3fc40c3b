/*
 * Turns one configuration fetch into one HTTP POST and maps the status of the answer to an outcome
 * for the caller. It keeps no state between fetches beyond its settings: the tag of the held set
 * comes in with the request and the new one goes out with the response.
 */
#include "platform/cloud/OfrepBackend.h"

#include <nlohmann/json.hpp>

#include "platform/cloud/HttpClient.h"
#include "platform/cloud/OfrepResponse.h"
#include "platform/cloud/RetryAfter.h"
#include "platform/core/Log.h"

namespace Zarno {

OfrepBackend::OfrepBackend(OfrepSettings settings) : settings_(std::move(settings)) {}

// Makes no network call, so an unreachable server shows up only as an error from Fetch.
DependencyCheck OfrepBackend::CheckDependencies() {
    return {true, {}};
}

std::string OfrepBackend::Describe() const {
    return "ofrep " + settings_.base;
}

std::string OfrepBackend::EndpointUrl() const {
    return settings_.base + "/ofrep/v1/evaluate/flags";
}

ConfigFetchResponse OfrepBackend::Fetch(const ConfigFetchRequest& request, std::stop_token stop) {
    nlohmann::json body = {
        {"context", {{"targetingKey", request.targetingKey}, {"appVersion", request.appVersion}}}};
    HttpRequest http;
    http.url = EndpointUrl();
    http.body = body.dump();
    // Without a held tag the header is left out and the request is unconditional.
    if (!request.etag.empty()) http.headers.emplace_back("If-None-Match", request.etag);
    if (!settings_.apiKey.empty()) http.headers.emplace_back("X-API-Key", settings_.apiKey);
    http.connectTimeout = settings_.connectTimeout;
    http.totalTimeout = settings_.totalTimeout;
    http.maxResponseBytes = settings_.maxResponseBytes;
    http.caFile = settings_.caFile;

    const HttpResponse answer = HttpClient::Post(http, stop);
    // The outcome starts as Error, so the returns below that set only the error text report a
    // failure.
    ConfigFetchResponse out;
    // Status 0 means that no HTTP answer came, either because of the stop request or because the
    // transport failed.
    if (answer.status == 0) {
        out.error = answer.cancelled ? "fetch cancelled"
                                     : "no answer from " + settings_.base + ": " + answer.transportError;
        return out;
    }
    if (answer.status == 200) {
        OfrepResponse::Flags flags;
        std::string error;
        if (!OfrepResponse::ParseFlags(answer.body, flags, error)) {
            out.error = "unreadable answer from " + settings_.base + ": " + error;
            return out;
        }
        for (const std::string& s : flags.skipped) Log::Warning("remote config: skipped flag ", s);
        out.outcome = ConfigFetchResponse::Outcome::Values;
        out.values = std::move(flags.values);
        out.etag = answer.Header("etag").substr(0, 1024);
        return out;
    }
    if (answer.status == 304) {
        out.outcome = ConfigFetchResponse::Outcome::NotModified;
        return out;
    }
    if (answer.status == 429) {
        // One reading of the clock serves both cases. With defaultThrottle at 60 s, an answer at
        // 12:00:00 without a usable header gives a retry time of 12:01:00.
        const auto now = settings_.now();
        out.outcome = ConfigFetchResponse::Outcome::Throttled;
        out.retryAt =
            RetryAfter::Parse(answer.Header("retry-after"), now).value_or(now + settings_.defaultThrottle);
        return out;
    }
    std::string reason = OfrepResponse::ErrorReason(answer.body);
    out.error = "HTTP " + std::to_string(answer.status) + " from " + settings_.base +
                (reason.empty() ? std::string() : ": " + reason);
    return out;
}

}  // namespace Zarno
