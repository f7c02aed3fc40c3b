#pragma once

#include <chrono>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

namespace Zarno {

// Key → text, in the order the server gave them.
using ConfigValues = std::vector<std::pair<std::string, std::string>>;

struct DependencyCheck {
    bool available = false;
    std::string detail;  // why not, for the log
};

struct ConfigFetchRequest {
    std::string targetingKey;  // the install id
    std::string appVersion;
    std::string etag;  // of the fetched values the client holds; empty for none
};

struct ConfigFetchResponse {
    enum class Outcome { Values, NotModified, Throttled, Error };
    using TimePoint = std::chrono::system_clock::time_point;

    Outcome outcome = Outcome::Error;
    ConfigValues values;  // for Values: the complete new set
    std::string etag;     // for Values: the server's tag of that set, empty if it sent none
    TimePoint retryAt{};  // for Throttled
    std::string error;    // for Error: why, for the log
};

// Where the remote configuration comes from: an OFREP server, a local file, the in-process fake, or
// nothing. Called only from the client's worker thread, one call at a time, except that a back end
// that can never answer (CanAnswer false) has its dependency check made on the caller's thread.
class RemoteConfigBackend {
public:
    virtual ~RemoteConfigBackend() = default;
    // False for a back end that can never serve (no service configured): its dependency check is
    // answered at once instead of on the worker, so that nobody waits for it.
    virtual bool CanAnswer() const { return true; }
    // Whether the back end can serve at all (the game skips remote configuration when it cannot).
    virtual DependencyCheck CheckDependencies() = 0;
    // One fetch. Returns soon after `stop` is requested (with an Error that says so).
    virtual ConfigFetchResponse Fetch(const ConfigFetchRequest& request, std::stop_token stop) = 0;
    // "ofrep https://...", "file ...", "fake", "none": for the log.
    virtual std::string Describe() const = 0;
};

}  // namespace Zarno
