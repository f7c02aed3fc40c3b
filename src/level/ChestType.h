#pragma once

namespace Fendrik {

// The tiers of the reward chest. Stored as its integer value.
enum class ChestType : int { no = 0, coin1 = 1, coin2 = 2, coin3 = 3, coin4 = 4, gem = 5 };

}  // namespace Fendrik
