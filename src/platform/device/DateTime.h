#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Zarno {

// A civil date and time of day on the proleptic Gregorian calendar, to the second, with no time zone:
// a reading of a wall clock (local or UTC, as the caller knows). Stored as seconds since
// 1970-01-01 00:00:00 of the same calendar, so arithmetic and comparison are plain integer operations.
class DateTime {
public:
    constexpr DateTime() = default;  // 1970-01-01 00:00:00

    // Empty unless every field is in range (year 1 to 9999, a real day of that month, 00:00:00 to 23:59:59).
    static std::optional<DateTime> FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0);
    static constexpr DateTime FromSecondsSinceEpoch(std::int64_t seconds) { return DateTime(seconds); }
    constexpr std::int64_t SecondsSinceEpoch() const { return seconds_; }

    int Year() const;
    int Month() const;  // 1 to 12
    int Day() const;    // 1 to 31
    int Hour() const;
    int Minute() const;
    int Second() const;
    int DayOfWeek() const;  // 0 = Sunday

    constexpr DateTime AddSeconds(std::int64_t seconds) const { return DateTime(seconds_ + seconds); }
    constexpr DateTime AddDays(std::int64_t days) const { return DateTime(seconds_ + days * kSecondsPerDay); }
    // Midnight at the start of the same day.
    DateTime StartOfDay() const;
    // to − from in seconds.
    static constexpr std::int64_t SecondsBetween(DateTime from, DateTime to) {
        return to.seconds_ - from.seconds_;
    }
    // Calendar days from from's date to to's date, whatever the times of day: 23:59 to 00:01 is one day.
    static std::int64_t DaysBetween(DateTime from, DateTime to);

    // "yyyy-MM-dd".
    std::string ToDateString() const;
    // "yyyy-MM-dd HH:mm:ss", 24-hour clock.
    std::string ToString() const;

    // Exactly "yyyy-MM-dd" (midnight) or exactly "yyyy-MM-dd HH:mm:ss", as ToDateString() and ToString()
    // write them; empty on any other text or an impossible date.
    static std::optional<DateTime> ParseDate(std::string_view text);
    static std::optional<DateTime> ParseDateTime(std::string_view text);
    // Also accepts what people and other programs write: surrounding blanks, '/' instead of '-', one-digit
    // month, day and hour, 'T' or blanks between date and time, no seconds, and a fraction of a second
    // (dropped). A zone suffix ('Z', "+02:00") is refused: these are wall-clock readings.
    static std::optional<DateTime> Parse(std::string_view text);

    constexpr auto operator<=>(const DateTime&) const = default;

    static constexpr std::int64_t kSecondsPerDay = 86400;

private:
    constexpr explicit DateTime(std::int64_t seconds) : seconds_(seconds) {}
    std::int64_t seconds_ = 0;
};

}  // namespace Zarno
