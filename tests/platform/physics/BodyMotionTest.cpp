/*
 * Checks how a rigid body answers forces, field writes, moves of its object, freezes, fast travel,
 * scaled shapes and sleep, by running a small scene and comparing positions and velocities. A test
 * places objects, changes the body through a method or one of its public fields, advances the
 * simulation with Steps and then reads the result. Fields are plain data that the body takes up at
 * the next step, so a step has to pass before their effect can be checked. Tests that loop over
 * cases call engine_.ResetScene at the start of each pass, so pointers from one pass must not be
 * carried into the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "PhysicsFixture.h"
#include "platform/physics/CapsuleCollider.h"

namespace Zarno::Test {
namespace {

class BodyMotion : public PhysicsFixture {};

// Impulse and Force divide by mass, while VelocityChange and Acceleration ignore it; Force and
// Acceleration also scale with the step length. For an amount of 2 on a mass of 0.5, Impulse gives
// 2 / 0.5 = 4 and Force gives 4 * dt.
TEST_F(BodyMotion, ForceModesScaleWithMassAsDocumented) {
    constexpr float dt = Time::kFixedStep;
    struct Case {
        ForceMode mode;
        float mass;
        float expected;  // velocity along x after one step for an amount of 2
    };
    const Case cases[] = {
        {ForceMode::Impulse, 0.5f, 4.0f},           {ForceMode::Impulse, 1.0f, 2.0f},
        {ForceMode::Impulse, 4.0f, 0.5f},           {ForceMode::VelocityChange, 0.5f, 2.0f},
        {ForceMode::VelocityChange, 4.0f, 2.0f},    {ForceMode::Force, 0.5f, 4.0f * dt},
        {ForceMode::Force, 4.0f, 0.5f * dt},        {ForceMode::Acceleration, 0.5f, 2.0f * dt},
        {ForceMode::Acceleration, 4.0f, 2.0f * dt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << static_cast<int>(c.mode) << ", mass " << c.mass);
        engine_.ResetScene("case");
        auto* rb = Ball({0.0f, 0.0f, 0.0f}, 0.5f, c.mass)->GetComponent<RigidBody>();
        rb->SetUseGravity(false);
        rb->AddForce({2.0f, 0.0f, 0.0f}, c.mode);
        Steps(1);
        EXPECT_NEAR(rb->Velocity().x, c.expected, 1e-5f);
        EXPECT_EQ(rb->velocity, rb->Velocity()) << "the field reports the velocity after the step";
        // No force is added before this second step, so the velocity has to stay put. A Force that
        // was kept would take the 0.5 mass case from 4 * dt to 8 * dt.
        Steps(1);
        EXPECT_NEAR(rb->Velocity().x, c.expected, 1e-5f) << "forces last one step";
    }
}

TEST_F(BodyMotion, KinematicBodyHoldsFollowsItsObjectAndResumesFromRest) {
    GameObject* ball = Ball({0.0f, 10.0f, 0.0f});
    auto* rb = ball->GetComponent<RigidBody>();
    Steps(10);
    // With a step of 0.02 s, ten steps of free fall reach about 10 * 9.81 * 0.02 = 1.96 m/s. The
    // assertion makes sure there is real speed to lose when the body turns kinematic.
    ASSERT_LT(rb->Velocity().y, -1.5f);

    rb->SetKinematic(true);
    EXPECT_TRUE(rb->IsKinematic());
    EXPECT_EQ(rb->Velocity(), Vec3(0.0f));
    // Read after the switch, because the position is compared exactly below: neither leftover fall
    // speed nor the impulse may move the ball at all.
    const Vec3 held = ball->position();
    rb->AddForce({0.0f, 100.0f, 0.0f}, ForceMode::Impulse);
    Steps(10);
    EXPECT_EQ(ball->position(), held) << "held in place; forces are ignored";

    ball->SetPosition({2.0f, 5.0f, 0.0f});
    Steps(1);
    EXPECT_EQ(rb->Position(), Vec3(2.0f, 5.0f, 0.0f)) << "a kinematic body follows its object";
    // The speed is the distance moved divided by the step, here 2 m in one step, far above what
    // the fall produced.
    EXPECT_NEAR(rb->Velocity().x, (2.0f - held.x) / Time::kFixedStep, 1e-2f) << "and moves at that speed";

    // The speed from the last kinematic move must not carry over, or the ball would shoot off
    // along x. After one step just one step's worth of gravity may show.
    rb->SetKinematic(false);
    Steps(1);
    EXPECT_NEAR(rb->Velocity().y, -9.81f * Time::kFixedStep, 1e-4f) << "simulation resumes from rest";
    EXPECT_NEAR(rb->Velocity().x, 0.0f, 1e-6f);

    // As data (the console's set): takes effect at the next step.
    rb->isKinematic = true;
    Steps(1);
    EXPECT_TRUE(rb->IsKinematic());
    // Both fields are written before the same step. Leaving the kinematic state starts from rest,
    // as checked above, so the written velocity has to survive that reset.
    rb->velocity = Vec3(0.0f, 0.0f, 3.0f);
    rb->isKinematic = false;
    Steps(1);
    EXPECT_NEAR(rb->Velocity().z, 3.0f, 1e-4f) << "a velocity written as data is applied";
}

TEST_F(BodyMotion, TeleportingTheObjectMovesTheBody) {
    Ground();
    GameObject* ball = Ball({0.0f, 0.5f, 0.0f});
    Steps(20);
    ball->SetPosition({4.0f, 3.0f, 1.0f});
    Steps(1);
    EXPECT_NEAR(ball->position().x, 4.0f, 1e-4f);
    // One step of fall covers only about 9.81 * 0.02 * 0.02 = 0.004 m. Being below 3 shows that
    // the body simulates from the new place, and being above 2.9 that it was not pulled back
    // toward the ground.
    EXPECT_LT(ball->position().y, 3.0f);
    EXPECT_GT(ball->position().y, 2.9f);
}

TEST_F(BodyMotion, DragSlowsByTheDocumentedFactor) {
    for (const float drag : {0.0f, 1.0f, 10.0f}) {
        SCOPED_TRACE(drag);
        engine_.ResetScene("case");
        auto* rb = Ball({0.0f, 0.0f, 0.0f})->GetComponent<RigidBody>();
        rb->SetUseGravity(false);
        rb->drag = drag;
        rb->SetVelocity({10.0f, 0.0f, 0.0f});
        Steps(1);
        // With drag 10 and a step of 0.02 s the divisor is 1.2, so 10 m/s drops to about 8.33.
        // Drag 0 leaves the full 10.
        EXPECT_NEAR(rb->Velocity().x, 10.0f / (1.0f + drag * Time::kFixedStep), 1e-3f);
    }
}

TEST_F(BodyMotion, FrozenRotationKeepsABoxUpright) {
    Ground();
    engine_.BeginConstruction();
    GameObject* box = engine_.CreateObject("box");
    box->SetLocalPosition({0.0f, 2.0f, 0.0f});
    box->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    auto* rb = box->AddComponent<RigidBody>();
    rb->freezeRotationX = rb->freezeRotationY = rb->freezeRotationZ = true;
    box->AddComponent<BoxCollider>();
    engine_.EndConstruction();
    // Torque on all three axes would turn the box at once if even one axis were left free. The
    // sideways push gives it something to do besides fall, and friction to tip it after landing.
    rb->AddTorque({5.0f, 5.0f, 5.0f}, ForceMode::Impulse);
    rb->AddForce({3.0f, 0.0f, 0.0f}, ForceMode::VelocityChange);
    Steps(60);
    // Compared exactly, since a frozen box must not pick up even a small rotation from the torque
    // or from hitting the ground.
    EXPECT_EQ(box->rotation(), IdentityRotation());
    EXPECT_GT(box->position().x, 0.5f);
}

// At 60 m/s the ball covers 1.2 m per step of 0.02 s, while wall and ball overlap only for centres
// between 4.85 and 5.15. Without continuous collision the centre goes from 4.8 to 6.0 and skips
// that range.
TEST_F(BodyMotion, FastSmallBallDoesNotTunnelThroughAThinWallWithContinuousCollision) {
    for (const bool continuous : {true, false}) {
        SCOPED_TRACE(continuous ? "continuous" : "discrete (the wall is missed: the case is a real one)");
        engine_.ResetScene("case");
        engine_.BeginConstruction();
        GameObject* wall = engine_.CreateObject("wall");
        wall->SetLocalPosition({5.0f, 0.0f, 0.0f});
        wall->AddComponent<BoxCollider>()->size = {0.1f, 4.0f, 4.0f};
        engine_.EndConstruction();
        GameObject* ball = Ball({0.0f, 0.0f, 0.0f}, 0.1f, 0.4f);
        auto* rb = ball->GetComponent<RigidBody>();
        rb->SetUseGravity(false);
        rb->continuousCollision = continuous;
        // Lets the collision setting written above be taken up while the ball is still at rest at
        // the origin, before it gets its speed.
        Steps(1);
        rb->SetVelocity({60.0f, 0.0f, 0.0f});
        Steps(30);
        if (continuous) {
            EXPECT_LT(ball->position().x, 5.0f);
        } else {
            // If the discrete ball also stopped, the continuous pass would prove nothing. A change
            // to speed, start or wall size has to keep this miss.
            EXPECT_GT(ball->position().x, 5.0f);
        }
    }
}

TEST_F(BodyMotion, ShapesHonourTheirObjectsScale) {
    struct Case {
        const char* name;
        Vec3 scale;
        float restingHeight;  // of the object's origin above the ground
        std::function<void(GameObject*)> addShape;
    };
    // The heights follow from the scaled shapes: the sphere has radius 0.5 * 2 = 1, the box half
    // height 3 / 2 = 1.5, and the capsule, whose height includes its caps, 1.5 * 2 / 2 = 1.5. The
    // offset box spans 0.5 to 1.5 above its origin, so the origin comes to rest at -0.5.
    const Case cases[] = {
        {"sphere r 0.5 scaled by its largest axis",
         {2.0f, 1.0f, 1.0f},
         1.0f,
         [](GameObject* o) { o->AddComponent<SphereCollider>()->radius = 0.5f; }},
        {"unit box stretched upward",
         {1.0f, 3.0f, 1.0f},
         1.5f,
         [](GameObject* o) { o->AddComponent<BoxCollider>(); }},
        {"capsule 1.5 m tall, doubled",
         {1.0f, 2.0f, 1.0f},
         1.5f,
         [](GameObject* o) {
             auto* c = o->AddComponent<CapsuleCollider>();
             c->radius = 0.25f;
             c->height = 1.5f;
         }},
        {"box centred 1 m above its origin",
         {1.0f, 1.0f, 1.0f},
         -0.5f,
         [](GameObject* o) {
             o->AddComponent<BoxCollider>()->center = {0.0f, 1.0f, 0.0f};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine_.ResetScene("case");
        Ground();
        engine_.BeginConstruction();
        GameObject* o = engine_.CreateObject("thing");
        o->SetLocalPosition({0.0f, 4.0f, 0.0f});
        o->SetLocalScale(c.scale);
        auto* rb = o->AddComponent<RigidBody>();
        // Keeps tall shapes from tipping over, which would change the height being measured.
        // Turning about y is left free, since it does not affect that height.
        rb->freezeRotationX = rb->freezeRotationZ = true;
        c.addShape(o);
        engine_.EndConstruction();
        // The longest drop, 4.5 m for the offset box, takes about a second; 150 steps are 3 s,
        // which leaves time to settle.
        Steps(150);
        EXPECT_NEAR(o->position().y, c.restingHeight, 0.03f);
    }
}

TEST_F(BodyMotion, RestingBodySleepsAndKeepsItsContact) {
    Ground();
    GameObject* ball = Ball({0.0f, 0.5f, 0.0f});
    Log(ball, "ball");
    auto* rb = ball->GetComponent<RigidBody>();
    Steps(200);
    EXPECT_TRUE(rb->IsSleeping());
    journal.clear();
    Steps(3);
    // Three steps asleep must still give three stays, one per step, so a listener cannot tell a
    // sleeping contact from an awake one.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"ball.stay:Ground", "ball.stay:Ground", "ball.stay:Ground"}));
    rb->AddForce({0.0f, 0.0f, 1.0f}, ForceMode::VelocityChange);
    // Checked before any step runs, so the waking has to happen inside AddForce itself.
    EXPECT_FALSE(rb->IsSleeping()) << "a push wakes it";
    Steps(5);
    // At 1 m/s five steps would cover 0.1 m; the bound leaves room for friction.
    EXPECT_GT(ball->position().z, 0.05f);
}

TEST_F(BodyMotion, SleepingStacksKeepReportingTheirRestingContacts) {
    Ground();
    engine_.BeginConstruction();
    GameObject* boxes[2];
    for (int i = 0; i < 2; ++i) {
        boxes[i] = engine_.CreateObject(i == 0 ? "bottom" : "top");
        boxes[i]->SetTag(i == 0 ? "Bottom" : "Top");
        // The centres sit at 0.5 and 1.5, so the unit boxes start out just touching and the stack
        // has no drop to recover from.
        boxes[i]->SetLocalPosition({0.0f, 0.5f + 1.0f * static_cast<float>(i), 0.0f});
        boxes[i]->AddComponent<RigidBody>();
        boxes[i]->AddComponent<BoxCollider>();
    }
    engine_.EndConstruction();
    EventLog* top = Log(boxes[1], "top");
    Steps(250);
    ASSERT_TRUE(boxes[0]->GetComponent<RigidBody>()->IsSleeping());
    ASSERT_TRUE(boxes[1]->GetComponent<RigidBody>()->IsSleeping());
    // This listener joins only after both boxes sleep, so it also shows that a sleeping body's
    // contacts reach someone who was not there when they began.
    Log(boxes[0], "bottom");
    journal.clear();
    Steps(1);
    // A copy, because the steps below write lastContact again and the two are compared afterwards.
    const Contact resting = top->lastContact;
    ASSERT_FALSE(resting.points.empty());
    EXPECT_NEAR(resting.normal.y, 1.0f, 1e-3f) << "from the bottom box up to the top one";
    Steps(2);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"bottom.stay:Ground", "bottom.stay:Top", "top.stay:Bottom",
                                        "bottom.stay:Ground", "bottom.stay:Top", "top.stay:Bottom",
                                        "bottom.stay:Ground", "bottom.stay:Top", "top.stay:Bottom"}));
    ASSERT_EQ(top->lastContact.points.size(), resting.points.size());
    // Points are compared exactly: while the stack sleeps, the reported contact must be the same
    // one and not drift from step to step.
    for (std::size_t k = 0; k < resting.points.size(); ++k) {
        EXPECT_EQ(top->lastContact.points[k].point, resting.points[k].point);
        EXPECT_EQ(top->lastContact.points[k].normal, resting.points[k].normal);
    }
}

TEST_F(BodyMotion, FieldsWrittenAndMovesMadeWhileAsleepTakeEffectAtTheNextStep) {
    // Each case acts on a sleeping ball, steps 5 times, then (a setting that shows only in motion)
    // pushes it, and checks 5 steps later.
    using Act = std::function<void(GameObject*, RigidBody*)>;
    struct Case {
        const char* name;
        Act act;
        Act push;
        Act check;
    };
    // Gives 8 m/s to a mass of 1 and 2 m/s to a mass of 4, which is how the mass case shows that
    // the written mass was used.
    const Act upward = [](GameObject*, RigidBody* rb) {
        rb->AddForce({0.0f, 8.0f, 0.0f}, ForceMode::Impulse);
    };
    const Case cases[] = {
        {"the velocity written as data",
         [](GameObject*, RigidBody* rb) { rb->velocity = Vec3(2.0f, 0.0f, 0.0f); }, nullptr,
         [](GameObject* o, RigidBody*) { EXPECT_GT(o->position().x, 0.1f); }},
        {"the object moved by code",
         [](GameObject* o, RigidBody*) {
             o->SetPosition({3.0f, 2.0f, 0.0f});
         },
         nullptr,
         [](GameObject* o, RigidBody*) {
             EXPECT_NEAR(o->position().x, 3.0f, 1e-3f);
             // Five steps from rest fall about 0.004 * (1 + 2 + 3 + 4 + 5) = 0.06 m, to roughly
             // 1.94.
             EXPECT_LT(o->position().y, 1.97f) << "it falls from there";
         }},
        {"gravity turned off as data", [](GameObject*, RigidBody* rb) { rb->useGravity = false; }, upward,
         [](GameObject*, RigidBody* rb) {
             EXPECT_NEAR(rb->Velocity().y, 8.0f, 1e-3f) << "nothing slows it";
         }},
        {"the mass written as data", [](GameObject*, RigidBody* rb) { rb->mass = 4.0f; }, upward,
         [](GameObject*, RigidBody* rb) {
             // The impulse gives 8 / 4 = 2 m/s and five steps of gravity take away about 0.98,
             // leaving about 1.02.
             EXPECT_NEAR(rb->Velocity().y, 2.0f - 5.0f * 9.81f * Time::kFixedStep, 1e-3f);
         }},
        {"made kinematic as data", [](GameObject*, RigidBody* rb) { rb->isKinematic = true; }, nullptr,
         [](GameObject*, RigidBody* rb) { EXPECT_TRUE(rb->IsKinematic()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine_.ResetScene("case");
        Ground();
        GameObject* ball = Ball({0.0f, 0.5f, 0.0f});
        auto* rb = ball->GetComponent<RigidBody>();
        Steps(200);
        // An awake ball would take up the changes anyway, so without this the cases would not test
        // waking.
        ASSERT_TRUE(rb->IsSleeping());
        c.act(ball, rb);
        Steps(5);
        // A resting ball looks the same with or without gravity or extra mass, so those two cases
        // need the push; the others leave it null.
        if (c.push) {
            c.push(ball, rb);
            Steps(5);
        }
        EXPECT_EQ(rb->velocity, rb->Velocity()) << "the field reports the body";
        c.check(ball, rb);
    }
}

TEST_F(BodyMotion, ABodyAddedAtRunTimeTakesOverItsObjectsStaticCollider) {
    Ground();
    engine_.BeginConstruction();
    GameObject* rock = engine_.CreateObject("rock");
    rock->SetLocalPosition({0.0f, 2.0f, 0.0f});
    rock->AddComponent<SphereCollider>();
    engine_.EndConstruction();
    Log(rock, "rock");
    Steps(10);
    EXPECT_EQ(rock->position().y, 2.0f) << "static without a body";
    rock->AddComponent<RigidBody>();
    Steps(100);
    EXPECT_NEAR(rock->position().y, 0.5f, 0.02f);
    // Static pairs report nothing, so the one begin can only come from the landing after the body
    // was added.
    EXPECT_EQ(Count("rock.begin:Ground"), 1u);
    rock->GetComponent<RigidBody>()->SetEnabled(false);
    // No step runs in between: the end is delivered during SetEnabled.
    EXPECT_EQ(Count("rock.end:Ground"), 1u) << "static again: the pair with static ground ends";
}

}  // namespace
}  // namespace Zarno::Test
