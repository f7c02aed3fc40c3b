#include <gtest/gtest.h>

#include <cmath>

#include "enemies/ZarnoEnemy.h"
#include "enemies/ZarnoFreezeObject.h"
#include "level/BallFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"

namespace Fendrik {
namespace {

using Test::BallControl;
using Zarno::Vec2;
using Zarno::Vec3;
using Status = ZarnoPlayer::Status;

// The ball at the origin; monsters with a leg collider beside it, projectiles, walls and ice blocks,
// touched through the ball's contact handlers.
class BallContacts : public BallControl {
protected:
    // A monster with one leg, as a child, at `legAt`.
    ZarnoEnemy* Monster(const char* name, float attackForce, Vec3 legAt, const char* legTag = "RightLeg") {
        engine_.BeginConstruction();
        Zarno::GameObject* root = engine_.CreateObject(name);
        auto* enemy = root->AddComponent<ZarnoEnemy>();
        enemy->attackForce = attackForce;
        Zarno::GameObject* hip = engine_.CreateObject("hip", root);
        Zarno::GameObject* leg = engine_.CreateObject("leg", hip);
        leg->SetTag(legTag);
        leg->SetPosition(legAt);
        engine_.EndConstruction();
        return enemy;
    }
    Zarno::GameObject* Thing(const char* name, const char* tag, Vec3 at = Vec3(0, 0, 5)) {
        engine_.BeginConstruction();
        Zarno::GameObject* o = engine_.CreateObject(name);
        if (tag != nullptr) o->SetTag(tag);
        o->SetPosition(at);
        engine_.EndConstruction();
        return o;
    }
    // A ground slab tagged "Ground" under the rolling ball from z0 to z1, its top 5 cm below the ball.
    void Ground(float z0, float z1) {
        Zarno::GameObject* g = Thing("ground", "Ground", {0, -1.05f, (z0 + z1) / 2});
        engine_.BeginConstruction();
        g->AddComponent<Zarno::BoxCollider>()->size = Vec3(4, 1, z1 - z0);
        engine_.EndConstruction();
    }
    static Zarno::GameObject* LegOf(ZarnoEnemy* e) { return e->object().FindChild("hip")->FindChild("leg"); }
    void Touch(Zarno::GameObject* o) {
        Zarno::Contact c;
        c.other = o->handle();
        ball_->OnContactBegin(c);
    }
    void Stay(Zarno::GameObject* o) {
        Zarno::Contact c;
        c.other = o->handle();
        ball_->OnContactStay(c);
    }
    // The kick's impulse, read as the change of velocity of the 1 kg ball at rest.
    Vec3 KickBy(Zarno::GameObject* o) {
        ball_->setStatus(Status::ROLLING);
        body_->SetVelocity(Vec3(0.0f));
        Touch(o);
        return body_->Velocity();
    }
};

TEST_F(BallContacts, AMonstersKickIsLiftedThirtyDegreesNeverDownwardAndCapped) {
    const float c30 = std::cos(glm::radians(30.0f));
    // Leg in front of the ball (+z): the ball is kicked toward -z and lifted.
    Vec3 v = KickBy(LegOf(Monster("front", 0.0f, {0, 0, 1})));
    EXPECT_LT(glm::distance(v, Vec3(0, 50, -100 * c30)), 1e-3f) << "attackForce 0 kicks with 100";
    EXPECT_EQ(ball_->status, Status::FLYING);
    // Leg behind: toward +z the same kick is tilted down, so it stays flat and weaker.
    v = KickBy(LegOf(Monster("behind", 100.0f, {0, 0, -1})));
    EXPECT_LT(glm::distance(v, Vec3(0, 0, 100 * c30)), 1e-3f);
    // Sideways the kick is unchanged.
    v = KickBy(LegOf(Monster("side", 250.0f, {-1, 0, 0})));
    EXPECT_LT(glm::distance(v, Vec3(250, 0, 0)), 1e-3f) << "attackForce 250 kicks with 250";
    // A leg with no monster above it kicks with the default strength.
    v = KickBy(Thing("loose leg", "LeftLeg", {0, 0, 1}));
    EXPECT_NEAR(glm::length(v), 100.0f, 1e-3f);
    // The cap keeps the direction.
    ball_->maxKickForce = 18.0f;
    v = KickBy(LegOf(Monster("strong", 250.0f, {0, 0, 1})));
    EXPECT_NEAR(glm::length(v), 18.0f, 1e-3f);
    EXPECT_NEAR(v.y / glm::length(v), 0.5f, 1e-4f);
}

TEST_F(BallContacts, DistractedDyingFrozenOrRevivingMeansNoKick) {
    ZarnoEnemy* monster = Monster("m", 100.0f, {0, 0, 1});
    for (ZarnoEnemy::Status s : {ZarnoEnemy::Status::DISTRACT, ZarnoEnemy::Status::DIE}) {
        monster->status = s;
        EXPECT_EQ(KickBy(LegOf(monster)), Vec3(0.0f));
        EXPECT_EQ(ball_->status, Status::ROLLING);
    }
    monster->status = ZarnoEnemy::Status::GOOUT;
    ball_->setStatus(Status::FREEZE);
    body_->SetVelocity(Vec3(0.0f));
    Touch(LegOf(monster));
    EXPECT_EQ(body_->Velocity(), Vec3(0.0f)) << "a frozen ball ignores kicks";
    EXPECT_EQ(ball_->status, Status::FREEZE);

    ball_->isRevivng = true;  // in the grace period a leg is an ordinary contact
    ball_->setStatus(Status::FLYING);
    body_->SetVelocity(Vec3(0.0f));
    Touch(LegOf(monster));
    EXPECT_EQ(body_->Velocity(), Vec3(0.0f));
    EXPECT_EQ(ball_->status, Status::LANDING);
}

TEST_F(BallContacts, OneMonstersLegsShareAKickSoundOtherMonstersSoundAgain) {
    ZarnoEnemy* a = Monster("a", 10.0f, {0, 0, 1});
    Zarno::GameObject* otherLegOfA = engine_.CreateObject("left", &a->object());
    otherLegOfA->SetTag("LeftLeg");
    otherLegOfA->SetPosition({0.3f, 0, 1});
    ZarnoEnemy* b = Monster("b", 10.0f, {0, 0, 1});

    KickBy(LegOf(a));
    clock_->Advance(0.2);
    const Vec3 second = KickBy(otherLegOfA);
    EXPECT_GT(glm::length(second), 0.0f) << "both legs kick";
    EXPECT_EQ(KickSounds(), 1) << "200 ms apart, same monster: one sound";
    KickBy(LegOf(b));
    EXPECT_EQ(KickSounds(), 2) << "another monster always sounds";
    KickBy(LegOf(a));
    EXPECT_EQ(KickSounds(), 3);
    clock_->Advance(0.6);
    KickBy(LegOf(a));
    EXPECT_EQ(KickSounds(), 4) << "past the interval the same monster sounds again";
}

TEST_F(BallContacts, AProjectileHitsWithTwiceItsMass) {
    Zarno::GameObject* shot = Thing("shot", "ShootObject", {0, 0, 1});
    engine_.BeginConstruction();
    auto* body = shot->AddComponent<Zarno::RigidBody>();
    body->mass = 3.0f;
    body->useGravity = false;
    engine_.EndConstruction();
    const Vec3 v = KickBy(shot);
    EXPECT_NEAR(glm::length(v), 6.0f, 1e-4f);
    EXPECT_GT(v.y, 0.0f);
    EXPECT_EQ(ball_->status, Status::FLYING);
}

TEST_F(BallContacts, AFlyingBallLandsOnAWallAndRollsOnlyOnTheGround) {
    Zarno::GameObject* wall = Thing("wall", "Surroundings");
    Zarno::GameObject* ground = Thing("ground", "Ground");
    ball_->setStatus(Status::FLYING);
    Touch(wall);
    EXPECT_EQ(ball_->status, Status::LANDING);
    Touch(wall);
    EXPECT_EQ(ball_->status, Status::LANDING);
    Touch(ground);
    EXPECT_EQ(ball_->status, Status::ROLLING);
    // Kicked while resting against the wall or lying on the ground: the ongoing contact decides.
    ball_->setStatus(Status::FLYING);
    Stay(ground);
    EXPECT_EQ(ball_->status, Status::FLYING);
    Stay(wall);
    EXPECT_EQ(ball_->status, Status::LANDING);
    Stay(ground);
    EXPECT_EQ(ball_->status, Status::ROLLING);
}

// A kick with no lift (a monster's kick forward, a projectile from behind) leaves the ball on the
// ground, where no contact begins: it lands once it has stayed on the ground briefly, and the player
// has it back instead of watching it roll out of reach until it hits something.
TEST_F(BallContacts, ABallKickedAlongTheGroundLandsAndRollsAgain) {
    Zarno::GameObject* ground = Thing("ground", "Ground");
    ball_->setStatus(Status::FLYING);
    Stay(ground);
    EXPECT_EQ(ball_->status, Status::FLYING) << "a ball that rises touches the ground for a step or two";
    Frames(12);  // 0.2 s
    Stay(ground);
    EXPECT_EQ(ball_->status, Status::LANDING);
    Stay(ground);
    EXPECT_EQ(ball_->status, Status::ROLLING);

    // In the physics world: resting on the ground and kicked sideways by a monster's leg.
    Ground(-20, 20);
    engine_.GetSystem<Zarno::PhysicsWorld>()->SetGravity(Vec3(0, -9.81f, 0));
    body_->useGravity = true;
    ball_->setStatus(Status::ROLLING);
    Simulate(0.5);
    // Kicked toward +z: the 30° lift turns the push downward, which is clamped to none.
    ZarnoEnemy* monster = Monster("m", 5, Vec3(0, 0, -1));
    Touch(LegOf(monster));
    ASSERT_EQ(ball_->status, Status::FLYING);
    Simulate(0.5);
    EXPECT_EQ(ball_->status, Status::ROLLING);
    EXPECT_GT(body_->Velocity().z, 1.0f) << "still rolling from the kick";
}

TEST_F(BallContacts, AFrozenBallNeedsTheBlocksStrokesAndRollsHalfASecondAfterTheLast) {
    Zarno::GameObject* ice = Thing("ice", "Freeze");
    engine_.BeginConstruction();
    auto* block = ice->AddComponent<ZarnoFreezeObject>();
    block->UNFREEZE_REQUIRE_TAPS = 50;
    block->cleanupDelay = 100.0f;
    engine_.EndConstruction();
    Frames(1);
    body_->SetVelocity({0, 0, 3});
    Touch(ice);
    EXPECT_EQ(ball_->status, Status::FREEZE);
    EXPECT_TRUE(body_->isKinematic);
    EXPECT_EQ(body_->Velocity(), Vec3(0.0f));

    // Drag strokes, each a short step of the finger.
    ball_->HandleTouches({{0, Zarno::TouchPhase::Began, {100, 100}, {}}});
    for (int i = 1; i <= 49; ++i) {
        ball_->HandleTouches(
            {{0, Zarno::TouchPhase::Moved, {100.0f + static_cast<float>(i % 2) * 20, 100}, {}}});
    }
    EXPECT_EQ(block->unfreeze_count, 49);
    EXPECT_NEAR(ice->localScale().x, std::pow(0.9f, 4.0f), 1e-5f) << "cracked at 10, 20, 30, 40";
    Simulate(1.0);
    EXPECT_EQ(ball_->status, Status::FREEZE);
    ball_->HandleTouches({{0, Zarno::TouchPhase::Moved, {130, 100}, {}}});
    Frames(1);
    EXPECT_EQ(engine_.FindPath("ice"), nullptr) << "the freeing stroke removes the block";
    EXPECT_EQ(ball_->status, Status::FREEZE);
    Simulate(0.4);
    EXPECT_EQ(ball_->status, Status::FREEZE);
    Simulate(0.2);
    EXPECT_EQ(ball_->status, Status::ROLLING);
    EXPECT_FALSE(body_->isKinematic);
    // A stroke while the block is gone frees at once (after the same half second).
    ball_->setStatus(Status::FREEZE);
    ball_->TapUnfreeze();
    Simulate(0.6);
    EXPECT_EQ(ball_->status, Status::ROLLING);
}

TEST_F(BallContacts, ABallRollingIntoIceIsHeldAndTheBlockKnowsIt) {
    Zarno::GameObject* ice = Thing("ice", "Freeze", {0, 0, 3});
    engine_.BeginConstruction();
    ice->AddComponent<Zarno::BoxCollider>();
    auto* block = ice->AddComponent<ZarnoFreezeObject>();
    block->cleanupDelay = 0.5f;
    engine_.EndConstruction();
    body_->SetVelocity({0, 0, 6});
    Simulate(1.0);
    EXPECT_EQ(ball_->status, Status::FREEZE);
    EXPECT_TRUE(block->isTouchingPlayer);
    EXPECT_TRUE(block->isPlayerFreeze());
    EXPECT_TRUE(body_->isKinematic);
    EXPECT_LT(ball_->object().position().z, 3.0f);
    EXPECT_NE(engine_.FindPath("ice"), nullptr) << "a block holding the ball stays past its delay";
}

TEST_F(BallContacts, AnIceBlockThatCaughtNothingMeltsAfterItsDelay) {
    Zarno::GameObject* ice = Thing("ice", "Freeze");
    engine_.BeginConstruction();
    auto* block = ice->AddComponent<ZarnoFreezeObject>();
    block->cleanupDelay = 0.5f;
    engine_.EndConstruction();
    Simulate(0.4);
    ASSERT_NE(engine_.FindPath("ice"), nullptr);
    Simulate(0.2);
    EXPECT_EQ(engine_.FindPath("ice"), nullptr);
}

TEST_F(BallContacts, TheRevivePointIsTheLastFiveSecondSampleWhileRolling) {
    Ground(-5, 30);
    body_->drag = 0.0f;
    body_->SetVelocity({0, 0, 1});
    Simulate(12.0);
    ASSERT_GT(ball_->object().position().z, 11.5f);
    ball_->Revive();
    EXPECT_NEAR(ball_->object().position().z, 10.0f, 0.2f) << "the sample taken about 10 s after the spawn";
    EXPECT_EQ(body_->Velocity(), Vec3(0.0f));
    EXPECT_EQ(ball_->status, Status::ROLLING);
    EXPECT_TRUE(ball_->isReviving());
    Frames(1);
    EXPECT_FALSE(mesh_->enabled()) << "the blinking starts hidden";
    Simulate(0.1);
    EXPECT_TRUE(mesh_->enabled());
    Simulate(2.95);
    EXPECT_FALSE(ball_->isReviving());
    EXPECT_TRUE(mesh_->enabled());
}

TEST_F(BallContacts, ABallPastTheEdgeRevivesOnTheArenaAndAFallAfterTheGracePeriodEndsTheAttempt) {
    Ground(-5, 7);
    body_->drag = 0.0f;
    body_->SetVelocity({0, 0, 1});
    Simulate(12.0);  // over the ground at 5 s, past its end at 10 s
    ball_->Revive();
    EXPECT_NEAR(ball_->object().position().z, 5.0f, 0.2f);

    // Revived, the ball rolls on into a border during its grace period: nothing ends the attempt then,
    // and once the grace period is over the border ends it.
    Zarno::GameObject* border = Thing("border", "Borders", {0, 0, 13});
    engine_.BeginConstruction();
    auto* box = border->AddComponent<Zarno::BoxCollider>();
    box->isTrigger = true;
    box->size = Vec3(4, 4, 12);
    engine_.EndConstruction();
    body_->SetVelocity({0, 0, 1});
    Simulate(2.5);  // inside the border from about 1.5 s on
    EXPECT_TRUE(level_->gamePlaying);
    Simulate(1.0);
    EXPECT_FALSE(level_->gamePlaying) << "the fall ends the attempt once the grace period is over";
}

TEST_F(BallContacts, NoSampleWhileFlyingOrOutOfPlay) {
    Ground(-5, 30);
    body_->drag = 0.0f;
    ball_->setStatus(Status::FLYING);
    body_->SetVelocity({0, 0, 1});
    Simulate(6.0);
    level_->gamePlaying = false;
    ball_->setStatus(Status::ROLLING);
    Simulate(6.0);
    ball_->Revive();
    EXPECT_NEAR(ball_->object().position().z, 0.0f, 1e-4f) << "still the spawn point";
}

}  // namespace
}  // namespace Fendrik
