/*
 * Pins down how the catalogue's JSON text becomes a list of achievements, and what is reported
 * when it cannot. Parse returns the usable entries and puts a message in the caller's problems
 * vector for what it leaves out. IdentityProblems takes a finished list and looks for titles whose
 * claimed flags would collide or be empty. The texts and lists are built in place, so no engine,
 * file or store is needed.
 */
#include <gtest/gtest.h>

#include "progress/AchievementCatalogue.h"

namespace Fendrik {
namespace {

// The number in a problem is the entry's place in the source array, not in the result: "Free"
// stands at [5] in the text but comes out as list[1].
TEST(AchievementCatalogue, EntriesThatAreNotAchievementsAreSkippedWithTheirIndex) {
    std::vector<std::string> problems;
    const auto list = AchievementCatalogue::Parse(R"([
        {"target": 3, "displayName": "Kick 100 Balls!", "bonusType": 1, "bonus": 5, "type": 2, "description": "Kick",
         "translations": {"chinese": {"displayName": "踢球", "description": ""}}},
        {"target": 1, "displayName": "No type", "bonusType": 0, "bonus": 5},
        {"target": 1, "displayName": "Bad currency", "bonusType": 2, "bonus": 5, "type": 0},
        {"target": 1.5, "displayName": "Fraction", "bonusType": 0, "bonus": 5, "type": 0},
        "not an object",
        {"target": 0, "displayName": "Free", "bonusType": 0, "bonus": 1, "type": 7}
    ])",
                                                  problems);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].type, AchievementType::Kick);
    EXPECT_EQ(list[0].bonusType, CurrencyType::Gem);
    EXPECT_EQ(list[0].DisplayNameIn("chinese"), "踢球");
    EXPECT_EQ(list[0].DescriptionIn("chinese"), "Kick") << "an empty translation keeps the catalogue's text";
    EXPECT_EQ(list[0].DisplayNameIn("chineseTw"), "Kick 100 Balls!");
    EXPECT_EQ(list[1].displayName, "Free");
    EXPECT_EQ(list[1].description, "");
    ASSERT_EQ(problems.size(), 4u);
    EXPECT_EQ(problems[0], "[1]: \"type\" must be an achievement type, 0 to 7; skipped");
    EXPECT_EQ(problems[1], "[2]: \"bonusType\" must be 0 (coins) or 1 (gems); skipped");
    EXPECT_EQ(problems[2], "[3]: \"target\" must be an integer; skipped");
    EXPECT_EQ(problems[3], "[4]: not an object; skipped");
}

TEST(AchievementCatalogue, TextThatIsNotAListGivesNoAchievementsAndOneProblem) {
    // The last text breaks off after two elements that are not objects, yet it gives one problem
    // rather than one per element, because a text that cannot be read as a whole has no entries to
    // report on.
    for (const char* text : {"", "{\"target\": 1}", "[1, 2"}) {
        std::vector<std::string> problems;
        EXPECT_TRUE(AchievementCatalogue::Parse(text, problems).empty()) << text;
        EXPECT_EQ(problems.size(), 1u) << text;
    }
}

TEST(AchievementCatalogue, TitlesThatShareAClaimedFlagAreNamed) {
    std::vector<AchievementData> list(4);
    list[0].displayName = "Kick 100 Balls!";
    list[1].displayName = "Winner";
    // Case and punctuation do not count: titles 0 and 2 both reduce to kick100balls, and the later
    // one is reported with the earlier one named.
    list[2].displayName = "kick-100-balls";
    list[3].displayName = "!!!";
    const auto problems = AchievementCatalogue::IdentityProblems(list);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(
        problems[0],
        "[2].displayName: \"kick-100-balls\" shares the claimed flag \"achievement_claimed_kick100balls\" "
        "with [0] \"Kick 100 Balls!\"");
    EXPECT_EQ(problems[1], "[3].displayName: \"!!!\" has no letter or digit to tell its claimed flag by");
}

}  // namespace
}  // namespace Fendrik
