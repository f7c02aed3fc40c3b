/*
 * Keeps three layers of text values behind one shared mutex and mirrors them to a cache file. The
 * constructor loads that file. A fetch then runs on the worker and fills the fetched layer without
 * touching what reads return; a separate Activate copies it into the active layer. Changes are
 * made under the exclusive lock and written by Persist once that lock is released. The back end is
 * asked with no lock held, so reads go on during a slow request.
 */
#include "platform/cloud/RemoteConfig.h"

#include <algorithm>
#include <system_error>

#include "platform/cloud/AtomicFile.h"
#include "platform/cloud/UtcTime.h"
#include "platform/core/Log.h"

namespace Zarno {

RemoteConfig::RemoteConfig(RemoteConfigSettings settings, std::unique_ptr<RemoteConfigBackend> backend)
    : settings_(std::move(settings)), backend_(std::move(backend)) {
    Load();
}

RemoteConfig::~RemoteConfig() = default;

std::int64_t RemoteConfig::ToMs(Clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

RemoteConfig::Clock::time_point RemoteConfig::FromMs(std::int64_t ms) {
    // A cache from elsewhere may hold anything; keep to what the clock can count (about 1678 to 2262).
    ms = std::clamp<std::int64_t>(ms, -9'000'000'000'000, 9'000'000'000'000);
    // The limit of 9e12 ms is 9e18 ns, just under the signed 64-bit maximum of about 9.22e18, so
    // the cast does not overflow on a clock that counts nanoseconds.
    return Clock::time_point(std::chrono::duration_cast<Clock::duration>(std::chrono::milliseconds(ms)));
}

void RemoteConfig::Load() {
    if (settings_.cacheFile.empty()) return;
    std::string error;
    const std::optional<std::string> text =
        AtomicFile::Read(settings_.cacheFile, RemoteConfigCache::kMaxFileBytes, error);
    if (!text) {
        if (!error.empty())
            Log::Error("remote config: cannot read the cache (", error, "); using the defaults");
        return;
    }
    RemoteConfigCache cache;
    if (!RemoteConfigCache::Decode(*text, cache, error)) {
        const std::filesystem::path aside = settings_.cacheFile.string() + ".damaged";
        std::error_code ec;
        std::filesystem::rename(settings_.cacheFile, aside, ec);
        Log::Error("remote config: the cache ", settings_.cacheFile.string(), " is damaged (", error,
                   "); moved it to ", aside.filename().string(), " and using the defaults");
        return;
    }
    if (cache.textForm < RemoteConfigCache::kTextForm) {
        // Its fetched set may hold switches as "true"/"false", which read as off. Asking without the
        // set's tag makes the server send the whole set again instead of "not modified".
        Log::Info(
            "remote config: the cache holds values in an older form; the next fetch asks for all of them");
        cache.etag.clear();
        cache.textForm = RemoteConfigCache::kTextForm;
    }
    // The file was decoded into a local, so the early returns above leave cache_ and info_ in
    // their initial state. The times below are read from cache_ because the local has been moved
    // from.
    std::unique_lock lock(mutex_);
    cache_ = std::move(cache);
    info_.lastSuccessTime = FromMs(cache_.lastSuccessMs);
    info_.throttledUntil = FromMs(cache_.throttledUntilMs);
}

// Call this without holding mutex_: it takes that lock itself, and a std::shared_mutex is not
// recursive. Holding fileMutex_ from encoding to writing keeps an older snapshot from replacing a
// newer one, and releasing mutex_ before the write keeps disk access from blocking reads.
void RemoteConfig::Persist() {
    if (settings_.cacheFile.empty()) return;
    std::lock_guard fileLock(fileMutex_);
    std::string text;
    {
        std::shared_lock lock(mutex_);
        text = cache_.Encode();
    }
    std::string error;
    if (!AtomicFile::Write(settings_.cacheFile, text, error)) {
        Log::Error("remote config: cannot save the cache (", error, "); values stay for this run only");
    }
}

void RemoteConfig::CheckDependencies(DependencyCallback callback) {
    // The posted job takes a copy of this lambda, since the local is gone when the worker runs it.
    // The empty stop token of the direct call never reports a stop, so the callback runs there.
    const auto check = [this](const DependencyCallback& done, const std::stop_token& stop) {
        const DependencyCheck result = backend_->CheckDependencies();
        if (!result.available)
            Log::Warning("remote config: ", backend_->Describe(), " unavailable: ", result.detail);
        if (done && !stop.stop_requested()) done(result);
    };
    if (!backend_->CanAnswer()) {
        check(callback, std::stop_token());
        return;
    }
    worker_.Post([check, callback = std::move(callback)](std::stop_token stop) { check(callback, stop); });
}

void RemoteConfig::SetDefaults(const ConfigValues& defaults) {
    {
        std::unique_lock lock(mutex_);
        cache_.defaults.clear();
        for (const auto& [k, v] : defaults) cache_.defaults[k] = v;
    }
    Persist();
}

void RemoteConfig::Fetch(std::chrono::seconds cacheExpiration, FetchCallback callback) {
    // Counted before posting, so that Info reads Pending at once, and uncounted before the
    // callback, so that a callback calling Info sees this fetch's result unless another fetch is
    // outstanding.
    ++fetchesOutstanding_;
    worker_.Post([this, cacheExpiration, callback = std::move(callback)](std::stop_token stop) {
        const FetchCompletion done = RunFetch(cacheExpiration, stop);
        --fetchesOutstanding_;
        if (callback && !stop.stop_requested()) callback(done);
    });
}

// Decides under the lock whether to ask, asks without it, then records the answer under it again.
// The state becomes Faulted only when the dependency check fails; other failures are told by the
// info alone.
FetchCompletion RemoteConfig::RunFetch(std::chrono::seconds cacheExpiration, std::stop_token stop) {
    FetchCompletion done;
    const Clock::time_point now = settings_.now();
    ConfigFetchRequest request{settings_.installId, settings_.appVersion, {}};
    {
        std::unique_lock lock(mutex_);
        // Freshness is tested before throttling, so a recent success is reported as Success even
        // while throttled. With an expiration of 3600 s, a call 1800 s after the last success ends
        // here, and one at exactly 3600 s goes on.
        if (cacheExpiration.count() > 0 && cache_.hasFetched &&
            now - FromMs(cache_.lastSuccessMs) < cacheExpiration) {
            info_.status = FetchInfo::Status::Success;
            info_.reason = FetchInfo::FailureReason::None;
            done.info = info_;
            return done;
        }
        if (now < FromMs(cache_.throttledUntilMs)) {
            info_.status = FetchInfo::Status::Failure;
            info_.reason = FetchInfo::FailureReason::Throttled;
            done.info = info_;
            return done;
        }
        // The tag goes out only with a set to fall back on, as a "not modified" answer brings no
        // values.
        if (cache_.hasFetched) request.etag = cache_.etag;
    }

    const DependencyCheck check = backend_->CheckDependencies();
    ConfigFetchResponse response;
    if (!check.available) {
        done.state = FetchCompletion::State::Faulted;
        response.error = check.detail;
    } else {
        response = backend_->Fetch(request, stop);
    }
    if (stop.stop_requested()) return done;  // shutting down: nothing is recorded or reported

    bool changed = true;
    {
        std::unique_lock lock(mutex_);
        // Read again because the request may have taken seconds: the success time counts from the
        // answer.
        const Clock::time_point finished = settings_.now();
        switch (response.outcome) {
            case ConfigFetchResponse::Outcome::Values:
                // Cleared and not merged, because the response is a complete set and keys the
                // server dropped must go.
                cache_.fetched.clear();
                for (auto& [k, v] : response.values) cache_.fetched[k] = std::move(v);
                cache_.hasFetched = true;
                cache_.fetchedActivated = false;
                cache_.etag = response.etag;
                [[fallthrough]];
            case ConfigFetchResponse::Outcome::NotModified:
                if (!cache_.hasFetched) {
                    // A 304 to a request that named no set: the server is confused; keep what we have.
                    info_.status = FetchInfo::Status::Failure;
                    info_.reason = FetchInfo::FailureReason::Error;
                    info_.error = "server answered \"not modified\" without a previous fetch";
                    changed = false;
                    break;
                }
                // An unchanged set also renews the success time, so the expiration period starts
                // anew. Whether it was activated stays as it was.
                cache_.lastSuccessMs = ToMs(finished);
                info_.status = FetchInfo::Status::Success;
                info_.reason = FetchInfo::FailureReason::None;
                info_.lastSuccessTime = finished;
                info_.error.clear();
                break;
            case ConfigFetchResponse::Outcome::Throttled:
                // Kept in the cache as well, so that the wait still holds after a restart.
                cache_.throttledUntilMs = ToMs(response.retryAt);
                info_.status = FetchInfo::Status::Failure;
                info_.reason = FetchInfo::FailureReason::Throttled;
                info_.throttledUntil = response.retryAt;
                break;
            case ConfigFetchResponse::Outcome::Error:
                info_.status = FetchInfo::Status::Failure;
                info_.reason = FetchInfo::FailureReason::Error;
                info_.error = response.error;
                changed = false;
                break;
        }
        done.info = info_;
    }
    if (done.info.status == FetchInfo::Status::Failure) {
        if (done.info.reason == FetchInfo::FailureReason::Throttled) {
            Log::Warning("remote config: ", backend_->Describe(), " throttled fetches until ",
                         UtcTime::FormatIso8601(done.info.throttledUntil), "; keeping the active values");
        } else {
            Log::Warning("remote config: fetch from ", backend_->Describe(), " failed (", done.info.error,
                         "); keeping the active values");
        }
    }
    if (changed) Persist();
    return done;
}

bool RemoteConfig::Activate() {
    {
        std::unique_lock lock(mutex_);
        if (!cache_.hasFetched || cache_.fetchedActivated) return false;
        // Copied and not moved: a later "not modified" answer refers to the fetched set, which
        // must still be there.
        cache_.active = cache_.fetched;
        cache_.fetchedActivated = true;
    }
    Persist();
    return true;
}

std::optional<RemoteConfig::Value> RemoteConfig::Find(std::string_view key) const {
    std::shared_lock lock(mutex_);
    const std::string k(key);
    if (auto it = cache_.active.find(k); it != cache_.active.end()) return Value{it->second, Source::Active};
    if (auto it = cache_.defaults.find(k); it != cache_.defaults.end())
        return Value{it->second, Source::Default};
    return std::nullopt;
}

std::string RemoteConfig::GetString(std::string_view key) const {
    std::optional<Value> v = Find(key);
    return v ? std::move(v->text) : std::string();
}

std::map<std::string, std::string> RemoteConfig::CurrentValues() const {
    std::shared_lock lock(mutex_);
    // Defaults a=1, b=2 under active b=5, c=7 give a=1, b=5, c=7.
    std::map<std::string, std::string> out = cache_.defaults;
    for (const auto& [k, v] : cache_.active) out[k] = v;
    return out;
}

FetchInfo RemoteConfig::Info() const {
    std::shared_lock lock(mutex_);
    // Pending is set only on the copy, so info_ keeps the last result for when no fetch is
    // outstanding.
    FetchInfo info = info_;
    if (fetchesOutstanding_.load() > 0) info.status = FetchInfo::Status::Pending;
    return info;
}

bool RemoteConfig::FirstUnreadable(std::string_view key) {
    std::lock_guard lock(unreadableMutex_);
    // The test and the insertion are one step under the lock, so two threads asking about the same
    // key cannot both get true.
    return unreadableKeys_.emplace(key).second;
}

bool RemoteConfig::WaitIdle(std::chrono::milliseconds timeout) {
    return worker_.WaitIdle(timeout);
}

}  // namespace Zarno
