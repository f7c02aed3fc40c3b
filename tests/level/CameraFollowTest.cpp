/*
 * Checks where the follow camera settles, how it moves there and how its field of view adapts to
 * the window. The fixture builds a goal, a ball at the origin and an offset camera; tests move the
 * ball or resize the window, run frames and read the camera back. The static helpers
 * FieldOfViewFor and Slerp are tested on plain numbers without the engine.
 */
#include <gtest/gtest.h>

#include "level/LevelComponents.h"
#include "level/ZarnoGoal.h"
#include "level/ZarnoPlayerFollow.h"
#include "platform/device/DeviceInfo.h"
#include "platform/render/Camera.h"
#include "play/ZarnoPlayer.h"
#include "screens/ScreenComponents.h"
#include "support/EngineFixture.h"

namespace Fendrik {
namespace {

using Zarno::Vec3;

class Follow : public Zarno::Test::EngineFixture {
protected:
    void SetUp() override {
        RegisterScreenComponents(engine_.factory());  // the level scene's base
        RegisterLevelComponents(engine_.factory());
        engine_.BeginConstruction();
        goal_ = engine_.CreateObject("Goal");
        goal_->AddComponent<ZarnoGoal>();
        goal_->SetLocalPosition({0, 0, 20});
        ball_ = engine_.CreateObject("Ball");
        ball_->AddComponent<ZarnoPlayer>();
        camera_ = engine_.CreateObject("Camera");
        // The follower keeps the height 4 and the full length sqrt(29) of this starting offset,
        // but not its sideways direction.
        camera_->SetLocalPosition({3, 4, -2});  // |offset| = sqrt(9 + 16 + 4)
        follow_ = camera_->AddComponent<ZarnoPlayerFollow>();
        engine_.EndConstruction();
    }
    Zarno::GameObject* goal_ = nullptr;
    Zarno::GameObject* ball_ = nullptr;
    Zarno::GameObject* camera_ = nullptr;
    ZarnoPlayerFollow* follow_ = nullptr;
};

TEST_F(Follow, SettlesBehindTheBallAwayFromTheGoalLookingAtIt) {
    // The camera closes in by a share of the way each frame, so it needs many frames to come
    // within 1e-3.
    Frames(200);
    const float L = std::sqrt(29.0f);
    // The goal is on +z, so behind the ball is -z. The whole length sqrt(29) = 5.39 is laid out
    // horizontally and the height comes on top.
    const Vec3 expected(0, 4, -L);
    EXPECT_LT(glm::distance(camera_->position(), expected), 1e-3f);
    EXPECT_LT(glm::distance(camera_->forward(), glm::normalize(-expected)), 1e-3f) << "looking at the ball";
}

TEST_F(Follow, SmoothFactorOneJumpsAndStopHolds) {
    follow_->SmoothFactor = 1.0f;
    // The ball moves only after a first frame, so the offset length expected below is still the
    // starting one.
    Frames(1);
    ball_->SetLocalPosition({5, 0, 0});
    Frames(1);
    // Direction from the goal at (0, 0, 20) to the ball at (5, 0, 0), about (0.243, 0, -0.970).
    // The camera therefore belongs near (6.31, 4, -5.22).
    const Vec3 d = glm::normalize(Vec3(5, 0, -20));
    const float L = std::sqrt(29.0f);
    EXPECT_LT(glm::distance(camera_->position(), Vec3(5, 0, 0) + Vec3(L * d.x, 4, L * d.z)), 1e-3f);
    follow_->stopcamera = true;
    const Vec3 held = camera_->position();
    ball_->SetLocalPosition({-5, 0, 3});
    Frames(10);
    EXPECT_EQ(camera_->position(), held);
}

// Portrait and square screens keep the scene's field of view; wider ones open it toward the wide one,
// reached at 16:9 and kept beyond; the window can change shape at any time, also while the camera holds.
TEST(FollowFieldOfView, OpensUpFromSquareTo16By9) {
    struct Case {
        float aspect, wide, expected;
    };
    // The third row lies halfway between square and 16:9, so it gets half of the 9 degrees: 55 +
    // 4.5 = 59.5. A wide value of 0 turns the widening off.
    for (const Case& c :
         {Case{9.0f / 16.0f, 64, 55}, Case{1.0f, 64, 55}, Case{(1.0f + 16.0f / 9.0f) / 2, 64, 59.5f},
          Case{16.0f / 9.0f, 64, 64}, Case{21.0f / 9.0f, 64, 64}, Case{16.0f / 9.0f, 0, 55}}) {
        EXPECT_NEAR(ZarnoPlayerFollow::FieldOfViewFor(c.aspect, 55, c.wide), c.expected, 1e-4f)
            << "aspect " << c.aspect << ", wide " << c.wide;
    }
}

TEST_F(Follow, TheFieldOfViewFollowsTheWindowsShape) {
    auto* device = engine_.AddService(std::make_shared<Zarno::DeviceInfo>(Zarno::ScreenSettings{}));
    auto* camera = camera_->AddComponent<Zarno::Camera>();
    // Set before the first frame, so this is the value the follower has to come back to at the
    // end.
    camera->fieldOfView = 55;
    Frames(1);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 55) << "the default 540 x 960 window";
    follow_->stopcamera = true;
    ASSERT_TRUE(device->Screen().SetSize(1280, 720));
    Frames(1);
    // 1280 x 720 is exactly 16:9, where the full wide value is reached.
    EXPECT_FLOAT_EQ(camera->fieldOfView, follow_->wideFieldOfView);
    ASSERT_TRUE(device->Screen().SetSize(540, 960));
    Frames(1);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 55);
}

// Halfway between lengths 2 and 4 is 3, at 45 degrees. A straight blend would give (1, 0, 2) with
// length 2.24 and fail both checks.
TEST(FollowSlerp, TurnsTheDirectionAndBlendsTheLength) {
    const Vec3 r = ZarnoPlayerFollow::Slerp(Vec3(2, 0, 0), Vec3(0, 0, 4), 0.5f);
    EXPECT_NEAR(glm::length(r), 3.0f, 1e-5f);
    EXPECT_NEAR(r.x, r.z, 1e-5f) << "halfway round";
    EXPECT_LT(glm::distance(ZarnoPlayerFollow::Slerp(Vec3(1, 2, 3), Vec3(-4, 1, 0), 1.0f), Vec3(-4, 1, 0)),
              1e-4f);
}

}  // namespace
}  // namespace Fendrik
