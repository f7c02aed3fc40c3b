#pragma once

namespace Fendrik {

// What the success dialog's continue leads to: the first chest at a theme's third level, a bonus level
// after every fifth, sometimes a chest from the third level on, else the next level.
class AfterSuccess {
public:
    enum class Step { nextLevel, chest, bonusLevel };

    // The level (0-based) whose win first offers the chest.
    static constexpr int kFirstChestLevelNo = 2;
    // A bonus level follows every this many levels of a theme.
    static constexpr int kBonusLevelSpacing = 5;
    // The chest roll is drawn from [kChestRollMin, kChestRollEnd) and offers the chest when at most
    // the remote chest chance.
    static constexpr int kChestRollMin = 0;
    static constexpr int kChestRollEnd = 100;

    struct Situation {
        int levelNo = 0;  // 0-based, within its theme
        bool firstChestShown = false;
        bool bonusLevelPlayed = false;  // this level's bonus level was played before
        int chestChance = 0;            // remote, compared with the roll
    };

    // Whether the roll must be drawn: only when neither the first chest nor the bonus level decides.
    static bool NeedsRoll(const Situation& s);
    // The step, with `roll` drawn from the chest roll's range when NeedsRoll (else ignored).
    static Step Choose(const Situation& s, int roll);
};

}  // namespace Fendrik
