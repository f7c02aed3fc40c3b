/*
 * Checks a clock that follows the system until a test sets or shifts it, and that returns to the
 * system on request. Most exact comparisons first stop the clock, since a controlled clock
 * otherwise keeps running from the moment it was set. One test changes the process time zone
 * through a guard object that puts the old value back.
 */
#include "platform/device/DeviceClock.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <thread>

namespace Zarno {
namespace {

DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return *DateTime::FromCivil(y, mo, d, h, mi, s);
}

TEST(DeviceClock, SetLocalFixesBothClocksAndAdvanceMovesBoth) {
    DeviceClock clock;
    clock.SetRunning(false);
    // The offset is local time minus UTC, so 06:15 with 3600 seconds gives 05:15 UTC.
    clock.SetLocal(At(2026, 12, 23, 6, 15), 3600);
    EXPECT_TRUE(clock.IsControlled());
    EXPECT_EQ(clock.LocalNow(), At(2026, 12, 23, 6, 15));
    EXPECT_EQ(clock.UtcNow(), At(2026, 12, 23, 5, 15));
    EXPECT_EQ(clock.UtcOffsetSeconds(), 3600);

    // The half second does not show in LocalNow, which has whole seconds, but it is kept: the next
    // half second completes it and the time ends in :01.
    ASSERT_TRUE(clock.Advance(86400 + 0.5));
    EXPECT_EQ(clock.LocalNow(), At(2026, 12, 24, 6, 15));
    EXPECT_EQ(clock.UtcNow(), At(2026, 12, 24, 5, 15));
    ASSERT_TRUE(clock.Advance(0.5));
    EXPECT_EQ(clock.LocalNow(), At(2026, 12, 24, 6, 15, 1));
    ASSERT_TRUE(clock.Advance(-2 * 86400.0));  // a player winding the device clock back
    EXPECT_EQ(clock.LocalNow(), At(2026, 12, 22, 6, 15, 1));

    // Each bad step must be refused whole. 1e12 seconds is more than 31,000 years, far past the
    // year 9999.
    for (const double bad : {std::nan(""), std::numeric_limits<double>::infinity(), 1e12}) {
        EXPECT_FALSE(clock.Advance(bad)) << bad;
    }
    EXPECT_EQ(clock.LocalNow(), At(2026, 12, 22, 6, 15, 1));
}

TEST(DeviceClock, AControlledClockRunsOnFromTheSetMoment) {
    DeviceClock clock;
    clock.SetLocal(At(2019, 1, 1, 20), 0);
    const auto set = clock.Now();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const auto later = clock.Now();
    // sleep_for lasts at least as long as asked, so the lower bound is firm, while the upper one
    // leaves ample room for a busy machine.
    EXPECT_GE(later - set, std::chrono::milliseconds(30));
    EXPECT_LT(later - set, std::chrono::seconds(5));
    clock.SetRunning(false);
    const auto stopped = clock.Now();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(clock.Now(), stopped);
}

TEST(DeviceClock, FollowsTheSystemUntilControlledAndAfterRelease) {
    DeviceClock clock;
    const auto near = [](std::chrono::system_clock::time_point a) {
        return std::chrono::abs(a - std::chrono::system_clock::now()) < std::chrono::seconds(2);
    };
    EXPECT_FALSE(clock.IsControlled());
    EXPECT_TRUE(near(clock.Now()));
    // One hour is well outside the two-second tolerance of near, so the shift cannot be mistaken
    // for the time the test itself takes.
    clock.Advance(3600);
    EXPECT_FALSE(near(clock.Now()));
    clock.UseSystemTime();
    EXPECT_FALSE(clock.IsControlled());
    EXPECT_TRUE(near(clock.Now()));
}

// Sets the process time zone for one test.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        // The old value is copied into a string, because the pointer from getenv may stop being
        // valid once setenv changes the variable.
        if (const char* old = getenv("TZ")) {
            previous_ = old;
        }
        setenv("TZ", zone, 1);
        // Makes the C library take up the new TZ; the destructor does the same after restoring it.
        tzset();
    }
    ~TimeZone() {
        // An unset variable is removed again rather than set to empty text, which the C library
        // would treat as a zone of its own.
        if (previous_) {
            setenv("TZ", previous_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> previous_;
};

TEST(DeviceClock, TakesTheSystemZoneOffsetWhenNoneIsGiven) {
    TimeZone zone("<+03>-3");  // POSIX form of UTC+3, no daylight saving, needs no zone database
    DeviceClock clock;
    EXPECT_EQ(clock.UtcOffsetSeconds(), 3 * 3600);
    clock.SetRunning(false);
    // With no offset passed, the zone's three hours apply, and 12:00 local becomes 09:00 UTC.
    clock.SetLocal(At(2026, 6, 1, 12));
    EXPECT_EQ(clock.UtcNow(), At(2026, 6, 1, 9));
    EXPECT_EQ(clock.LocalNow(), At(2026, 6, 1, 12));
}

}  // namespace
}  // namespace Zarno
