/*
 * Checks the arithmetic and state choices behind the reward screens by calling static functions
 * directly, so no engine, scene or store is set up. Most tests walk a table of inputs with the
 * expected result, and the text streamed after an expectation names the row that failed. The date
 * is passed in as a string, which keeps the results independent of the real clock.
 */
#include <gtest/gtest.h>

#include "screens/AchievementItem.h"
#include "screens/DailyReward.h"
#include "screens/RewardFlight.h"
#include "screens/TimerReward.h"

namespace Fendrik {
namespace {

using Status = DailyReward::RewardStatus;

// A cell below the collected count is done whatever the date, and only the cell equal to the count
// can become ready. Zero stars hold back the very first cell, while the row with one collected and
// no stars is still ready.
TEST(DailyRewardRules, TheCellsStateFromTheCountTheLastDateAndTheStars) {
    struct Case {
        int day, collected;
        const char* last;
        int stars;
        Status expected;
    };
    const char* today = "2026-12-23";
    for (const Case& k : {
             Case{0, 0, "", 0, Status::NotReady},            // fresh install, no star yet
             Case{0, 0, "", 1, Status::ReadyNow},            // the first star
             Case{1, 0, "", 1, Status::NotReady},            // only the next cell
             Case{0, 1, today, 1, Status::Rewared},          // collected
             Case{1, 1, today, 1, Status::NotReady},         // again on the same date
             Case{1, 1, "2026-12-20", 1, Status::ReadyNow},  // three days later: the next cell only
             Case{2, 1, "2026-12-20", 1, Status::NotReady},
             Case{1, 1, "2026-12-24", 0, Status::ReadyNow},  // a clock set back is another date too
             Case{6, 7, "2026-12-20", 9, Status::Rewared},
         }) {
        EXPECT_EQ(DailyReward::ChooseStatus(k.day, k.collected, k.last, today, k.stars), k.expected)
            << "day " << k.day << ", " << k.collected << " collected, last " << k.last << ", " << k.stars
            << " stars";
    }
}

TEST(FreeCoinsRules, TheCountdownShowsHoursWithoutDaysMinutesAndSeconds) {
    // Whole days are dropped, so 25 hours shows as 1:00:00. Minutes and seconds are padded to two
    // digits but hours are not: 3545 = 59 × 60 + 5 gives 0:59:05.
    for (const auto& [seconds, shown] : {std::pair<std::int64_t, const char*>{3545, "0:59:05"},
                                         {4 * 3600, "4:00:00"},
                                         {3 * 3600 + 59 * 60 + 7, "3:59:07"},
                                         {25 * 3600, "1:00:00"},
                                         {0, "0:00:00"}}) {
        EXPECT_EQ(TimerReward::Countdown(seconds), shown) << seconds;
    }
}

TEST(FreeCoinsRules, TheRewardIsFiveToTenPercentOfTheBalanceAtLeastOfAThousand) {
    struct Case {
        int n, balance, reward;
    };
    // Balances under 1000 count as 1000, so 5 gives 50 for both 0 and 500. Fractions are cut: 7 ×
    // 1234 = 8638, and 1 % of it is 86.
    for (const Case& k : {Case{5, 0, 50}, Case{10, 0, 100}, Case{5, 500, 50}, Case{10, 500, 100},
                          Case{5, 20000, 1000}, Case{10, 20000, 2000}, Case{7, 1234, 86},
                          // single precision: 9 × 123456789 rounds to 1111111104 before the 1 %
                          Case{9, 123456789, 11111110},
                          // a product beyond 32 bits
                          Case{7, 2147483647, 150323856}}) {
        EXPECT_EQ(TimerReward::RewardFor(k.n, k.balance), k.reward) << k.n << " × " << k.balance;
    }
}

TEST(AchievementRules, TheProgressBarFillsToTheTarget) {
    struct Case {
        int counter, target;
        float fill;
    };
    // A counter past its target stays at 1, and a target of 0 counts as full instead of dividing
    // by zero.
    for (const Case& k : {Case{2, 8, 0.25f}, Case{9, 8, 1.0f}, Case{8, 8, 1.0f}, Case{0, 0, 1.0f},
                          Case{1, 5, 0.2f}, Case{0, 3, 0.0f}}) {
        EXPECT_FLOAT_EQ(AchievementItem::Progress(k.counter, k.target), k.fill)
            << k.counter << "/" << k.target;
    }
}

TEST(RewardFlightRules, LargerRewardsSendMoreIconsUpToTheCap) {
    // A small reward sends one icon per unit, a larger one grows more slowly (50 gives 5), and the
    // second argument is the cap.
    EXPECT_EQ(RewardFlight::IconsFor(0, 8), 0);
    EXPECT_EQ(RewardFlight::IconsFor(3, 8), 3);
    EXPECT_EQ(RewardFlight::IconsFor(50, 8), 5);
    EXPECT_EQ(RewardFlight::IconsFor(5000, 8), 8);
}

}  // namespace
}  // namespace Fendrik
