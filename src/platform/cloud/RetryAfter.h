#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace Zarno {

// The Retry-After header of a throttled or failing answer: a number of seconds, an HTTP date, or (as
// the remote-configuration protocol allows) an ISO-8601 instant.
class RetryAfter {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    // The instant after which the server may be asked again, clamped to [now + minimum, now + maximum]
    // so that a wrong server clock or a hostile answer cannot lock the game out for long. Empty when the
    // header is missing or unreadable (the caller then picks its own wait).
    static std::optional<TimePoint> Parse(std::string_view header, TimePoint now,
                                          std::chrono::seconds minimum = std::chrono::seconds(1),
                                          std::chrono::seconds maximum = std::chrono::hours(24));
};

}  // namespace Zarno
