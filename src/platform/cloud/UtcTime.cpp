/*
 * Converts between system-clock instants and the two date texts the cloud protocols use. The
 * ISO-8601 parser moves one position through the text with Digits and Expect, and any mismatch
 * ends it with an empty result. The HTTP date goes through curl and is then printed again and
 * compared. Both parsers finish in FromEpochSeconds, which holds the range limit.
 */
#include "platform/cloud/UtcTime.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include "platform/device/DateTime.h"

namespace Zarno {
namespace {

using std::chrono::duration_cast;
using std::chrono::milliseconds;
using std::chrono::seconds;

// Reads exactly `count` digits at `pos`.
bool Digits(std::string_view text, std::size_t& pos, int count, int& out) {
    // Checked for the whole run up front, so the loop can index without looking at the end again.
    if (pos + static_cast<std::size_t>(count) > text.size()) return false;
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const char c = text[pos + static_cast<std::size_t>(i)];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    // `pos` and `out` change only on success; a failed read leaves both as they were.
    pos += static_cast<std::size_t>(count);
    out = value;
    return true;
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

// The system clock counts nanoseconds in 64 bits, so it reaches only the years 1678 to 2262; instants
// outside [1900, 2200] are refused instead of overflowing.
constexpr std::int64_t kMinSeconds = -2208988800;  // 1900-01-01
constexpr std::int64_t kMaxSeconds = 7258118400;   // 2200-01-01

std::optional<UtcTime::TimePoint> FromEpochSeconds(std::int64_t s, std::int64_t ms = 0) {
    // Both ends are included, and the check looks at whole seconds only; the milliseconds are
    // added afterwards.
    if (s < kMinSeconds || s > kMaxSeconds) return std::nullopt;
    return UtcTime::TimePoint(duration_cast<UtcTime::TimePoint::duration>(seconds(s) + milliseconds(ms)));
}

// "06 Nov 1994 08:49:37 GMT": the IMF-fixdate after its weekday.
std::string FixdateWithoutWeekday(UtcTime::TimePoint instant) {
    // Fixed English names, since the result is compared with protocol text and must not follow the
    // locale.
    static constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Floor and not truncation, so that instants before 1970 land on the right day: one second
    // before the epoch is 31 Dec 1969, 23:59:59.
    const auto day = std::chrono::floor<std::chrono::days>(instant);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss time(std::chrono::floor<seconds>(instant - day));
    std::array<char, 32> buf{};
    std::snprintf(buf.data(), buf.size(), "%02u %s %04d %02d:%02d:%02d GMT",
                  static_cast<unsigned>(date.day()), kMonths[static_cast<unsigned>(date.month()) - 1],
                  static_cast<int>(date.year()), static_cast<int>(time.hours().count()),
                  static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()));
    return buf.data();
}

}  // namespace

std::string UtcTime::FormatIso8601(TimePoint instant) {
    const std::int64_t totalMs = duration_cast<milliseconds>(instant.time_since_epoch()).count();
    std::int64_t secs = totalMs / 1000;
    std::int64_t ms = totalMs % 1000;
    // Division truncates toward zero, so instants before 1970 leave a negative remainder. For -1
    // ms, secs is 0 and ms is -1; the correction makes them -1 and 999, which prints as
    // 23:59:59.999 on 1969-12-31.
    if (ms < 0) {
        ms += 1000;
        secs -= 1;
    }
    const DateTime t = DateTime::FromSecondsSinceEpoch(secs);
    std::array<char, 40> buf{};
    std::snprintf(buf.data(), buf.size(), "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", t.Year(), t.Month(), t.Day(),
                  t.Hour(), t.Minute(), t.Second(), static_cast<int>(ms));
    return buf.data();
}

std::optional<UtcTime::TimePoint> UtcTime::ParseIso8601(std::string_view text) {
    std::size_t pos = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!Digits(text, pos, 4, year) || !Expect(text, pos, '-') || !Digits(text, pos, 2, month) ||
        !Expect(text, pos, '-') || !Digits(text, pos, 2, day))
        return std::nullopt;
    if (pos >= text.size() || (text[pos] != 'T' && text[pos] != 't' && text[pos] != ' ')) return std::nullopt;
    ++pos;
    if (!Digits(text, pos, 2, hour) || !Expect(text, pos, ':') || !Digits(text, pos, 2, minute) ||
        !Expect(text, pos, ':') || !Digits(text, pos, 2, second))
        return std::nullopt;
    int ms = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        int scale = 100, digits = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            // The first digit counts hundreds of milliseconds: ".5" gives 500 and ".123" gives 100
            // + 20 + 3. From the fourth digit on the scale is 0, so ".1239" is cut to 123 and not
            // rounded.
            ms += (text[pos] - '0') * scale;
            scale /= 10;
            ++pos;
            // Nine digits, down to nanoseconds, are accepted; a tenth refuses the text.
            if (++digits > 9) return std::nullopt;
        }
        // A point with no digit after it is refused.
        if (digits == 0) return std::nullopt;
    }
    std::int64_t offset = 0;
    if (pos < text.size() && (text[pos] == 'Z' || text[pos] == 'z')) {
        ++pos;
    } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        const int sign = text[pos] == '-' ? -1 : 1;
        ++pos;
        int oh = 0, om = 0;
        if (!Digits(text, pos, 2, oh) || !Expect(text, pos, ':') || !Digits(text, pos, 2, om) || oh > 23 ||
            om > 59)
            return std::nullopt;
        // Seconds that the written time is ahead of UTC, subtracted at the end: 06:15:00+01:00
        // gives 3600 and so 05:15:00 UTC.
        offset = sign * (oh * 3600 + om * 60);
    } else {
        return std::nullopt;
    }
    // Anything left after the zone refuses the whole text.
    if (pos != text.size()) return std::nullopt;
    // Digits checks only that the characters are digits, so a month of 13 gets this far; an empty
    // result from FromCivil ends the parse.
    const std::optional<DateTime> civil = DateTime::FromCivil(year, month, day, hour, minute, second);
    if (!civil) return std::nullopt;
    // The range applies to the UTC instant: 1900-01-01T00:00:00+01:00 falls an hour before the
    // lower limit and is refused.
    return FromEpochSeconds(civil->SecondsSinceEpoch() - offset, ms);
}

std::optional<UtcTime::TimePoint> UtcTime::ParseHttpDate(std::string_view text) {
    // curl reads every date form HTTP has known (RFC 850, asctime, other zone names, any letter case) and
    // rolls an impossible day such as 31 Nov over into the next month. Retry-After takes only the
    // fixdate, so the weekday is checked here and the instant must print back as the same date text.
    static constexpr std::array<std::string_view, 7> kDays = {"Sun", "Mon", "Tue", "Wed",
                                                              "Thu", "Fri", "Sat"};
    // 29 is the weekday (3), the comma and blank (2) and the 24 characters that
    // FixdateWithoutWeekday prints. The length is tested first because substr throws when its
    // start is past the end.
    if (text.size() != 29 || text.substr(3, 2) != ", " ||
        std::find(kDays.begin(), kDays.end(), text.substr(0, 3)) == kDays.end())
        return std::nullopt;
    // curl takes a C string, and a view need not end in a NUL.
    const std::string terminated(text);
    // curl returns -1 for text it cannot read. That is a valid instant in 1969, so such text is
    // refused by the comparison below and not by the range check.
    const std::optional<TimePoint> at = FromEpochSeconds(curl_getdate(terminated.c_str(), nullptr));
    if (!at || FixdateWithoutWeekday(*at) != text.substr(5)) return std::nullopt;
    return at;
}

}  // namespace Zarno
