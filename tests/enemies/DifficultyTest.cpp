/*
 * Checks how the chosen difficulty and the remote percentage make a factor, and how that factor
 * and a random roll decide whether a monster outlives its set-up. A table test covers the
 * arithmetic alone; the fixture tests run the same rule in an engine whose random source is seeded
 * for a known roll. Difficulty and remote value have to be in place before the monster is made,
 * since its set-up uses them.
 */
#include <gtest/gtest.h>

#include "EnemyFixture.h"
#include "enemies/EnemyDifficulty.h"
#include "platform/core/Random.h"

namespace Fendrik::Test {
namespace {

// Every roll from 1 to 99 against the factor: which rolls remove the monster.
std::vector<int> RemovingRolls(float factor) {
    std::vector<int> out;
    for (int r = 1; r <= 99; ++r) {
        if (!EnemyStaysAfterRoll(factor, r)) out.push_back(r);
    }
    return out;
}

std::vector<int> Range(int from, int to) {
    std::vector<int> out;
    for (int r = from; r <= to; ++r) out.push_back(r);
    return out;
}

TEST(EnemyDifficulty, TheFactorDecidesExactlyWhichRollsRemoveAMonster) {
    struct Case {
        const char* name;
        std::optional<DifficultyLevel> chosen;
        int remote;
        float factor;
        std::vector<int> removing;
    };
    // The factor is the level's own value times remote/100: easy with remote 50 gives 0.8 × 0.5 =
    // 0.4, so rolls 41 to 99 remove the monster. A factor of 1 or more removes none, and without a
    // chosen level the factor is 1 whatever the remote value.
    const Case cases[] = {
        {"easy, remote 100", DifficultyLevel::EASY, 100, 0.8f, Range(81, 99)},
        {"medium, remote 100", DifficultyLevel::MEDIUM, 100, 1.0f, {}},
        {"hard, remote 100", DifficultyLevel::HARD, 100, 1.2f, {}},
        {"medium, remote 50", DifficultyLevel::MEDIUM, 50, 0.5f, Range(51, 99)},
        {"easy, remote 50", DifficultyLevel::EASY, 50, 0.4f, Range(41, 99)},
        {"no progress, remote 50 unused", std::nullopt, 50, 1.0f, {}},
        {"no progress, remote 0 unused", std::nullopt, 0, 1.0f, {}},
    };
    for (const Case& c : cases) {
        const float f = EnemyDifficultyFactor(c.chosen, c.remote);
        EXPECT_FLOAT_EQ(f, c.factor) << c.name;
        EXPECT_EQ(RemovingRolls(f), c.removing) << c.name;
    }
}

// A seed whose first draw of Range(1, 100) is `roll`, so that a monster's set-up rolls it.
std::uint64_t SeedRolling(int roll) {
    // Tries seeds from 0 upward and returns the first that fits, so a given roll leads to the same
    // seed on each run. The loop has no other exit: `roll` must be a value the range can produce.
    for (std::uint64_t s = 0;; ++s) {
        Zarno::Random r(s);
        if (r.Range(1, 100) == roll) return s;
    }
}

class DifficultyRoll : public EnemyFixture {
protected:
    // A monster set up with the engine's source seeded to roll `roll`: whether it is still there.
    bool Survives(int roll, const std::string& name) {
        // Seeding comes directly before the monster is made, so that the set-up's roll is the
        // first draw of the fresh sequence.
        engine_.random().Seed(SeedRolling(roll));
        ZarnoEnemy* m = Monster(name, Vec3(0, 0, -20));
        (void)m;
        Frames(1);
        return engine_.FindByName(name) != nullptr;
    }
};

TEST_F(DifficultyRoll, EasyWithTheDefaultRemoteRemovesRollsAbove80AndSlowsTheAgent) {
    ZarnoDataManager* data = MakeManager();
    data->SetDifficulty(DifficultyLevel::EASY);
    RemoteDifficulty(100);
    EXPECT_TRUE(Survives(80, "m80"));
    EXPECT_FALSE(Survives(81, "m81"));
    EXPECT_FALSE(Survives(99, "m99"));
    EXPECT_TRUE(log_.Contains("name=m80, Rand = 80, Difficulty=80"));
    EXPECT_TRUE(log_.Contains("name=m81, Rand = 81, Difficulty=80"));
    ZarnoEnemy* kept = engine_.FindByName("m80")->GetComponent<ZarnoEnemy>();
    EXPECT_FLOAT_EQ(kept->originalAccelration, 8.0f);
    EXPECT_FLOAT_EQ(AgentOf(kept)->acceleration, 0.8f * 8.0f);
}

TEST_F(DifficultyRoll, MediumKeepsEveryRollAndHardSpeedsUp) {
    ZarnoDataManager* data = MakeManager();
    RemoteDifficulty(100);
    data->SetDifficulty(DifficultyLevel::MEDIUM);
    EXPECT_TRUE(Survives(99, "medium"));
    data->SetDifficulty(DifficultyLevel::HARD);
    EXPECT_TRUE(Survives(99, "hard"));
    EXPECT_FLOAT_EQ(AgentOf(engine_.FindByName("hard")->GetComponent<ZarnoEnemy>())->acceleration,
                    1.2f * 8.0f);
}

TEST_F(DifficultyRoll, WithoutProgressTheRemoteValueIsIgnored) {
    // A factor of 0.1 would remove roll 99; with no data manager made, the factor stays 1 and the
    // log shows 100.
    RemoteDifficulty(10);
    EXPECT_TRUE(Survives(99, "alone"));
    EXPECT_TRUE(log_.Contains("name=alone, Rand = 99, Difficulty=100"));
}

TEST_F(DifficultyRoll, EasyWithRemote50KeepsRollsUpTo40AndTheKeptMonsterPlays) {
    ZarnoDataManager* data = MakeManager();
    data->SetDifficulty(DifficultyLevel::EASY);
    RemoteDifficulty(50);  // factor 0.4
    // The ball lies 3 m from the monsters' home at z = -20, near enough to draw the survivor out.
    PutBall(Vec3(0, 0.5f, -17));
    EXPECT_FALSE(Survives(41, "gone"));
    EXPECT_TRUE(Survives(40, "kept"));
    Frames(2);
    EXPECT_EQ(engine_.FindByName("kept")->GetComponent<ZarnoEnemy>()->status, Status::GOOUT);
}

}  // namespace
}  // namespace Fendrik::Test
