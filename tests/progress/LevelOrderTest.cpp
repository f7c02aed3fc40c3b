/*
 * Checks which level follows the one just played and how passed levels are numbered across themes.
 * LevelOrder::Advance reads the manager's selection, moves it on, stores it, and returns either a
 * scene to load or a request for the level select. With no themes it returns nothing and leaves
 * the selection alone.
 */
#include "progress/LevelOrder.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "progress/ProgressFixture.h"

namespace Fendrik::Test {
namespace {

using LevelOrderTest = ProgressFixture;

// meadow has 5 levels, desert (3 levels) starts locked, candy (0 levels) is the last theme.
TEST_F(LevelOrderTest, TheNextLevelIsInTheThemeThenTheNextThemeWhenUnlockedElseTheLevelSelect) {
    struct Case {
        const char* what;
        int theme, level;
        bool unlockDesert;
        bool toLevelSelect;
        const char* nextTheme;  // the scene's theme when not to the level select
        int nextLevel;
        int selectedTheme, selectedLevel;  // the selection afterwards
    };
    // The order of the rows matters: the store outlives each manager, so once "desert" is unlocked
    // it stays unlocked for the rows after it. The selection moves to the next theme even when the
    // result is the level select, as in the second row, which ends at theme 1, level 0.
    const Case cases[] = {
        {"mid-theme", 0, 1, false, false, "meadow", 2, 0, 2},
        {"last level, next theme locked", 0, 4, false, true, "", 0, 1, 0},
        {"last level, next theme unlocked", 0, 4, true, false, "desert", 0, 1, 0},
        {"last level of the last playable theme", 1, 2, true, true, "", 0, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZarnoDataManager* data = MakeManager();
        if (c.unlockDesert) data->UnlockTheme("desert");
        data->SelectedTheme = c.theme;
        data->SelectedLevel = c.level;
        const std::optional<LevelOrder::Step> step = LevelOrder::Advance(*data);
        ASSERT_TRUE(step.has_value());
        EXPECT_EQ(step->toLevelSelect, c.toLevelSelect);
        if (!c.toLevelSelect) {
            EXPECT_EQ(step->theme, c.nextTheme);
            EXPECT_EQ(step->levelNo, c.nextLevel);
        }
        EXPECT_EQ(data->SelectedTheme, c.selectedTheme);
        EXPECT_EQ(data->SelectedLevel, c.selectedLevel);
        // The selection is stored for the next run.
        EXPECT_EQ(data->LastSelectTheme(), c.selectedTheme);
        engine_.DestroyImmediate(engine_.FindPath("DataManager"));
    }
}

TEST_F(LevelOrderTest, AnEmptyCatalogueHasNoNextLevelAndKeepsTheSelection) {
    ZarnoDataManager* data = MakeManager();
    data->themes.clear();
    data->SelectedLevel = 3;
    // Started after the set-up, so that the error it finds comes from Advance.
    Zarno::LogCapture captured;
    EXPECT_FALSE(LevelOrder::Advance(*data).has_value());
    EXPECT_EQ(data->SelectedLevel, 3);
    EXPECT_TRUE(captured.Contains(Zarno::LogLevel::Error, "empty"));
}

// Works without a manager, since the number depends on the two indices alone. Theme 2, level 4
// gives 85: 80 for the two themes before it, which makes 40 a theme, plus 4, plus 1 because
// numbers start at 1.
TEST(LevelOrderNumbering, PassedLevelsAreCountedInBlocksPerTheme) {
    EXPECT_EQ(LevelOrder::PassedLevelNumber(0, 0), 1);
    EXPECT_EQ(LevelOrder::PassedLevelNumber(0, 19), 20);
    EXPECT_EQ(LevelOrder::PassedLevelNumber(2, 4), 85);
}

}  // namespace
}  // namespace Fendrik::Test
