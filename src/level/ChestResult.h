#pragma once

#include "level/ChestType.h"

namespace Fendrik {

// One chest outcome: the tier and the amount paid (coins or gems).
struct ChestResult {
    // The draw is taken from [kDrawMin, kDrawEnd).
    static constexpr int kDrawMin = 0;
    static constexpr int kDrawEnd = 21;

    ChestType chestType = ChestType::no;
    int num = 0;

    // The outcome of the draw `a` (0..20) for the level of 0-based index `levelNo` in its theme:
    // draws 0-3, 4-7, 8-11 and 12-15 pay 0.1, 0.2, 0.3 and 0.4 of the level's base coins, scaled by
    // 100 ÷ `chestChance` when that is not 0 (rarer chests pay more); 16-20 pay the level's gems,
    // never scaled. An index outside the tables pays 1.
    static ChestResult Roll(int a, int levelNo, int chestChance);

    template <class B>
    static void Describe(B& b) {
        b.Field("chestType", &ChestResult::chestType);
        b.Field("num", &ChestResult::num);
    }
};

}  // namespace Fendrik
