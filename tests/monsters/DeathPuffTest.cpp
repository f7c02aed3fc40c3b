#include <gtest/gtest.h>

#include "MonsterFixture.h"
#include "enemies/ZarnoDeathPuff.h"
#include "enemies/ZarnoEnemy.h"
#include "platform/render/ParticleSystem.h"

namespace Fendrik::Test {
namespace {

using Zarno::Vec3;

// A dying grunt plays its die clip and leaves its puff standing where it was; when it is removed the
// puff bursts there and clears itself away. A grunt removed while alive (as the difficulty roll
// removes one) takes its puff with it unplayed.
TEST_F(MonsterFixture, ADeadMonsterPuffsWhereItVanishedAndOneRemovedAliveDoesNot) {
    Ground();
    Zarno::GameObject* dying = Spawn("templates/monsters/Grunt.json", Vec3(0, 0, 0));
    Zarno::GameObject* alive = Spawn("templates/monsters/Grunt.json", Vec3(5, 0, 0));
    ASSERT_NE(dying, nullptr);
    ASSERT_NE(alive, nullptr);
    auto* puff = dying->FindChild("Puff")->GetComponent<ZarnoDeathPuff>();
    Zarno::ObjectHandle aliveObject(alive);
    Frames(2);
    EXPECT_FALSE(puff->IsDetached());

    dying->GetComponent<ZarnoEnemy>()->status = ZarnoEnemy::Status::DIE;
    Frames(3);
    ASSERT_TRUE(puff->IsDetached());
    EXPECT_EQ(puff->object().parent(), nullptr);
    EXPECT_EQ(dying->GetComponent<Zarno::Animator>()->CurrentStateValue(), ZarnoEnemy::ANIMATION_DIE);
    auto* particles = puff->object().GetComponent<Zarno::ParticleSystem>();
    EXPECT_EQ(particles->ParticleCount(), 0);

    engine_.Destroy(dying);
    engine_.Destroy(alive);
    Frames(2);
    EXPECT_EQ(particles->ParticleCount(), puff->burst);
    EXPECT_NEAR(puff->object().position().x, 0.0f, 1e-4f);
    EXPECT_EQ(Count("monster_poof"), 1);
    EXPECT_EQ(aliveObject.Get(), nullptr);
    Zarno::ObjectHandle puffObject(&puff->object());
    Simulate(1.0);
    EXPECT_EQ(puffObject.Get(), nullptr) << "the puff clears itself away once faded";
    EXPECT_EQ(Count("monster_poof"), 1);
}

}  // namespace
}  // namespace Fendrik::Test
