/*
 * Exercises the player's saved progress against a real store file: wallet, themes, balls, level
 * records, daily reward and achievements. The fixture's manager reads the store, and changes go
 * through its methods or its LevelData objects. Reopen then opens the same file a second time to
 * show what has reached it. The stores do not flush when destroyed, so a value seen through Reopen
 * was already flushed, whereas store_ also shows pending ones. Records meant to be loaded must be
 * in the store before MakeManager runs. The level name and Utils tests at the end need no fixture.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "platform/core/Log.h"
#include "progress/ProgressFixture.h"
#include "progress/Utils.h"

namespace Fendrik {
namespace {

using Zarno::LogCapture;
using Zarno::LogLevel;

class DataManager : public Test::ProgressFixture {};

TEST_F(DataManager, FreshInstallDefaults) {
    ZarnoDataManager* m = MakeManager();
    EXPECT_EQ(m->coins, 100);
    EXPECT_EQ(m->gems, 3);
    EXPECT_EQ(m->SelectedTheme, 0);
    EXPECT_EQ(m->SelectedLevel, 0);
    EXPECT_EQ(m->Difficulty(), DifficultyLevel::MEDIUM);
    EXPECT_FALSE(m->HasDifficulty()) << "reads MEDIUM but is absent, so the menu offers the choice";
    EXPECT_EQ(m->LevelStars(), 0);
    EXPECT_EQ(m->CurrentBall()->id, "classic");
    EXPECT_TRUE(m->CanUseBall(m->balls[0]));
    EXPECT_FALSE(m->CanUseBall(m->balls[1]));
    // With nothing stored, the last reward time reads as this fixed past date rather than as an
    // empty value.
    EXPECT_EQ(m->LastRewared().ToString(), "2019-01-01 20:00:00");
    EXPECT_TRUE(engine_.IsPersistent(m->object()));
    EXPECT_EQ(ZarnoDataManager::Instance(engine_), m);
    // This holds for the theme with no levels too: its list is empty and matches a levelNumbers of
    // 0.
    for (const ThemeData& t : m->themes) {
        EXPECT_EQ(static_cast<int>(t.LevelDatas.size()), t.levelNumbers);
        for (const auto& l : t.LevelDatas) EXPECT_EQ(l->status, LevelStatus::Normal);
    }
    EXPECT_FALSE(m->themes[0].Locked());
    EXPECT_TRUE(m->themes[1].Locked());
}

// Each write stores its key with the documented value; "flushed" says whether a process started
// right after it (without any further write) finds the value.
TEST_F(DataManager, KeyTable) {
    ZarnoDataManager* m = MakeManager();
    struct Case {
        const char* what;
        std::function<void()> write;
        const char* key;
        Zarno::PreferenceStore::Value stored;
        bool flushed;
    };
    // The rows share one manager and one store, so their order matters. The balances start from
    // the fixture's 100 coins and 3 gems, hence 70 and 5, and the daily reward's date comes from
    // its clock. The last row writes nothing: it looks at the second key left by the InitPlayLevel
    // row before it, and a flushing write between the two would make LastSelectLevel durable and
    // break its expectation.
    const std::vector<Case> cases = {
        {"UpdateCoins", [&] { m->UpdateCoins(-30); }, "coins", 70, true},
        {"UpdateGems", [&] { m->UpdateGems(2); }, "gems", 5, true},
        {"UnlockTheme", [&] { m->UnlockTheme("desert"); }, "unlock_theme_desert", 1, true},
        {"BuyBall", [&] { m->BuyBall("red"); }, "red", 1, true},
        {"InUseBall", [&] { m->SetInUseBall(1); }, "in_use_ball", 1, true},
        {"BonusLevelPlayed", [&] { m->BonusLevelPlayed("Level_meadow_005_bonus"); }, "Level_meadow_005_bonus",
         1, true},
        {"FirstChestShowed", [&] { m->FirstChestShowed(); }, "first_chest_show", 1, true},
        {"Achievement", [&] { m->Achievement(AchievementType::Kick, 4); }, "achievement_Kick", 4, true},
        {"Difficulty", [&] { m->SetDifficulty(DifficultyLevel::HARD); }, "local_difficulty", 2, true},
        {"MaxPassedLevel", [&] { m->SetMaxPassedLevel(45); }, "max_passed_level", 45, true},
        {"AppStart", [&] { m->SetAppStart(3); }, "app_start", 3, true},
        {"AppRated", [&] { m->SetAppRated(true); }, "app_rated", 1, true},
        {"SetDailyRewarded", [&] { m->SetDailyRewarded(); }, "last_daily_rewarded_date", "2026-12-23", true},
        {"LastRewared", [&] { m->SetLastRewared(*Zarno::DateTime::Parse("2026-12-23 09:05:07")); },
         "last_rewarded", "2026-12-23 09:05:07", true},
        {"SaveLevel", [&] { m->themes[0].LevelDatas[2]->OnLevelPass(2); }, "level_data_meadow2",
         R"({"theme":"meadow","levelNo":2,"eatStars":2,"eatCoins":0,"eatCoinsSet":[],"status":2})", true},
        {"InitPlayLevel (theme)",
         [&] {
             m->SelectedTheme = 1;
             m->SelectedLevel = 2;
             m->InitPlayLevel();
         },
         "lastSelectTheme", 1, true},
        {"InitPlayLevel (level)", [] {}, "LastSelectLevel", 2, false},
    };
    for (const Case& c : cases) {
        c.write();
        // The live store must hold the value whether or not it was flushed; the reopened one below
        // tells the two apart.
        EXPECT_EQ(store_->Get(c.key), std::optional(c.stored)) << c.what;
        EXPECT_EQ(Reopen()->Get(c.key).has_value(), c.flushed) << c.what;
    }
    // SetDailyRewarded ran once in the table, and besides storing the date it raised the count of
    // collected days from 0 to 1.
    EXPECT_EQ(m->GetDailyRewardedDays(), 1);
}

TEST_F(DataManager, KillAfterInitPlayLevelLosesExactlyTheLevelIndex) {
    ZarnoDataManager* m = MakeManager();
    m->SelectedTheme = 1;
    m->SelectedLevel = 2;
    m->InitPlayLevel();
    {
        auto after = Reopen();  // the process died here
        EXPECT_EQ(after->GetInt("lastSelectTheme", 0), 1);
        EXPECT_FALSE(after->HasKey("LastSelectLevel"));
    }
    m->UpdateCoins(1);  // any flushing write makes both durable
    auto after = Reopen();
    EXPECT_EQ(after->GetInt("LastSelectLevel", 0), 2);
}

// Balances saturate at the stored 32-bit range's top and at 0 instead of wrapping: a huge reward
// once stored a negative balance.
TEST_F(DataManager, WalletSaturatesInsteadOfOverflowing) {
    ZarnoDataManager* m = MakeManager();
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Step {
        int add;
        int balance;
    };
    // The first step lifts either wallet to kMax, whatever it started with, so one table serves
    // both coins and gems. Balances may go below 0, and the lower bound is kMin: from kMax - 1,
    // adding -kMax gives -1, then 5 gives 4 and -6 gives -2, and adding kMin to that stops at kMin
    // instead of wrapping round to a positive number.
    const Step steps[] = {{kMax, kMax}, {1, kMax}, {kMax, kMax}, {-1, kMax - 1}, {-kMax, -1},
                          {5, 4},       {-6, -2},  {kMin, kMin}, {kMax, -1},     {kMin, kMin}};
    struct Wallet {
        const char* key;
        std::function<int(int)> update;
        // A reference to the manager's own field, so the loop reads the balance as it stands after
        // each update and can compare it with the returned and the stored one.
        const int& balance;
    };
    for (const Wallet& w : {Wallet{"coins", [&](int n) { return m->UpdateCoins(n); }, m->coins},
                            Wallet{"gems", [&](int n) { return m->UpdateGems(n); }, m->gems}}) {
        for (const Step& s : steps) {
            LogCapture quiet;
            EXPECT_EQ(w.update(s.add), s.balance) << w.key << " + " << s.add;
            EXPECT_EQ(w.balance, s.balance) << w.key << " + " << s.add;
            EXPECT_EQ(Reopen()->GetInt(w.key, -1), s.balance) << w.key << " + " << s.add;
        }
    }
}

TEST_F(DataManager, ProgressSurvivesARestart) {
    ZarnoDataManager* m = MakeManager();
    m->UpdateCoins(-40);
    LevelData* level = m->themes[0].LevelDatas[1].get();
    level->HitCoins(1, 5);
    level->HitCoins(3, 5);
    level->OnLevelPass(3);
    level->OnLevelPass(2);
    m = Restart();
    // 100 - 40 leaves 60, and the two coin pickups of 5 bring it to 70.
    EXPECT_EQ(m->coins, 70);
    // Fetched again from the new manager, because level points into the one that Restart
    // destroyed.
    const LevelData& back = *m->themes[0].LevelDatas[1];
    EXPECT_EQ(back.eatStars, 3) << "a worse pass keeps the best stars";
    // Counts the coins picked up, not their worth: two pickups of 5 give 2, and eatCoinsSet holds
    // their indices.
    EXPECT_EQ(back.eatCoins, 2);
    EXPECT_EQ(back.eatCoinsSet, (std::vector<int>{1, 3}));
    EXPECT_EQ(back.status, LevelStatus::Passed);
    EXPECT_EQ(back.ToJson(),
              R"({"theme":"meadow","levelNo":1,"eatStars":3,"eatCoins":2,"eatCoinsSet":[1,3],"status":2})");
    EXPECT_EQ(m->LevelStars(), 3);
}

TEST_F(DataManager, LevelStates) {
    ZarnoDataManager* m = MakeManager();
    LevelData& a = *m->themes[0].LevelDatas[0];
    a.OnLevelStart();
    EXPECT_EQ(a.status, LevelStatus::Notpass);
    a.OnLevelPass(1);
    a.OnLevelStart();
    EXPECT_EQ(a.status, LevelStatus::Passed) << "a passed level keeps its status";
    a.HitCoins(0, 10);
    EXPECT_EQ(a.status, LevelStatus::Passed);

    LevelData& b = *m->themes[0].LevelDatas[1];
    b.HitCoins(4, 25);
    EXPECT_EQ(b.status, LevelStatus::Notpass) << "a coin starts a level";
    EXPECT_EQ(m->coins, 100 + 10 + 25) << "coins are credited at pickup";
    b.ResetData();
    EXPECT_EQ(b.status, LevelStatus::Normal);
    EXPECT_TRUE(b.eatCoinsSet.empty());
    // ResetData removes the stored record as well and flushes that, so a restart would not bring
    // the old progress back.
    EXPECT_FALSE(Reopen()->HasKey("level_data_meadow1"));
    EXPECT_EQ(m->coins, 135) << "a reset does not take coins back";
}

TEST_F(DataManager, UnreadableRecordsAndOutOfRangeIndicesAreSurvived) {
    // These go in before MakeManager, since the manager loads its levels and selection while it is
    // being built.
    store_->SetString("level_data_meadow0", "{not json");
    store_->SetString("level_data_meadow1", R"({"eatStars":2,"status":7})");
    store_->SetInt("lastSelectTheme", 7);
    store_->SetInt("LastSelectLevel", -3);
    store_->SetInt("in_use_ball", 12);
    LogCapture capture;
    ZarnoDataManager* m = MakeManager();
    EXPECT_EQ(m->themes[0].LevelDatas[0]->status, LevelStatus::Normal);
    // This record is valid JSON, but its status of 7 is out of range, so the record is dropped as
    // a whole and its 2 stars do not survive either.
    EXPECT_EQ(m->themes[0].LevelDatas[1]->eatStars, 0);
    // One warning for each of the two bad records. The count is taken before CurrentBall is
    // called, so that the ball's own warning, checked at the end, stays out of it.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2u);
    // An index beyond the end is brought back to the last entry: 7 becomes theme 2 of 3, just as
    // ball 12 becomes ball 2 below.
    EXPECT_EQ(m->CurrentTheme(), &m->themes[2]);
    EXPECT_EQ(m->CurrentLevel(), nullptr) << "the last theme has no levels";
    m->SelectedTheme = 0;
    // The stored level of -3 is brought up to 0 once a theme with levels is selected.
    EXPECT_EQ(m->CurrentLevel(), m->themes[0].LevelDatas[0]);
    EXPECT_EQ(m->CurrentBall(), &m->balls[2]);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "stored ball 12 is outside the catalogue of 3"));
}

TEST_F(DataManager, NextThemeAndLevelStars) {
    ZarnoDataManager* m = MakeManager();
    // NextTheme goes by position alone and returns "desert" although it is still locked; callers
    // have to check Locked themselves.
    EXPECT_EQ(m->NextTheme(), &m->themes[1]);
    m->SelectedTheme = 2;
    EXPECT_EQ(m->NextTheme(), nullptr) << "after the last theme";
    m->themes[0].LevelDatas[0]->OnLevelPass(3);
    m->themes[1].LevelDatas[2]->OnLevelPass(2);
    // The sum runs over all themes, including the locked one: 3 from "meadow" and 2 from "desert".
    EXPECT_EQ(m->LevelStars(), 5);
    EXPECT_TRUE(m->themes[1].Locked());
    m->UnlockTheme("desert");
    EXPECT_FALSE(m->themes[1].Locked());
}

TEST_F(DataManager, DailyRewardDates) {
    ZarnoDataManager* m = MakeManager();
    EXPECT_FALSE(m->HasDailyReward()) << "no stars yet";
    m->themes[0].LevelDatas[0]->OnLevelPass(1);
    EXPECT_TRUE(m->HasDailyReward());
    m->SetDailyRewarded();
    EXPECT_FALSE(m->HasDailyReward());
    // The fixture's clock starts at 10:00, so 14 hours lead to 00:00 on the 24th. It is the change
    // of date that counts, not a full day since the last reward.
    clock_->Advance(14 * 3600.0);  // past midnight
    EXPECT_TRUE(m->HasDailyReward());
    // Once the calendar's last cell is collected, a new date has nothing to announce.
    store_->SetInt("daily_rewarded_days", m->dailyRewardDays - 1);
    // With one cell left, the reward is still on offer; collecting it brings the count to 7, and
    // after that even a new date offers nothing.
    EXPECT_TRUE(m->HasDailyReward());
    m->SetDailyRewarded();
    clock_->Advance(24 * 3600.0);
    EXPECT_EQ(m->GetDailyRewardedDays(), 7);
    EXPECT_FALSE(m->HasDailyReward());
}

TEST_F(DataManager, StarsAndBallsCountTowardTheirAchievementsOnlyWhenNew) {
    ZarnoDataManager* m = MakeManager();
    LevelData& level = *m->themes[0].LevelDatas[0];
    // The counter grows by the improvement over the level's best: 2 stars add 2, a later 1 adds
    // nothing, and 3 adds the one star still missing.
    for (const auto& [stars, counter] : {std::pair{2, 2}, {1, 2}, {3, 3}, {0, 3}}) {
        level.OnLevelPass(stars);
        EXPECT_EQ(m->GetAchievement(AchievementType::Star), counter) << stars << " stars";
    }
    m->BuyBall("red");
    m->BuyBall("red");
    m->BuyBall("gold");
    EXPECT_EQ(m->GetAchievement(AchievementType::Ball), 2);
    EXPECT_EQ(Reopen()->GetInt("achievement_Star", 0), 3) << "stored and flushed";
}

TEST_F(DataManager, AchievementsParseSortAndClaim) {
    LogCapture capture;
    ZarnoDataManager* m = MakeManager();
    ASSERT_EQ(m->achievements.size(), 3u);
    EXPECT_EQ(m->achievements[0].Indentify(), "achievement_claimed_firstvisit");
    // This reaches "First Visit" (target 1) but not "Regular!" (target 8). "Free gift" has a
    // target of 0 and is reached from the start, which leaves "Regular!" as the one unreached
    // entry.
    m->Achievement(AchievementType::Level, 1);
    std::vector<AchievementData>& list = m->GetAchievementList();
    // Unreached before reached.
    EXPECT_EQ(list[0].displayName, "Regular!");
    list[2].SetClaimed(true);
    // Copied by value, because the next GetAchievementList call sorts the same vector again and
    // list[2] may then be another achievement.
    const std::string claimed = list[2].displayName;
    m->GetAchievementList();
    EXPECT_EQ(m->achievements[0].displayName, claimed) << "claimed first";
    EXPECT_TRUE(Reopen()->GetInt(m->achievements[0].Indentify(), 0) == 1);
}

TEST_F(DataManager, AMissingOrUnreadableCatalogueGivesNoAchievementsAndOneError) {
    for (const char* text : {static_cast<const char*>(nullptr), "[{\"target\": 1,"}) {
        // A null text stands for a missing file; the second pass creates the file again with JSON
        // that breaks off.
        if (text == nullptr) {
            std::filesystem::remove(dir_.path() / "achievements.json");
        } else {
            std::ofstream(dir_.path() / "achievements.json") << text;
        }
        LogCapture capture;
        ZarnoDataManager* m = MakeManager();
        EXPECT_TRUE(m->GetAchievementList().empty());
        EXPECT_EQ(capture.Count(LogLevel::Error), 1u) << (text ? text : "missing");
        // Clears the way for the next pass, which builds a new manager that reads the changed
        // catalogue.
        engine_.DestroyImmediate(engine_.FindPath("DataManager"));
    }
}

TEST(LevelNames, SceneNamesHaveAtLeastThreeDigits) {
    struct Case {
        int index;
        const char* name;
    };
    // The index counts from 0 and the name from 1. The number is padded to three digits but not
    // cut, so index 999 gives 1000.
    for (const Case& c : {Case{0, "Level_T_001"}, Case{9, "Level_T_010"}, Case{99, "Level_T_100"},
                          Case{999, "Level_T_1000"}}) {
        EXPECT_EQ(LevelData::SceneName("T", c.index), c.name);
    }
    EXPECT_EQ(LevelData::BonusSceneName("Level_T_005"), "Level_T_005_bonus");
}

TEST(UtilsTest, NumberAlphaAndChestTables) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Keeps ASCII letters, in lower case, and digits. The last text starts with two accented
    // capitals in UTF-8, whose bytes are dropped along with the space, leaving "12".
    for (const Case& c : {Case{"Kick 100 Balls!", "kick100balls"}, Case{"", ""}, Case{"!? -", ""},
                          Case{"\xc3\x89\xc3\x80 12", "12"}}) {
        EXPECT_EQ(Utils::GetNumberAlpha(c.text), c.expected) << c.text;
    }
    EXPECT_EQ(Utils::chestCoins[0], 0);
    EXPECT_EQ(Utils::chestCoins[2], 10);
    EXPECT_EQ(Utils::chestGems[3], 1);
    EXPECT_EQ(Utils::chestCoins[4], 0);
    // Both tables are indexed by the same chest number, and a chest may hold both kinds: number 7
    // gives 30 coins and 1 gem.
    for (int i = 5; i <= 8; ++i) EXPECT_EQ(Utils::chestCoins[i], 30);
    EXPECT_EQ(Utils::chestCoins[9], 0);
    EXPECT_EQ(Utils::chestCoins[7], 30);
    EXPECT_EQ(Utils::chestGems[7], 1);
    EXPECT_EQ(Utils::chestCoins[198], 1300);
    EXPECT_EQ(Utils::chestCoins[199], 0);
    EXPECT_EQ(Utils::chestGems[197], 60);
    EXPECT_EQ(Utils::chestGems[199], 0);
    EXPECT_EQ(Utils::chestGems[10], 2);
}

}  // namespace
}  // namespace Fendrik
