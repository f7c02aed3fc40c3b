#pragma once

#include <optional>
#include <string>

namespace Fendrik {

class ZarnoDataManager;

// Which level follows which: within a theme, then into the next theme. The scenes only ask; the
// selection and its storage change here.
class LevelOrder {
public:
    // Levels counted by "max passed level" leave room for this many per theme, whatever a theme
    // holds today, so the stored number keeps its meaning when a theme grows.
    static constexpr int kLevelSlotsPerTheme = 40;

    // Where the player goes when a level is left forward (won and continued, skipped, or its chest
    // dismissed): a level scene to load, or the level select when there is none to play at once.
    struct Step {
        bool toLevelSelect = false;
        std::string theme;  // when !toLevelSelect
        int levelNo = 0;    // 0-based, when !toLevelSelect
    };

    // The number the "max passed level" record counts in: 1 for the first level of the first theme.
    static int PassedLevelNumber(int themeIndex, int levelNo);

    // Moves the selection to the level after the selected one and stores it: the next level of the
    // theme; after a theme's last level the first level of the next theme, played at once when that
    // theme is unlocked, else (or when there is no next theme) the level select. Nothing when no theme
    // is selected (an empty catalogue): the selection is left alone.
    static std::optional<Step> Advance(ZarnoDataManager& data);
};

}  // namespace Fendrik
