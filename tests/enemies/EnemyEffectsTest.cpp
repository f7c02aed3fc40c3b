/*
 * Checks what freeze, scale and float effects do to a monster over time, and how a monster
 * launches its shots. Most effect tests place a monster at the origin, report a contact straight
 * to the effect component, and then run frames while watching the monster's isFreezed, isScaled or
 * isFloating flag, its agent and its pose. The ball steers what the monster does meanwhile: far
 * away it waits, close by it attacks. Objects made by effects and shots are found by the tag their
 * template carries.
 */
#include <gtest/gtest.h>

#include "EnemyFixture.h"
#include "enemies/ZarnoFloatEnemy.h"
#include "enemies/ZarnoFreezeEnemy.h"
#include "enemies/ZarnoScaleEnemy.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"

namespace Fendrik::Test {
namespace {

class Effects : public EnemyFixture {
protected:
    // An effect object of type T at `at`, touched by nothing yet.
    template <class T>
    T* Effect(const Vec3& at = Vec3(0, 0.5f, -25)) {
        engine_.BeginConstruction();
        Zarno::GameObject* o = engine_.CreateObject("effect");
        o->SetPosition(at);
        T* effect = o->AddComponent<T>();
        engine_.EndConstruction();
        return effect;
    }
    // `effect`'s object starts touching `part` (a solid contact).
    static void Hit(Zarno::Component* effect, Zarno::GameObject* part) {
        // The handler runs at once, without a physics step, so the monster's flags can be checked
        // on the next line. `part` may be the monster itself or a child as deep as hip/leg.
        Zarno::Contact c;
        c.other = part->handle();
        effect->OnContactBegin(c);
    }
    // A monster waiting at home, the ball far away.
    ZarnoEnemy* Waiting(const std::string& name = "m") {
        ZarnoEnemy* m = Monster(name, Vec3(0, 0, 0));
        Frames(2);
        return m;
    }
    // A monster in the middle of an attack clip.
    ZarnoEnemy* Attacking() {
        ZarnoEnemy* m = Monster("m", Vec3(0, 0, 0));
        PutBall(Vec3(0, 0.5f, 3));
        EXPECT_TRUE(RunUntil([&] { return AnimatorOf(m)->CurrentClipName().rfind("attack", 0) == 0; }, 3.0));
        // Five frames are about 0.08 s, well inside the 0.5 s clip and before its sound event at
        // 0.25 s.
        Frames(5);
        return m;
    }
    std::vector<Zarno::GameObject*> Bubbles() const { return engine_.FindWithTag("Bubble"); }
    // The float effect's template: an object tagged "Bubble".
    Zarno::TemplateRef BubbleTemplate() {
        // The template carries the tag too, but it sits under the template holder; the tests that
        // expect exactly one bubble rely on the tag search passing it over.
        Zarno::GameObject* root = nullptr;
        Zarno::TemplateRef t = Template("FloatBubble", root);
        root->SetTag("Bubble");
        return t;
    }
};

// ----- freeze -----

TEST_F(Effects, ASecondFreezeKeepsTheSpeedSavedByTheFirst) {
    ZarnoEnemy* m = Waiting();
    Zarno::Animator* animator = AnimatorOf(m);
    // A speed other than 1 shows that the release restores the saved value and not a default. The
    // second freeze finds the speed already at 0, and saving that would leave the monster still
    // after its release.
    animator->speed = 1.5f;
    m->Freeze();
    m->Freeze();  // the revive's freeze of every monster, say
    EXPECT_FLOAT_EQ(animator->speed, 0.0f);
    EXPECT_FALSE(AgentOf(m)->enabled());
    m->UnFreeze();
    EXPECT_FLOAT_EQ(animator->speed, 1.5f);
    EXPECT_TRUE(AgentOf(m)->enabled());
    EXPECT_FALSE(m->isFreezed);
    m->UnFreeze();  // a release without a freeze restores nothing it never saved
    EXPECT_FLOAT_EQ(animator->speed, 1.5f);
}

TEST_F(Effects, AReviveDuringAFreezeEffectLeavesTheMonsterAnimatedOnceBothAreOver) {
    ZarnoEnemy* m = Attacking();
    auto* effect = Effect<ZarnoFreezeEnemy>();
    // The effect ends 1 s after the hit. The second freeze comes ten frames in, at about 0.17 s,
    // and the 1.5 s that follow carry the test past the effect's own release, so the two freezes
    // overlap.
    effect->freezeTimeout = 1.0f;
    Hit(effect, LegOf(m));
    ASSERT_TRUE(m->isFreezed);
    Frames(10);
    m->Freeze();    // the lose dialog opens
    Simulate(1.5);  // the effect ends meanwhile
    m->UnFreeze();  // the revive's grace period is over
    m->SetIdle();
    EXPECT_FLOAT_EQ(AnimatorOf(m)->speed, 1.0f);
    PutBall(Vec3(0, 0.5f, 2));
    EXPECT_TRUE(RunUntil([&] { return m->attackFinised > 0; }, 4.0)) << "its clips play again";
}

TEST_F(Effects, AFrozenMonsterStandsInMidPoseAndFinishesNoAttack) {
    ZarnoEnemy* m = Attacking();
    const std::string clip = AnimatorOf(m)->CurrentClipName();
    const float clipTime = AnimatorOf(m)->CurrentTime();
    const Vec3 at = m->object().position();
    m->Freeze();
    // Six times the length of an attack clip: had the clip gone on, its finishing event at 0.5 s
    // would have been counted.
    Simulate(3.0);
    EXPECT_EQ(m->attackFinised, 0);
    EXPECT_EQ(AnimatorOf(m)->CurrentClipName(), clip);
    EXPECT_FLOAT_EQ(AnimatorOf(m)->CurrentTime(), clipTime) << "held in mid-pose";
    EXPECT_LT(glm::distance(m->object().position(), at), 1e-4f) << "stopped where it stood";
    m->UnFreeze();
    EXPECT_TRUE(RunUntil([&] { return m->attackFinised == 1; }, kClip + 0.05));
}

TEST_F(Effects, AFreezeHitOnAFrozenMonsterIsIgnoredAndTheFirstEndsAfterItsOwnTime) {
    ZarnoEnemy* m = Waiting();
    auto* first = Effect<ZarnoFreezeEnemy>();
    first->freezeTimeout = 2.0f;
    auto* second = Effect<ZarnoFreezeEnemy>();
    second->freezeTimeout = 10.0f;
    const double start = Now();
    Hit(first, LegOf(m));
    Simulate(1.0);
    // Hit at 1 s with 10 s of its own, the second effect would hold the monster until 11 s. The
    // release at 2 s and the check 9 s later rule out both a longer freeze and a late restart.
    Hit(second, &m->object());
    ASSERT_TRUE(RunUntil([&] { return !m->isFreezed; }, 5.0));
    EXPECT_NEAR(Now() - start, 2.0, 1.0 / 60.0 + 1e-6);
    Simulate(9.0);
    EXPECT_FALSE(m->isFreezed) << "the second hit started nothing";
}

TEST_F(Effects, AMonsterFrozenOnItsWayHomeWalksOnHomeAfterwards) {
    ZarnoEnemy* m = Monster("m", Vec3(0, 0, 0));
    m->attackInterval = 100.0f;  // chasing only
    PutBall(Vec3(0, 0.5f, 9));
    ASSERT_TRUE(RunUntil([&] { return m->object().position().z > 7.5f; }, 3.0));
    // A frozen ball makes the monster give up the chase and turn back. The ball rolls again one
    // frame later, but out of reach, so the freeze that follows strikes on the way home.
    ball_->status = ZarnoPlayer::Status::FREEZE;
    Frames(1);
    ASSERT_EQ(m->status, Status::GOBACK);
    ball_->status = ZarnoPlayer::Status::ROLLING;
    PutBall(Vec3(20, 0.5f, 25));  // out of reach: the monster just walks home
    Frames(2);
    m->OnFreezed(0.5f);
    EXPECT_TRUE(RunUntil([&] { return m->status == Status::STAY; }, 4.0))
        << "stuck at z = " << m->object().position().z;
}

// ----- what counts as a hit -----

TEST_F(Effects, ASolidContactWithAnyPartOfAMonsterIsAHit) {
    ZarnoEnemy* m = Waiting();
    engine_.BeginConstruction();
    LegOf(m)->AddComponent<Zarno::BoxCollider>()->size = Vec3(0.4f, 1.0f, 0.4f);
    Zarno::GameObject* shot = engine_.CreateObject("shot");
    shot->SetPosition(Vec3(0, 0.5f, -3));
    auto* body = shot->AddComponent<Zarno::RigidBody>();
    body->useGravity = false;
    shot->AddComponent<Zarno::SphereCollider>()->radius = 0.2f;
    shot->AddComponent<ZarnoFreezeEnemy>();
    engine_.EndConstruction();
    // Here the hit goes through the physics world. Shot and leg start with 3 - 0.2 - 0.2 = 2.6 m
    // between their surfaces, which takes about 0.43 s at 6 m/s, inside the 1 s limit.
    body->SetVelocity(Vec3(0, 0, 6));
    EXPECT_TRUE(RunUntil([&] { return m->isFreezed; }, 1.0));
}

TEST_F(Effects, OnlyTheEffectsOwnTriggerVolumeCountsNotAMonstersZone) {
    ZarnoEnemy* m = Waiting();
    engine_.BeginConstruction();
    auto* legCollider = LegOf(m)->AddComponent<Zarno::BoxCollider>();
    // The zone is a child of the monster, so the touched object alone cannot tell it from a leg;
    // the contact's colliders have to decide.
    Zarno::GameObject* zoneObject = engine_.CreateObject("zone", &m->object());
    auto* zone = zoneObject->AddComponent<Zarno::SphereCollider>();
    zone->isTrigger = true;
    zone->radius = 5.0f;
    Zarno::GameObject* stone = engine_.CreateObject("stone");
    auto* stoneCollider = stone->AddComponent<Zarno::SphereCollider>();
    engine_.EndConstruction();
    // A row pairs the effect's own collider, solid or trigger, with what it meets. In these rows
    // only the effect's trigger meeting a solid part of a monster counts.
    struct Case {
        const char* name;
        bool ownTrigger;
        Zarno::Collider* other;
        bool hit;
    };
    const Case cases[] = {
        {"the monster's leg enters the effect's trigger", true, legCollider, true},
        {"the effect enters the monster's zone", false, zone, false},
        {"the effect's trigger meets the monster's zone", true, zone, false},
        {"a stone enters the effect's trigger", true, stoneCollider, false},
    };
    for (const Case& c : cases) {
        auto* effect = Effect<ZarnoScaleEnemy>();
        engine_.BeginConstruction();
        auto* own = effect->object().AddComponent<Zarno::SphereCollider>();
        own->isTrigger = c.ownTrigger;
        engine_.EndConstruction();
        Zarno::TriggerContact t;
        t.other = c.other->object().handle();
        t.otherCollider = c.other->handle();
        t.collider = own->handle();
        effect->OnTriggerEnter(t);
        EXPECT_EQ(m->isScaled, c.hit) << c.name;
        // The rows share one monster, so an effect must have run out and restored it before the
        // next row can be judged.
        Simulate(6.0);  // any scale effect is over
        ASSERT_FALSE(m->isScaled);
        engine_.Destroy(&effect->object());
    }
}

// ----- scale -----

TEST_F(Effects, ScaleReachesExactlyTheScaledSizeInTenFramesAndRestoresItExactly) {
    struct Case {
        float scale;
        Vec3 original;
    };
    // Factors 0.3 and 1.7 have no exact float form, and the size checks below allow no tolerance,
    // so error gathered over ten steps would show. The last row grows the monster instead of
    // shrinking it.
    const Case cases[] = {{0.5f, Vec3(1.3f, 0.7f, 2.1f)}, {0.3f, Vec3(1.1f, 0.9f, 0.7f)}, {1.7f, Vec3(1)}};
    for (const Case& c : cases) {
        ZarnoEnemy* m = Waiting();
        m->object().SetLocalScale(c.original);
        auto* effect = Effect<ZarnoScaleEnemy>();
        effect->scale = c.scale;
        const Vec3 scaled = c.original * c.scale;
        // Log lines pile up over the rounds, so only the difference counts: ten steps to the
        // scaled size and ten back make 20.
        const int logged = Count(log_.Lines(), "localScale = ");
        Hit(effect, LegOf(m));  // the first step comes with the hit
        EXPECT_TRUE(m->isScaled);
        // The hit made step 1 and eight frames bring it to step 9; the next frame makes step 10,
        // which must land on the target.
        Frames(8);
        EXPECT_NE(m->object().localScale(), scaled) << "still shrinking after 9 steps";
        Frames(1);
        EXPECT_EQ(m->object().localScale(), scaled) << "scale " << c.scale;
        Simulate(effect->scaleTimeout);
        EXPECT_EQ(m->object().localScale(), scaled) << "held for scaleTimeout";
        ASSERT_TRUE(RunUntil([&] { return !m->isScaled; }, 1.0));
        EXPECT_EQ(m->object().localScale(), c.original) << "scale " << c.scale;
        EXPECT_EQ(Count(log_.Lines(), "localScale = ") - logged, 20);
        engine_.Destroy(&m->object());
        engine_.Destroy(&effect->object());
        Frames(1);
    }
    EXPECT_TRUE(log_.Contains("localScale = (0.65, 0.35, 1.05)"));
}

// ----- float -----

TEST_F(Effects, AFloatingMonsterRisesAndHangsUntilItsTimeThenTheAgentTakesItBack) {
    ZarnoEnemy* m = Waiting();
    auto* effect = Effect<ZarnoFloatEnemy>();
    effect->floatObject = BubbleTemplate();
    const float ground = m->object().position().y;
    const double start = Now();
    Hit(effect, LegOf(m));
    ASSERT_TRUE(m->isFloating);
    EXPECT_FALSE(AgentOf(m)->enabled());
    Simulate(0.2);
    // This second hit comes 0.2 s in. Acting on it would add another bubble or move the end past 5
    // s, and both are checked.
    Hit(effect, &m->object());  // ignored while the first runs
    ASSERT_EQ(Bubbles().size(), 1u);

    Simulate(0.8);
    const float top = m->object().position().y;
    // The rise goes in frame steps, so the last one may pass floatHeight a little; 0.05 m is the
    // room allowed for it.
    EXPECT_GE(top, ground + effect->floatHeight);
    EXPECT_LT(top, ground + effect->floatHeight + 0.05f) << "rises only to floatHeight";
    EXPECT_LT(glm::distance(Bubbles().front()->position(), m->object().position()), 1e-5f) << "rides along";
    ASSERT_TRUE(RunUntil([&] { return Now() - start > 4.9; }, 5.0));
    EXPECT_FLOAT_EQ(m->object().position().y, top) << "hangs there";
    EXPECT_TRUE(m->isFloating);

    ASSERT_TRUE(RunUntil([&] { return !m->isFloating; }, 0.5));
    EXPECT_NEAR(Now() - start, 5.0, 1.0 / 60.0 + 1e-6);
    Frames(2);
    EXPECT_TRUE(AgentOf(m)->enabled());
    EXPECT_NEAR(m->object().position().y, ground, 0.05f) << "back on the mesh";
    EXPECT_TRUE(Bubbles().empty()) << "the effect object goes when the time is up";
}

TEST_F(Effects, AMonsterReleasedFromAFreezeWhileFloatingStaysUp) {
    ZarnoEnemy* m = Waiting();
    auto* effect = Effect<ZarnoFloatEnemy>();
    const float ground = m->object().position().y;
    Hit(effect, LegOf(m));
    // UnFreeze otherwise switches the agent back on, and the agent would pull the monster down to
    // the mesh. During a float that has to wait: the release comes at 1 s, the check at 3 s and
    // the end of the float at 5 s.
    m->Freeze();
    Simulate(1.0);
    m->UnFreeze();
    Simulate(2.0);
    EXPECT_GE(m->object().position().y, ground + effect->floatHeight) << "the motion step pulled it down";
    EXPECT_FALSE(AgentOf(m)->enabled());
    Simulate(2.5);
    EXPECT_FALSE(m->isFloating);
    EXPECT_TRUE(AgentOf(m)->enabled());
}

TEST_F(Effects, TheEffectObjectOfAMonsterThatDiedRisesOnItsOwnAndGoesOnTime) {
    ZarnoEnemy* m = Waiting();
    auto* effect = Effect<ZarnoFloatEnemy>();
    effect->floatObject = BubbleTemplate();
    const float ground = m->object().position().y;
    const double start = Now();
    Hit(effect, LegOf(m));
    Simulate(0.1);
    engine_.Destroy(&m->object());
    Frames(1);
    ASSERT_EQ(engine_.FindByName("m"), nullptr);
    ASSERT_EQ(Bubbles().size(), 1u);
    // The monster is gone after about 0.1 s, while the bubble is still low, so the rise checked
    // below has to be made without it.
    const float lost = Bubbles().front()->position().y;
    EXPECT_LT(lost, ground + 0.2f);
    Simulate(1.0);
    const float top = Bubbles().front()->position().y;
    EXPECT_GE(top, ground + effect->floatHeight);
    EXPECT_LT(top, ground + effect->floatHeight + 0.05f);
    ASSERT_TRUE(RunUntil([&] { return Bubbles().empty(); }, 5.0));
    EXPECT_NEAR(Now() - start, 5.0, 1.0 / 60.0 + 1e-6);
}

TEST_F(Effects, AnEffectObjectOutlivesTheObjectThatMadeItUntilItsTime) {
    ZarnoEnemy* m = Waiting();
    auto* effect = Effect<ZarnoFloatEnemy>();
    effect->floatObject = BubbleTemplate();
    const double start = Now();
    Hit(effect, LegOf(m));
    Simulate(1.0);
    // The effect goes 1 s into the float, so the bubble's remaining time cannot depend on the
    // component that made it.
    engine_.Destroy(&effect->object());  // a projectile's cleanup
    Frames(1);
    EXPECT_EQ(Bubbles().size(), 1u);
    ASSERT_TRUE(RunUntil([&] { return Bubbles().empty(); }, 5.0));
    EXPECT_NEAR(Now() - start, 5.0, 1.0 / 60.0 + 1e-6);
}

// ----- shots -----

class Shots : public EnemyFixture {
protected:
    // A shooter whose launch point is turned 30° right of its forward, and a projectile template of
    // mass 2 without gravity.
    ZarnoEnemy* Shooter() {
        ZarnoEnemy* m = Monster("shooter", Vec3(0, 0, 0));
        engine_.BeginConstruction();
        Zarno::GameObject* muzzle = engine_.CreateObject("muzzle", &m->object());
        muzzle->SetLocalPosition(Vec3(0, 1.2f, 0.5f));
        // The turn makes the launch point's forward differ from the monster's, so a shot sent
        // along the wrong one would be noticed.
        muzzle->SetLocalEulerAngles(Vec3(-10, 30, 0));
        Zarno::GameObject* root = nullptr;
        m->shootObject = Template("Pellet", root);
        auto* body = root->AddComponent<Zarno::RigidBody>();
        body->mass = 2.0f;
        body->useGravity = false;
        root->AddComponent<Zarno::SphereCollider>()->radius = 0.1f;
        root->SetTag("ShootObject");
        engine_.EndConstruction();
        m->shootFrom = muzzle;
        m->shootForce = 100.0f;
        return m;
    }
    std::vector<Zarno::GameObject*> Pellets() const { return engine_.FindWithTag("ShootObject"); }
};

TEST_F(Shots, OnShootObjectPushesACopyAlongTheLaunchPointsForward) {
    ZarnoEnemy* m = Shooter();
    Frames(1);
    Zarno::GameObject* muzzle = m->shootFrom.Get();
    m->OnShootObject();
    ASSERT_EQ(Pellets().size(), 1u);
    Zarno::GameObject* pellet = Pellets().front();
    const Vec3 forward = glm::normalize(muzzle->forward());
    EXPECT_LT(glm::distance(pellet->position(), muzzle->position()), 1e-5f);
    EXPECT_GT(glm::dot(pellet->forward(), forward), 0.99999f);
    Frames(3);  // one physics step at least
    // Force for one step: 100 N × 0.02 s ÷ 2 kg = 1 m/s.
    const Vec3 v = pellet->GetComponent<Zarno::RigidBody>()->Velocity();
    // Three frames last 0.05 s, room for more than one 0.02 s step; a speed still at 1 m/s shows
    // that the force acts for a single step.
    EXPECT_NEAR(glm::length(v), 1.0f, 1e-4f);
    EXPECT_GT(glm::dot(glm::normalize(v), forward), 0.99999f);
}

TEST_F(Shots, AShooterFiresFromItsShootClipOncePerInterval) {
    ZarnoEnemy* m = Shooter();
    m->isShoot = true;
    m->shootInterval = 1.0f;
    PutBall(Vec3(0, 0.5f, 12));  // beyond runRange, within shootRange
    Simulate(6.0);
    EXPECT_EQ(m->status, Status::STAY);
    // The first shot waits for shootInterval plus the set-up's stagger of 0 to 2 s; then one a
    // second, each a clip of 0.3 s.
    EXPECT_GE(Pellets().size(), 3u);
    // A shot leaves 0.2 s into its clip. With the full stagger that gives about 3.2, 4.2 and 5.2
    // s, three shots in 6 s; with none the first leaves near 1.2 s and there are five, so both
    // limits hold.
    EXPECT_LE(Pellets().size(), 6u);
    const Vec3 toBall = glm::normalize(ball_->object().position() - m->object().position());
    // The ball is 0.5 m up at 12 m, so even a level monster facing it exactly scores 12 / 12.01,
    // about 0.9991.
    EXPECT_GT(glm::dot(m->object().forward(), toBall), 0.999f) << "it turns to the ball to shoot";
}

TEST_F(Shots, AGoneLaunchPointOrTemplateLeavesTheShotOut) {
    ZarnoEnemy* m = Shooter();
    Frames(1);
    engine_.Destroy(m->shootFrom.Get());
    Frames(1);
    m->OnShootObject();
    m->shootFrom = &m->object();
    m->shootObject = Zarno::TemplateRef{};
    // Now the launch point is valid again and the template is empty, the other reason to skip a
    // shot. The two skipped shots together log a single line.
    m->OnShootObject();
    EXPECT_TRUE(Pellets().empty());
    EXPECT_EQ(Count(log_.Lines(), "no shot"), 1) << "said once";
}

}  // namespace
}  // namespace Fendrik::Test
