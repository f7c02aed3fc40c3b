#include <gtest/gtest.h>

#include "enemies/ZarnoEnemy.h"
#include "enemies/ZarnoEnemyFollow.h"
#include "enemies/ZarnoHealthBarCameraFace.h"
#include "enemies/ZarnoSleepingAgent.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/render/Camera.h"
#include "play/ZarnoPlayer.h"
#include "props/PropFixture.h"

namespace Fendrik {
namespace {

using Test::Near;
using Zarno::GameObject;
using Zarno::ObjectHandle;
using Zarno::Vec3;

// A 20 m square of walkable ground and a monster at (5, 0, 0). The level is not in play, so the
// monster itself stands still whatever its own behaviour.
class PropMonsters : public Test::PropArena {
protected:
    void SetUp() override {
        PropArena::SetUp();
        play_->playing = false;
        Build([&] {
            NavGround(20, 20);
            GameObject* m = Object("monster", Vec3(5, 0, 0));
            m->AddComponent<Zarno::Animator>();
            monster_ = m->AddComponent<ZarnoEnemy>();
        });
        ASSERT_TRUE(nav_->Build(engine_)) << nav_->lastBuildError();
    }
    ZarnoEnemyFollow* Follower(ZarnoEnemy* following) {
        ZarnoEnemyFollow* f = nullptr;
        Build([&] {
            GameObject* o = Object("minion", Vec3(-5, 0, 0));
            o->AddComponent<Zarno::NavMeshAgent>();
            o->AddComponent<Zarno::Animator>();
            f = o->AddComponent<ZarnoEnemyFollow>();
            f->following = following;
        });
        return f;
    }
    static int AnimationOf(const GameObject& o) {
        return o.GetComponent<Zarno::Animator>()->GetInteger("animation");
    }

