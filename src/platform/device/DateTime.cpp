#include "platform/device/DateTime.h"

#include <cstdio>

namespace Zarno {
namespace {

// Days since 1970-01-01 of a civil date, and back: the era-based algorithms of Howard Hinnant's
// "chrono-compatible low-level date algorithms", exact for every year of the proleptic calendar.
constexpr std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
    std::int64_t year;
    unsigned month;
    unsigned day;
};

constexpr Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2), m, d};
}

constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// A cursor over the text for the parsers.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}
    bool AtEnd() const { return pos_ == text_.size(); }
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
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        return std::nullopt;
    }
    const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    return DateTime(days * kSecondsPerDay + hour * 3600 + minute * 60 + second);
}

int DateTime::Year() const {
    return static_cast<int>(CivilFromDays(FloorDiv(seconds_, kSecondsPerDay)).year);
}
int DateTime::Month() const {
    return static_cast<int>(CivilFromDays(FloorDiv(seconds_, kSecondsPerDay)).month);
}
int DateTime::Day() const {
    return static_cast<int>(CivilFromDays(FloorDiv(seconds_, kSecondsPerDay)).day);
}
int DateTime::Hour() const {
    return static_cast<int>((seconds_ - StartOfDay().seconds_) / 3600);
}
int DateTime::Minute() const {
    return static_cast<int>((seconds_ - StartOfDay().seconds_) / 60 % 60);
}
int DateTime::Second() const {
    return static_cast<int>((seconds_ - StartOfDay().seconds_) % 60);
}

int DateTime::DayOfWeek() const {
    // 1970-01-01 was a Thursday.
    const std::int64_t days = FloorDiv(seconds_, kSecondsPerDay);
    return static_cast<int>(((days + 4) % 7 + 7) % 7);
}

DateTime DateTime::StartOfDay() const {
    return DateTime(FloorDiv(seconds_, kSecondsPerDay) * kSecondsPerDay);
}

std::int64_t DateTime::DaysBetween(DateTime from, DateTime to) {
    return FloorDiv(to.seconds_, kSecondsPerDay) - FloorDiv(from.seconds_, kSecondsPerDay);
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
    if (!year || !day || !in.AtEnd()) {
        return std::nullopt;
    }
    return FromCivil(*year, *month, *day);
}

std::optional<DateTime> DateTime::ParseDateTime(std::string_view text) {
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

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner in(text);
    in.SkipBlanks();
    const auto year = in.Number(4, 4);
    const char separator = in.Peek();
    if (!year || (separator != '-' && separator != '/')) {
        return std::nullopt;
    }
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
            if (!s || (in.Take('.') && !in.TakeDigits())) {
                return std::nullopt;
            }
            second = *s;
        }
        in.SkipBlanks();
    }
    if (!in.AtEnd()) {
        return std::nullopt;
    }
    return FromCivil(*year, *month, *day, hour, minute, second);
}

}  // namespace Zarno
