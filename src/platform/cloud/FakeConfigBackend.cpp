/*
 * Answers configuration fetches in process, following a script that can succeed, throttle, fail,
 * hold or delay. Each fetch copies the script when it starts, then may wait on the condition
 * variable, which gives up the mutex so that other threads can change values, release it or count
 * it. A stop request ends either kind of wait.
 */
#include "platform/cloud/FakeConfigBackend.h"

#include <algorithm>
#include <cmath>

namespace Zarno {

FakeConfigBackend::FakeConfigBackend(std::function<std::chrono::system_clock::time_point()> now)
    : now_(std::move(now)) {}

void FakeConfigBackend::Set(const std::string& key, const std::string& value) {
    std::lock_guard lock(mutex_);
    // Replacing in place keeps keys unique and in the order they were first set.
    for (auto& [k, v] : values_) {
        if (k == key) {
            v = value;
            return;
        }
    }
    values_.emplace_back(key, value);
}

void FakeConfigBackend::Clear() {
    std::lock_guard lock(mutex_);
    values_.clear();
}

ConfigValues FakeConfigBackend::Values() const {
    std::lock_guard lock(mutex_);
    return values_;
}

void FakeConfigBackend::SetScript(Script script) {
    std::lock_guard lock(mutex_);
    // A NaN, infinite or negative time would break the duration conversions in Fetch, so it
    // becomes 0.
    if (!std::isfinite(script.seconds) || script.seconds < 0) script.seconds = 0;
    script_ = std::move(script);
    releaseCredits_ = 0;  // a release before the outcome was pending holds nothing back later
}

FakeConfigBackend::Script FakeConfigBackend::CurrentScript() const {
    std::lock_guard lock(mutex_);
    return script_;
}

void FakeConfigBackend::Release() {
    {
        std::lock_guard lock(mutex_);
        // With three fetches held this gives three credits, one for each; with none held it leaves
        // one for the next. Credits are set, not added, so repeated calls do not pile up.
        releaseCredits_ = std::max(held_, 1);
    }
    changed_.notify_all();
}

int FakeConfigBackend::FetchesInFlight() const {
    std::lock_guard lock(mutex_);
    return inFlight_;
}

DependencyCheck FakeConfigBackend::CheckDependencies() {
    return {true, {}};
}

// Expects the caller to hold mutex_; locking it again here would deadlock.
ConfigFetchResponse FakeConfigBackend::Serve() const {
    ConfigFetchResponse out;
    out.outcome = ConfigFetchResponse::Outcome::Values;
    out.values = values_;
    return out;
}

ConfigFetchResponse FakeConfigBackend::Fetch(const ConfigFetchRequest&, std::stop_token stop) {
    std::unique_lock lock(mutex_);
    ++inFlight_;
    const Script script = script_;
    ConfigFetchResponse out;
    switch (script.outcome) {
        case Outcome::Success:
            out = Serve();
            break;
        case Outcome::Throttled:
            out.outcome = ConfigFetchResponse::Outcome::Throttled;
            out.retryAt = now_() + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                       std::chrono::duration<double>(script.seconds));
            break;
        case Outcome::Error:
            out.error = script.reason;
            break;
        case Outcome::Pending: {
            ++held_;
            // The wait returns the predicate's value, so false means a stop without a credit.
            // Values set during the hold are served, as Serve reads them afterwards.
            if (changed_.wait(lock, stop, [&] { return releaseCredits_ > 0; })) {
                --releaseCredits_;
                out = Serve();
            } else {
                out.error = "fetch cancelled";
            }
            --held_;
            break;
        }
        case Outcome::Delay: {
            const auto until = std::chrono::steady_clock::now() +
                               std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                   std::chrono::duration<double>(script.seconds));
            // The predicate is constantly false, so a Release notification cannot cut the delay
            // short; the stop token tells a full delay from a cancelled one.
            if (!changed_.wait_until(lock, stop, until, [] { return false; }) && !stop.stop_requested()) {
                out = Serve();
            } else {
                out.error = "fetch cancelled";
            }
            break;
        }
    }
    --inFlight_;
    return out;
}

}  // namespace Zarno
