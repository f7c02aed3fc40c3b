/*
 * Performs one blocking JSON POST with libcurl and turns the result into an HttpResponse. Post
 * sets up a handle and passes a Transfer to three callbacks, which collect the body, collect the
 * headers and watch for a stop request. They run on the calling thread inside curl_easy_perform,
 * so they need no lock.
 */
#include "platform/cloud/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace Zarno {
namespace {

// Lives on the stack of Post and points at its response, so it is valid just for the duration of
// that call.
struct Transfer {
    HttpResponse* response;
    std::size_t limit;
    std::stop_token stop;
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    // With a limit of 1048576 and 1048000 bytes held, a chunk of 1000 would make 1049000 and is
    // refused; a body of exactly the limit passes.
    if (t->response->body.size() + n > t->limit) {
        t->response->bodyTooLarge = true;
        return 0;  // makes curl stop with a write error
    }
    t->response->body.append(data, n);
    return n;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    std::string_view line(data, n);
    // A new status line (after a 100 Continue) starts a new header set.
    if (line.rfind("HTTP/", 0) == 0) {
        t->response->headers.clear();
        return n;
    }
    const std::size_t colon = line.find(':');
    // Returning n tells curl that the line was consumed; any other count would abort the transfer.
    // Lines without a colon, such as the blank one that ends the headers, are passed over, as are
    // all further headers once more than 100 names are stored.
    if (colon == std::string_view::npos || t->response->headers.size() > 100) return n;
    std::string name(line.substr(0, colon));
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    while (!value.empty() && (value.back() == '\r' || value.back() == '\n' || value.back() == ' '))
        value.remove_suffix(1);
    t->response->headers[name] = std::string(value.substr(0, 4096));
    return n;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    // A nonzero result makes curl abort with CURLE_ABORTED_BY_CALLBACK, which Post reports as
    // cancelled.
    return t->stop.stop_requested() ? 1 : 0;
}

struct EasyDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct ListDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

}  // namespace

std::string HttpResponse::Header(const std::string& lowercaseName) const {
    auto it = headers.find(lowercaseName);
    return it == headers.end() ? std::string() : it->second;
}

HttpResponse HttpClient::Post(const HttpRequest& request, std::stop_token stop) {
    static std::once_flag globalInit;
    // Global setup must not race between the worker threads, so the first call does it and
    // concurrent ones wait.
    std::call_once(globalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    HttpResponse response;
    std::unique_ptr<CURL, EasyDeleter> curl(curl_easy_init());
    if (!curl) {
        response.transportError = "cannot create a transfer handle";
        return response;
    }
    Transfer transfer{&response, request.maxResponseBytes, stop};
    CURL* c = curl.get();
    std::unique_ptr<curl_slist, ListDeleter> headers;
    auto addHeader = [&headers](const std::string& line) {
        // Append returns the head of the list, which is the same pointer after the first header.
        // Releasing before the reset keeps the unique_ptr from freeing the list it is about to
        // hold. On failure the result is null and the old list stays as it was.
        curl_slist* next = curl_slist_append(headers.get(), line.c_str());
        if (next != nullptr) {
            headers.release();
            headers.reset(next);
        }
    };
    addHeader("Content-Type: application/json");
    addHeader("Accept: application/json");
    addHeader("Expect:");  // no 100-continue round trip
    for (const auto& [name, value] : request.headers) addHeader(name + ": " + value);

    curl_easy_setopt(c, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!request.caFile.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, request.caFile.c_str());
    // Keeps curl from using signals for timeouts, which is unsuitable in a program with several
    // threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout.count()));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(request.totalTimeout.count()));
    // Refuses an answer whose announced length is too large before reading it; OnBody covers
    // lengths that are not announced.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxResponseBytes));
    curl_easy_setopt(c, CURLOPT_POST, 1L);
    // Curl keeps this pointer without copying, so the request body must stay unchanged until the
    // transfer ends. The explicit size lets it contain zero bytes.
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "");  // whatever curl can decode; the cap applies after
    if (!request.basicUser.empty()) {
        curl_easy_setopt(c, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC));
        curl_easy_setopt(c, CURLOPT_USERNAME, request.basicUser.c_str());
        curl_easy_setopt(c, CURLOPT_PASSWORD, "");
    }
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &transfer);
    // Progress reporting is off by default, and OnProgress would then not be called.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &transfer);
    char errorText[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);

    const CURLcode rc = curl_easy_perform(c);
    if (rc == CURLE_FILESIZE_EXCEEDED) response.bodyTooLarge = true;
    if (rc == CURLE_ABORTED_BY_CALLBACK) response.cancelled = true;
    // A partial body is discarded, so status 0 comes with an empty body. A cancelled request also
    // gets a transportError.
    if (rc != CURLE_OK) {
        response.status = 0;
        response.body.clear();
        if (response.bodyTooLarge) {
            response.transportError =
                "answer larger than " + std::to_string(request.maxResponseBytes) + " bytes";
        } else {
            response.transportError = errorText[0] != '\0' ? errorText : curl_easy_strerror(rc);
        }
        return response;
    }
    // Error answers such as 404 arrive here too, with their status and body and no transportError;
    // callers tell them apart with ok().
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
    return response;
}

}  // namespace Zarno
