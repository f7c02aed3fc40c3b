/*
 * Walks agents over small arenas in a headless engine and checks where their objects end up. A
 * test lays out its ground and obstacles first, then builds the mesh from them, and only then
 * creates agents, which look for their place on that mesh. SetDestination starts the walk, and
 * RunFrame, Frames or Simulate carries it on; the crowd's own position, nextPosition, is normally
 * copied to the object each frame, and several tests separate the two on purpose. Most limits
 * follow from a speed of 3.5 m/s, an acceleration of 8 m/s² and 60 frames a second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "NavFixture.h"

namespace Zarno {
namespace {

class Agents : public Test::NavFixture {};

// A wall 12 m long across the middle of a 20 m square, placed in two ways that must come to the same
// thing: sized directly, or as a rotated, scaled child of a moved parent.
struct WallCase {
    const char* name;
    // Takes the fixture as an argument because the cases are created before any test, and so
    // before there is an engine to put a wall in.
    std::function<void(Test::NavFixture&)> place;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WallCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const WallCase& c, std::ostream* out) {
    *out << c.name;
}

class AgentsAroundWall : public Agents, public ::testing::WithParamInterface<WallCase> {
public:
    void PlaceWall() { GetParam().place(*this); }
};

TEST_P(AgentsAroundWall, WalkAroundTheWallToTheirDestination) {
    Ground(20, 20);
    PlaceWall();
    ASSERT_TRUE(nav_->Build(engine_)) << nav_->lastBuildError();

    const Vec3 start(0, 0, -5), goal(0, 0, 5);
    NavMeshAgent* agent = Agent(start);
    ASSERT_TRUE(agent->isOnNavMesh());
    NavPath path;
    ASSERT_EQ(agent->CalculatePath(goal, path).severity(), NavStatus::Severity::Ok) << path.status.message();
    // Around a 12 m wall from 5 m on either side: at least 2 * sqrt(6² + 5²) ≈ 15.6 m.
    EXPECT_GT(path.Length(), 15.0f);

    ASSERT_TRUE(agent->SetDestination(goal));
    float widest = 0.0f;
    bool arrived = false;
    // At most 900 frames, 15 s of game time. A way of some 16 m takes about 5 s at 3.5 m/s, so the
    // bound only ends a walk that got stuck.
    for (int frame = 0; frame < 60 * 15 && !arrived; ++frame) {
        engine_.RunFrame();
        const Vec3 p = agent->object().position();
        widest = std::max(widest, std::abs(p.x));
        // Checked on every frame, because an agent that cut through the wall would arrive all the
        // same. The wall covers 6 m to either side in x and 0.5 m in z.
        ASSERT_FALSE(std::abs(p.x) < 6.0f && std::abs(p.z) < 0.5f) << "inside the wall at frame " << frame;
        arrived = Flat(p - goal) < 0.15f;
    }
    EXPECT_TRUE(arrived) << "stopped at " << agent->object().position().x << ", "
                         << agent->object().position().z;
    EXPECT_GT(widest, 6.0f) << "went around the end of the wall";
    EXPECT_NEAR(agent->remainingDistance(), 0.0f, 0.2f);
}

INSTANTIATE_TEST_SUITE_P(
    Placements, AgentsAroundWall,
    ::testing::Values(WallCase{"Sized", [](Test::NavFixture& f) { f.Obstacle(Vec3(12, 2, 1), 0, 0); }},
                      WallCase{"RotatedScaledChild",
                               [](Test::NavFixture& f) {
                                   GameObject* parent = f.engine().CreateObject("parent");
                                   parent->SetPosition(Vec3(3, 0, 0));
                                   parent->SetEulerAngles(Vec3(0, 90, 0));
                                   parent->SetLocalScale(Vec3(2, 1, 1));
                                   // 0.5 x 2 x 12 under a parent doubled along its x and turned a
                                   // quarter to the right: 12 x 2 x 1, here moved back to the origin.
                                   GameObject* wall = f.Obstacle(Vec3(0.5f, 2, 12), 0, 0, parent);
                                   // Replaces the world position that Obstacle set. The parent's
                                   // quarter turn points local z along world x, so -3 becomes 3 -
                                   // 3 = 0, and y = 1 is half the wall's height.
                                   wall->SetLocalPosition(Vec3(0, 1, -3));
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Agents, ChaseATargetSetEveryFrameOutOfADeadEnd) {
    // A pocket open to the south holding a pack of chasers, with the target strolling past north of it
    // at 1 m/s, as a ball would roll. The way out leads away from the target first. Every chaser sets
    // its destination every frame; each must get out and reach the target.
    Ground(40, 40);
    // The back wall ends at z = 2.5 and the side walls run from there to z = -7.5, where the
    // pocket is open. The gap between them is 12 m wide.
    Obstacle(Vec3(12, 2, 1), 0, 2);
    Obstacle(Vec3(1, 2, 10), -6.5f, -2.5f);
    Obstacle(Vec3(1, 2, 10), 6.5f, -2.5f);
    ASSERT_TRUE(nav_->Build(engine_));
    std::vector<NavMeshAgent*> pack;
    // Two rows of six, 1.5 m apart in x and 2 m in z: chaser 7 has i % 6 = 1 and i / 6 = 1, and
    // starts at (-3, 0, -3).
    for (int i = 0; i < 12; ++i) {
        pack.push_back(Agent(
            Vec3(-4.5f + 1.5f * static_cast<float>(i % 6), 0, -1.0f - 2.0f * static_cast<float>(i / 6))));
        pack.back()->speed = 5.0f;
    }
    std::vector<bool> reached(pack.size(), false);
    Vec3 target(-4, 0, 9);
    for (int frame = 0; frame < 60 * 20; ++frame) {
        // The target needs 8 s from x = -4 to x = 4 and then rests there, which leaves the chasers
        // 12 more seconds.
        target.x = std::min(-4.0f + static_cast<float>(frame) / 60.0f, 4.0f);
        for (std::size_t i = 0; i < pack.size(); ++i) {
            ASSERT_TRUE(pack[i]->SetDestination(target));
            // Once reached stays reached, because the pack crowds round the target and may push a
            // chaser away again. The 2 m allow for twelve agents that cannot all stand on one
            // spot.
            reached[i] = reached[i] || Flat(pack[i]->object().position() - target) < 2.0f;
        }
        engine_.RunFrame();
    }
    for (std::size_t i = 0; i < pack.size(); ++i)
        EXPECT_TRUE(reached[i]) << "chaser " << i << " stuck at " << pack[i]->object().position().x << ", "
                                << pack[i]->object().position().z;
}

TEST_F(Agents, StoppingDistanceIsWhereTheyComeToRest) {
    for (float stopping : {0.0f, 2.0f}) {
        SCOPED_TRACE(stopping);
        // Each round starts from a new scene with its own ground, mesh and agent, so nothing of
        // the round before can influence it.
        engine_.ResetScene("s");
        Ground(30, 10);
        ASSERT_TRUE(nav_->Build(engine_));
        NavMeshAgent* agent = Agent(Vec3(-12, 0, 0));
        agent->stoppingDistance = stopping;
        const Vec3 goal(10, 0, 0);
        ASSERT_TRUE(agent->SetDestination(goal));
        // The 22 m take about 7 s with speeding up and braking, so the agent has come to rest by
        // then: at x = 10 without a stopping distance, at x = 8 with one of 2 m.
        Simulate(10.0);
        EXPECT_NEAR(Flat(agent->object().position() - goal), stopping, 0.25f);
        EXPECT_LT(glm::length(agent->velocity()), 0.05f);
    }
}

TEST_F(Agents, SpeedAndAccelerationLimitMotion) {
    struct Case {
        float speed, acceleration;
    };
    // The first case needs 2 / 1 = 2 s to reach top speed, which is all of the 120 frames, and the
    // second 6 / 20 = 0.3 s. Neither covers more than 12 m of the 56 m in that time, so braking
    // for the goal does not come into it.
    for (const Case c : {Case{2.0f, 1.0f}, Case{6.0f, 20.0f}}) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " acceleration " << c.acceleration);
        engine_.ResetScene("s");
        Ground(60, 10);
        ASSERT_TRUE(nav_->Build(engine_));
        NavMeshAgent* agent = Agent(Vec3(-28, 0, 0));
        agent->speed = c.speed;
        agent->acceleration = c.acceleration;
        ASSERT_TRUE(agent->SetDestination(Vec3(28, 0, 0)));
        const float dt = engine_.settings().frameTime;
        float previousSpeed = 0.0f, fastest = 0.0f;
        Vec3 previous = agent->object().position();
        for (int frame = 0; frame < 120; ++frame) {
            engine_.RunFrame();
            const Vec3 p = agent->object().position();
            // Speed is taken from how far the object really moved, not from what the agent reports
            // about itself.
            const float moved = Flat(p - previous) / dt;
            ASSERT_LE(moved, c.speed * 1.01f) << "frame " << frame;
            // At 1 m/s² a frame may add 1 / 60 = 0.017 m/s, plus a little for rounding. Only gains
            // are limited here, not how fast an agent slows down.
            ASSERT_LE(moved - previousSpeed, c.acceleration * dt * 1.05f + 1e-3f) << "frame " << frame;
            fastest = std::max(fastest, moved);
            previousSpeed = moved;
            previous = p;
        }
        // Two seconds are enough for both to reach top speed.
        EXPECT_GT(fastest, c.speed * 0.95f);
    }
}

TEST_F(Agents, StoppedAgentsHoldTheirPlace) {
    Ground(30, 10);
    ASSERT_TRUE(nav_->Build(engine_));
    NavMeshAgent* agent = Agent(Vec3(-12, 0, 0));
    // Set before the destination, which must still be accepted although the agent does not leave.
    agent->isStopped = true;
    ASSERT_TRUE(agent->SetDestination(Vec3(12, 0, 0)));
    const Vec3 start = agent->object().position();
    Simulate(1.0);
    EXPECT_LT(glm::distance(agent->object().position(), start), 1e-4f) << "never set off";

    agent->isStopped = false;
    Simulate(2.0);
    // Two seconds from rest bring it about 6.2 m along, to x = -5.8, well past this mark.
    EXPECT_GT(agent->object().position().x, -9.0f) << "set off once released";

    // Stopped while running at 3.5 m/s with 8 m/s² of braking: at most v² / 2a = 0.77 m more.
    const float at = agent->object().position().x;
    agent->isStopped = true;
    Simulate(1.0);
    const float stoppedAt = agent->object().position().x;
    EXPECT_LT(stoppedAt - at, 0.8f);
    // The second wait tells a real standstill from slow creeping.
    Simulate(1.0);
    EXPECT_NEAR(agent->object().position().x, stoppedAt, 1e-4f) << "stays put";
    // Stopping keeps the destination, so that a release can carry on with it.
    EXPECT_TRUE(agent->hasDestination());
}

TEST_F(Agents, RotationFollowsVelocityOnlyWhenUpdated) {
    for (bool update : {false, true}) {
        SCOPED_TRACE(update);
        engine_.ResetScene("s");
        Ground(30, 30);
        ASSERT_TRUE(nav_->Build(engine_));
        NavMeshAgent* agent = Agent(Vec3(0, 0, 0));
        agent->updateRotation = update;
        // 90 degrees a second is 1.5 degrees a frame, so the quarter turn takes one of the two
        // seconds simulated.
        agent->angularSpeed = 90.0f;
        ASSERT_TRUE(agent->SetDestination(Vec3(10, 0, 0)));  // to the right: a turn of 90 degrees
        float previousYaw = 0.0f;
        for (int frame = 0; frame < 120; ++frame) {
            engine_.RunFrame();
            const Vec3 f = agent->object().forward();
            // Yaw is 0 when facing +z and grows towards +x: a forward of (1, 0, 0) gives atan2(1,
            // 0) = 90 degrees.
            const float yaw = glm::degrees(std::atan2(f.x, f.z));
            ASSERT_LE(std::abs(yaw - previousYaw), 90.0f / 60.0f + 0.01f)
                << "turned faster than angularSpeed";
            previousYaw = yaw;
        }
        if (update)
            EXPECT_NEAR(previousYaw, 90.0f, 1.0f);
        else
            EXPECT_LT(AngleBetween(agent->object().rotation(), IdentityRotation()), 1e-3f);
        EXPECT_GT(agent->object().position().x, 3.0f) << "moved either way";
    }
}

TEST_F(Agents, WithoutPositionUpdatesTheObjectStaysWhileTheAgentMoves) {
    Ground(30, 10);
    ASSERT_TRUE(nav_->Build(engine_));
    NavMeshAgent* agent = Agent(Vec3(-10, 0, 0));
    agent->updatePosition = false;
    ASSERT_TRUE(agent->SetDestination(Vec3(10, 0, 0)));
    Simulate(2.0);
    EXPECT_FLOAT_EQ(agent->object().position().x, -10.0f);
    // The agent itself has gone about 6 m, to roughly x = -3.8, while the object has stayed where
    // it was put.
    EXPECT_GT(agent->nextPosition().x, -5.0f);
    // Switched back on, the object joins the agent rather than pulling it back.
    agent->updatePosition = true;
    Frames(1);
    EXPECT_NEAR(agent->object().position().x, agent->nextPosition().x, 1e-4f);
    EXPECT_GT(agent->object().position().x, -5.0f);
}

TEST_F(Agents, OffTheMeshDestinationsAreRefusedUntilWarped) {
    Ground(20, 20);
    ASSERT_TRUE(nav_->Build(engine_));
    NavMeshAgent* agent = Agent(Vec3(60, 0, 60));
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination(Vec3(0, 0, 0)));
    EXPECT_FALSE(agent->hasDestination());
    Simulate(1.0);
    EXPECT_EQ(agent->object().position(), Vec3(60, 0, 60));
    // Without a destination the remaining distance is 0, so a value of 0 alone does not mean that
    // an agent has arrived.
    EXPECT_EQ(agent->remainingDistance(), 0.0f);

    // The ground ends at x = 10, so this spot is 30 m outside and too far from the mesh to be
    // moved onto it.
    EXPECT_FALSE(agent->Warp(Vec3(40, 0, 0)));
    ASSERT_TRUE(agent->Warp(Vec3(5, 0.5f, 5)));
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_NEAR(agent->object().position().y, 0.0f, 0.15f) << "placed on the ground";
    EXPECT_TRUE(agent->SetDestination(Vec3(-5, 0, -5)));
    EXPECT_TRUE(RunUntilNear(agent, Vec3(-5, 0, -5), 0.2f, 8.0));
}

TEST_F(Agents, MovingTheObjectMovesTheAgent) {
    Ground(30, 10);
    ASSERT_TRUE(nav_->Build(engine_));
    NavMeshAgent* agent = Agent(Vec3(-10, 0, 0));
    ASSERT_TRUE(agent->SetDestination(Vec3(10, 0, 0)));
    Simulate(0.5);
    // Moved from outside in the middle of a walk. The agent has to take over the new place on the
    // next frame and not write its old one back.
    agent->object().SetPosition(Vec3(5, 0, 2));
    Frames(1);
    EXPECT_LT(Flat(agent->nextPosition() - Vec3(5, 0, 2)), 0.2f);
    EXPECT_TRUE(RunUntilNear(agent, Vec3(10, 0, 0), 0.2f, 5.0)) << "kept its destination";
}

TEST_F(Agents, DisablingLeavesTheCrowdAndEnablingReentersWhereTheObjectIs) {
    Ground(30, 10);
    ASSERT_TRUE(nav_->Build(engine_));
    NavMeshAgent* agent = Agent(Vec3(-10, 0, 0));
    ASSERT_TRUE(agent->SetDestination(Vec3(10, 0, 0)));
    Simulate(1.0);
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_EQ(nav_->crowdAgentCount(), 0u);
    const Vec3 left = agent->object().position();
    Simulate(1.0);
    EXPECT_EQ(agent->object().position(), left) << "a disabled agent does not move its object";
    // Outside the crowd there is no position of its own to report, so the agent gives that of its
    // object.
    EXPECT_EQ(agent->nextPosition(), left);

    // Lifted while disabled (as a floating effect would), then enabled over a new spot.
    agent->object().SetPosition(Vec3(3, 1.0f, 2));
    agent->SetEnabled(true);
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_EQ(nav_->crowdAgentCount(), 1u);
    // Compared without height, because the object is 1 m up while the agent enters on the mesh
    // below it.
    EXPECT_LT(Flat(agent->nextPosition() - Vec3(3, 0, 2)), 0.1f);
    EXPECT_NEAR(agent->nextPosition().y, 0.0f, 0.15f);
    EXPECT_FALSE(agent->hasDestination()) << "the destination went with the disable";
    const Vec3 back = agent->object().position();
    Simulate(1.0);
    // Height counts here too: with no destination the object must neither drift nor sink after the
    // agent is back.
    EXPECT_LT(glm::distance(agent->object().position(), back), 1e-3f);
}

TEST_F(Agents, TimeScaleZeroStopsThem) {
    Ground(30, 10);
    ASSERT_TRUE(nav_->Build(engine_));
    NavMeshAgent* agent = Agent(Vec3(-10, 0, 0));
    ASSERT_TRUE(agent->SetDestination(Vec3(10, 0, 0)));
    Simulate(1.0);
    engine_.time().SetTimeScale(0.0f);
    const Vec3 paused = agent->object().position();
    Simulate(2.0);
    // Frames still run at time scale zero but no game time passes, so the position must be exactly
    // equal.
    EXPECT_EQ(agent->object().position(), paused);
    engine_.time().SetTimeScale(1.0f);
    Simulate(0.5);
    // Even from a standstill half a second is enough for this: 0.77 m while reaching 3.5 m/s and
    // 0.22 m after it.
    EXPECT_GT(agent->object().position().x, paused.x + 0.5f);
}

TEST_F(Agents, UnreachableDestinationsLeadToTheClosestPoint) {
    // Two islands 4 m apart; the agent cannot cross.
    Ground(10, 10, -7, 0);
    // The islands cover x from -12 to -2 and from 2 to 12.
    Ground(10, 10, 7, 0);
    ASSERT_TRUE(nav_->Build(engine_));
    NavMeshAgent* agent = Agent(Vec3(-8, 0, 0));
    // Accepted although no way leads there; that the path ends short of the goal shows only in
    // pathStatus.
    ASSERT_TRUE(agent->SetDestination(Vec3(8, 0, 0)));
    Simulate(5.0);
    EXPECT_EQ(agent->pathStatus(), NavPathStatus::Partial);
    // The near island's usable edge: 2 m from the centre gap, less the agent radius.
    EXPECT_NEAR(agent->object().position().x, -2.5f, 0.3f);
}

}  // namespace
}  // namespace Zarno
