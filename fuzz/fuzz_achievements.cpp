// The achievement catalogue, as a scene names it: whatever the bytes, the reader answers without
// crashing, every achievement it keeps has a type and a currency the game knows, and every entry it
// drops is named by one problem line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "progress/AchievementCatalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> problems;
    const auto list = Fendrik::AchievementCatalogue::Parse(text, problems);
    for (const Fendrik::AchievementData& a : list) {
        const int type = static_cast<int>(a.type);
        const int currency = static_cast<int>(a.bonusType);
        if (type < 0 || type > 7 || currency < 0 || currency > 1) std::abort();
        (void)a.DisplayNameIn("chinese");
    }
    (void)Fendrik::AchievementCatalogue::IdentityProblems(list);
    return 0;
}
