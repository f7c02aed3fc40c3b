/*
 * Turns a Retry-After header into an instant by trimming blanks and then trying digits, the HTTP
 * date and ISO-8601 in that order, the first form that reads being clamped around `now`.
 */
#include "platform/cloud/RetryAfter.h"

#include <algorithm>

#include "platform/cloud/UtcTime.h"

namespace Zarno {

std::optional<RetryAfter::TimePoint> RetryAfter::Parse(std::string_view header, TimePoint now,
                                                       std::chrono::seconds minimum,
                                                       std::chrono::seconds maximum) {
    while (!header.empty() && (header.front() == ' ' || header.front() == '\t')) header.remove_prefix(1);
    while (!header.empty() && (header.back() == ' ' || header.back() == '\t' || header.back() == '\r'))
        header.remove_suffix(1);
    // Needed before the digit test: all_of is true for an empty range, so a blank header would
    // read as 0 seconds.
    if (header.empty()) return std::nullopt;

    std::optional<TimePoint> at;
    if (std::all_of(header.begin(), header.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        // Digits beyond the maximum saturate rather than overflow.
        std::int64_t secs = 0;
        for (char c : header) {
            secs = secs * 10 + (c - '0');
            // With a maximum of 3600, "99999" stops at its fourth digit, 9999, and becomes 3600.
            if (secs > maximum.count()) {
                secs = maximum.count();
                break;
            }
        }
        at = now + std::chrono::seconds(secs);
    } else if (auto http = UtcTime::ParseHttpDate(header)) {
        at = http;
    } else if (auto iso = UtcTime::ParseIso8601(header)) {
        at = iso;
    } else {
        return std::nullopt;
    }
    // "0" or a date already past gives now + minimum.
    return std::clamp(*at, now + minimum, now + maximum);
}

}  // namespace Zarno
