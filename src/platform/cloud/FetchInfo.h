#pragma once

#include <chrono>
#include <string>

namespace Zarno {

// What the remote-configuration client knows about its last fetch.
struct FetchInfo {
    enum class Status { NoFetchYet, Success, Pending, Failure };
    enum class FailureReason { None, Throttled, Error };
    using TimePoint = std::chrono::system_clock::time_point;

    Status status = Status::NoFetchYet;
    FailureReason reason = FailureReason::None;
    // The last successful fetch (also kept across launches); the epoch when there was none.
    TimePoint lastSuccessTime{};
    // For Throttled: when the server may be asked again. Fetches before then fail at once, throttled.
    TimePoint throttledUntil{};
    // For Error: what went wrong, for the log (never a credential).
    std::string error;
};

// How a fetch ended, handed to its completion callback.
struct FetchCompletion {
    // Completed: the fetch reached a verdict that the info describes (success, throttled or error);
    // Faulted: it could not run at all (no cloud service). The info says what happened either way.
    enum class State { Completed, Faulted };

    State state = State::Completed;
    FetchInfo info;
};

const char* FetchStatusName(FetchInfo::Status status);
const char* FetchFailureName(FetchInfo::FailureReason reason);

}  // namespace Zarno
