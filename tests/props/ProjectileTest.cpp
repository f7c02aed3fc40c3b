#include <gtest/gtest.h>

#include "enemies/ZarnoShootObject.h"
#include "enemies/ZarnoShootObjectArrow.h"
#include "enemies/ZarnoShootingBall.h"
#include "props/PropFixture.h"

namespace Fendrik {
namespace {

using Test::Near;
using Zarno::GameObject;
using Zarno::ObjectHandle;
using Zarno::Vec3;

class PropProjectile : public Test::PropArena {};

// A projectile placed in the arena goes `cleanupDelay` seconds after its set-up, which runs in the
// first frame: with 0 at the end of that frame. Arrows inherit this, sticking or not.
TEST_F(PropProjectile, GoesCleanupDelaySecondsAfterItsSetUp) {
    struct Case {
        const char* kind;
        float delay;
        int aliveAfter;  // frames of 1/60 s it is still there after
    };
    // Set up at 1/60 s: a delay of 0.51 s is due at 0.5267 s, passed by the end of frame 32.
    const Case cases[] = {
        {"plain", 0.0f, 0}, {"plain", 0.51f, 31}, {"arrow", 0.51f, 31}, {"sticking", 0.51f, 31}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.delay));
        ObjectHandle shot;
        Build([&] {
            GameObject* o = Object("shot");
            Body(o);
            ZarnoShootObject* s = std::string(c.kind) == "plain" ? o->AddComponent<ZarnoShootObject>()
                                                                 : o->AddComponent<ZarnoShootObjectArrow>();
            s->cleanupDelay = c.delay;
            if (auto* arrow = dynamic_cast<ZarnoShootObjectArrow*>(s))
                arrow->isKinecticOnCollide = std::string(c.kind) == "sticking";
            shot = o->handle();
        });
        Frames(c.aliveAfter);
        EXPECT_NE(shot.Get(), nullptr);
        Frames(1);
        EXPECT_EQ(shot.Get(), nullptr);
    }
}

// Copies fired by a turret every frame with cleanupDelay 0: each volley lives through the frame after
// its launch (its first frame) and is gone at its end, so four shots are about after every frame.
TEST_F(PropProjectile, TurretShotsWithNoDelayLastTheirFirstFrame) {
    Build([&] {
        GameObject* shot = Prototype("shot");
        Body(shot);
        shot->AddComponent<ZarnoShootObject>();
        auto* turret = Object("turret")->AddComponent<ZarnoShootingBall>();
        turret->shootObject = TemplateOf(shot);
        turret->shootInterval = 0.0f;
    });
    for (int frame = 0; frame < 5; ++frame) {
        Frames(1);
        EXPECT_EQ(engine_.FindAll<ZarnoShootObject>().size(), 4u) << "after frame " << frame + 1;
    }
}

// An arrow flying at 10 m/s under gravity into a wall 1.5 m ahead: a sticking one stops where it hit
// (held kinematic, no longer falling) and goes 0.5 s later; one that does not stick stays a body,
// falls and lives until its cleanupDelay.
TEST_F(PropProjectile, AnArrowSticksWhereItHitsOnlyWhenToldTo) {
    physics_->SetGravity(Vec3(0, -9.81f, 0));
    for (const bool sticks : {true, false}) {
        SCOPED_TRACE(sticks ? "sticking" : "bouncing");
        ObjectHandle arrowObject;
        Zarno::RigidBody* body = nullptr;
        Build([&] {
            GameObject* wall = Object("wall", Vec3(0, 1, 2.5f));
            wall->AddComponent<Zarno::BoxCollider>()->size = Vec3(4, 4, 1);
            GameObject* o = Object("arrow", Vec3(0, 1, 0));
            body = Body(o, 1.0f, 0.1f);
            body->velocity = Vec3(0, 0, 10);
            auto* arrow = o->AddComponent<ZarnoShootObjectArrow>();
            arrow->cleanupDelay = 3.0f;
            arrow->isKinecticOnCollide = sticks;
            arrowObject = o->handle();
        });
        // Flies until it meets the wall (about 0.14 s).
        int frames = 0;
        while (body->Velocity().z > 5.0f && !body->IsKinematic() && frames < 60) {
            Frames(1);
            ++frames;
        }
        ASSERT_LT(frames, 60) << "the arrow never reached the wall";
        const double hitAt = engine_.time().GameTime();
        const Vec3 hitPosition = arrowObject->position();
        EXPECT_EQ(body->IsKinematic(), sticks);
        Simulate(0.45);
        ASSERT_NE(arrowObject.Get(), nullptr);
        if (sticks) {
            EXPECT_TRUE(Near(arrowObject->position(), hitPosition)) << "held where it hit";
            Simulate(0.1);
            EXPECT_EQ(arrowObject.Get(), nullptr) << "gone 0.5 s after the hit";
        } else {
            EXPECT_LT(arrowObject->position().y, hitPosition.y - 0.5f) << "falls as a body after the hit";
            Simulate(3.0 - (engine_.time().GameTime() - hitAt) - 0.3);
            EXPECT_NE(arrowObject.Get(), nullptr) << "lives until its cleanupDelay";
            Simulate(0.2);
            EXPECT_EQ(arrowObject.Get(), nullptr);
        }
        engine_.DestroyImmediate(engine_.FindByName("wall"));
    }
}

}  // namespace
}  // namespace Fendrik
