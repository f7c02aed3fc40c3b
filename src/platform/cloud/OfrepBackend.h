#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "platform/cloud/RemoteConfigBackend.h"

namespace Zarno {

struct OfrepSettings {
    // https://host[/prefix] (or http: to a loopback host), checked by CloudAddress.
    std::string base;
    // Sent as X-API-Key when set (flag servers that want one). Never logged.
    std::string apiKey;
    std::chrono::milliseconds connectTimeout{3000};
    std::chrono::milliseconds totalTimeout{8000};
    std::size_t maxResponseBytes = 1 << 20;
    // A throttled answer without a readable Retry-After waits this long.
    std::chrono::seconds defaultThrottle{60};
    // Extra trusted certificate authorities (tests); empty for the system's.
    std::string caFile;
    std::function<std::chrono::system_clock::time_point()> now = [] {
        return std::chrono::system_clock::now();
    };
};

// Bulk evaluation over the OpenFeature Remote Evaluation Protocol:
// POST {base}/ofrep/v1/evaluate/flags with {"context": {"targetingKey", "appVersion"}}, If-None-Match
// with the held ETag. 200 gives the flags, 304 means unchanged, 429 is throttling until Retry-After,
// anything else is an error with the protocol's errorCode/errorDetails as the reason.
class OfrepBackend : public RemoteConfigBackend {
public:
    explicit OfrepBackend(OfrepSettings settings);

    DependencyCheck CheckDependencies() override;
    ConfigFetchResponse Fetch(const ConfigFetchRequest& request, std::stop_token stop) override;
    std::string Describe() const override;

    // The endpoint that Fetch posts to.
    std::string EndpointUrl() const;

private:
    OfrepSettings settings_;
};

}  // namespace Zarno
