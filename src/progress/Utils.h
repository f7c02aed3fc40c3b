#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Fendrik {

class Utils {
public:
    // The ASCII letters and digits of `source`, in order, lower-cased: "Kick 100 Balls!" -> "kick100balls".
    static std::string GetNumberAlpha(std::string_view source);

    // Chest reward bases by the 0-based level index within its theme.
    static const std::array<int, 200> chestCoins;
    static const std::array<int, 200> chestGems;
};

}  // namespace Fendrik
