#include <gtest/gtest.h>

#include "enemies/ZarnoBouncyBall.h"
#include "enemies/ZarnoFloatingBall.h"
#include "enemies/ZarnoObstacle.h"
#include "platform/audio/AudioSource.h"
#include "props/PropFixture.h"

namespace Fendrik {
namespace {

using Zarno::GameObject;
using Zarno::Vec3;

// Balls of 10 kg at the origin (gravity off) with a solid core of 0.5 m and a trigger of 1.5 m;
// visitors are small colliders moved in and out of the trigger by code, never touching the core.
class PropPhysics : public Test::PropArena {
protected:
    template <class Kind>
    Zarno::RigidBody* Ball() {
        Zarno::RigidBody* body = nullptr;
        Build([&] {
            GameObject* o = Object("ball");
            body = Body(o, 10.0f, 0.5f);
            Trigger(o, 1.5f);
            o->AddComponent<Kind>()->repluseForce = 0.1f;
        });
        return body;
    }
    GameObject* Visitor(const char* tag) {
        GameObject* v = nullptr;
        Build([&] {
            v = Object("visitor", kOutside);
            v->SetTag(tag);
            v->AddComponent<Zarno::SphereCollider>()->radius = 0.2f;
        });
        return v;
    }
    static constexpr Vec3 kInside{1.0f, 0.0f, 0.0f};
    static constexpr Vec3 kOutside{5.0f, 0.0f, 0.0f};
};

// One upward impulse of repluseForce per entry (0.1 N·s on 10 kg: 0.01 m/s), however long the visitor
// stays; a monster's legs never make it hop.
TEST_F(PropPhysics, ABouncyBallHopsOncePerEntryButNotForLegs) {
    struct Case {
        const char* tag;
        float hop;  // m/s per entry
    };
    const Case cases[] = {{"Ball", 0.01f}, {"Untagged", 0.01f}, {"LeftLeg", 0.0f}, {"RightLeg", 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        Zarno::RigidBody* ball = Ball<ZarnoBouncyBall>();
        GameObject* visitor = Visitor(c.tag);
        Steps(2);
        for (int entry = 1; entry <= 2; ++entry) {
            visitor->SetPosition(kInside);
            Steps(20);
            EXPECT_NEAR(ball->Velocity().y, entry * c.hop, 1e-6f) << "entry " << entry;
            visitor->SetPosition(kOutside);
            Steps(2);
        }
        engine_.DestroyImmediate(visitor);
        engine_.DestroyImmediate(&ball->object());
    }
}

// Pushed in every physics step while anything is inside, once a step however many things are; not
// at all once they are gone.
TEST_F(PropPhysics, AFloatingBallIsPushedEveryStepWhileSomethingStaysInside) {
    Zarno::RigidBody* ball = Ball<ZarnoFloatingBall>();
    GameObject* first = Visitor("Untagged");
    GameObject* second = Visitor("Ball");
    Steps(2);
    first->SetPosition(kInside);
    Steps(3);
    const float before = ball->Velocity().y;
    EXPECT_GT(before, 0.0f);
    Steps(10);
    EXPECT_NEAR(ball->Velocity().y - before, 10 * 0.01f, 1e-5f);
    second->SetPosition(Vec3(-1, 0, 0));
    Steps(3);
    const float both = ball->Velocity().y;
    Steps(10);
    EXPECT_NEAR(ball->Velocity().y - both, 10 * 0.01f, 1e-5f) << "one push a step with two inside";
    first->SetPosition(kOutside);
    second->SetPosition(kOutside);
    Steps(2);
    const float after = ball->Velocity().y;
    Steps(10);
    EXPECT_EQ(ball->Velocity().y, after) << "nothing inside, no push";
}

// The obstacle sounds once per strike of the ball, and not for anything else that strikes it.
TEST_F(PropPhysics, AnObstacleSoundsWhenTheBallStrikesIt) {
    Build([&] {
        GameObject* o = Object("obstacle", Vec3(0, 0, 2));
        o->AddComponent<Zarno::BoxCollider>()->size = Vec3(4, 4, 1);
        o->AddComponent<Zarno::AudioSource>();
        o->AddComponent<ZarnoObstacle>()->sound.path = "audio/ball_kick.wav";
    });
    const auto strike = [&](const char* tag) {
        Build([&] {
            GameObject* s = Object("striker");
            s->SetTag(tag);
            Body(s, 1.0f, 0.25f)->velocity = Vec3(0, 0, 5);
        });
        Simulate(1.0);
        engine_.DestroyImmediate(engine_.FindByName("striker"));
    };
    strike("Untagged");
    EXPECT_TRUE(audio_->PlayedSounds().empty());
    strike("Ball");
    ASSERT_EQ(audio_->PlayedSounds().size(), 1u) << "one strike, one sound, however long it rests there";
    EXPECT_EQ(audio_->PlayedSounds().front().clip, "ball_kick");
}

}  // namespace
}  // namespace Fendrik
