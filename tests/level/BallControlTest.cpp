#include <gtest/gtest.h>

#include "level/BallFixture.h"
#include "platform/device/DeviceInfo.h"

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
        ball_->HandleTouches({{0, Zarno::TouchPhase::Ended, {100, 150 + c.lastStep}, {}, {0, c.lastStep}}});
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
    // A tap stops a rolling ball dead, spin and all, not a flying one.
    body_->SetVelocity({0, 0, 5});
    body_->SetAngularVelocity({10, 0, 0});
    ball_->setStatus(ZarnoPlayer::Status::ROLLING);
    ball_->HandleTouches({{0, Zarno::TouchPhase::Began, {200, 200}, {}}});
    ball_->HandleTouches({{0, Zarno::TouchPhase::Ended, {205, 203}, {}}});
    EXPECT_EQ(body_->Velocity(), Vec3(0.0f));
    EXPECT_EQ(body_->AngularVelocity(), Vec3(0.0f));
    body_->SetVelocity({0, 0, 5});
    ball_->setStatus(ZarnoPlayer::Status::FLYING);
    ball_->HandleTouches({{0, Zarno::TouchPhase::Began, {200, 200}, {}}});
    ball_->HandleTouches({{0, Zarno::TouchPhase::Ended, {205, 203}, {}}});
    EXPECT_EQ(body_->Velocity(), Vec3(0, 0, 5));
}

TEST_F(BallControl, OnATallerScreenTheSameShareOfTheScreenDoesTheSame) {
    // The same flick on the default 960-pixel screen and on a 2340-pixel phone, its steps scaled (the
    // drag step stays under the fixed 100-pixel jump filter on both).
    auto kick = [&](float pixelsPerReference) {
        ball_->setStatus(ZarnoPlayer::Status::ROLLING);
        body_->SetPosition(Vec3(0.0f));
        body_->SetVelocity(Vec3(0.0f));
        const float s = pixelsPerReference;
        ball_->HandleTouches({{0, Zarno::TouchPhase::Began, {100 * s, 100 * s}, {}}});
        ball_->HandleTouches({{0, Zarno::TouchPhase::Moved, {100 * s, 130 * s}, {}}});
        ball_->HandleTouches({{0, Zarno::TouchPhase::Ended, {100 * s, 170 * s}, {}, {0, 40 * s}}});
        return body_->Velocity();
    };
    ball_->referenceScreenHeight = 960.0f;
    const Vec3 atReference = kick(1.0f);
    auto* device = engine_.AddService(std::make_shared<Zarno::DeviceInfo>());
    device->Screen().SetSize(1080, 2340);
    Frames(1);
    const float s = 2340.0f / 960.0f;
    EXPECT_FLOAT_EQ(ball_->SWIPE_THRESOLD, 25.0f * s);
    EXPECT_FLOAT_EQ(ball_->STOP_THRESOLD, 12.0f * s);
    EXPECT_FLOAT_EQ(ball_->offsetThreshold, 100.0f * s) << "a fast drag step is no jump on a tall screen";
    EXPECT_LT(glm::distance(kick(s), atReference), 1e-3f);
    kick(0.6f);
    EXPECT_EQ(ball_->status, ZarnoPlayer::Status::ROLLING)
        << "a 24-pixel flick is below the phone's threshold";
    device->Screen().SetSize(540, 960);  // back in the default window
    Frames(1);
    EXPECT_FLOAT_EQ(ball_->SWIPE_THRESOLD, 25.0f);
    EXPECT_FLOAT_EQ(ball_->kickForwardForce, 0.25f);
    EXPECT_FLOAT_EQ(ball_->offsetThreshold, 100.0f);
}

