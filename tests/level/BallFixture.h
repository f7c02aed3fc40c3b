/*
 * Builds the small engine world that the ball tests run in: input, physics and audio systems, a
 * goal, a level scene and a ball with a body. SetUp creates the objects between BeginConstruction
 * and EndConstruction, lets two frames pass and then puts the level in play. Tests queue touches,
 * run frames and read the outcome from body_ and ball_, or call ball_ directly.
 */
#pragma once

#include <memory>

#include "level/LevelComponents.h"
#include "level/LevelScene.h"
#include "level/ZarnoGoal.h"
#include "level/ZarnoPlayerVilbo2.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/device/DeviceClock.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "screens/ScreenComponents.h"
#include "services/ServiceComponents.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"

namespace Fendrik::Test {

using Zarno::Vec2;
using Zarno::Vec3;

// A ball on no ground (gravity off), a goal, a playing level scene and injected touches.
class BallControl : public Zarno::Test::EngineFixture {
protected:
    explicit BallControl(float frameTime = 1.0f / 60.0f) : EngineFixture(frameTime) {}
    void SetUp() override {
        Zarno::RegisterPhysicsComponents(engine_.factory());
        RegisterServiceComponents(engine_.factory());
        RegisterScreenComponents(engine_.factory());
        RegisterLevelComponents(engine_.factory());
        Zarno::InputSettings settings;
        input_ = engine_.AddSystem(std::make_unique<Zarno::InputSystem>(settings));
        Zarno::PhysicsSettings physics;
        // Gravity would add to the velocities that the tests compare. Tests that need an exact
        // speed after several frames set body_->drag to 0 as well.
        physics.gravity = Vec3(0.0f);
        engine_.AddSystem(std::make_unique<Zarno::PhysicsWorld>(physics));
        Zarno::AudioSettings audio;
        audio.assetRoot = Zarno::Test::SourceDir() / "assets";
        audio.nullDevice = true;
        audio_ = engine_.AddSystem(std::make_unique<Zarno::AudioSystem>(engine_, audio));
        clock_ = engine_.AddService(std::make_shared<Zarno::DeviceClock>());
        engine_.BeginConstruction();
        goal_ = engine_.CreateObject("Goal");
        goal_->AddComponent<ZarnoGoal>();
        // With the ball at the origin, a swipe up the screen means +z, so tests read the forward
        // speed from Velocity().z.
        goal_->SetLocalPosition({0, 0, 20});
        level_ = engine_.CreateObject("Level")->AddComponent<LevelScene>();
        Zarno::GameObject* ball = engine_.CreateObject("Ball");
        ball->SetTag("Ball");
        body_ = ball->AddComponent<Zarno::RigidBody>();
        body_->useGravity = false;
        ball->AddComponent<Zarno::SphereCollider>();
        ball->AddComponent<Zarno::AudioSource>();
        mesh_ = ball->AddComponent<Zarno::MeshRenderer>();
        ball_ = ball->AddComponent<ZarnoPlayerVilbo2>();
        ball_->ballKickSound.path = "audio/ball_kick.wav";
        // Speed per pixel: a 50-pixel drag step adds 50 * 0.02 = 1, and a 40-pixel flick adds 40 *
        // 0.25 = 10 forward and 40 * 0.1 = 4 up.
        ball_->moveForce = 0.02f;
        ball_->kickForwardForce = 0.25f;
        ball_->kickUpForce = 0.1f;
        ball_->maxKickForce = 1000.0f;
        ball_->forceFactor = 1.0f;
        ball_->useImpulse = true;
        ball_->SWIPE_THRESOLD = 25.0f;
        ball_->STOP_THRESOLD = 12.0f;
        ball_->maxSpeed = 1000.0f;
        ball_->kickMaxSpeed = 1000.0f;
        engine_.EndConstruction();
        Frames(2);
        level_->gamePlaying = true;
    }
    void Touch(Zarno::TouchPhase phase, Vec2 p) {
        // Each call fills one frame of input, so three calls in a row need three frames to arrive.
        input_->QueueFrame({Zarno::InputSystem::InjectedTouch{phase, p, 0}});
    }

    // How many kick sounds played so far.
    int KickSounds() const { return audio_->PlayedCount("ball_kick"); }

    // Borrowed pointers: the systems, services and objects are handed to or created by engine_.
    // They are null until SetUp has run.
    Zarno::InputSystem* input_ = nullptr;
    Zarno::AudioSystem* audio_ = nullptr;
    Zarno::DeviceClock* clock_ = nullptr;
    Zarno::MeshRenderer* mesh_ = nullptr;
    Zarno::GameObject* goal_ = nullptr;
    LevelScene* level_ = nullptr;
    Zarno::RigidBody* body_ = nullptr;
    ZarnoPlayerVilbo2* ball_ = nullptr;
};

}  // namespace Fendrik::Test
