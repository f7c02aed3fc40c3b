/*
 * Checks the conversion between instants and their texts: ISO 8601 output, strict parsing of ISO
 * and HTTP dates, and the reading of a retry header. The parsers return either an exact instant or
 * nothing, without guessing at malformed text. RetryAfter takes the current time as an argument,
 * so its cases can expect exact results.
 */
#include <gtest/gtest.h>

#include "platform/cloud/RetryAfter.h"
#include "platform/cloud/UtcTime.h"

namespace Zarno {
namespace {

using namespace std::chrono;
using TimePoint = system_clock::time_point;

TimePoint At(std::int64_t epochSeconds, int ms = 0) {
    // The cast brings the sum to the system clock's own tick length, which differs between
    // platforms.
    return TimePoint(duration_cast<system_clock::duration>(seconds(epochSeconds) + milliseconds(ms)));
}

TEST(UtcTime, FormatsIsoWithMilliseconds) {
    EXPECT_EQ(UtcTime::FormatIso8601(At(0)), "1970-01-01T00:00:00.000Z");
    EXPECT_EQ(UtcTime::FormatIso8601(At(1798008962, 902)), "2026-12-23T06:56:02.902Z");
    // The instant is half a second before the epoch. Cutting toward zero would give second 0 and a
    // negative remainder, so the seconds must be rounded down, to 23:59:59 with 500 ms left over.
    EXPECT_EQ(UtcTime::FormatIso8601(At(-1, 500)), "1969-12-31T23:59:59.500Z");
}

TEST(UtcTime, ParsesIsoInstantsWithZones) {
    struct Case {
        const char* text;
        std::optional<TimePoint> expected;
    };
    // The zone offset is subtracted to reach UTC: 13:30 at +01:30 and 10:00 at -02:00 are both
    // 12:00Z, hence the same expected instant. Days are checked against the month, which rules out
    // 30 February even in the leap year 2024.
    const Case cases[] = {
        {"2024-02-07T12:00:00Z", At(1707307200)},      {"2024-02-07t12:00:00z", At(1707307200)},
        {"2024-02-07 12:00:00Z", At(1707307200)},      {"2024-02-07T13:30:00+01:30", At(1707307200)},
        {"2024-02-07T10:00:00-02:00", At(1707307200)}, {"2024-02-07T12:00:00.250Z", At(1707307200, 250)},
        {"2024-02-07T12:00:00", std::nullopt},  // no zone: not an instant
        {"2024-02-30T12:00:00Z", std::nullopt},        {"2024-02-07T24:00:00Z", std::nullopt},
        {"2024-02-07T12:00:00.Z", std::nullopt},       {"2024-02-07T12:00:00Zjunk", std::nullopt},
        {"9999-12-31T23:59:59Z", std::nullopt},  // beyond what the clock can count
        {"0001-01-01T00:00:00Z", std::nullopt},        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(UtcTime::ParseIso8601(c.text), c.expected) << c.text;
}

TEST(UtcTime, ParsesHttpDates) {
    EXPECT_EQ(UtcTime::ParseHttpDate("Sun, 06 Nov 1994 08:49:37 GMT"), At(784111777));
    EXPECT_EQ(UtcTime::ParseHttpDate("Sun, 06 Nov 1994 08:49:37 UTC"), std::nullopt);
    EXPECT_EQ(UtcTime::ParseHttpDate("Sun, 31 Nov 1994 08:49:37 GMT"), std::nullopt);
    EXPECT_EQ(UtcTime::ParseHttpDate("Sunday, 06-Nov-94 08:49:37 GMT"), std::nullopt);
    EXPECT_EQ(UtcTime::ParseHttpDate("Fri, 31 Dec 9999 23:59:59 GMT"), std::nullopt);
    // Forms curl reads that the fixdate does not allow: other letter case, a leap second, asctime, and a
    // weekday that is no weekday's name.
    for (const char* text :
         {"Sun, 06 nov 1994 08:49:37 GMT", "Sun, 06 Nov 1994 08:49:37 gmt", "Sun, 06 Nov 1994 08:49:60 GMT",
          "Sun Nov  6 08:49:37 1994", "Xyz, 06 Nov 1994 08:49:37 GMT", "Sun, 6 Nov 1994 08:49:37 GMT"}) {
        EXPECT_EQ(UtcTime::ParseHttpDate(text), std::nullopt) << text;
    }
    // Dates before 1970 are valid and give negative second counts, so a negative result cannot
    // serve as a sign of failure.
    EXPECT_EQ(UtcTime::ParseHttpDate("Mon, 01 Jan 1900 00:00:00 GMT"), At(-2208988800));
}

TEST(RetryAfter, SecondsDatesAndClamping) {
    const TimePoint now = At(1707307200);
    struct Case {
        const char* header;
        std::optional<TimePoint> expected;
    };
    // Waits are held between 1 second and 24 hours from now, for second counts and dates alike. A
    // negative or fractional count is refused, not clamped, so a caller can tell a bad header from
    // a short wait.
    const Case cases[] = {
        {"120", now + seconds(120)},
        {" 5 ", now + seconds(5)},
        {"0", now + seconds(1)},                               // at least the minimum
        {"99999999999999999999999", now + hours(24)},          // saturates, never overflows
        {"2024-02-07T12:10:00Z", now + minutes(10)},           // the protocol's example form
        {"Wed, 07 Feb 2024 12:00:30 GMT", now + seconds(30)},  // HTTP date
        {"2020-01-01T00:00:00Z", now + seconds(1)},            // in the past
        {"2099-01-01T00:00:00Z", now + hours(24)},             // far future
        {"-5", std::nullopt},
        {"1.5", std::nullopt},
        {"soon", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(RetryAfter::Parse(c.header, now), c.expected) << c.header;
}

}  // namespace
}  // namespace Zarno