    ZarnoEnemy* monster_ = nullptr;
    Zarno::LogCapture quiet_;  // animators without clips note the values they cannot play
};

TEST_F(PropMonsters, AFollowerPlaysWhatItsMonsterPlaysAndWalksAfterIt) {
    ZarnoEnemyFollow* follower = Follower(monster_);
    GameObject& minion = follower->object();
    Frames(1);
    for (const int clip : {ZarnoEnemy::ANIMATION_ATTACK_C, ZarnoEnemy::ANIMATION_RUN}) {
        monster_->object().GetComponent<Zarno::Animator>()->SetParameter(clip);
        Frames(1);
        EXPECT_EQ(AnimationOf(minion), clip);
    }
    Simulate(4.0);
    EXPECT_LT(glm::distance(minion.position(), monster_->object().position()), 1.5f) << "walked 10 m to it";
    monster_->object().SetPosition(Vec3(0, 0, 7));
    Frames(1);
    const Vec3 destination = follower->agent->destination();  // on the mesh, a little above the ground
    EXPECT_TRUE(Near(Vec3(destination.x, 0, destination.z), Vec3(0, 0, 7), 0.05f)) << "heads where it is now";
}

// A follower whose monster is destroyed (or that was never given one) removes itself in the next
// frame instead of standing idle; nothing reads the monster once it is gone.
TEST_F(PropMonsters, AFollowerGoesTheFrameAfterItsMonsterIsGone) {
    ObjectHandle minion = Follower(monster_)->object().handle();
    Frames(2);
    engine_.Destroy(&monster_->object());
    Frames(1);  // the monster goes at the end of this frame
    ASSERT_NE(minion.Get(), nullptr);
    Frames(1);
    EXPECT_EQ(minion.Get(), nullptr);

    Zarno::LogCapture log;
    ObjectHandle orphan = Follower(nullptr)->object().handle();
    Frames(1);
    EXPECT_EQ(orphan.Get(), nullptr);
    EXPECT_TRUE(log.Contains(Zarno::LogLevel::Warning, "follows no monster"));
}

// A sleeping monster (its ZarnoEnemy and agent off) wakes once the ball comes strictly closer than
// activateRange, switching both on; its own set-up then runs. A range of 0 never wakes it, not even
// with the ball on top of it. Woken, it stays awake when the ball goes away.
TEST_F(PropMonsters, ASleeperWakesItsMonsterWhenTheBallComesWithinRange) {
    struct Case {
        float range;
        float wakesAt;  // distance of the ball; 0 for never
    };
    for (const Case c : {Case{3.0f, 2.0f}, Case{0.0f, 0.0f}}) {
        SCOPED_TRACE(c.range);
        ZarnoSleepingAgent* sleeper = nullptr;
        ZarnoEnemy* enemy = nullptr;
        Zarno::NavMeshAgent* agent = nullptr;
        GameObject* ball = nullptr;
        Build([&] {
            GameObject* o = Object("sleeper", Vec3(-5, 0, 0));
            enemy = o->AddComponent<ZarnoEnemy>();
            enemy->SetEnabled(false);
            agent = o->AddComponent<Zarno::NavMeshAgent>();
            agent->SetEnabled(false);
            sleeper = o->AddComponent<ZarnoSleepingAgent>();
            sleeper->activateRange = c.range;
            ball = Object("ball", Vec3(-5, 0, -6));
            ball->AddComponent<ZarnoPlayer>();
        });
        for (int d = 6; d >= 0; --d) {
            ball->SetPosition(Vec3(-5, 0, -static_cast<float>(d)));
            Frames(1);
            const bool awake = c.wakesAt > 0.0f && static_cast<float>(d) <= c.wakesAt;
            EXPECT_EQ(sleeper->isActivated, awake) << "ball " << d << " m away";
            EXPECT_EQ(enemy->enabled(), awake);
            EXPECT_EQ(agent->enabled(), awake);
        }
        Frames(1);
        EXPECT_EQ(enemy->started(), c.wakesAt > 0.0f) << "the monster's own set-up ran";
        ball->SetPosition(Vec3(-5, 0, -15));
        Frames(5);
        EXPECT_EQ(sleeper->isActivated, c.wakesAt > 0.0f) << "never asleep again";
        EXPECT_EQ(enemy->enabled(), c.wakesAt > 0.0f);
        engine_.DestroyImmediate(&sleeper->object());
        engine_.DestroyImmediate(ball);
    }
}

// The level replaces the ball: until the sleeper is told, a gone ball wakes nothing (and is not
// read); told, it watches the new one.
TEST_F(PropMonsters, ASleeperWatchesTheBallTheLevelSwapsIn) {
    ZarnoSleepingAgent* sleeper = nullptr;
    GameObject* ball = nullptr;
    Build([&] {
        GameObject* o = Object("sleeper", Vec3(-5, 0, 0));
        o->AddComponent<ZarnoEnemy>()->SetEnabled(false);
        sleeper = o->AddComponent<ZarnoSleepingAgent>();
        sleeper->activateRange = 3.0f;
        ball = Object("ball", Vec3(-5, 0, -8));
        ball->AddComponent<ZarnoPlayer>();
    });
    Frames(1);
    EXPECT_EQ(sleeper->BallWatcherOrder(), 1) << "after the monsters";
    engine_.Destroy(ball);
    Frames(2);
    Build([&] { Object("newBall", Vec3(-5, 0, -1))->AddComponent<ZarnoPlayer>(); });
    Frames(1);
    EXPECT_FALSE(sleeper->isActivated);
    sleeper->OnPlayerChanged();
    Frames(1);
    EXPECT_TRUE(sleeper->isActivated);
}

// The bar turns its back to the camera so that its front side (-z) faces it: its forward axis points
// from the camera through the bar, without roll. The main camera is the one marked main (or tagged
// "MainCamera"), else the first one switched on.
TEST_F(PropMonsters, AHealthBarFacesTheMainCamera) {
    GameObject* bar = nullptr;
    Zarno::Camera* other = nullptr;
    Zarno::Camera* main = nullptr;
    Build([&] {
        GameObject* holder = Object("holder", Vec3(1, 2, 2));
        holder->SetEulerAngles(Vec3(10, 70, 0));
        bar = Object("bar", Vec3(1, 2, 3), holder);
        bar->AddComponent<ZarnoHealthBarCameraFace>();
        other = Object("otherCamera", Vec3(0, 0, -10))->AddComponent<Zarno::Camera>();
        GameObject* m = Object("mainCamera");
        m->SetTag("MainCamera");
        main = m->AddComponent<Zarno::Camera>();
    });
    for (const Vec3 camera : {Vec3(1, 2, -7), Vec3(11, 7, 3), Vec3(-3, 10, 7)}) {
        main->object().SetPosition(camera);
        Frames(1);
        const Vec3 away = glm::normalize(bar->position() - camera);
        EXPECT_TRUE(Near(bar->forward(), away, 1e-4f)) << "camera at " << camera.x << ", " << camera.y;
        EXPECT_NEAR(bar->right().y, 0.0f, 1e-4f) << "no roll";
        EXPECT_GT(bar->up().y, 0.0f) << "upright";
    }
    main->SetEnabled(false);
    Frames(1);
    EXPECT_TRUE(Near(bar->forward(), glm::normalize(bar->position() - other->object().position()), 1e-4f))
        << "the main camera switched off, the other one is the main camera";
}

}  // namespace
}  // namespace Fendrik
