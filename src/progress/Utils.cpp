/*
 * Expands short lists of block values into the 200-entry chest reward tables and reduces text to
 * lower-case ASCII letters and digits.
 */
#include "progress/Utils.h"

namespace Fendrik {
namespace {

// Block b (1..39) covers indices 5b..5b+3; index 5b+4 pays nothing; indices 0..4 are special.
constexpr std::array<int, 39> kCoinBlocks{
    30,  40,  40,  50,  50,  60,  60,  70,  80,  90,  100, 110, 120, 130, 140, 150,  170,  180,  200, 220,
    250, 270, 300, 330, 360, 400, 440, 480, 530, 580, 630, 700, 770, 850, 930, 1000, 1100, 1200, 1300};
constexpr std::array<int, 39> kGemBlocks{1,  2,  4,  6,  6,  10, 10, 14, 14, 20, 20, 20, 24,
                                         24, 24, 28, 28, 28, 28, 28, 32, 32, 32, 36, 36, 36,
                                         40, 40, 40, 44, 44, 50, 50, 50, 60, 60, 60, 60, 60};

constexpr std::array<int, 200> MakeTable(const std::array<int, 39>& blocks, int at2, int at3) {
    std::array<int, 200> table{};
    table[2] = at2;
    table[3] = at3;
    // Index 7 gives 7 / 5 - 1 = 0, the first block, and 198 gives 38, the last; 9 and 199 leave
    // remainder 4 and pay 0. Indices 0, 1 and 4 are not written here and keep the initial zero.
    for (int i = 5; i < 200; ++i) table[i] = i % 5 == 4 ? 0 : blocks[i / 5 - 1];
    return table;
}

}  // namespace

const std::array<int, 200> Utils::chestCoins = MakeTable(kCoinBlocks, 10, 20);
const std::array<int, 200> Utils::chestGems = MakeTable(kGemBlocks, 1, 1);

std::string Utils::GetNumberAlpha(std::string_view source) {
    std::string out;
    for (char c : source) {
        // Compared by range rather than by locale, so spaces, punctuation and the bytes of
        // non-ASCII characters are dropped.
        if (c >= 'A' && c <= 'Z') {
            out += static_cast<char>(c - 'A' + 'a');
        } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            out += c;
        }
    }
    return out;
}

}  // namespace Fendrik
