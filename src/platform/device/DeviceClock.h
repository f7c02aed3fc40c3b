#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>

#include "platform/device/DateTime.h"

namespace Zarno {

// The device's wall clocks: local time (daily reward, free-coins timer, notifications) and UTC (sound
// throttles, analytics time stamps).
//
// By default both follow the system clock and the system time zone. Tests and the console take control
// with SetLocal() or Advance(): from then on the clocks run on from the set moment with real elapsed time
// (or stand still after SetRunning(false)), and local time is UTC plus a UTC offset fixed at that moment,
// so a controlled clock does not jump at a daylight-saving change. Thread-safe: workers may stamp
// events while the main thread reads the local time.
class DeviceClock {
public:
    DeviceClock();

    DateTime LocalNow() const;
    DateTime UtcNow() const;
    // The UTC instant with sub-second resolution.
    std::chrono::system_clock::time_point Now() const;
    // Local minus UTC, in seconds, at this moment.
    std::int64_t UtcOffsetSeconds() const;

    // `clock set`: the local clock reads local from now on and runs on. Without an offset, the system
    // zone's offset at that local time is used.
    void SetLocal(DateTime local, std::optional<std::int64_t> utcOffsetSeconds = std::nullopt);
    // `clock advance`: moves both clocks by seconds (negative moves them back, as a player who resets
    // the device clock would). False, with the clock unchanged, for a value that is not finite or moves
    // the clock more than 1000 years.
    bool Advance(double seconds);
    // Whether a controlled clock runs on with real time or stands still; stopping a system clock takes
    // control at the current moment.
    void SetRunning(bool running);
    // Back to the system clock and zone.
    void UseSystemTime();
    bool IsControlled() const;

private:
    using SystemTime = std::chrono::system_clock::time_point;
    SystemTime NowLocked() const;
    void ControlLocked(SystemTime utc, std::int64_t offsetSeconds);

    mutable std::mutex mutex_;
    bool controlled_ = false;
    bool running_ = true;
    SystemTime anchorUtc_{};
    std::chrono::steady_clock::time_point anchorSteady_{};
    std::int64_t offsetSeconds_ = 0;
};

}  // namespace Zarno
