/*
 * Turns address text into a CloudAddress that is either usable or Invalid with a reason. Parse
 * handles file: itself and gives the rest to libcurl's URL parser, then rebuilds the base address
 * from the parts it gets back. kind_ is set only after the checks for that kind have passed, so an
 * early return leaves the address refused. The log form is filled in first, from the raw text, and
 * replaced as more becomes known.
 */
#include "platform/cloud/CloudAddress.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace Zarno {
namespace {

struct UrlDeleter {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
// Owns a string allocated by curl_url_get, which must be released with curl_free.
struct CurlString {
    char* text = nullptr;
    ~CurlString() { curl_free(text); }
};

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Returns false and leaves out as it was when the address lacks the part, so Parse's empty strings
// stay empty.
bool GetPart(CURLU* url, CURLUPart part, std::string& out) {
    CurlString s;
    if (curl_url_get(url, part, &s.text, 0) != CURLUE_OK || s.text == nullptr) return false;
    out = s.text;
    return true;
}

// An address as the log may show it: without a query or fragment and without user information
// (either may carry a credential), printable and bounded. Everything from "//" to the last '@' goes,
// since a badly written password may hold a '/'.
std::string LogFormOfText(std::string_view text) {
    constexpr std::size_t kMax = 200;
    std::string out(text.substr(0, text.find_first_of("?#")));
    if (const std::size_t start = out.find("//"); start != std::string::npos) {
        const std::size_t at = out.rfind('@');
        if (at != std::string::npos && at >= start + 2) out.erase(start + 2, at + 1 - (start + 2));
    }
    if (out.size() > kMax) out = out.substr(0, kMax) + "...";
    for (char& c : out) {
        // Control characters become '?' so that an address cannot break up a log line.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    }
    return out;
}

}  // namespace

bool CloudAddress::IsLoopbackHost(std::string_view host) {
    std::string h = Lower(host);
    if (h == "localhost") return true;
    if (h.size() >= 2 && h.front() == '[' && h.back() == ']') h = h.substr(1, h.size() - 2);
    in_addr v4{};
    if (inet_pton(AF_INET, h.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, h.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
    return false;
}

CloudAddress CloudAddress::Parse(std::string_view text) {
    CloudAddress a;
    a.logForm_ = LogFormOfText(text);
    const std::string lower = Lower(text.substr(0, std::min<std::size_t>(text.size(), 8)));
    if (lower.rfind("file:", 0) == 0) {
        std::string_view rest = text.substr(5);
        if (rest.rfind("//", 0) == 0) {
            rest.remove_prefix(2);
            // Takes 9 of the 10 matched characters to keep the slash: "localhost/etc/x" becomes
            // "/etc/x".
            if (rest.rfind("localhost/", 0) == 0) rest.remove_prefix(9);
            if (rest.empty() || rest.front() != '/') {
                a.error_ = "file: address must name a local path";
                return a;
            }
        }
        if (rest.empty()) {
            a.error_ = "file: address without a path";
            return a;
        }
        a.kind_ = Kind::File;
        a.file_ = std::filesystem::path(std::string(rest));
        a.logForm_ = "file:" + std::string(rest);
        return a;
    }

    std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
    const std::string input(text);
    // Without flags libcurl refuses text that has no scheme instead of guessing one.
    if (!url || curl_url_set(url.get(), CURLUPART_URL, input.c_str(), 0) != CURLUE_OK) {
        a.error_ = "not a valid address";
        return a;
    }
    std::string scheme, host, port, path, user;
    GetPart(url.get(), CURLUPART_SCHEME, scheme);
    GetPart(url.get(), CURLUPART_HOST, host);
    GetPart(url.get(), CURLUPART_PATH, path);
    scheme = Lower(scheme);
    host = Lower(host);
    std::string authority = host;
    if (GetPart(url.get(), CURLUPART_PORT, port) && !port.empty()) authority += ":" + port;
    while (!path.empty() && path.back() == '/') path.pop_back();
    // Set before the checks below, so that an address refused by them is still logged in its
    // cleaned form.
    a.logForm_ = LogFormOfText(scheme + "://" + authority + path);
    if (GetPart(url.get(), CURLUPART_USER, user) && !user.empty()) {
        a.error_ = "addresses must not carry user information";
        return a;
    }
    std::string query;
    if (GetPart(url.get(), CURLUPART_QUERY, query) && !query.empty()) {
        a.error_ = "addresses must not carry a query";
        return a;
    }
    if (scheme == "https") {
        a.kind_ = Kind::Https;
    } else if (scheme == "http") {
        if (!IsLoopbackHost(host)) {
            a.error_ = "plain http: is allowed only for loopback hosts; use https:";
            return a;
        }
        a.kind_ = Kind::LoopbackHttp;
    } else {
        a.error_ = "unsupported scheme \"" + scheme + "\"; expected https:, http: (loopback) or file:";
        return a;
    }
    a.base_ = scheme + "://" + authority + path;
    a.logForm_ = a.base_;
    return a;
}

std::string CloudAddress::ForLog() const {
    return logForm_.empty() ? std::string("(empty address)") : logForm_;
}

}  // namespace Zarno
