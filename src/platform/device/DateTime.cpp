/*
 * Converts between calendar fields and one signed count of seconds from 1970-01-01 00:00:00, with
 * no time zone applied. The getters derive their field from that count on each call, the time of
 * day being what is left after StartOfDay. The parsers read text through a Scanner and pass the
 * numbers to FromCivil, which alone decides whether they form a real date and time. Malformed text
 * and impossible dates both come back as an empty optional.
 */
#include "platform/device/DateTime.h"

#include <chrono>
#include <cstdio>

namespace Zarno {
namespace {

// The calendar arithmetic is std::chrono's (year_month_day, sys_days, weekday): days since
// 1970-01-01 and back, exact over the whole proleptic Gregorian range this type accepts.
using Days = std::chrono::sys_days;

std::chrono::year_month_day CivilOf(std::int64_t seconds) {
    return std::chrono::year_month_day(
        std::chrono::floor<std::chrono::days>(Days{} + std::chrono::seconds(seconds)));
}

// Rounds down rather than towards zero, so times before 1970 fall on the right day: second -1
// belongs to day -1, where plain division would give day 0.
std::int64_t DayIndex(std::int64_t seconds) {
    return std::chrono::floor<std::chrono::days>(std::chrono::seconds(seconds)).count();
}

// A cursor over the text for the parsers.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}
    bool AtEnd() const { return pos_ == text_.size(); }
    // The '\0' given at the end matches no digit, blank or separator, so the scanning loops stop
    // there without a bounds check of their own.
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    bool Take(char c) {
        if (Peek() != c) {
            return false;
        }
        ++pos_;
        return true;
    }
    // Between min and max decimal digits.
    std::optional<int> Number(std::size_t min, std::size_t max) {
        std::size_t count = 0;
        int value = 0;
        while (count < max && Peek() >= '0' && Peek() <= '9') {
            value = value * 10 + (Peek() - '0');
            ++pos_;
            ++count;
        }
        // Digits already read stay consumed on failure, so callers give up instead of trying
        // again. Digits beyond max are left for the next step: Number(4, 4) on "20245" gives 2024
        // and leaves the 5.
        if (count < min) {
            return std::nullopt;
        }
        return value;
    }
    void SkipBlanks() {
        while (Peek() == ' ' || Peek() == '\t') {
            ++pos_;
        }
    }
    bool TakeDigits() {
        const std::size_t start = pos_;
        while (Peek() >= '0' && Peek() <= '9') {
            ++pos_;
        }
        return pos_ > start;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

std::optional<DateTime> DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
    // Ranges are checked before the chrono types are built, since those store narrow values and an
    // oversized number might otherwise turn into a valid one. Second 60 is refused, so leap
    // seconds cannot be expressed.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59 || second < 0 || second > 59) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year(year),
                                           std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    // For example, 30 February passes the range check above but fails here, as does 29 February
    // outside a leap year.
    if (!date.ok()) return std::nullopt;  // a day the month does not have
    const std::int64_t days = Days(date).time_since_epoch().count();
    return DateTime(days * kSecondsPerDay + hour * 3600 + minute * 60 + second);
}

int DateTime::Year() const {
    return static_cast<int>(CivilOf(seconds_).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CivilOf(seconds_).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CivilOf(seconds_).day()));
}
// The difference from the start of the day is never negative, even before 1970: second -1 lies
// 86399 seconds into its day, which gives hour 23.
int DateTime::Hour() const {
    return static_cast<int>((seconds_ - StartOfDay().seconds_) / 3600);
}
int DateTime::Minute() const {
    // At 3661 seconds into the day, 3661 / 60 is 61 whole minutes, and % 60 leaves minute 1.
    return static_cast<int>((seconds_ - StartOfDay().seconds_) / 60 % 60);
}
int DateTime::Second() const {
    return static_cast<int>((seconds_ - StartOfDay().seconds_) % 60);
}

// Counts from 0 for Sunday to 6 for Saturday; day index 0, 1970-01-01, gives 4, a Thursday.
int DateTime::DayOfWeek() const {
    return static_cast<int>(std::chrono::weekday(Days(std::chrono::days(DayIndex(seconds_)))).c_encoding());
}

DateTime DateTime::StartOfDay() const {
    return DateTime(DayIndex(seconds_) * kSecondsPerDay);
}

// Counts midnights crossed, not full 24-hour spans: 23:59 to 00:01 the next day is 1. The result
// is negative when `to` falls on an earlier day.
std::int64_t DateTime::DaysBetween(DateTime from, DateTime to) {
    return DayIndex(to.seconds_) - DayIndex(from.seconds_);
}

std::string DateTime::ToDateString() const {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", Year(), Month(), Day());
    return text;
}

std::string DateTime::ToString() const {
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", Year(), Month(), Day(), Hour(),
                  Minute(), Second());
    return text;
}

