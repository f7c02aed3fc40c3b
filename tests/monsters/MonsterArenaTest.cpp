#include <gtest/gtest.h>

#include <vector>

#include "MonsterFixture.h"
#include "enemies/ZarnoDeathPuff.h"
#include "enemies/ZarnoEnemy.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Slider.h"

namespace Fendrik::Test {
namespace {

using Zarno::Vec3;

// The monster test arena as `--scene MonsterArena` opens it: without the persistent-state manager
// (so no difficulty roll removes a monster), started with its Play button.
class MonsterArena : public MonsterFixture {
protected:
    LevelScene* OpenArena() {
        engine_.DestroyImmediate(engine_.FindPath("DataManager"));
        engine_.LoadScene("MonsterArena");
        Frames(2);
        LevelScene* level = LevelScene::Instance(engine_);
        if (level == nullptr) {
            PrintLog();
            return nullptr;
        }
        level->OnPlayButtonClicked();
        Frames(1);
        return level;
    }
};

// The grunt chases a ball held in its reach: with the shipped controller and clips each attack plays
// to its end (the monster writes a fresh random choice every frame meanwhile), so the attacks count
// up, the health bar empties in thirds, and after the third the grunt dies, vanishes two seconds
// later and leaves its puff.
TEST_F(MonsterArena, AGruntChasingABallInReachFinishesItsAttacksAndDies) {
    LevelScene* level = OpenArena();
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(level->gamePlaying);
    Zarno::GameObject* gruntObject = At("Grunt");
    ASSERT_NE(gruntObject, nullptr);
    auto* grunt = gruntObject->GetComponent<ZarnoEnemy>();
    auto* bar = gruntObject->GetComponentInChildren<Zarno::Slider>();
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->value, 1.0f);
    auto* puff = gruntObject->FindChild("Puff")->GetComponent<ZarnoDeathPuff>();
    const Zarno::ObjectHandle gruntHandle(gruntObject);

    // Held where the grunt stands, a little ahead of it: kicks cannot move it away.
    auto* body = Ball()->object().GetComponent<Zarno::RigidBody>();
    body->SetKinematic(true);
    body->SetPosition(gruntObject->position() + Vec3(0.8f, 0.5f, -1.4f));

    std::vector<float> health;
    int finished = 0;
    double diedAt = -1.0;
    for (int frame = 0; frame < 60 * 15 && gruntHandle.Get() != nullptr; ++frame) {
        Frames(1);
        if (gruntHandle.Get() == nullptr) break;
        if (grunt->attackFinised != finished) {
            finished = grunt->attackFinised;
            health.push_back(bar->value);
        }
        if (diedAt < 0 && grunt->status == ZarnoEnemy::Status::DIE) diedAt = engine_.time().GameTime();
    }
    ASSERT_EQ(health.size(), 3u) << "attacks finished: " << finished;
    EXPECT_NEAR(health[0], 2.0f / 3.0f, 1e-5f);
    EXPECT_NEAR(health[1], 1.0f / 3.0f, 1e-5f);
    EXPECT_NEAR(health[2], 0.0f, 1e-5f);
    ASSERT_GT(diedAt, 0.0);
    EXPECT_EQ(gruntHandle.Get(), nullptr) << "the grunt is gone";
    EXPECT_NEAR(engine_.time().GameTime() - diedAt, 2.0, 0.05);
    // Its puff stands where it vanished and bursts.
    Frames(1);
    ASSERT_TRUE(puff->IsDetached());
    EXPECT_GT(puff->object().GetComponent<Zarno::ParticleSystem>()->ParticleCount(), 0);
    EXPECT_EQ(Count("monster_poof"), 1);
}

}  // namespace
}  // namespace Fendrik::Test
