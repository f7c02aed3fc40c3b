/*
 * Keeps one state from which both local time and UTC are read, and which either follows the system
 * or is controlled. While controlled, the time is an anchor instant plus the steady-clock time
 * since that anchor was set, so later changes of the system clock do not reach it. A change that
 * builds on the current time works it out first and then anchors again through ControlLocked().
 * The methods ending in Locked expect mutex_ to be held already; it is not recursive, so code
 * holding it must not call Now().
 */
#include "platform/device/DeviceClock.h"

#include <mutex>

#include <cmath>
#include <ctime>

namespace Zarno {
namespace {

// Rounds down, also before 1970: half a second before the epoch gives -1, where a plain
// duration_cast would give 0.
std::int64_t FloorSeconds(std::chrono::system_clock::time_point t) {
    return std::chrono::floor<std::chrono::seconds>(t.time_since_epoch()).count();
}

// The system zone's offset at a UTC instant.
std::int64_t SystemOffsetAt(std::int64_t unixSeconds) {
    const auto t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr) {
        return 0;
    }
    return local.tm_gmtoff;
}

// The system zone's offset for a local reading; in a daylight-saving gap or overlap, whatever mktime
// settles on.
std::int64_t SystemOffsetAtLocal(DateTime local) {
    std::tm fields{};
    fields.tm_year = local.Year() - 1900;
    fields.tm_mon = local.Month() - 1;
    fields.tm_mday = local.Day();
    fields.tm_hour = local.Hour();
    fields.tm_min = local.Minute();
    fields.tm_sec = local.Second();
    // A negative value lets mktime work out whether daylight saving applies; 0 would declare the
    // reading to be standard time.
    fields.tm_isdst = -1;
    const std::time_t t = std::mktime(&fields);
    if (t == static_cast<std::time_t>(-1)) {
        return SystemOffsetAt(FloorSeconds(std::chrono::system_clock::now()));
    }
    return fields.tm_gmtoff;
}

}  // namespace

DeviceClock::DeviceClock() {
    // The C library's time zone is the process's: read once, whichever clock comes first.
    static std::once_flag zoneRead;
    std::call_once(zoneRead, [] { tzset(); });
}

std::chrono::system_clock::time_point DeviceClock::NowLocked() const {
    if (!controlled_) {
        return std::chrono::system_clock::now();
    }
    if (!running_) {
        return anchorUtc_;
    }
    return anchorUtc_ + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                            std::chrono::steady_clock::now() - anchorSteady_);
}

std::chrono::system_clock::time_point DeviceClock::Now() const {
    std::lock_guard lock(mutex_);
    return NowLocked();
}

DateTime DeviceClock::UtcNow() const {
    return DateTime::FromSecondsSinceEpoch(FloorSeconds(Now()));
}

DateTime DeviceClock::LocalNow() const {
    std::lock_guard lock(mutex_);
    // Instant and offset are read under one lock, so a SetLocal() in between cannot pair the old
    // time with the new offset.
    const std::int64_t utc = FloorSeconds(NowLocked());
    return DateTime::FromSecondsSinceEpoch(utc + (controlled_ ? offsetSeconds_ : SystemOffsetAt(utc)));
}

std::int64_t DeviceClock::UtcOffsetSeconds() const {
    std::lock_guard lock(mutex_);
    return controlled_ ? offsetSeconds_ : SystemOffsetAt(FloorSeconds(NowLocked()));
}

void DeviceClock::ControlLocked(SystemTime utc, std::int64_t offsetSeconds) {
    controlled_ = true;
    anchorUtc_ = utc;
    anchorSteady_ = std::chrono::steady_clock::now();
    offsetSeconds_ = offsetSeconds;
}

void DeviceClock::SetLocal(DateTime local, std::optional<std::int64_t> utcOffsetSeconds) {
    const std::int64_t offset = utcOffsetSeconds ? *utcOffsetSeconds : SystemOffsetAtLocal(local);
    std::lock_guard lock(mutex_);
    // The anchor is UTC, so the offset comes off: local 12:00:00 with an offset of 7200 is stored
    // as 10:00:00. running_ is left alone, so a stopped clock shows the new time and stays
    // stopped.
    ControlLocked(SystemTime(std::chrono::seconds(local.SecondsSinceEpoch() - offset)), offset);
}

bool DeviceClock::Advance(double seconds) {
    constexpr double kLimit = 1000.0 * 366 * 86400;
    if (!std::isfinite(seconds) || std::fabs(seconds) > kLimit) {
        return false;
    }
    const auto step = std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double>(seconds));
    std::lock_guard lock(mutex_);
    // Time and offset are taken before ControlLocked() overwrites them. Even a step of 0 takes
    // control of the clock.
    const SystemTime now = NowLocked();
    const std::int64_t offset = controlled_ ? offsetSeconds_ : SystemOffsetAt(FloorSeconds(now));
    ControlLocked(now + step, offset);
    return true;
}

void DeviceClock::SetRunning(bool running) {
    std::lock_guard lock(mutex_);
    const SystemTime now = NowLocked();
    // Anchoring at the current moment lets a resumed clock go on from where it stood, without the
    // time it was stopped.
    ControlLocked(now, controlled_ ? offsetSeconds_ : SystemOffsetAt(FloorSeconds(now)));
    running_ = running;
}

void DeviceClock::UseSystemTime() {
    std::lock_guard lock(mutex_);
    controlled_ = false;
    // Otherwise a clock stopped earlier would stand still again as soon as control is next taken.
    running_ = true;
}

bool DeviceClock::IsControlled() const {
    std::lock_guard lock(mutex_);
    return controlled_;
}

}  // namespace Zarno
