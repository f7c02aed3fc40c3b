#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>

#include "platform/cloud/RemoteConfigBackend.h"

namespace Zarno {

// The in-process cloud service of --cloud fake: serves the values the console sets (`remote set`), with
// a scriptable outcome for every fetch. Thread-safe: the console drives it from the main thread while
// the client's worker fetches.
class FakeConfigBackend : public RemoteConfigBackend {
public:
    enum class Outcome {
        Success,    // serve the values
        Throttled,  // 429 for `seconds` from the fetch
        Error,      // fail with `reason`
        Pending,    // hold every fetch until Release(), then serve the values
        Delay,      // wait `seconds`, then serve the values
    };
    struct Script {
        Outcome outcome = Outcome::Success;
        double seconds = 0;
        std::string reason = "scripted failure";
    };

    explicit FakeConfigBackend(std::function<std::chrono::system_clock::time_point()> now = [] {
        return std::chrono::system_clock::now();
    });

    void Set(const std::string& key, const std::string& value);
    void Clear();
    ConfigValues Values() const;
    // Applies to the fetches that start from now on.
    void SetScript(Script script);
    Script CurrentScript() const;
    // Lets the held (Pending) fetches go on, or, when none is held yet, the next one (a fetch the console
    // started may not have reached the back end). Later fetches are held again while the outcome stays
    // Pending.
    void Release();
    // Fetches that have started and not returned.
    int FetchesInFlight() const;

    DependencyCheck CheckDependencies() override;
    ConfigFetchResponse Fetch(const ConfigFetchRequest& request, std::stop_token stop) override;
    std::string Describe() const override { return "fake"; }

private:
    ConfigFetchResponse Serve() const;

    std::function<std::chrono::system_clock::time_point()> now_;
    mutable std::mutex mutex_;
    std::condition_variable_any changed_;
    ConfigValues values_;
    Script script_;
    int releaseCredits_ = 0;  // held fetches that may go on
    int held_ = 0;
    int inFlight_ = 0;
};

}  // namespace Zarno
