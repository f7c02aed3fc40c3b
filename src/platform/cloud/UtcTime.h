#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Zarno {

// Instants as the cloud protocols write them: ISO-8601 in UTC for time stamps, and the HTTP date of
// Retry-After headers.
class UtcTime {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    // "2026-12-23T06:15:00.123Z": UTC, millisecond precision.
    static std::string FormatIso8601(TimePoint instant);
    // "2026-12-23T06:15:00Z", "2026-12-23T06:15:00.5+01:00", "2026-12-23 06:15:00Z": a date, 'T' or a
    // blank, a time with optional fraction, and a zone ('Z' or ±hh:mm) that is required, since an
    // instant without one is ambiguous. Empty on anything else, and outside the years 1900 to 2200.
    // Read here: curl_getdate does not read ISO-8601, and GCC 12's library has no std::chrono::parse.
    static std::optional<TimePoint> ParseIso8601(std::string_view text);
    // The IMF-fixdate of RFC 9110: "Sun, 06 Nov 1994 08:49:37 GMT", read by curl. Empty on anything else,
    // including the older HTTP date forms curl also reads, and outside the years 1900 to 2200.
    static std::optional<TimePoint> ParseHttpDate(std::string_view text);
};

}  // namespace Zarno