std::optional<DateTime> DateTime::ParseDate(std::string_view text) {
    Scanner in(text);
    const auto year = in.Number(4, 4);
    const auto month = in.Take('-') ? in.Number(2, 2) : std::nullopt;
    const auto day = month && in.Take('-') ? in.Number(2, 2) : std::nullopt;
    // A missing month leaves the day empty as well, so testing year and day covers all three.
    if (!year || !day || !in.AtEnd()) {
        return std::nullopt;
    }
    return FromCivil(*year, *month, *day);
}

std::optional<DateTime> DateTime::ParseDateTime(std::string_view text) {
    // Ten characters of date, one space and eight of time make 19. The length test comes first so
    // that text[10] and the substr calls below stay in range.
    if (text.size() != 19 || text[10] != ' ') {
        return std::nullopt;
    }
    const auto date = ParseDate(text.substr(0, 10));
    Scanner in(text.substr(11));
    const auto hour = in.Number(2, 2);
    const auto minute = hour && in.Take(':') ? in.Number(2, 2) : std::nullopt;
    const auto second = minute && in.Take(':') ? in.Number(2, 2) : std::nullopt;
    if (!date || !second || !in.AtEnd()) {
        return std::nullopt;
    }
    return FromCivil(date->Year(), date->Month(), date->Day(), *hour, *minute, *second);
}

// The lenient parser: it takes one- or two-digit months, days and hours, '-' or '/' between date
// parts, blanks at both ends and an optional time, such as "2024/3/5 7:05".
std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner in(text);
    in.SkipBlanks();
    const auto year = in.Number(4, 4);
    const char separator = in.Peek();
    if (!year || (separator != '-' && separator != '/')) {
        return std::nullopt;
    }
    // The same separator must appear both times, so "2024-3/5" is refused.
    in.Take(separator);
    const auto month = in.Number(1, 2);
    const auto day = month && in.Take(separator) ? in.Number(1, 2) : std::nullopt;
    if (!day) {
        return std::nullopt;
    }
    int hour = 0;
    int minute = 0;
    int second = 0;
    const bool hasT = in.Take('T');
    in.SkipBlanks();
    // A 'T' makes the time compulsory, while blanks alone after the date do not.
    if (hasT || !in.AtEnd()) {
        const auto h = in.Number(1, 2);
        const auto m = h && in.Take(':') ? in.Number(2, 2) : std::nullopt;
        if (!m) {
            return std::nullopt;
        }
        hour = *h;
        minute = *m;
        if (in.Take(':')) {
            const auto s = in.Number(2, 2);
            // A fraction needs at least one digit after the point and is dropped, not rounded:
            // "09.75" gives second 9.
            if (!s || (in.Take('.') && !in.TakeDigits())) {
                return std::nullopt;
            }
            second = *s;
        }
        in.SkipBlanks();
    }
    // Whatever is left over, such as a zone suffix, makes the whole text invalid.
    if (!in.AtEnd()) {
        return std::nullopt;
    }
    return FromCivil(*year, *month, *day, hour, minute, second);
}

}  // namespace Zarno
