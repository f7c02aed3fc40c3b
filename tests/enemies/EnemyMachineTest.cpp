/*
 * Steps a monster frame by frame against a ball put at chosen spots and reads back its status,
 * agent destination, animation and sounds. A ball within reach turns STAY into GOOUT, a frozen one
 * sends the monster through GOBACK to STAY, and the third finished attack leads to DIE and
 * removal. The fixture's engine, level, ball, audio and log are shared state, so tests with one
 * monster per case destroy it and run a frame before the next. The loader test alone works on
 * scene files.
 */
#include <gtest/gtest.h>

#include "EnemyFixture.h"
#include "platform/core/SceneFileLoader.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"

namespace Fendrik::Test {
namespace {

// Relies on the attack ids lying in one run that ends with ANIMATION_JUMP, so a keeper's jump
// counts as an attack too, as would an id added in between.
bool IsAttack(int id) {
    return id >= ZarnoEnemy::ANIMATION_ATTACK_A && id <= ZarnoEnemy::ANIMATION_JUMP;
}

// Compares places in plan only: (0, 0.5, 3) and (0, 0, 3) are 0 apart, so the height of the floor
// or of the ball does not matter.
float Flat(const Vec3& a, const Vec3& b) {
    return glm::length(Zarno::Vec2(a.x - b.x, a.z - b.z));
}

using Monsters = EnemyFixture;

TEST_F(Monsters, AChaserFinishesThreeAttacksAndVanishesTwoSecondsAfterTheLast) {
    ZarnoEnemy* m = Monster("m", Vec3(0, 0, 0), /*healthBar=*/true);
    PutBall(Vec3(0, 0.5f, 7));
    Frames(1);
    Zarno::Slider* bar = m->healthSlider.Get();
    ASSERT_NE(bar, nullptr) << "the slider under the monster is its health bar";
    EXPECT_FLOAT_EQ(bar->value, 1.0f);
    std::vector<float> health;
    // Added after the starting value of 1 has been checked, so the list holds only the later
    // changes, a third less for each finished attack.
    bar->AddValueListener([&](float v) { health.push_back(v); });

    // The monster is destroyed during the loop, which leaves m dangling. The reference turns null
    // instead, so it is asked after each frame before m is touched again.
    const Zarno::ComponentRef<ZarnoEnemy> ref(m);
    std::vector<double> finishedAt;
    std::vector<int> clips;
    double diedAt = -1.0;
    while (ref.Get() != nullptr && Now() < 15.0) {
        const int before = m->attackFinised;
        Frames(1);
        if (ref.Get() == nullptr) break;
        // A clip lasts many frames, so an id is stored only when it differs from the one stored
        // last. IsAttack lets the jump through as well, which the check for 3 to 5 at the end
        // would reject.
        if (IsAttack(m->getCurrentAnimationId()) &&
            (clips.empty() || clips.back() != m->getCurrentAnimationId()))
            clips.push_back(m->getCurrentAnimationId());
        if (m->attackFinised != before) finishedAt.push_back(Now());
        if (m->status == Status::DIE && diedAt < 0.0) diedAt = Now();
    }
    ASSERT_EQ(ref.Get(), nullptr) << "the monster is still there after 15 s";
    const double goneAt = Now();
    ASSERT_EQ(finishedAt.size(), 3u);
    EXPECT_EQ(health, (std::vector<float>{2.0f / 3.0f, 1.0f / 3.0f, 0.0f}));
    EXPECT_GT(finishedAt[0], 1.0) << "not before attackInterval has passed since the start";
    // With an interval of 1 s, two finishes lie at least 1 + kClip seconds apart. The 0.02 s
    // allows for the clock moving in frames of 1/60 s, about 0.0167 s.
    for (std::size_t i = 1; i < finishedAt.size(); ++i)
        EXPECT_GE(finishedAt[i] - finishedAt[i - 1], 1.0 + kClip - 0.02) << "interval, then a whole clip";
    // Both times are read after the same frame, so they agree only if the status turns to DIE in
    // the very frame that counts the third attack.
    EXPECT_NEAR(diedAt, finishedAt[2], 1e-9) << "the third finish is the death";
    EXPECT_NEAR(goneAt - finishedAt[2], 2.0, 1.0 / 60.0 + 1e-6);
    for (int c : clips) EXPECT_TRUE(c >= 3 && c <= 5) << "attacks come from attackAnimations, got " << c;
    EXPECT_EQ(Count(log_.Lines(), "OnAttackFinished attackFinised="), 3);
    EXPECT_TRUE(log_.Contains("OnAttackFinished attackFinised=3"));
}

TEST_F(Monsters, AFrozenBallSendsTheChaserHomeWhereItIdlesFacingTheBall) {
    ZarnoEnemy* m = Monster("m", Vec3(0, 0, 0));
    m->attackInterval = 100.0f;  // chasing only
    PutBall(Vec3(0, 0.5f, 9));
    // Stops short of the ball at z 9, so the monster is still chasing and has more than 7 m to go
    // home when the ball freezes.
    ASSERT_TRUE(RunUntil([&] { return m->object().position().z > 7.5f; }, 3.0));
    ASSERT_EQ(m->status, Status::GOOUT);

    ball_->status = ZarnoPlayer::Status::FREEZE;
    Frames(1);
    EXPECT_EQ(m->status, Status::GOBACK) << "on the next frame";
    EXPECT_LT(Flat(AgentOf(m)->destination(), Vec3(0)), 0.05f) << "heading home";
    ASSERT_TRUE(RunUntil([&] { return m->status == Status::STAY; }, 3.0));
    EXPECT_LT(Flat(m->object().position(), Vec3(0)), m->attackRange);
    Frames(60);
    EXPECT_EQ(m->status, Status::STAY) << "no chase while the ball is frozen";
    EXPECT_EQ(m->getCurrentAnimationId(), ZarnoEnemy::ANIMATION_IDLE);
    EXPECT_TRUE(AgentOf(m)->isStopped);
    const Vec3 toBall = glm::normalize(ball_->object().position() - m->object().position());
    EXPECT_GT(glm::dot(m->object().forward(), toBall), 0.999f) << "facing the ball";

    ball_->status = ZarnoPlayer::Status::ROLLING;
    Frames(1);
    EXPECT_EQ(m->status, Status::GOOUT) << "a free ball within reach is chased again";
}

TEST_F(Monsters, AnIdleMonsterYawsTowardAHighBallAndLooksAtALowOne) {
    struct Case {
        const char* name;
        Vec3 ball;
        bool level;  // turned about the vertical only
    };
    // Both balls are about 21 m away in plan, too far for a chase, so the monster stays idle and
    // only its look differs.
    const Case cases[] = {
        {"ball 4 m up", Vec3(6, 4.0f, 20), true},
        {"ball on the ground", Vec3(6, 0.5f, 20), false},
    };
    for (const Case& c : cases) {
        ZarnoEnemy* m = Monster(c.name, Vec3(0, 0, 0));
        PutBall(c.ball);
        Frames(2);
        EXPECT_EQ(m->status, Status::STAY) << c.name;
        const Vec3 at = m->object().position();
        const Vec3 forward = m->object().forward();
        if (c.level) {
            EXPECT_NEAR(forward.y, 0.0f, 1e-5f) << c.name;
            EXPECT_NEAR(m->object().up().y, 1.0f, 1e-5f) << c.name;
            const Vec3 flat = glm::normalize(Vec3(c.ball.x - at.x, 0, c.ball.z - at.z));
            EXPECT_GT(glm::dot(forward, flat), 0.9999f) << c.name;
        } else {
            // Height counts here. Seen from height 0 this ball is about 1.4 degrees up, so a level
            // look would score about 0.9997 and miss the bound.
            EXPECT_GT(glm::dot(forward, glm::normalize(c.ball - at)), 0.9999f) << c.name;
        }
        engine_.Destroy(&m->object());
        Frames(1);
    }
}

TEST_F(Monsters, AKeeperGuardsBetweenBallAndGoalAndChasesOnlyNearTheGoal) {
    level_->playing = false;  // the destinations alone, without the machine
    engine_.BeginConstruction();
    Zarno::GameObject* left = engine_.CreateObject("GoalLeft");
    left->SetPosition(Vec3(-3, 0, 22));
    Zarno::GameObject* right = engine_.CreateObject("GoalRight");
    right->SetPosition(Vec3(3, 0, 22));
    engine_.EndConstruction();
    struct Case {
        const char* name;
        bool markers;
        Vec3 ball;
        bool home;  // sent to its start position rather than the ball
        Vec3 expected;
    };
    // A guarding keeper heads for the mean of the ball and both markers: for the first ball x is
    // (0 - 3 + 3) / 3 = 0 and z is (-5 + 22 + 22) / 3 = 13. The ball at (8, 20) is about 5.4 m
    // from the right marker, near enough to be the target itself.
    const Case cases[] = {
        {"ball far from the goal: the centroid", true, Vec3(0, 0.5f, -5), false, Vec3(0, 0, 13)},
        {"ball far off to a side", true, Vec3(-12, 0.5f, 5), false, Vec3(-4, 0, 16.3333f)},
        {"ball within runRange of a marker: the ball", true, Vec3(8, 0.5f, 20), false, Vec3(8, 0, 20)},
        {"going home is not guarding", true, Vec3(0, 0.5f, -5), true, Vec3(0, 0, 15)},
        {"without both markers: an ordinary monster", false, Vec3(0, 0.5f, -5), false, Vec3(0, 0, -5)},
    };
    for (const Case& c : cases) {
        ZarnoEnemy* k = Monster(c.name, Vec3(0, 0, 15));
        k->isKeeper = true;
        k->GoalLeft = left;
        if (c.markers) k->GoalRight = right;
        PutBall(c.ball);
        Frames(1);
        // The start position passed as the target must come through unchanged, even with both
        // markers set and the ball far away.
        k->setAgentDestination(c.home ? k->startPosition : c.ball);
        EXPECT_LT(Flat(AgentOf(k)->destination(), c.expected), 0.05f)
            << c.name << ": went to " << AgentOf(k)->destination().x << ", " << AgentOf(k)->destination().z;
        engine_.Destroy(&k->object());
        Frames(1);
    }
}

TEST_F(Monsters, AKeeperJumpsAtAHighBallAndOtherwiseAttacksFromItsList) {
    struct Case {
        const char* name;
        bool keeper;
        float ballY;
        int clip;
    };
    const Case cases[] = {
        {"keeper, high ball", true, 2.5f, ZarnoEnemy::ANIMATION_JUMP},
        {"keeper, ball on the ground", true, 0.5f, ZarnoEnemy::ANIMATION_ATTACK_B},
        {"ordinary monster, high ball", false, 2.5f, ZarnoEnemy::ANIMATION_ATTACK_B},
    };
    for (const Case& c : cases) {
        ZarnoEnemy* m = Monster(c.name, Vec3(0, 0, 0));
        m->isKeeper = c.keeper;
        // With a single id in the list the pick is certain, so a jump can only come from the rule
        // for keepers and high balls.
        m->attackAnimations = {ZarnoEnemy::ANIMATION_ATTACK_B};
        PutBall(Vec3(0, c.ballY, 3));
        ASSERT_TRUE(RunUntil([&] { return IsAttack(m->getCurrentAnimationId()); }, 3.0)) << c.name;
        EXPECT_EQ(m->getCurrentAnimationId(), c.clip) << c.name;
        EXPECT_FLOAT_EQ(AgentOf(m)->speed, m->attackSpeed) << c.name;
        engine_.Destroy(&m->object());
        Frames(1);
    }
}

TEST_F(Monsters, ADistractedMonsterStaysInItsClipUntilSetIdle) {
    ZarnoEnemy* m = Monster("m", Vec3(0, 0, 0));
    m->isDistract = true;
    m->distractTag = "Toy";
    engine_.BeginConstruction();
    auto* zone = m->object().AddComponent<Zarno::SphereCollider>();
    zone->isTrigger = true;
    zone->radius = 4.0f;
    engine_.EndConstruction();
    // At 25 m the ball is out of reach, so a change from STAY can only come from the trigger zone.
    // The stone and the toy both land inside its 4 m radius, which leaves the tag to make the
    // difference.
    PutBall(Vec3(0, 0.5f, 25));
    Frames(2);
    // Something else wanders in first: no distraction.
    const auto thing = [&](const char* tag, const Vec3& at) {
        engine_.BeginConstruction();
        Zarno::GameObject* o = engine_.CreateObject(tag);
        o->SetTag(tag);
        o->SetPosition(at);
        o->AddComponent<Zarno::RigidBody>()->useGravity = false;
        o->AddComponent<Zarno::SphereCollider>()->radius = 0.3f;
        engine_.EndConstruction();
    };
    thing("Stone", Vec3(1, 0.5f, 1));
    Frames(3);
    EXPECT_EQ(m->status, Status::STAY);
    thing("Toy", Vec3(-2, 0.5f, 2));
    Frames(3);
    ASSERT_EQ(m->status, Status::DISTRACT);
    EXPECT_LT(Flat(AgentOf(m)->destination(), Vec3(-2, 0, 2)), 0.05f) << "sent to the distraction";

    PutBall(Vec3(0, 0.5f, 3));  // a ball within reach does not end it
    Frames(120);
    EXPECT_EQ(m->status, Status::DISTRACT);
    EXPECT_EQ(m->getCurrentAnimationId(), ZarnoEnemy::ANIMATION_DISTRACT);
    EXPECT_EQ(AnimatorOf(m)->CurrentClipName(), "distract");
    EXPECT_TRUE(AgentOf(m)->isStopped);
    // Ends the distraction at once, without a frame; the ball waiting 3 m away then starts a chase
    // on the next one.
    m->SetIdle();
    EXPECT_EQ(m->status, Status::STAY);
    Frames(1);
    EXPECT_EQ(m->status, Status::GOOUT);
}

// A monster made in code without attack ids (files cannot make one) chases the ball but never
// attacks, and says so once.
TEST_F(Monsters, WithoutAttackIdsAMonsterChasesButNeverAttacks) {
    ZarnoEnemy* m = Monster("m", Vec3(0, 0, 0));
    m->attackAnimations.clear();
    PutBall(Vec3(0, 0.5f, 3));
    bool attacked = false;
    // These 240 frames are 4 s, time enough for an attack to begin. The flag gathers over all of
    // them, so an attack seen in a single frame would still be caught.
    for (int i = 0; i < 240; ++i) {
        Frames(1);
        attacked |= IsAttack(m->getCurrentAnimationId());
    }
    EXPECT_FALSE(attacked);
    EXPECT_EQ(m->status, Status::GOOUT);
    EXPECT_EQ(m->getCurrentAnimationId(), ZarnoEnemy::ANIMATION_RUN);
    EXPECT_EQ(m->attackFinised, 0);
    EXPECT_EQ(Count(log_.Lines(), "no attackAnimations"), 1);
}

TEST_F(Monsters, FilesMustGiveAttackIdsAndCannotSetTheMonstersState) {
    Zarno::Test::TempDir dir;
    std::filesystem::create_directories(dir.path() / "scenes");
    Zarno::SceneFileLoader loader(engine_, dir.path());
    struct Case {
        const char* fields;
        const char* message;  // "" when the file is accepted
    };
    // The fields are spliced in right after the type, hence the leading comma. The message only
    // has to be part of the first error reported.
    const Case cases[] = {
        {"", "field \"ZarnoEnemy.attackAnimations\" must be set, with at least 1 element(s)"},
        {R"(, "attackAnimations": [])", "expected at least 1 element(s), got 0"},
        {R"(, "attackAnimations": [3], "isFreezed": true)", "\"ZarnoEnemy.isFreezed\" is state"},
        {R"(, "attackAnimations": [3], "status": 4)", "\"ZarnoEnemy.status\" is state"},
        {R"(, "attackAnimations": [3, 4], "isKeeper": true, "distractTag": "Toy")", ""},
    };
    for (const Case& c : cases) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // ReadScene opens it. Each case overwrites the x.json of the one before.
        std::ofstream(dir.path() / "scenes/x.json")
            << R"({"objects": [{"name": "m", "components": [{"type": "ZarnoEnemy")" << c.fields << "}]}]}";
        Zarno::SceneDocument doc;
        std::vector<std::string> errors;
        const bool read = loader.ReadScene("x", doc, errors);
        const std::string got = errors.empty() ? "(nothing)" : errors.front();
        if (std::string(c.message).empty()) {
            EXPECT_TRUE(read) << c.fields << ": " << got;
        } else {
            EXPECT_FALSE(read) << c.fields;
            EXPECT_NE(got.find(c.message), std::string::npos) << c.fields << ": " << got;
        }
    }
}

TEST_F(Monsters, SoundHooksPlayTheirClipAndTheAttackSoundFollowsTheClipPlaying) {
    ZarnoEnemy* m = Monster("m", Vec3(0, 0, 0));
    m->attack3Sound.path = "audio/monster_attack_a.wav";
    m->attack4Sound.path = "audio/monster_attack_b.wav";
    m->attack5Sound.path = "audio/monster_attack_c.wav";
    m->idleSound.path = "audio/monster_idle.wav";
    m->shootSound.path = "audio/monster_shoot.wav";
    Frames(1);
    // Clearing the record first makes "(none)" mean that this hook played nothing, rather than
    // returning a sound left from an earlier call.
    const auto played = [&](auto hook) {
        audio_->ClearPlayedSounds();
        hook();
        return audio_->PlayedSounds().empty() ? std::string("(none)") : audio_->PlayedSounds().back().clip;
    };
    struct Case {
        int animation;
        const char* clip;
    };
    const Case cases[] = {{3, "monster_attack_a"},
                          {4, "monster_attack_b"},
                          {5, "monster_attack_c"},
                          {ZarnoEnemy::ANIMATION_RUN, "(none)"},
                          {ZarnoEnemy::ANIMATION_JUMP, "(none)"}};
    for (const Case& c : cases) {
        // Sets the animator directly and leaves the monster's status alone, so the sound has to
        // follow the animation: 3, 4 and 5 pick attack3Sound, attack4Sound and attack5Sound.
        AnimatorOf(m)->SetParameter(c.animation);
        EXPECT_EQ(played([&] { m->OnAttackSound(); }), c.clip) << "animation " << c.animation;
    }
    EXPECT_EQ(played([&] { m->OnIdleSound(); }), "monster_idle");
    EXPECT_EQ(played([&] { m->OnShootSound(); }), "monster_shoot");
    EXPECT_EQ(played([&] { m->OnRunSound(); }), "(none)") << "an empty clip plays nothing";
}

TEST_F(Monsters, OutOfPlayNothingMoves) {
    ZarnoEnemy* m = Monster("m", Vec3(0, 0, 0));
    level_->playing = false;
    // The ball is within reach at 3 m, so only the playing flag holds the monster back; once it is
    // set, the same ball starts the chase within a frame.
    PutBall(Vec3(0, 0.5f, 3));
    Frames(60);
    EXPECT_EQ(m->status, Status::STAY);
    EXPECT_LT(Flat(m->object().position(), Vec3(0)), 0.01f);
    level_->playing = true;
    Frames(1);
    EXPECT_EQ(m->status, Status::GOOUT);
}

}  // namespace
}  // namespace Fendrik::Test
