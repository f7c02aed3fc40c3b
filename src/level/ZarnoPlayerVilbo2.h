#pragma once

#include <chrono>
#include <vector>

#include "level/ZarnoPlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Touch.h"
#include "platform/physics/RigidBody.h"

namespace Fendrik {

// The ball controller: turns the finger into forces. Dragging pushes a rolling ball, a flick at the
// end of a drag kicks it, a tap stops it, dragging in flight steers it sideways; every direction is
// measured along the line from the ball to the goal. Acts only while the level is being played.
//
// Touches are read in the physics step. Each frame's touches go to exactly one physics step: the
// frame's first, or, when a frame runs none, the next one (held in order), so that a flick or a tap
// is never lost at 60 frames per second and 50 physics steps, and a frame with two steps does not
// apply a drag step twice.
class ZarnoPlayerVilbo2 : public ZarnoPlayer {
public:
    static constexpr float OFFSET_THRESOLD = 100.0f;  // pixels
    static constexpr float MOUSE_FACTOR = 10.0f;

    Zarno::ComponentRef<Zarno::RigidBody> Rb;
    Zarno::ObjectHandle goalTransform;
    float kickUpForce = 0.0f;
    float kickForwardForce = 0.0f;
    float moveForce = 0.0f;
    float maxSpeed = 0.0f;
    float kickMaxSpeed = 0.0f;
    float kickTime = 0.0f;
    bool useImpulse = false;
    float SWIPE_THRESOLD = 0.0f;  // pixels
    float STOP_THRESOLD = 0.0f;   // pixels
    float maxKickForce = 0.0f;
    float forceFactor = 0.0f;
    Zarno::AssetRef ballKickSound;
    float kickSoundInterval = 500.0f;  // milliseconds
    Zarno::ComponentRef<Zarno::AudioSource> audioSource;
    Zarno::Vec2 fp{0.0f};
    Zarno::Vec2 lp{0.0f};
    Zarno::Vec2 startPosition{0.0f};

    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnContactBegin(const Zarno::Contact& contact) override;
    void OnContactStay(const Zarno::Contact& contact) override;
    void OnTriggerEnter(const Zarno::TriggerContact& contact) override;

    // The aiming frame: a screen vector (pixels) as a world direction along the ball-to-goal line.
    Zarno::Vec3 AimDirection(Zarno::Vec2 screen) const;
    void MoveBall(Zarno::Vec2 offset);
    void MoveBallDuringFlying(Zarno::Vec2 offset);
    void ShootBallByPlayer(Zarno::Vec2 offset);
    void StopBall();
    void limitSpeed();
    void setStatus(Status s);
    // The gesture from one frame's touches.
    void HandleTouches(const std::vector<Zarno::Touch>& touches);
    // The same gesture read from the primary mouse button, with the release step and the tap distance
    // scaled by MOUSE_FACTOR; kicks in any state. Not called by the physics step: touch is the game's
    // input (the mouse already arrives as finger 0).
    void HandleMouseInput();
    // The throttled kick sound: one sound per 500 ms from the same kicker.
    void PlayKickedSound(Zarno::GameObject* other);

private:
    void AddPush(const Zarno::Vec3& force);

    std::uint64_t consumedFrame_ = 0;
    std::vector<std::vector<Zarno::Touch>> held_;
    std::chrono::system_clock::time_point lastKickSoundTime_{};
    bool kickSoundPlayed_ = false;
};

}  // namespace Fendrik
