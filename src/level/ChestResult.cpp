/*
 * Turns a given draw and level index into a chest tier and payout; the caller supplies the
 * randomness.
 */
#include "level/ChestResult.h"

#include "progress/Utils.h"

namespace Fendrik {

ChestResult ChestResult::Roll(int a, int levelNo, int chestChance) {
    const bool inTable = levelNo >= 0 && levelNo < static_cast<int>(Utils::chestCoins.size());
    ChestResult r;
    if (a >= 16) {
        r.chestType = ChestType::gem;
        r.num = inTable ? Utils::chestGems[static_cast<std::size_t>(levelNo)] : 1;
        return r;
    }
    const int tier = a / 4;  // 0..3
    r.chestType = static_cast<ChestType>(static_cast<int>(ChestType::coin1) + tier);
    if (!inTable) {
        r.num = 1;
    } else {
        constexpr double kFactors[] = {0.1, 0.2, 0.3, 0.4};
        // Truncates: base coins 55 and draw 9 give tier 2, 55 * 0.3 = 16.5, so 16.
        r.num = static_cast<int>(Utils::chestCoins[static_cast<std::size_t>(levelNo)] * kFactors[tier]);
    }
    // Multiplies before dividing: 16 at chance 30 gives 1600 / 30 = 53.
    if (chestChance != 0) r.num = r.num * 100 / chestChance;
    return r;
}

}  // namespace Fendrik
