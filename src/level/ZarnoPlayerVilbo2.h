#pragma once

#include <chrono>
#include <vector>

#include "level/BallGesture.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/PhysicsEvents.h"
#include "platform/input/Touch.h"
#include "platform/physics/RigidBody.h"
#include "play/ZarnoPlayer.h"

namespace Zarno {
class ComponentFactory;
class MeshRenderer;
}  // namespace Zarno

namespace Fendrik {

class ZarnoEnemy;
class ZarnoFreezeObject;

// The ball controller: turns the finger into forces. Dragging pushes a rolling ball, a flick at the
// end of a drag kicks it, a tap stops it, dragging in flight steers it sideways; every direction is
// measured along the line from the ball to the goal. Acts only while the level is being played.
//
// Touches are read in the physics step. Each frame's touches go to exactly one physics step: the
// frame's first, or, when a frame runs none, the next one (held in order), so that a flick or a tap
// is never lost at 60 frames per second and 50 physics steps, and a frame with two steps does not
// apply a drag step twice. Touches that arrive while the level is not in play are dropped, not held.
// A finger belongs to the ball from a press that came down in play and away from the UI until it
// lifts; a finger that the UI took (a button, a scroll view), or one seen while the level was not in
// play, never moves the ball, so a press on Play, Revive or Resume cannot also kick it. A flick's
// strength is the finger's travel in its last 1/60 s (Touch::flickStep), the same at any frame rate.
//
// Contacts: a monster's leg or a projectile kicks the ball (lifted 30°, never downward, capped by
// maxKickForce); a freeze block holds it until enough drag strokes free it; a kicked ball lands on
// the next contact and rolls again on the ground. Entering the goal wins, a border loses. Every 5 s
// of rolling play the ball notes where it is; a revive puts it back there and it blinks through a
// 3 s grace period in which nothing can kick it, end the level or collect anything.
class ZarnoPlayerVilbo2 : public ZarnoPlayer {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    // A drag step at least this long is a jump of the finger, not a push: pixels at the reference
    // screen height; offsetThreshold is the value for the current screen.
    static constexpr float OFFSET_THRESOLD = 100.0f;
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
    // The screen height (pixels) the tuning values above are meant for; on another screen the pixel
    // thresholds grow and the per-pixel forces shrink in proportion, so a gesture across the same
    // share of the screen does the same on a phone as in the default window. 0 uses them as given.
    float referenceScreenHeight = 0.0f;
    float offsetThreshold = OFFSET_THRESOLD;  // pixels, scaled with the screen like the thresholds
    Zarno::AssetRef ballKickSound;
    float kickSoundInterval = 500.0f;  // milliseconds
    Zarno::ComponentRef<Zarno::AudioSource> audioSource;
    // The finger's positions (fp, lp, startPosition) live in the gesture.
    BallGesture gesture;
    std::chrono::system_clock::time_point lastKickSoundTime{};  // UTC wall clock
    Zarno::ComponentRef<ZarnoEnemy> lastKickSoundOther;
    float lastRevivePositionTime = 0.0f;  // game seconds
    int revivePositionInterval = 5;       // seconds
    Zarno::Vec3 lastRevivePosition{0.0f};
    bool isRevivng = false;
    Zarno::ComponentRef<ZarnoFreezeObject> freezeObject;
    // The mesh that blinks during the grace period: the ball's own renderer, found at start.
    Zarno::ComponentRef<Zarno::MeshRenderer> mesh;
    // The trail's colours: grey while rolling or landing, yellow fading to red in flight.
    Zarno::Color rollingTrailColor{0.5f, 0.5f, 0.5f, 1.0f};
    Zarno::Color flyingTrailStartColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    Zarno::Color flyingTrailEndColor{1.0f, 0.0f, 0.0f, 1.0f};
    // The ball's colours while an ice block holds it.
    Zarno::Color frostColor{0.66f, 0.9f, 1.0f, 1.0f};
    Zarno::Color frostSecondaryColor{0.35f, 0.62f, 0.8f, 1.0f};

    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnContactBegin(const Zarno::Contact& contact) override;
    void OnContactStay(const Zarno::Contact& contact) override;
    void OnTriggerEnter(const Zarno::TriggerContact& contact) override;
    void OnTriggerStay(const Zarno::TriggerContact& contact) override;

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
    // Does what one touch asked.
    void Apply(const BallIntent& intent);
    // The gesture's thresholds for touch (scale 1) or for the mouse (MOUSE_FACTOR, kicks in any state).
    BallGestureSettings GestureSettings(bool mouse) const;
    // The same gesture read from the primary mouse button, with the release step and the tap distance
    // scaled by MOUSE_FACTOR; kicks in any state. Not called by the physics step: touch is the game's
    // input (the mouse already arrives as finger 0).
    void HandleMouseInput();
    // The throttled kick sound: within kickSoundInterval of the last sound, a kick by the same monster
    // (or again by no monster) is silent; a kick by another monster always sounds.
    void PlayKickedSound(Zarno::GameObject* other);
    // The monster owning a touched object, or null.
    static ZarnoEnemy* getParentEnemy(Zarno::GameObject* other);

    // Held by a freeze block: still, kinematic, FREEZE.
    void FreezeBall(ZarnoFreezeObject* block);
    // One release attempt (a drag stroke while frozen).
    void TapUnfreeze();
    // Each frame: the revive point, sampled while rolling in play, and only where the ball rests on
    // the ground (a point over the edge would revive the ball into a fall).
    void SaveRevivePosition();
    // The ground is right under the ball's centre: a ray down meets a "Ground" collider within a few
    // centimetres of the ball's bottom.
    bool RestsOnArena();
    void Revive() override;
    bool isReviving() const override { return isRevivng; }

private:
    void AddPush(const Zarno::Vec3& force);
    // Rescales the tuning values when the screen height differs from the one last applied.
    void FollowScreenSize();
    float appliedScale_ = 1.0f;
    // A kick from outside the player: lifted 30° about the world's right axis, never downward, capped.
    void ShootBallByEnemy(Zarno::Vec3 kickForce);
    Zarno::Routine UnfreezeBall();
    Zarno::Routine Blink();

    bool InPlay() const;

    // A flying ball still touching the ground this long after its kick (game seconds) was kicked along
    // the ground and lands; one that rises leaves the ground within a physics step or two.
    static constexpr double kGroundedFlightSeconds = 0.1;
    double flyingSince_ = 0.0;  // game time of the last change to FLYING

    std::uint64_t consumedFrame_ = 0;
    std::vector<std::vector<Zarno::Touch>> held_;
    Zarno::RoutineId blinking_ = 0;
    // The ball's own colours while an ice block holds it frosted.
    bool frosted_ = false;
    Zarno::Color unfrostedColor_{};
    Zarno::Color unfrostedSecondary_{};
    void Frost(bool on);
};

}  // namespace Fendrik
