/*
 * Moves the manager's selection one level forward, crossing into the next theme after a theme's
 * last level, and tells the caller what to load.
 */
#include "progress/LevelOrder.h"

#include "progress/ZarnoDataManager.h"

namespace Fendrik {

int LevelOrder::PassedLevelNumber(int themeIndex, int levelNo) {
    // Theme index 1 with levelNo 4 gives 1 * 40 + 4 + 1 = 45.
    return themeIndex * kLevelSlotsPerTheme + levelNo + 1;
}

std::optional<LevelOrder::Step> LevelOrder::Advance(ZarnoDataManager& data) {
    ThemeData* theme = data.CurrentTheme();
    if (theme == nullptr) return std::nullopt;
    if (theme->levelNumbers != data.SelectedLevel + 1) {
        data.SelectedLevel += 1;
        data.InitPlayLevel();
        return Step{false, theme->name, data.SelectedLevel};
    }
    if (ThemeData* next = data.NextTheme()) {
        const bool locked = next->Locked();
        const std::string nextName = next->name;
        data.SelectedTheme += 1;
        data.SelectedLevel = 0;
        data.InitPlayLevel();
        if (!locked) return Step{false, nextName, 0};
    }
    // When the next theme is locked, its first level has already been selected and stored by now.
    return Step{true, "", 0};
}

}  // namespace Fendrik
