/*
 * Picks the step in a fixed order: first chest, bonus level, then the roll. NeedsRoll repeats the
 * first two tests of Choose, so they must change together.
 */
#include "level/AfterSuccess.h"

namespace Fendrik {

bool AfterSuccess::NeedsRoll(const Situation& s) {
    const bool firstChest = s.levelNo == kFirstChestLevelNo && !s.firstChestShown;
    const bool bonus = (s.levelNo + 1) % kBonusLevelSpacing == 0 && !s.bonusLevelPlayed;
    return !firstChest && !bonus;
}

AfterSuccess::Step AfterSuccess::Choose(const Situation& s, int roll) {
    if (s.levelNo == kFirstChestLevelNo && !s.firstChestShown) return Step::chest;
    // For levelNo 4, 5 % 5 is 0, so the fifth level qualifies.
    if ((s.levelNo + 1) % kBonusLevelSpacing == 0 && !s.bonusLevelPlayed) return Step::bonusLevel;
    if (s.levelNo < kFirstChestLevelNo || roll > s.chestChance) return Step::nextLevel;
    return Step::chest;
}

}  // namespace Fendrik
