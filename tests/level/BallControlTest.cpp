#include <gtest/gtest.h>

#include "level/BallFixture.h"

namespace Fendrik {
namespace {

using Test::BallControl;
using Zarno::Vec2;
using Zarno::Vec3;

TEST_F(BallControl, TheAimingFrameTurnsSwipesTowardTheGoal) {
    goal_->SetLocalPosition({10, 0, 0});  // the goal along world +x
    EXPECT_LT(glm::distance(ball_->AimDirection({0, 50}), Vec3(1, 0, 0)), 1e-5f)
        << "up the screen goes to the goal";
    EXPECT_LT(glm::distance(ball_->AimDirection({50, 0}), Vec3(0, 0, -1)), 1e-5f)
        << "right goes to its right";
    EXPECT_EQ(ball_->AimDirection({0, 0}), Vec3(0.0f));
    goal_->SetLocalPosition({0, 0, 20});
    EXPECT_LT(glm::distance(ball_->AimDirection({0, 50}), Vec3(0, 0, 1)), 1e-5f);
}

TEST_F(BallControl, SpeedLimitTable) {
    ball_->maxSpeed = 10.0f;
    ball_->kickMaxSpeed = 20.0f;
    struct Case {
        ZarnoPlayer::Status status;
        float speed;
        float after;
    };
    for (const Case& c :
         {Case{ZarnoPlayer::Status::FLYING, 12, 20}, Case{ZarnoPlayer::Status::FLYING, 8, 8},
          Case{ZarnoPlayer::Status::ROLLING, 12, 10}, Case{ZarnoPlayer::Status::LANDING, 30, 10}}) {
        ball_->status = c.status;
        body_->SetVelocity({0, 0, c.speed});
        ball_->limitSpeed();
        EXPECT_NEAR(glm::length(body_->Velocity()), c.after, 1e-3f) << c.speed;
    }
}

TEST_F(BallControl, FlickAndTapThresholds) {
    struct Case {
        float lastStep;
        bool kicks;
    };
    for (const Case& c : {Case{25.0f, false}, Case{26.0f, true}}) {
        ball_->setStatus(ZarnoPlayer::Status::ROLLING);
        body_->SetVelocity(Vec3(0.0f));
        ball_->HandleTouches({{0, Zarno::TouchPhase::Began, {100, 100}, {}}});
        ball_->HandleTouches({{0, Zarno::TouchPhase::Moved, {100, 150}, {}}});
        ball_->HandleTouches({{0, Zarno::TouchPhase::Ended, {100, 150 + c.lastStep}, {}}});
        EXPECT_EQ(ball_->status == ZarnoPlayer::Status::FLYING, c.kicks) << c.lastStep;
    }
    // A drag step of exactly 100 pixels does not push; 99.9 does.
    for (float step : {100.0f, 99.9f}) {
        ball_->setStatus(ZarnoPlayer::Status::ROLLING);
        body_->SetVelocity(Vec3(0.0f));
        ball_->HandleTouches({{0, Zarno::TouchPhase::Began, {0, 0}, {}}});
        ball_->HandleTouches({{0, Zarno::TouchPhase::Moved, {0, step}, {}}});
        EXPECT_EQ(glm::length(body_->Velocity()) > 0.0f, step < 100.0f) << step;
    }
    // A tap stops a rolling ball dead, not a flying one.
    body_->SetVelocity({0, 0, 5});
    ball_->setStatus(ZarnoPlayer::Status::ROLLING);
    ball_->HandleTouches({{0, Zarno::TouchPhase::Began, {200, 200}, {}}});
    ball_->HandleTouches({{0, Zarno::TouchPhase::Ended, {205, 203}, {}}});
    EXPECT_EQ(body_->Velocity(), Vec3(0.0f));
    body_->SetVelocity({0, 0, 5});
    ball_->setStatus(ZarnoPlayer::Status::FLYING);
    ball_->HandleTouches({{0, Zarno::TouchPhase::Began, {200, 200}, {}}});
    ball_->HandleTouches({{0, Zarno::TouchPhase::Ended, {205, 203}, {}}});
    EXPECT_EQ(body_->Velocity(), Vec3(0, 0, 5));
}

// At every frame rate each frame's touches reach exactly one physics step: a flick always kicks and
// a tap always stops.
class TouchDelivery : public BallControl, public ::testing::WithParamInterface<float> {
protected:
    TouchDelivery() : BallControl(GetParam()) {}
};

TEST_P(TouchDelivery, EveryFlickKicksAndEveryTapStops) {
    for (int round = 0; round < 12; ++round) {
        ball_->setStatus(ZarnoPlayer::Status::ROLLING);
        body_->SetVelocity(Vec3(0.0f));
        Touch(Zarno::TouchPhase::Began, {270, 300});
        engine_.RunFrame();
        Touch(Zarno::TouchPhase::Moved, {270, 340});
        engine_.RunFrame();
        Touch(Zarno::TouchPhase::Ended, {270, 400});
        // Up to three frames can pass without a physics step at 120 frames per second.
        Frames(3);
        ASSERT_EQ(ball_->status, ZarnoPlayer::Status::FLYING) << "round " << round;

        ball_->setStatus(ZarnoPlayer::Status::ROLLING);
        body_->SetVelocity({0, 0, 4});
        Touch(Zarno::TouchPhase::Began, {100, 100});
        engine_.RunFrame();
        Touch(Zarno::TouchPhase::Ended, {102, 101});
        Frames(3);
        ASSERT_EQ(body_->Velocity(), Vec3(0.0f)) << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, TouchDelivery,
                         ::testing::Values(1.0f / 60.0f, 1.0f / 30.0f, 1.0f / 120.0f));

}  // namespace
}  // namespace Fendrik
