// Games of the automatic player: many in one process, each exactly like a run of the real binary.
#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include "platform/navigation/NavBuildMemory.h"
#include "solver/Rollout.h"
#include "solver/RolloutPool.h"
#include "support/TestPaths.h"

namespace Zarno {
namespace {

using Test::TempDir;

// A push up the screen, then a flick: a game with a kick, a flight and a roll in it.
std::vector<SolverAction> PushThenFlick() {
    SolverAction push;
    push.step = 12.0f;
    push.steps = 20;
    push.angle = -8.0f;
    push.wait = 60;
    SolverAction flick;
    flick.step = 60.0f;
    flick.steps = 3;
    flick.angle = 5.0f;
    return {push, flick};
}

bool SameBits(const Vec3& a, const Vec3& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(Rollouts, GamesPlayedSideBySideEndExactlyAsOneAlone) {
    RolloutSetup setup;
    setup.level = "Level_meadow_003";
    TempDir alone;
    setup.dataDir = alone.path();
    const RolloutResult reference = PlayPlan(setup, PushThenFlick(), SolverScreen{});
    ASSERT_TRUE(reference.started);
    ASSERT_GT(reference.frames, 100);

    // Four games at once, each on its own thread with its own engine and store, sharing the meshes
    // built before (a mesh made again from its kept tile is the mesh built afresh).
    setup.navigation = std::make_shared<NavBuildMemory>();
    RolloutPool pool(4, RolloutPool::DefaultScratch());
    std::vector<RolloutResult> results(8);
    pool.ForEach(results.size(), [&](std::size_t i, const std::filesystem::path& dir) {
        RolloutSetup s = setup;
        s.dataDir = dir;
        results[i] = PlayPlan(s, PushThenFlick(), SolverScreen{});
    });
    for (const RolloutResult& r : results) {
        EXPECT_TRUE(SameBits(r.ball, reference.ball)) << r.ball.x << " " << r.ball.z;
        EXPECT_EQ(r.frames, reference.frames);
        EXPECT_EQ(r.won, reference.won);
        EXPECT_EQ(r.stars, reference.stars);
        EXPECT_EQ(r.coins, reference.coins);
        EXPECT_EQ(r.lines, reference.lines);
    }
}

TEST(Rollouts, TheLinesOfAPlanReplayToTheSameEnd) {
    RolloutSetup setup;
    setup.level = "Level_meadow_003";
    TempDir first, second;
    setup.dataDir = first.path();
    const RolloutResult planned = PlayPlan(setup, PushThenFlick(), SolverScreen{});
    setup.dataDir = second.path();
    const RolloutResult replayed = PlayLines(setup, planned.lines);
    EXPECT_TRUE(SameBits(replayed.ball, planned.ball));
    EXPECT_EQ(replayed.won, planned.won);
    EXPECT_EQ(replayed.stars, planned.stars);
}

TEST(Rollouts, ALevelThatCannotStartSaysSo) {
    RolloutSetup setup;
    TempDir dir;
    setup.dataDir = dir.path();
    for (const char* level : {"Level_nowhere_001", "Start", ""}) {
        setup.level = level;
        const RolloutResult r = PlayPlan(setup, PushThenFlick(), SolverScreen{});
        EXPECT_FALSE(r.started) << level;
        EXPECT_FALSE(r.won) << level;
    }
}

}  // namespace
}  // namespace Zarno
