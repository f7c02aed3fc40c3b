/*
 * Checks parsing, formatting and calendar arithmetic of DateTime with tables and single examples.
 * Expected values are built from civil fields by a small helper and compared with what the parsers
 * and the arithmetic return. The cases gather around leap days, the ends of the year range and
 * moments before 1970, where the count of seconds is negative.
 */
#include "platform/device/DateTime.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Zarno {
namespace {

// FromCivil returns an optional that is dereferenced without a check, so the arguments must name a
// date and time that exist. Left-out time fields mean midnight.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return *DateTime::FromCivil(y, mo, d, h, mi, s);
}

struct ParseCase {
    const char* text;
    std::optional<DateTime> strict;   // ParseDateTime, or ParseDate for a date alone
    std::optional<DateTime> lenient;  // Parse
};

TEST(DateTime, ParsesTheStoredFormatsStrictlyAndOtherWritingsLeniently) {
    const std::optional<DateTime> none;
    // 2024 is a leap year, but 2100 divides by 100 and not by 400, so its 29 February fails. The
    // lenient parser drops a fraction of a second and accepts one-digit months, days and hours. It
    // still refuses a one-digit minute, mixed separators, zone suffixes and a line break between
    // date and time.
    const ParseCase cases[] = {
        {"2019-01-01 20:00:00", At(2019, 1, 1, 20), At(2019, 1, 1, 20)},
        {"2024-02-29 23:59:59", At(2024, 2, 29, 23, 59, 59), At(2024, 2, 29, 23, 59, 59)},
        {"2026-12-23", At(2026, 12, 23), At(2026, 12, 23)},
        {"0001-01-01 00:00:00", At(1, 1, 1), At(1, 1, 1)},
        {"9999-12-31 23:59:59", At(9999, 12, 31, 23, 59, 59), At(9999, 12, 31, 23, 59, 59)},
        // Impossible dates and times fail both ways.
        {"2023-02-29", none, none},
        {"2100-02-29 00:00:00", none, none},
        {"2019-13-01 00:00:00", none, none},
        {"2019-00-10", none, none},
        {"2019-04-31", none, none},
        {"2019-01-01 24:00:00", none, none},
        {"2019-01-01 23:60:00", none, none},
        {"2019-01-01 23:59:60", none, none},
        {"0000-01-01", none, none},
        // Other writings: only the lenient parser takes them.
        {"2019-01-01T20:00:00", none, At(2019, 1, 1, 20)},
        {"2019-01-01T20:00", none, At(2019, 1, 1, 20)},
        {"2019-01-01T20:00:00.750", none, At(2019, 1, 1, 20)},
        {"  2019-1-2 3:04:05 ", none, At(2019, 1, 2, 3, 4, 5)},
        {"2019/01/02 03:04", none, At(2019, 1, 2, 3, 4)},
        {"2019-01-01  20:00:00", none, At(2019, 1, 1, 20)},
        // Refused by both.
        {"", none, none},
        {"2019-01-01T", none, none},
        {"2019-01-01 20", none, none},
        {"2019-01-01 20:0", none, none},
        {"2019-01-01T20:00:00Z", none, none},
        {"2019-01-01T20:00:00+02:00", none, none},
        {"2019-01/01", none, none},
        {"19-01-01", none, none},
        {"2019-01-01 20:00:00.", none, none},
        {"+2019-01-01", none, none},
        {"2019-01-01 20:00:00 extra", none, none},
        {"2019-01-01\n20:00:00", none, none},
    };
    for (const ParseCase& c : cases) {
        const std::string text = c.text;
        // A stored date is exactly 10 characters long, so the length picks the strict parser.
        // Malformed text is sorted the same way: "2019-01/01" goes to ParseDate and "19-01-01" to
        // ParseDateTime.
        const auto strict = text.size() == 10 ? DateTime::ParseDate(text) : DateTime::ParseDateTime(text);
        EXPECT_EQ(strict, c.strict) << "strict: '" << text << "'";
        EXPECT_EQ(DateTime::Parse(text), c.lenient) << "lenient: '" << text << "'";
    }
}