TEST_F(BallControl, AFingerTheUiTookOrThatCameDownOutOfPlayNeverMovesTheBall) {
    body_->drag = 0.0f;
    // A press on Play: down while the level waits, the handler starts play, the release comes in play.
    level_->gamePlaying = false;
    Touch(Zarno::TouchPhase::Began, {270, 100});
    engine_.RunFrame();
    input_->MarkTakenByUi(0);
    level_->gamePlaying = true;
    Touch(Zarno::TouchPhase::Ended, {270, 100});
    Frames(2);
    // Down in play on a button that a scroll view then drags: its drag and flick push nothing.
    Touch(Zarno::TouchPhase::Began, {100, 100});
    engine_.RunFrame();
    input_->MarkTakenByUi(0);
    Touch(Zarno::TouchPhase::Moved, {100, 150});
    engine_.RunFrame();
    Touch(Zarno::TouchPhase::Ended, {100, 250});
    Frames(2);
    // Down out of play without the UI (the start card), lifted in play with a flick.
    level_->gamePlaying = false;
    Touch(Zarno::TouchPhase::Began, {100, 100});
    engine_.RunFrame();
    level_->gamePlaying = true;
    Touch(Zarno::TouchPhase::Moved, {100, 150});
    engine_.RunFrame();
    Touch(Zarno::TouchPhase::Ended, {100, 250});
    Frames(2);
    EXPECT_EQ(body_->Velocity(), Vec3(0.0f));
    EXPECT_EQ(ball_->status, ZarnoPlayer::Status::ROLLING);
    // The next finger down in play is the ball's again.
    Touch(Zarno::TouchPhase::Began, {100, 100});
    engine_.RunFrame();
    Touch(Zarno::TouchPhase::Moved, {100, 150});
    engine_.RunFrame();
    Touch(Zarno::TouchPhase::Ended, {100, 250});
    Frames(2);
    EXPECT_EQ(ball_->status, ZarnoPlayer::Status::FLYING);
}

TEST_F(BallControl, TouchesWhilePausedAreDroppedNotHandedOverAtTheResume) {
    body_->drag = 0.0f;
    body_->SetVelocity({0, 0, 5});
    level_->gamePlaying = false;
    engine_.time().SetTimeScale(0.0f);
    Touch(Zarno::TouchPhase::Began, {100, 100});  // a tap on empty screen while paused
    engine_.RunFrame();
    Touch(Zarno::TouchPhase::Ended, {100, 100});
    Frames(3);
    level_->gamePlaying = true;
    engine_.time().SetTimeScale(1.0f);
    Frames(3);
    EXPECT_NEAR(body_->Velocity().z, 5.0f, 1e-4f);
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

// The same flick in time (a finger moving up at 2400 px/s for a quarter of a second) pushes and kicks
// the ball the same at every frame rate, also when its release comes a frame after its last motion.
TEST_P(TouchDelivery, TheSameTimedFlickKicksTheSameAtEveryFrameRate) {
    body_->drag = 0.0f;
    const float dt = GetParam();
    const int moves = static_cast<int>(std::lround(0.25f / dt));
    for (const bool lateRelease : {false, true}) {
        ball_->setStatus(ZarnoPlayer::Status::ROLLING);
        body_->SetPosition(Vec3(0.0f));
        body_->SetVelocity(Vec3(0.0f));
        Vec2 at(270, 100);
        Touch(Zarno::TouchPhase::Began, at);
        for (int k = 0; k < moves; ++k) {
            at.y += 2400.0f * dt;
            Touch(Zarno::TouchPhase::Moved, at);
        }
        if (!lateRelease) at.y += 2400.0f * dt;
        Touch(Zarno::TouchPhase::Ended, at);
        Frames(moves + 6);
        // Pushes: 0.02 per pixel of the moves; the kick: 40 px of flick at 0.25 forward and 0.1 up.
        const float dragged = 2400.0f * dt * static_cast<float>(moves);
        EXPECT_NEAR(body_->Velocity().z, 0.02f * dragged + 10.0f, 1e-3f) << dt << " late " << lateRelease;
        EXPECT_NEAR(body_->Velocity().y, 4.0f, 1e-3f) << dt << " late " << lateRelease;
        EXPECT_EQ(ball_->status, ZarnoPlayer::Status::FLYING);
    }
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, TouchDelivery,
                         ::testing::Values(1.0f / 60.0f, 1.0f / 30.0f, 1.0f / 120.0f));

}  // namespace
}  // namespace Fendrik
