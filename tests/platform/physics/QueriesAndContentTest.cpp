/*
 * Exercises the physics world through small scenes: ray and overlap queries, moving static
 * colliders, surface materials, mesh and capsule shapes, and bad content. Scenes are built with
 * the shared fixture, advanced by fixed steps where motion matters, and checked against numbers
 * worked out from the geometry or from simple mechanics. Tests that loop over simulated cases
 * reset the scene first, so that bodies of one case cannot disturb the next. Collider fields
 * changed after construction take effect through Refresh. The last test does without the fixture,
 * because it needs an engine that has no physics world.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "platform/core/Log.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CollisionMesh.h"
#include "platform/physics/MeshCollider.h"

namespace Zarno::Test {
namespace {

class QueriesAndContent : public PhysicsFixture {
protected:
    // A trigger box without a rigid body, left at its default size. The raycast table expects its
    // top half a unit above its centre.
    GameObject* Zone(const Vec3& position) {
        engine_.BeginConstruction();
        GameObject* z = engine_.CreateObject("zone");
        z->SetTag("Zone");
        z->SetLocalPosition(position);
        z->AddComponent<BoxCollider>()->isTrigger = true;
        engine_.EndConstruction();
        return z;
    }
};

// No frame is run here, so the queries have to see the colliders as soon as construction ends.
TEST_F(QueriesAndContent, RaycastFindsTheNearestColliderAndNamesItsObject) {
    GameObject* ground = Ground();
    GameObject* ball = Ball({0.0f, 3.0f, 0.0f});
    ball->GetComponent<RigidBody>()->SetKinematic(true);
    GameObject* zone = Zone({0.0f, 6.0f, 0.0f});
    engine_.BeginConstruction();
    GameObject* player = engine_.CreateObject("player");
    player->SetLocalPosition({5.0f, 2.0f, 0.0f});
    // One kinematic body with two child spheres. The head's local y of 1 on a player at y = 2 puts
    // its centre at 3 and its top at 3.5, which is 6.5 below a ray starting at 10.
    player->AddComponent<RigidBody>()->isKinematic = true;
    GameObject* head = engine_.CreateObject("head", player);
    head->AddComponent<SphereCollider>()->radius = 0.5f;
    head->SetLocalPosition({0.0f, 1.0f, 0.0f});
    GameObject* feet = engine_.CreateObject("feet", player);
    feet->AddComponent<SphereCollider>()->radius = 0.5f;
    engine_.EndConstruction();

    struct Case {
        const char* name;
        Vec3 origin;
        bool triggers;
        GameObject* object;
        // Measured along the ray from y = 10: the ball's top is 3 + 0.5 = 3.5, giving 6.5; the
        // zone's top is 6.5, giving 3.5; the ground's top is 0, giving 10.
        float distance;
    };
    const Case cases[] = {
        {"down onto the ball, through the trigger", {0, 10, 0}, false, ball, 6.5f},
        {"triggers when asked", {0, 10, 0}, true, zone, 3.5f},
        {"beside everything: the ground", {-5, 10, 0}, false, ground, 10.0f},
        {"a compound's top child", {5, 10, 0}, false, head, 6.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        // The direction has length 2 on purpose: distances must still come out in world units, not
        // in multiples of the vector given.
        ASSERT_TRUE(world_->Raycast(c.origin, {0, -2, 0}, 100.0f, hit, c.triggers));
        EXPECT_EQ(hit.object.Get(), c.object);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
        EXPECT_NEAR(hit.point.y, c.origin.y - c.distance, 1e-3f);
    }
    RaycastHit hit;
    EXPECT_FALSE(world_->Raycast({0, 10, 0}, {0, 1, 0}, 100.0f, hit)) << "nothing above";
    // The ball's top is 6.5 away, beyond the reach of 5, and the zone at 3.5 does not count
    // because triggers were not asked for.
    EXPECT_FALSE(world_->Raycast({0, 10, 0}, {0, -1, 0}, 5.0f, hit)) << "out of reach";
    EXPECT_FALSE(world_->Raycast({0, 10, 0}, {0, 0, 0}, 5.0f, hit)) << "no direction";
    ASSERT_TRUE(world_->Raycast({5, 10, 0}, {0, -1, 0}, 100.0f, hit));
    // The hit's object is the child that carries the collider, while its body is the rigid body on
    // the parent.
    EXPECT_EQ(hit.body.Get(), player->GetComponent<RigidBody>());

    std::vector<Collider*> found;
    // This sphere spans y from -0.3 to 0.7, so it cuts the ground's top at 0 and stays well below
    // the ball, whose lowest point is 2.5.
    world_->OverlapSphere({0.0f, 0.2f, 0.0f}, 0.5f, found);
    EXPECT_EQ(found, (std::vector<Collider*>{ground->GetComponent<BoxCollider>()}));
    // Spans y from 3 to 7 and so reaches both the ball and the zone; the zone is left out until
    // triggers are requested. The vector is reused without clearing, so each query has to replace
    // its contents rather than append.
    world_->OverlapSphere({0.0f, 5.0f, 0.0f}, 2.0f, found);
    EXPECT_EQ(found, (std::vector<Collider*>{ball->GetComponent<SphereCollider>()}));
    world_->OverlapSphere({0.0f, 5.0f, 0.0f}, 2.0f, found, true);
    EXPECT_EQ(found, (std::vector<Collider*>{ball->GetComponent<SphereCollider>(),
                                             zone->GetComponent<BoxCollider>()}))
        << "in registration order";
}

TEST_F(QueriesAndContent, StaticColliderFollowsItsObjectAndCarriesWhatRestsOnIt) {
    GameObject* platform = Ground(0.0f, {4.0f, 1.0f, 4.0f});
    GameObject* ball = Ball({0.0f, 0.5f, 0.0f});
    ball->GetComponent<RigidBody>()->freezeRotationZ = true;
    Steps(10);
    // Fifty moves of 0.02 raise the platform by 1, so a ball resting at 0.5 should end at 1.5. The
    // platform has no rigid body and nobody calls Refresh: moving the object must be enough.
    for (int i = 0; i < 50; ++i) {
        platform->SetPosition(platform->position() + Vec3(0.0f, 0.02f, 0.0f));
        Steps(1);
    }
    EXPECT_NEAR(ball->position().y, 1.5f, 0.05f) << "lifted by the moving platform";
    RaycastHit hit;
    // At x = 1.5 the ray passes beside the ball of radius 0.5 but still meets the platform, which
    // reaches out to x = 2.
    ASSERT_TRUE(world_->Raycast({1.5f, 5.0f, 0.0f}, {0, -1, 0}, 10.0f, hit));
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-3f) << "queries see the platform where it is";
}

TEST(PhysicsMaterial, CombineRulesAndTheirPrecedence) {
    struct Case {
        CombineMode a, b;
        float expected;  // of 0.2 and 0.8
    };
    // When the two sides disagree, one rule wins whichever side it is on: Multiply beats Minimum
    // and Average, Minimum beats Average, and Maximum beats Minimum. Multiply gives 0.2 × 0.8 =
    // 0.16.
    const Case cases[] = {
        {CombineMode::Average, CombineMode::Average, 0.5f},
        {CombineMode::Minimum, CombineMode::Average, 0.2f},
        {CombineMode::Average, CombineMode::Multiply, 0.16f},
        {CombineMode::Minimum, CombineMode::Multiply, 0.16f},
        {CombineMode::Maximum, CombineMode::Minimum, 0.8f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(PhysicsMaterial::Combine(0.2f, c.a, 0.8f, c.b), c.expected);
    CombineMode m = CombineMode::Average;
    EXPECT_TRUE(PhysicsMaterial::ParseCombine("Maximum", m));
    EXPECT_EQ(m, CombineMode::Maximum);
    EXPECT_FALSE(PhysicsMaterial::ParseCombine("max", m));
}

TEST_F(QueriesAndContent, BouncinessMakesABallBounce) {
    for (const float bounciness : {0.0f, 0.9f}) {
        SCOPED_TRACE(bounciness);
        engine_.ResetScene("case");
        Ground();
        // Ball opens and closes a bracket of its own inside this one, so the pairs have to nest.
        engine_.BeginConstruction();
        GameObject* ball = Ball({0.0f, 3.0f, 0.0f});
        auto* shape = ball->GetComponent<SphereCollider>();
        shape->bounciness = bounciness;
        // With Maximum the ball's own bounciness is not averaged down by the ground's.
        shape->bounceCombine = "Maximum";
        engine_.EndConstruction();
        shape->Refresh();
        float lowest = 10.0f;
        float highestAfter = 0.0f;
        for (int i = 0; i < 100; ++i) {
            Steps(1);
            const float y = ball->position().y;
            // Heights count as a rebound once the ball has been below 0.6, close to its resting
            // height of 0.5. Falling through 2.9 and 0.55 just lowers the minimum; a later 0.8
            // becomes the rebound height.
            if (y < lowest)
                lowest = y;
            else if (lowest < 0.6f)
                highestAfter = std::max(highestAfter, y);
        }
        if (bounciness > 0.0f) {
            // A rebound at 0.9 of the impact speed regains 0.81 of the 2.5 fall, so the centre
            // would reach about 2.5; the bound of 2.0 leaves room for losses.
            EXPECT_GT(highestAfter, 2.0f);
        } else {
            EXPECT_LT(highestAfter, 0.55f);
        }
    }
}

TEST_F(QueriesAndContent, RollingFrictionBrakesARollingBallAtAnySpeed) {
    // A ball (rolling friction 0) set rolling at 5 m/s over ground of each kind; Bullet's rolling
    // friction brakes it by about 5/7 × g × combined / radius, a steady deceleration.
    struct Case {
        float ground;         // the ground's rolling friction
        const char* combine;  // the ground's friction rule
        float combined;       // what the contact gets
    };
    // The last two rows reach the same 0.2 by different rules: the average of 0.4 and the ball's
    // 0, and the maximum of 0.2 and 0. Both must brake alike.
    const Case cases[] = {{0.0f, "Average", 0.0f}, {0.4f, "Average", 0.2f}, {0.2f, "Maximum", 0.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.combine) + " " + std::to_string(c.ground));
        engine_.ResetScene("case");
        GameObject* ground = Ground(0.0f, {200.0f, 1.0f, 200.0f});
        auto* surface = ground->GetComponent<BoxCollider>();
        surface->rollingFriction = c.ground;
        surface->frictionCombine = c.combine;
        surface->Refresh();
        EXPECT_FLOAT_EQ(surface->material().rollingFriction, c.ground);
        GameObject* ball = Ball({0.0f, 0.5f, 0.0f});
        auto* rb = ball->GetComponent<RigidBody>();
        Steps(5);  // settled on the ground
        rb->AddForce({0.0f, 0.0f, 5.0f}, ForceMode::VelocityChange);
        // 10 rad/s times the radius of 0.5 equals the 5 m/s just given, so the contact point
        // starts at rest.
        rb->AddTorque({10.0f, 0.0f, 0.0f}, ForceMode::VelocityChange);  // rolling, not sliding
        Steps(25);                                                      // 0.5 s
        const float early = rb->Velocity().z;
        Steps(25);
        const float late = rb->Velocity().z;
        // The first 0.5 is the radius, the last one the time in seconds. For a combined friction
        // of 0.2 this gives about 1.4 m/s; for 0 it gives 0, and the tolerance then allows a drift
        // of 0.15.
        const float expected = 5.0f / 7.0f * 9.81f * c.combined / 0.5f * 0.5f;  // m/s lost per 0.5 s
        EXPECT_NEAR(early - late, expected, 0.15f + 0.1f * expected);
        if (c.combined > 0.0f) {
            // At about 2.8 m/s² the ball needs some 1.8 s, or 90 steps, to stop, and covers about
            // 4.5 m. With the 50 steps already run, 150 more are plenty.
            Steps(150);
            EXPECT_LT(rb->Velocity().z, 0.05f) << "it comes to rest";
            EXPECT_GT(ball->position().z, 2.0f);
        }
    }
}

TEST_F(QueriesAndContent, CollidersOfOneShapeKeepTheirOwnMaterialAndScale) {
    Ground();
    // Three balls whose colliders have the same fields but for the bounciness of the first and the
    // scale of the third's object.
    GameObject* balls[3];
    for (int i = 0; i < 3; ++i) {
        balls[i] = Ball({3.0f * float(i), 3.0f, 0.0f});
        auto* shape = balls[i]->GetComponent<SphereCollider>();
        shape->bounceCombine = "Maximum";
        if (i == 0) shape->bounciness = 0.9f;
        // The radius field stays 0.5 like the others', but the object's scale makes the effective
        // radius 1. Sharing one shape or material between the three by their radius alone would
        // break this ball or the bouncy one.
        if (i == 2) balls[i]->SetLocalScale(Vec3(2.0f));
        shape->Refresh();
    }
    float highestAfter[3] = {0.0f, 0.0f, 0.0f};
    float lowest[3] = {10.0f, 10.0f, 10.0f};
    for (int step = 0; step < 200; ++step) {
        Steps(1);
        for (int i = 0; i < 3; ++i) {
            const float y = balls[i]->position().y;
            // The threshold of 1.1 lies just above the highest resting centre, the 1.0 of the
            // doubled ball, so one limit serves the three sizes.
            if (y < lowest[i])
                lowest[i] = y;
            else if (lowest[i] < 1.1f)
                highestAfter[i] = std::max(highestAfter[i], y);
        }
    }
    EXPECT_GT(highestAfter[0], 2.0f) << "the bouncy one bounces";
    EXPECT_LT(highestAfter[1], 0.55f) << "its like without bounciness does not";
    EXPECT_NEAR(balls[1]->position().y, 0.5f, 0.02f);
    EXPECT_NEAR(balls[2]->position().y, 1.0f, 0.02f) << "the doubled one rests on its doubled radius";
}

TEST_F(QueriesAndContent, MeshAndCapsuleCollidersHoldABall) {
    engine_.BeginConstruction();
    GameObject* floor = engine_.CreateObject("floor");
    floor->SetTag("Ground");
    floor->SetLocalScale({2.0f, 1.0f, 2.0f});
    auto* mesh = floor->AddComponent<MeshCollider>();
    const CollisionMesh plane = CollisionMesh::Plane(5.0f, 5.0f);
    mesh->vertices = plane.vertices;
    mesh->indices = plane.indices;
    engine_.EndConstruction();
    GameObject* ball = Ball({4.0f, 1.0f, 4.0f}, 0.25f);  // inside the scaled plane only
    Log(ball, "ball");
    engine_.BeginConstruction();
    GameObject* pill = engine_.CreateObject("pill");
    pill->SetLocalPosition({-3.0f, 2.0f, 0.0f});
    // Tilting about x and z is locked so that the pill stays upright and its resting height can be
    // predicted.
    pill->AddComponent<RigidBody>()->freezeRotationX = true;
    pill->GetComponent<RigidBody>()->freezeRotationZ = true;
    auto* capsule = pill->AddComponent<CapsuleCollider>();
    capsule->radius = 0.25f;
    // The height includes both caps: the centre is expected to rest at half of it, 0.75.
    capsule->height = 1.5f;
    engine_.EndConstruction();
    Steps(100);
    EXPECT_NEAR(ball->position().y, 0.25f, 0.02f);
    // Landing and then lying on the mesh must count as one lasting contact, not as a series of new
    // ones.
    EXPECT_EQ(Count("ball.begin:Ground"), 1u);
    EXPECT_NEAR(pill->position().y, 0.75f, 0.02f) << "a standing capsule rests on its cap";
}

TEST_F(QueriesAndContent, BadShapesAreLoggedAndReplacedBySafeOnes) {
    // The capture has to exist before the bad shapes are built, or their messages would be missed.
    LogCapture capture;
    engine_.BeginConstruction();
    GameObject* floor = engine_.CreateObject("floor");
    auto* mesh = floor->AddComponent<MeshCollider>();
    const CollisionMesh plane = CollisionMesh::Plane(10.0f, 10.0f);
    mesh->vertices = plane.vertices;
    mesh->indices = plane.indices;
    // The indices 0, 9, 1 form the triangle that reaches past the vertices, and the 2 is left
    // over. The plane's own triangles come first and stay usable.
    mesh->indices.insert(mesh->indices.end(), {0, 9, 1, 2});  // one triangle out of range, one index over
    GameObject* empty = engine_.CreateObject("empty");
    empty->AddComponent<MeshCollider>();
    GameObject* flat = engine_.CreateObject("flat");
    flat->SetLocalPosition({20.0f, 0.0f, 0.0f});
    flat->AddComponent<BoxCollider>()->size = {1.0f, 0.0f, -1.0f};
    GameObject* odd = engine_.CreateObject("odd");
    odd->SetLocalPosition({-20.0f, 0.0f, 0.0f});
    auto* oddShape = odd->AddComponent<SphereCollider>();
    oddShape->radius = -1.0f;
    oddShape->frictionCombine = "Sometimes";
    engine_.EndConstruction();
    GameObject* ball = Ball({0.0f, 1.0f, 0.0f});
    Steps(100);

    EXPECT_TRUE(capture.Contains(LogLevel::Error, "MeshCollider on 'floor': 1 triangles index past"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "not a whole number of triangles"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "MeshCollider on 'empty': no triangles"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "BoxCollider on 'flat'"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "SphereCollider on 'odd'"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "unknown frictionCombine 'Sometimes'"));
    EXPECT_NEAR(ball->position().y, 0.5f, 0.02f) << "the good triangles still hold the ball";
    // A mesh without triangles has nothing to collide with and stays out of the world, whereas the
    // flat box gets a replacement shape and is registered.
    EXPECT_FALSE(empty->GetComponent<MeshCollider>()->IsRegistered());
    EXPECT_TRUE(flat->GetComponent<BoxCollider>()->IsRegistered());
    EXPECT_EQ(oddShape->material().frictionCombine, CombineMode::Average);
}

TEST(PhysicsWithoutWorld, ComponentsWarnAndStayInert) {
    LogCapture capture;
    EngineSettings settings;
    settings.fixedFrameTime = true;
    Engine engine(settings);
    RegisterPhysicsComponents(engine.factory());
    GameObject* o = engine.CreateObject("lonely");
    auto* rb = o->AddComponent<RigidBody>();
    o->AddComponent<SphereCollider>();
    // Neither this impulse nor gravity may move the object, hence the exact comparison of its
    // position with zero below.
    rb->AddForce({1.0f, 0.0f, 0.0f}, ForceMode::Impulse);
    engine.RunFrame();
    EXPECT_TRUE(
        capture.Contains(LogLevel::Warning, "RigidBody on 'lonely': the engine has no physics world"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "collider on 'lonely': the engine has no physics world"));
    EXPECT_EQ(o->position(), Vec3(0.0f));
}

}  // namespace
}  // namespace Zarno::Test
