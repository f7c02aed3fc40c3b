#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

namespace Zarno {

struct HttpRequest {
    std::string url;
    std::string body;  // sent as a POST with Content-Type: application/json
    std::vector<std::pair<std::string, std::string>> headers;
    // HTTP Basic credentials; the user alone (empty password) for write keys. Never logged.
    std::string basicUser;
    std::chrono::milliseconds connectTimeout{3000};
    std::chrono::milliseconds totalTimeout{8000};
    // Answers with a longer body fail with bodyTooLarge instead of being read.
    std::size_t maxResponseBytes = 1 << 20;
    // Extra certificate authorities (a PEM file) on top of the system's; empty for the system's alone.
    std::string caFile;
};

struct HttpResponse {
    // 0 when no HTTP answer arrived (then transportError says why).
    long status = 0;
    std::string body;
    // Header names in lowercase; a repeated header keeps its last value.
    std::map<std::string, std::string> headers;
    std::string transportError;
    bool bodyTooLarge = false;
    bool cancelled = false;

    bool ok() const { return status >= 200 && status < 300; }
    std::string Header(const std::string& lowercaseName) const;
};

// Blocking HTTPS POSTs over libcurl, for the cloud clients' worker threads. Certificates and host names
// are always verified; only http and https are spoken; redirects are not followed (a cloud endpoint that
// moves is a configuration error, not something to chase). A request ends at its total timeout, or
// soon after `stop` is requested. Thread-safe: every call uses its own handle.
class HttpClient {
public:
    static HttpResponse Post(const HttpRequest& request, std::stop_token stop = {});
};

}  // namespace Zarno
