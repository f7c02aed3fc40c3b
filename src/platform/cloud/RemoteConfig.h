#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <shared_mutex>
#include <string>
#include <string_view>

#include "platform/cloud/FetchInfo.h"
#include "platform/cloud/RemoteConfigBackend.h"
#include "platform/cloud/RemoteConfigCache.h"
#include "platform/cloud/WorkerThread.h"

namespace Zarno {

struct RemoteConfigSettings {
    // Where the defaults, fetched and active layers are kept; empty to keep them in memory only.
    std::filesystem::path cacheFile;
    // The OFREP targeting key (InstallId) and the app version sent with every fetch.
    std::string installId;
    std::string appVersion;
    std::function<std::chrono::system_clock::time_point()> now = [] {
        return std::chrono::system_clock::now();
    };
};

// The remote-configuration client: settings by key as text, in three layers.
//   defaults  registered by the game (SetDefaults)
//   fetched   the last set a server gave (Fetch)
//   active    what reads return (Activate copies fetched here)
// A read returns the active value, else the default, else nothing: a key the server drops falls back
// to its default at the next Activate.
//
// All three layers, the ETag of the fetched set, the last success time and any throttling persist in
// one file, replaced atomically on every change, so a launch starts with what the previous one had
// activated. A damaged or unreadable file is logged, moved aside (".damaged") and the client starts
// empty: the game then reads its defaults.
//
// Threads: every operation is safe from any thread; reads never block on network or disk. Dependency
// checks and fetches run in order on the client's own worker thread, with the back end's bounded
// timeouts, and their callbacks run ON THAT WORKER THREAD: a callback must only set flags or call
// this client (it may call Activate and Info). Destroying the client cancels what is in flight; the
// callbacks of cancelled or unstarted work are not run.
class RemoteConfig {
public:
    enum class Source { Active, Default };
    struct Value {
        std::string text;
        Source source = Source::Default;
    };
    using FetchCallback = std::function<void(const FetchCompletion&)>;
    using DependencyCallback = std::function<void(const DependencyCheck&)>;

    RemoteConfig(RemoteConfigSettings settings, std::unique_ptr<RemoteConfigBackend> backend);
    ~RemoteConfig();
    RemoteConfig(const RemoteConfig&) = delete;
    RemoteConfig& operator=(const RemoteConfig&) = delete;

    // Asks the back end whether it can serve (none cannot); the answer goes to the callback, on the
    // worker thread, or at once on this thread for a back end that can never answer.
    void CheckDependencies(DependencyCallback callback);

    // Replaces the defaults layer (key → text; integers in decimal).
    void SetDefaults(const ConfigValues& defaults);

    // Fetches the server's values into the fetched layer. With a cache expiration above zero, a fetch
    // within that time of the last success completes at once without asking the server; zero always
    // asks. While throttled the fetch fails at once, throttled, without asking. Info() reads Pending
    // from the call until every fetch has completed.
    void Fetch(std::chrono::seconds cacheExpiration, FetchCallback callback = {});

    // Makes the fetched set active. True when it changed the active layer; false when there was no
    // fetched set or it was already active.
    bool Activate();

    // The current text for a key: the active value, else the default; empty when neither has it.
    std::optional<Value> Find(std::string_view key) const;
    // The same, as text: empty for a key in neither layer.
    std::string GetString(std::string_view key) const;
    // Every key in either layer with its current text, sorted by key.
    std::map<std::string, std::string> CurrentValues() const;

    // True the first time it is called for `key` in this client's life, false after: a reader that
    // cannot use a key's text logs it once, not on every read.
    bool FirstUnreadable(std::string_view key);

    FetchInfo Info() const;
    // Waits until queued checks and fetches have finished (tests, shutdown); false on timeout.
    bool WaitIdle(std::chrono::milliseconds timeout);

    RemoteConfigBackend& backend() { return *backend_; }

private:
    using Clock = std::chrono::system_clock;
    static std::int64_t ToMs(Clock::time_point t);
    static Clock::time_point FromMs(std::int64_t ms);

    void Load();
    void Persist();
    FetchCompletion RunFetch(std::chrono::seconds cacheExpiration, std::stop_token stop);

    RemoteConfigSettings settings_;
    std::unique_ptr<RemoteConfigBackend> backend_;

    mutable std::shared_mutex mutex_;  // guards cache_ and info_
    RemoteConfigCache cache_;
    FetchInfo info_;
    std::atomic<int> fetchesOutstanding_{0};

    std::mutex unreadableMutex_;
    std::set<std::string, std::less<>> unreadableKeys_;

    std::mutex fileMutex_;  // one writer of the cache file at a time, writing the newest state
    WorkerThread worker_;   // last: stops before the state it uses goes
};

}  // namespace Zarno
