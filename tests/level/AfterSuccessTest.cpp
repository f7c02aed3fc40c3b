#include "level/AfterSuccess.h"

#include <gtest/gtest.h>

namespace Fendrik::Test {
namespace {

using Step = AfterSuccess::Step;

TEST(AfterSuccess, TheFirstChestThenTheBonusLevelThenTheChestRollDecide) {
    struct Case {
        int levelNo;
        bool firstChestShown, bonusPlayed;
        int chance, roll;
        bool needsRoll;
        Step step;
    };
    const Case cases[] = {
        {0, false, false, 30, 0, true, Step::nextLevel},    // before the third level: never a chest
        {1, false, false, 100, 0, true, Step::nextLevel},   // (the roll is still drawn)
        {2, false, false, 0, 0, false, Step::chest},        // the first chest, whatever the chance
        {2, true, false, 30, 30, true, Step::chest},        // a roll at the chance offers it
        {2, true, false, 30, 31, true, Step::nextLevel},    // above the chance it does not
        {4, true, false, 100, 0, false, Step::bonusLevel},  // after the fifth: the bonus level
        {4, true, true, 30, 99, true, Step::nextLevel},     // bonus already played: the roll decides
        {9, true, false, 100, 0, false, Step::bonusLevel},  // and after every fifth
        {7, true, false, 100, 99, true, Step::chest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.levelNo << " roll " << c.roll);
        AfterSuccess::Situation s;
        s.levelNo = c.levelNo;
        s.firstChestShown = c.firstChestShown;
        s.bonusLevelPlayed = c.bonusPlayed;
        s.chestChance = c.chance;
        EXPECT_EQ(AfterSuccess::NeedsRoll(s), c.needsRoll);
        EXPECT_EQ(AfterSuccess::Choose(s, c.roll), c.step);
    }
}

}  // namespace
}  // namespace Fendrik::Test
