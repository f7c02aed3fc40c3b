#include <gtest/gtest.h>

#include "MonsterFixture.h"
#include "enemies/ZarnoEnemy.h"
#include "platform/physics/RigidBody.h"

namespace Fendrik::Test {
namespace {

using Zarno::Vec3;
using Status = ZarnoPlayer::Status;

// A grunt stands a metre from the ball, facing it. Standing, its legs stay clear of the ball; each of
// its attack swings reaches it in the physics world, and the ball's contact with the leg kicks it:
// flying, away from the monster and up, with one kick sound.
TEST_F(MonsterFixture, EveryAttackSwingOfTheGruntReachesAndKicksTheBall) {
    for (int attack :
         {ZarnoEnemy::ANIMATION_ATTACK_A, ZarnoEnemy::ANIMATION_ATTACK_B, ZarnoEnemy::ANIMATION_ATTACK_C}) {
        SCOPED_TRACE(attack);
        engine_.ResetScene("Swing");
        audio_->ClearPlayedSounds();
        Ground();
        Zarno::GameObject* ballObject = Spawn("templates/balls/classic.json", Vec3(0, 0.5f, 0));
        Zarno::GameObject* grunt = Spawn("templates/monsters/Grunt.json", Vec3(0, 0, 1.0f), 180.0f);
        ASSERT_NE(ballObject, nullptr);
        ASSERT_NE(grunt, nullptr);
        Simulate(1.0);  // idling: no level in play, so the monster only breathes
        ZarnoPlayerVilbo2* ball = Ball();
        ASSERT_NE(ball, nullptr);
        EXPECT_EQ(ball->status, Status::ROLLING);
        EXPECT_EQ(Count("ball_kick"), 0);

        grunt->GetComponent<Zarno::Animator>()->SetParameter(attack);
        for (int frame = 0; frame < 54 && Count("ball_kick") == 0; ++frame) Frames(1);
        EXPECT_EQ(Count("ball_kick"), 1);
        EXPECT_EQ(ball->status, Status::FLYING);
        const Vec3 v = ballObject->GetComponent<Zarno::RigidBody>()->Velocity();
        EXPECT_LT(v.z, -3.0f) << "kicked away from the monster";
        EXPECT_GT(v.y, 1.0f) << "and up";
    }
}

}  // namespace
}  // namespace Fendrik::Test