TEST(DateTime, FormatsWithFixedWidthsAndParsesBack) {
    // Covers both ends of the range and the last second before the epoch.
    for (const DateTime t :
         {At(1, 1, 1), At(1969, 12, 31, 23, 59, 59), At(2019, 1, 1, 20), At(9999, 12, 31, 23, 59, 59)}) {
        EXPECT_EQ(DateTime::ParseDateTime(t.ToString()), t) << t.ToString();
        // The date string carries no time of day, so parsing it back yields midnight of that day.
        EXPECT_EQ(DateTime::ParseDate(t.ToDateString()), t.StartOfDay()) << t.ToDateString();
    }
    // The year is padded to four digits; without the zeros the strict parser would not read the
    // text back.
    EXPECT_EQ(At(7, 3, 4, 5, 6, 7).ToString(), "0007-03-04 05:06:07");
    EXPECT_EQ(At(2019, 1, 1, 20).ToDateString(), "2019-01-01");
}

TEST(DateTime, ArithmeticCrossesDaysMonthsYearsAndTheEpoch) {
    EXPECT_EQ(At(2023, 12, 31, 23, 59, 59).AddSeconds(1), At(2024, 1, 1));
    EXPECT_EQ(At(2024, 2, 28, 12).AddDays(1), At(2024, 2, 29, 12));
    EXPECT_EQ(At(2023, 2, 28, 12).AddDays(1), At(2023, 3, 1, 12));
    EXPECT_EQ(At(1970, 1, 1).AddSeconds(-1), At(1969, 12, 31, 23, 59, 59));
    // Four hours to midnight and 30 seconds more, 14430 in all.
    EXPECT_EQ(DateTime::SecondsBetween(At(2019, 1, 1, 20), At(2019, 1, 2, 0, 0, 30)), 4 * 3600 + 30);
    // Days count calendar dates, not 24-hour spans.
    EXPECT_EQ(DateTime::DaysBetween(At(2019, 1, 1, 23, 59), At(2019, 1, 2, 0, 1)), 1);
    // The sign follows the order of the arguments, and two minutes across midnight still count as
    // a whole day.
    EXPECT_EQ(DateTime::DaysBetween(At(2019, 1, 2, 0, 1), At(2019, 1, 1, 23, 59)), -1);
    EXPECT_EQ(DateTime::DaysBetween(At(2019, 1, 1), At(2020, 1, 1)), 365);
    // 23:00 on the last day of 1969 is -3600 seconds. Dividing by 86400 with C++ truncation would
    // give day 0, the same as the next date, so the day number has to be rounded down to -1 for
    // the result to be 1.
    EXPECT_EQ(DateTime::DaysBetween(At(1969, 12, 31, 23), At(1970, 1, 1, 1)), 1);
    EXPECT_EQ(At(1969, 12, 31, 23, 30).StartOfDay(), At(1969, 12, 31));
    // The same rounding matters for the time of day: -1800 seconds must read as half past 23 on
    // the previous date, not as a negative hour.
    EXPECT_EQ(At(1969, 12, 31, 23, 30).Hour(), 23);
}

// Days are numbered from Sunday as 0. The epoch is a Thursday, 4, so 28 December 1969, four days
// earlier, comes to 0.
TEST(DateTime, KnowsTheDayOfTheWeek) {
    EXPECT_EQ(At(1970, 1, 1).DayOfWeek(), 4);    // Thursday
    EXPECT_EQ(At(2026, 12, 23).DayOfWeek(), 3);  // Wednesday
    EXPECT_EQ(At(2000, 2, 29).DayOfWeek(), 2);   // Tuesday
    EXPECT_EQ(At(1969, 12, 28).DayOfWeek(), 0);  // Sunday
}

}  // namespace
}  // namespace Zarno
