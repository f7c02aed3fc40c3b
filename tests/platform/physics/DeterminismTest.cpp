/*
 * Runs a messy pile-up of rigid bodies and compares the raw bytes of the final poses, so that
 * physics stays reproducible. A helper builds a fresh engine from a seed, simulates the heap and
 * flattens the result into floats; the test runs it twice with one seed and once with another. The
 * engine's random generator serves both the layout and the later kicks, so the order of the draws
 * is part of the input.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"

namespace Zarno {
namespace {

// A heap of balls and boxes dropped into a walled pen, kicked by seeded random impulses; returns every
// body's position and rotation after 300 steps.
std::vector<float> RunPile(std::uint64_t seed) {
    EngineSettings settings;
    settings.fixedFrameTime = true;
    settings.frameTime = Time::kFixedStep;
    settings.seed = seed;
    Engine engine(settings);
    RegisterPhysicsComponents(engine.factory());
    engine.AddSystem(std::make_unique<PhysicsWorld>());

    engine.BeginConstruction();
    GameObject* ground = engine.CreateObject("ground");
    ground->SetLocalPosition({0.0f, -0.5f, 0.0f});
    ground->AddComponent<BoxCollider>()->size = {10.0f, 1.0f, 10.0f};
    for (int i = 0; i < 4; ++i) {
        GameObject* wall = engine.CreateObject("wall");
        // Walls 0 and 1 stand at x = -5 and 5, walls 2 and 3 at z = -5 and 5; they are 2 high and
        // centred at y = 1, so they rise from the ground's top at 0.
        wall->SetLocalPosition(
            {i < 2 ? (i == 0 ? -5.0f : 5.0f) : 0.0f, 1.0f, i >= 2 ? (i == 2 ? -5.0f : 5.0f) : 0.0f});
        wall->AddComponent<BoxCollider>()->size = i < 2 ? Vec3(0.2f, 2.0f, 10.0f) : Vec3(10.0f, 2.0f, 0.2f);
    }
    std::vector<RigidBody*> bodies;
    Random& random = engine.random();
    for (int i = 0; i < 40; ++i) {
        GameObject* o = engine.CreateObject("body");
        // Starting heights climb by 0.6, from 1.0 for body 0 to 24.4 for body 39. Braces evaluate
        // left to right, so x is drawn before z.
        o->SetLocalPosition(
            {random.Range(-3.0f, 3.0f), 1.0f + 0.6f * static_cast<float>(i), random.Range(-3.0f, 3.0f)});
        o->SetLocalEulerAngles({random.Range(0.0f, 90.0f), random.Range(0.0f, 90.0f), 0.0f});
        auto* rb = o->AddComponent<RigidBody>();
        rb->mass = random.Range(0.5f, 2.0f);
        if (i % 2 == 0)
            o->AddComponent<SphereCollider>()->radius = 0.3f;
        else
            o->AddComponent<BoxCollider>()->size = Vec3(0.5f);
        bodies.push_back(rb);
    }
    engine.EndConstruction();

    for (int step = 0; step < 300; ++step) {
        // Kicks come just before the frames of steps 25, 75, 125, 175, 225 and 275.
        if (step % 50 == 25) {
            for (RigidBody* rb : bodies)
                rb->AddForce({random.Range(-3.0f, 3.0f), random.Range(0.0f, 4.0f), random.Range(-3.0f, 3.0f)},
                             ForceMode::Impulse);
        }
        engine.RunFrame();
    }
    std::vector<float> out;
    for (RigidBody* rb : bodies) {
        const Vec3 p = rb->object().position();
        const Quat r = rb->object().rotation();
        out.insert(out.end(), {p.x, p.y, p.z, r.x, r.y, r.z, r.w});
    }
    return out;
}

TEST(PhysicsDeterminism, SameSceneSeedAndInputsGiveBitIdenticalPlacements) {
    const std::vector<float> first = RunPile(7);
    const std::vector<float> second = RunPile(7);
    ASSERT_EQ(first.size(), second.size());
    // Comparing bits is stricter than comparing floats: 0.0 and -0.0 would differ here.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
    // The length is 40 bodies times 7 floats = 280 whatever the seed, so the size of the first run
    // fits this one too.
    const std::vector<float> other = RunPile(8);
    EXPECT_NE(std::memcmp(first.data(), other.data(), first.size() * sizeof(float)), 0)
        << "another seed gives another heap: the comparison can fail";
}

}  // namespace
}  // namespace Zarno
