#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/ui/FontLibrary.h"
#include "services/ZarnoLocalizationManager.h"
#include "support/TestPaths.h"

namespace Fendrik {
namespace {

ZarnoLocalizationManager::Table ReadShipped(const char* file, std::vector<std::string>& duplicates) {
    std::ifstream in(Zarno::Test::SourceDir() / "assets/lang" / file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return ZarnoLocalizationManager::ParseTable(text, [&](std::string_view key, int line) {
        duplicates.push_back(std::string(key) + ":" + std::to_string(line));
    });
}

// The keys that the menus and the level look up in code, with an English default: in the tables (the
// tables hold the same keys, see LocalizationTest), so that no language falls back to English.
TEST(LanguageTables, TheKeysTheMenusLookUpAreTranslated) {
    std::vector<std::string> duplicates;
    const auto english = ReadShipped("english.txt", duplicates);
    for (const char* key :
         {"dailyreward", "dailyrewardready", "menu_comingsoon", "menu_comingsoonlevels",
          "menu_comingsoonshop", "menu_comingsoonachievements", "menu_comingsoondailyreward", "pagetitle0",
          "pagetitle1", "pagetitle2", "hud_bonuslevel"}) {
        EXPECT_TRUE(english.count(key)) << key;
    }
}

// Labels draw in the UI's fonts, bold or not: every letter of every table must be in them, or a
// player would see gaps in the Chinese menus.
TEST(LanguageTables, TheUiFontsDrawEveryLetterOfEveryTable) {
    Zarno::FontLibrary fonts;
    if (!fonts.Covers("你好世界，體驗遊戲")) GTEST_SKIP() << "no CJK font installed (fonts-noto-cjk)";
    std::vector<std::string> duplicates, gaps;
    for (const char* file : {"english.txt", "chinese.txt", "chineseTw.txt"}) {
        for (const auto& [key, value] : ReadShipped(file, duplicates)) {
            for (bool bold : {false, true}) {
                if (!fonts.Covers(value, bold))
                    gaps.push_back(std::string(file) + ": " + key + (bold ? " (bold)" : ""));
            }
        }
    }
    EXPECT_EQ(gaps, std::vector<std::string>{});
}

}  // namespace
}  // namespace Fendrik
