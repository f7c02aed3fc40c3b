/*
 * Turns touches and collisions into forces on the ball, with one status deciding what each input
 * may do. OnPhysicsStep feeds touches to the gesture, and Apply passes each resulting intent to a
 * push, steer, kick, stop or unfreeze method. OnFrame runs after the frame's physics steps and
 * keeps the touches that no step has read; the two share consumedFrame_ and held_. Contacts and
 * triggers kick, freeze or land the ball and report a win or a loss to the level scene. Revive
 * undoes a freeze, puts the ball back at the last saved point and starts the blinking grace
 * period.
 */
#include "level/ZarnoPlayerVilbo2.h"

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"

#include <algorithm>
#include <cmath>

#include "enemies/EnemyLookup.h"
#include "enemies/ZarnoFreezeObject.h"
#include "level/LevelScene.h"
#include "level/ZarnoGoal.h"
#include "level/ZarnoPlayerFollow.h"
#include "platform/core/Log.h"
#include "platform/device/DeviceClock.h"
#include "platform/device/DeviceInfo.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "progress/ZarnoDataManager.h"

namespace Fendrik {

using Zarno::Vec2;
using Zarno::Vec3;

void ZarnoPlayerVilbo2::OnStart() {
    Rb = object().GetComponent<Zarno::RigidBody>();
    setStatus(Status::ROLLING);
    audioSource = object().GetComponent<Zarno::AudioSource>();
    if (auto* goal = engine().FindFirst<ZarnoGoal>()) goalTransform = goal->object().handle();
    gesture.startPosition = Vec2(0.0f);
    mesh = object().GetComponentInChildren<Zarno::MeshRenderer>();
    // The starting place serves as the revive point until the first sample, which is due one full
    // interval from now.
    lastRevivePosition = object().position();
    lastRevivePositionTime = static_cast<float>(engine().time().GameTime());
    FollowScreenSize();
}

// Scales by the change since the last applied height, so repeated resizes do not pile up. With a
// reference of 1000, a height of 2000 doubles the pixel thresholds and halves the per-pixel
// forces; going back to 1000 gives a change of 0.5 and restores them. A missing device or a zero
// height leaves the values alone.
void ZarnoPlayerVilbo2::FollowScreenSize() {
    const auto* device = engine().GetService<Zarno::DeviceInfo>();
    if (referenceScreenHeight <= 0.0f || device == nullptr || device->Screen().Height() <= 0) return;
    const float scale = static_cast<float>(device->Screen().Height()) / referenceScreenHeight;
    if (scale == appliedScale_) return;
    const float change = scale / appliedScale_;
    SWIPE_THRESOLD *= change;
    STOP_THRESOLD *= change;
    offsetThreshold *= change;
    moveForce /= change;
    kickForwardForce /= change;
    kickUpForce /= change;
    appliedScale_ = scale;
}

// Returns a horizontal unit vector, or zero for a zero input, so callers must multiply the drag's
// length back in. Screen up turns toward the goal: with forward along +Z and the goal along +X,
// theta is 90 and (0, 1) becomes (1, 0, 0). Without a goal, theta stays 0 and screen axes map
// straight to world X and Z.
Vec3 ZarnoPlayerVilbo2::AimDirection(Vec2 screen) const {
    Vec3 v(screen.x, 0.0f, screen.y);
    const float len = glm::length(v);
    v = len < 0.00001f ? Vec3(0.0f) : v / len;
    const Zarno::GameObject* goal = goalTransform.Get();
    const Vec3 g = goal != nullptr ? goal->position() - object().position() : Vec3(0.0f);
    float theta = 0.0f;
    if (glm::length(g) > 0.0f) {
        const Vec3 forward = Zarno::Axis::Forward;
        const float cosAngle = glm::clamp(glm::dot(forward, glm::normalize(g)), -1.0f, 1.0f);
        theta = glm::degrees(std::acos(cosAngle));
        // acos gives only 0 to 180 degrees; the sign of the cross product's Y tells on which side
        // of forward the goal lies.
        if (glm::cross(forward, g).y < 0.0f) theta = -theta;
    }
    const float t = glm::radians(theta);
    return Vec3(v.x * std::cos(t) + v.z * std::sin(t), 0.0f, -v.x * std::sin(t) + v.z * std::cos(t));
}

void ZarnoPlayerVilbo2::AddPush(const Vec3& force) {
    if (Zarno::RigidBody* body = Rb.Get()) {
        body->AddForce(force, useImpulse ? Zarno::ForceMode::Impulse : Zarno::ForceMode::VelocityChange);
    }
}

void ZarnoPlayerVilbo2::MoveBall(Vec2 offset) {
    const float length = glm::length(offset);
    if (length == 0.0f) return;
    AddPush(AimDirection(offset) * (moveForce * length) * forceFactor);
}

// AimDirection normalises, so only the sign of offset.x survives as direction, while the strength
// uses the whole drag and a twentieth of the rolling force. A drag of (3, 4) with moveForce 20
// steers right with 20 * 5 / 20 = 5, times forceFactor. A purely vertical drag adds nothing.
void ZarnoPlayerVilbo2::MoveBallDuringFlying(Vec2 offset) {
    const float length = glm::length(offset);
    if (length == 0.0f) return;
    AddPush(AimDirection(Vec2(offset.x, 0.0f)) * (moveForce * length / 20.0f) * forceFactor);
}

void ZarnoPlayerVilbo2::ShootBallByPlayer(Vec2 offset) {
    const float m = glm::length(offset);
    if (status == Status::FREEZE || m == 0.0f) return;
    Vec3 force = AimDirection(offset) * (m * kickForwardForce) * forceFactor +
                 Zarno::Axis::Up * (m * kickUpForce) * forceFactor;
    const float length = glm::length(force);
    // The cap shortens the sum of forward and upward parts, so the kick's angle is kept. With a
    // cap of 250, a kick of 300 forward and 400 up, length 500, becomes 150 and 200.
    if (length > maxKickForce && length > 0.0f) force *= maxKickForce / length;
    if (Zarno::RigidBody* body = Rb.Get()) body->AddForce(force, Zarno::ForceMode::Impulse);
    setStatus(Status::FLYING);
    PlayKickedSound(&object());
    if (ZarnoDataManager* data = ZarnoDataManager::Instance(engine()))
        data->Achievement(AchievementType::Kick, 1);
}

// Changes only the motion; the status stays as it was.
void ZarnoPlayerVilbo2::StopBall() {
    Log("StopBall");
    // Dead: a ball that kept its spin would roll on.
    if (Zarno::RigidBody* body = Rb.Get()) {
        body->SetVelocity(Vec3(0.0f));
        body->SetAngularVelocity(Vec3(0.0f));
    }
}

void ZarnoPlayerVilbo2::limitSpeed() {
    Zarno::RigidBody* body = Rb.Get();
    if (body == nullptr) return;
    const Vec3 v = body->Velocity();
    const float speed = glm::length(v);
    if (speed <= maxSpeed || speed == 0.0f) return;
    body->SetVelocity(v / speed * (status == Status::FLYING ? kickMaxSpeed : maxSpeed));
}

// The methods here change status through this one, because it also keeps the flight clock and the
// trail in step. The clock is stamped before the early return, so a ball without a trail still has
// a valid flight time for OnContactStay. FREEZE keeps the trail's last colours, but each call
// clears what was drawn, even when the status does not change.
void ZarnoPlayerVilbo2::setStatus(Status s) {
    if (s == Status::FLYING) flyingSince_ = engine().time().GameTime();
    status = s;
    auto* trail = object().GetComponent<Zarno::TrailRenderer>();
    if (trail == nullptr) return;
    if (s == Status::ROLLING || s == Status::LANDING) {
        trail->startColor = rollingTrailColor;
        trail->endColor = rollingTrailColor;
    } else if (s == Status::FLYING) {
        trail->startColor = flyingTrailStartColor;
        trail->endColor = flyingTrailEndColor;
    }
    trail->Clear();
}

// The screen scale and the speed limit are applied in each step, the touches only in a frame's
// first one. Setting consumedFrame_ also tells OnFrame that this frame's touches are used and must
// not be held.
void ZarnoPlayerVilbo2::OnPhysicsStep() {
    FollowScreenSize();
    limitSpeed();
    const std::uint64_t frame = engine().time().FrameCount();
    if (frame == consumedFrame_) return;  // this frame's touches went to its first step
    consumedFrame_ = frame;
    // Older frames go first, so the gesture sees press, drag and release in the order they
    // happened. If frame 7 ran no step, the step in frame 8 handles 7's touches and then 8's own.
    for (const auto& touches : held_) HandleTouches(touches);
    held_.clear();
    if (const auto* input = engine().GetSystem<Zarno::InputSystem>()) HandleTouches(input->Touches());
}

// Relies on running after the frame's physics steps: consumedFrame_ then shows whether one of them
// has already taken the touches.
void ZarnoPlayerVilbo2::OnFrame() {
    SaveRevivePosition();
    // A frame that ran no physics step keeps its touches for the next step, if they came in play.
    const std::uint64_t frame = engine().time().FrameCount();
    if (frame == consumedFrame_) return;
    const auto* input = engine().GetSystem<Zarno::InputSystem>();
    if (input == nullptr) return;
    // These touches still go through the gesture, which is told that the level is not in play.
    // Skipping them would hide a finger's release from it.
    if (!InPlay()) {
        // Paused or out of play: what was held is stale, and these touches only let their fingers go.
        held_.clear();
        HandleTouches(input->Touches());
        return;
    }
    if (!input->Touches().empty()) held_.push_back(input->Touches());
}

bool ZarnoPlayerVilbo2::InPlay() const {
    const LevelScene* level = LevelScene::Instance(engine());
    return level != nullptr && level->gamePlaying;
}

BallGestureSettings ZarnoPlayerVilbo2::GestureSettings(bool mouse) const {
    BallGestureSettings s;
    s.swipeThreshold = SWIPE_THRESOLD;
    s.stopThreshold = STOP_THRESOLD;
    s.offsetThreshold = offsetThreshold;
    s.releaseScale = mouse ? MOUSE_FACTOR : 1.0f;
    s.kickOnlyWhenRolling = !mouse;
    return s;
}

void ZarnoPlayerVilbo2::HandleTouches(const std::vector<Zarno::Touch>& touches) {
    const bool playing = InPlay();
    const BallGestureSettings settings = GestureSettings(false);
    // The status is read again for each touch, so a kick by one finger already counts as flight
    // for the next. The playing flag and the settings stay fixed for the whole batch.
    for (const Zarno::Touch& t : touches) Apply(gesture.Feed(t, playing, status, settings));
}

void ZarnoPlayerVilbo2::Apply(const BallIntent& intent) {
    switch (intent.kind) {
        case BallIntent::Kind::None:
            break;
        case BallIntent::Kind::Push:
            MoveBall(intent.offset);
            break;
        case BallIntent::Kind::Steer:
            MoveBallDuringFlying(intent.offset);
            break;
        case BallIntent::Kind::Kick:
            ShootBallByPlayer(intent.offset);
            break;
        case BallIntent::Kind::Stop:
            StopBall();
            break;
        case BallIntent::Kind::Rub:
            TapUnfreeze();
            break;
    }
}

void ZarnoPlayerVilbo2::HandleMouseInput() {
    const auto* input = engine().GetSystem<Zarno::InputSystem>();
    if (input == nullptr) return;
    // The mouse as one more finger of the same gesture; its release step is the last frame's movement.
    constexpr int kMouseFinger = -1;
    Zarno::Touch t;
    t.fingerId = kMouseFinger;
    t.position = input->MousePosition();
    if (input->MouseDownThisFrame()) {
        t.phase = Zarno::TouchPhase::Began;
    } else if (input->MouseUpThisFrame()) {
        t.phase = Zarno::TouchPhase::Ended;
        t.flickStep = t.position - gesture.fp;
    } else if (input->MouseHeld()) {
        t.phase = Zarno::TouchPhase::Moved;
    } else {
        // Without a press, a hold or a release there is no touch to feed.
        return;
    }
    Apply(gesture.Feed(t, InPlay(), status, GestureSettings(true)));
}

// Kicks and freezes are tried first and return at once. Without those returns, the contact that
// has just set FLYING would go on to the landing rules at the end and turn the kick into LANDING
// straight away.
void ZarnoPlayerVilbo2::OnContactBegin(const Zarno::Contact& contact) {
    Zarno::GameObject* other = contact.other.Get();
    if (other == nullptr) return;
    const bool leg = other->CompareTag("RightLeg") || other->CompareTag("LeftLeg");
    if (leg && !isRevivng) {
        ZarnoEnemy* enemy = getParentEnemy(other);
        Log("kicked by " +
            (enemy != nullptr ? enemy->object().name() : std::string("a leg without a monster")));
        // A leg of a distracted or dying monster has no effect at all: no kick, no sound and no
        // change of status.
        if (enemy != nullptr &&
            (enemy->status == ZarnoEnemy::Status::DISTRACT || enemy->status == ZarnoEnemy::Status::DIE)) {
            return;
        }
        const Vec3 dir = object().position() - other->position();
        // A leg without a monster, or a monster whose attackForce is 0, kicks with 100.
        const float strength = enemy != nullptr && enemy->attackForce != 0.0f ? enemy->attackForce : 100.0f;
        PlayKickedSound(other);
        // With both centres in one place there is no direction to normalise, so the sound plays
        // but no kick follows.
        if (glm::length(dir) > 0.0f) ShootBallByEnemy(glm::normalize(dir) * strength);
        return;
    }
    if (other->CompareTag("ShootObject") && !isRevivng) {
        auto* body = static_cast<Zarno::RigidBody*>(contact.otherBody.Get());
        if (body == nullptr) body = other->GetComponent<Zarno::RigidBody>();
        if (body != nullptr) {
            const Vec3 dir = object().position() - other->position();
            PlayKickedSound(other);
            // The strength grows with the projectile's mass: 3 gives 6, before ShootBallByEnemy
            // lifts and caps it.
            if (glm::length(dir) > 0.0f) ShootBallByEnemy(glm::normalize(dir) * (2.0f * body->mass));
            return;
        }
        Zarno::Log::Warning("ZarnoPlayerVilbo2: projectile ", other->name(), " has no rigid body; no kick");
    }
    if (other->CompareTag("Freeze")) {
        if (auto* block = other->GetComponent<ZarnoFreezeObject>()) {
            FreezeBall(block);
            return;
        }
        Zarno::Log::Warning("ZarnoPlayerVilbo2: ", other->name(),
                            " is tagged Freeze without a ZarnoFreezeObject");
    }
    // Landing takes two contacts: the first one in flight, with whatever object, gives LANDING,
    // and only the ground then gives ROLLING. If the first was the ground itself, OnContactStay
    // finishes the change.
    if (status == Status::LANDING && other->CompareTag("Ground")) {
        setStatus(Status::ROLLING);
    } else if (status == Status::FLYING) {
        setStatus(Status::LANDING);
    }
}

// Makes at most one change per call, so a flying ball resting on the ground needs two calls to
// reach ROLLING. The wait of kGroundedFlightSeconds keeps a ball that was just kicked upward, and
// still touches the ground for a moment, from landing at once.
void ZarnoPlayerVilbo2::OnContactStay(const Zarno::Contact& contact) {
    const Zarno::GameObject* other = contact.other.Get();
    if (other == nullptr) return;
    if (other->CompareTag("Surroundings") && status == Status::FLYING) {
        setStatus(Status::LANDING);
    } else if (other->CompareTag("Ground") && status == Status::FLYING &&
               engine().time().GameTime() - flyingSince_ >= kGroundedFlightSeconds) {
        // Kicked along the ground (no lift): it never leaves the ground, so no contact begins and
        // without this it would stay out of the player's hands until it hit something.
        setStatus(Status::LANDING);
    } else if (other->CompareTag("Ground") && status == Status::LANDING) {
        setStatus(Status::ROLLING);
    }
}

// The turn is about world X, so its effect depends on the kick's direction. A kick of (0, 0, -10)
// becomes (0, 5, -8.66) and rises. A kick of (0, 0, 10) would point down at (0, -5, 8.66), so its
// Y is cut to 0. A kick along X is not turned.
void ZarnoPlayerVilbo2::ShootBallByEnemy(Vec3 kickForce) {
    if (status == Status::FREEZE) return;
    const float c = std::cos(glm::radians(30.0f));
    const float s = std::sin(glm::radians(30.0f));
    Vec3 f(kickForce.x, kickForce.y * c - kickForce.z * s, kickForce.y * s + kickForce.z * c);
    if (f.y < 0.0f) f.y = 0.0f;
    const float length = glm::length(f);
    // Capped after the downward part is removed, so the limit is measured on the force that is
    // really applied.
    if (length > maxKickForce && length > 0.0f) f *= maxKickForce / length;
    if (Zarno::RigidBody* body = Rb.Get()) body->AddForce(f, Zarno::ForceMode::Impulse);
    setStatus(Status::FLYING);
}

void ZarnoPlayerVilbo2::OnTriggerEnter(const Zarno::TriggerContact& contact) {
    Zarno::GameObject* other = contact.other.Get();
    LevelScene* level = LevelScene::Instance(engine());
    if (other == nullptr) return;
    auto* follow = engine().FindFirst<ZarnoPlayerFollow>();
    // True only when a level exists, which is why the branches below may use the pointer without
    // another check.
    const bool playing = level != nullptr && level->gamePlaying;
    if (other->CompareTag("Goal") && playing && !isRevivng) {
        level->OnLevelSuccess();
        if (follow != nullptr) follow->stopcamera = true;
    } else if (other->CompareTag("Borders") && playing && !isRevivng) {
        Log("left the arena");
        level->OnLevelFail();
        if (follow != nullptr) follow->stopcamera = true;
    } else if (other->CompareTag("Freeze") && !isRevivng) {
        // A freeze block works as a trigger as well as a solid collider; OnContactBegin handles
        // the solid kind.
        if (auto* block = other->GetComponent<ZarnoFreezeObject>()) FreezeBall(block);
    }
}

void ZarnoPlayerVilbo2::OnTriggerStay(const Zarno::TriggerContact& contact) {
    // A ball revived into a fall crossed the border during its grace period: once that is over, the
    // fall ends the attempt as any fall does.
    const Zarno::GameObject* other = contact.other.Get();
    LevelScene* level = LevelScene::Instance(engine());
    if (other == nullptr || level == nullptr || !level->gamePlaying || isRevivng) return;
    if (!other->CompareTag("Borders")) return;
    Log("left the arena");
    level->OnLevelFail();
    if (auto* follow = engine().FindFirst<ZarnoPlayerFollow>()) follow->stopcamera = true;
}

ZarnoEnemy* ZarnoPlayerVilbo2::getParentEnemy(Zarno::GameObject* other) {
    return FindOwningEnemy(other);
}

// A silent kick does not move the stored time, so steady kicks by one monster still sound once per
// interval. With 500 ms, a sound at 0 mutes a kick at 300, and one at 500 sounds again. The time
// and the monster are stored even when there is no clip or source to play.
void ZarnoPlayerVilbo2::PlayKickedSound(Zarno::GameObject* other) {
    ZarnoEnemy* enemy = getParentEnemy(other);
    const auto* clock = engine().GetService<Zarno::DeviceClock>();
    const auto now = clock != nullptr ? clock->Now() : std::chrono::system_clock::now();
    const auto interval = std::chrono::milliseconds(static_cast<std::int64_t>(kickSoundInterval));
    if (now < lastKickSoundTime + interval && enemy == lastKickSoundOther.Get()) return;
    lastKickSoundTime = now;
    lastKickSoundOther = enemy;
    Zarno::AudioSource* source = audioSource.Get();
    if (!ballKickSound.IsEmpty() && source != nullptr) source->PlayOneShot(ballKickSound);
}

void ZarnoPlayerVilbo2::Frost(bool on) {
    Zarno::MeshRenderer* m = mesh.Get();
    // Repeated calls must do nothing: a second Frost(true) would save the frost colours as the
    // ball's own, and Frost(false) on an unfrosted ball would paint it with colours that were
    // never saved.
    if (m == nullptr || on == frosted_) return;
    frosted_ = on;
    if (on) {
        unfrostedColor_ = m->color;
        unfrostedSecondary_ = m->secondaryColor;
        m->color = frostColor;
        m->secondaryColor = frostSecondaryColor;
    } else {
        m->color = unfrostedColor_;
        m->secondaryColor = unfrostedSecondary_;
    }
}

// The FREEZE status makes both kick methods return early, and the kinematic body holds the ball
// against other forces. UnfreezeBall or Revive must clear both again.
void ZarnoPlayerVilbo2::FreezeBall(ZarnoFreezeObject* block) {
    freezeObject = block;
    setStatus(Status::FREEZE);
    Frost(true);
    if (Zarno::RigidBody* body = Rb.Get()) {
        body->SetVelocity(Vec3(0.0f));
        body->SetKinematic(true);
    }
}

void ZarnoPlayerVilbo2::TapUnfreeze() {
    // A block that is gone (or never was) frees the ball at once.
    ZarnoFreezeObject* block = freezeObject.Get();
    // TabUnfreeze decides when the block has had enough strokes; until it returns true, the ball
    // stays held.
    if (block == nullptr || block->TabUnfreeze()) StartRoutine(UnfreezeBall());
}

Zarno::Routine ZarnoPlayerVilbo2::UnfreezeBall() {
    // The ball keeps its FREEZE status, colours and kinematic body through this half second, so
    // kicks are still refused.
    co_await Zarno::WaitSeconds{0.5f};
    setStatus(Status::ROLLING);
    Frost(false);
    if (Zarno::RigidBody* body = Rb.Get()) body->SetKinematic(false);
}

// The clock moves only when a point is saved, so a sample that is due is tried again each frame
// until the ball qualifies. With an interval of 5 and the last point at 10 s, a ball in flight
// from 15 to 16.2 s is sampled at 16.2, and next at 21.2 at the earliest. The time check comes
// first and spares the raycast on other frames.
void ZarnoPlayerVilbo2::SaveRevivePosition() {
    const auto now = static_cast<float>(engine().time().GameTime());
    if (now < lastRevivePositionTime + static_cast<float>(revivePositionInterval)) return;
    if (status != Status::ROLLING || !InPlay() || !RestsOnArena()) return;
    lastRevivePositionTime = now;
    lastRevivePosition = object().position();
}

bool ZarnoPlayerVilbo2::RestsOnArena() {
    auto* world = engine().GetSystem<Zarno::PhysicsWorld>();
    if (world == nullptr) return true;  // no physics, no falling
    float radius = 0.5f;
    if (const auto* sphere = object().GetComponent<Zarno::SphereCollider>()) {
        const Vec3 scale = object().lossyScale();
        // The largest axis scale sets the world radius: 0.5 at scale 0.6 gives 0.3 m, and so a ray
        // of 0.4 m from the centre.
        radius = sphere->radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    }
    // Resting: the ground is right under the centre, within a few centimetres of the ball's bottom.
    constexpr float kRestGap = 0.1f;  // m
    Zarno::RaycastHit hit;
    if (!world->Raycast(object().position(), -Zarno::Axis::Up, radius + kRestGap, hit)) return false;
    const Zarno::GameObject* ground = hit.object.Get();
    // What the ray meets must itself be tagged Ground; resting on another kind of object does not
    // count.
    return ground != nullptr && ground->CompareTag("Ground");
}

void ZarnoPlayerVilbo2::Revive() {
    if (Zarno::RigidBody* body = Rb.Get()) {
        // A ball revived out of a freeze must not stay held.
        body->SetKinematic(false);
        body->SetPosition(lastRevivePosition);
        body->SetVelocity(Vec3(0.0f));
        body->SetAngularVelocity(Vec3(0.0f));
    } else {
        object().SetPosition(lastRevivePosition);
    }
    // Also clears the trail, dropping what the ball drew before the revive.
    setStatus(Status::ROLLING);
    Frost(false);
    isRevivng = true;
    // An earlier grace period must not run on: revived at 0 s and again at 2 s, the first routine
    // would clear isRevivng at 3 s and cut the second period short.
    if (blinking_ != 0) StopRoutine(blinking_);
    blinking_ = StartRoutine(Blink());
}

Zarno::Routine ZarnoPlayerVilbo2::Blink() {
    const double start = engine().time().GameTime();
    bool visible = true;
    // The renderer is switched each 0.1 s, starting with hidden, and is fetched anew on each pass
    // because the routine spans many frames.
    while (engine().time().GameTime() < start + LevelScene::REVIVE_SEC) {
        visible = !visible;
        if (Zarno::MeshRenderer* m = mesh.Get()) m->SetEnabled(visible);
        co_await Zarno::WaitSeconds{0.1f};
    }
    isRevivng = false;
    // The loop can end on a hidden pass, so the ball is shown again whatever the last switch was.
    if (Zarno::MeshRenderer* m = mesh.Get()) m->SetEnabled(true);
    // Zero means that no blink is running, so the next Revive has nothing to stop.
    blinking_ = 0;
}

void ZarnoPlayerVilbo2::Register(Zarno::ComponentFactory& factory) {
    // The second type is the base under which the coin and the camera look for the ball. The four
    // fields followed by RuntimeState() hold values that the ball writes during play, not tuning.
    factory.Register<ZarnoPlayerVilbo2, ZarnoPlayer>("ZarnoPlayerVilbo2")
        .Field("kickUpForce", &ZarnoPlayerVilbo2::kickUpForce)
        .Field("kickForwardForce", &ZarnoPlayerVilbo2::kickForwardForce)
        .Field("moveForce", &ZarnoPlayerVilbo2::moveForce)
        .Field("maxSpeed", &ZarnoPlayerVilbo2::maxSpeed)
        .Field("kickMaxSpeed", &ZarnoPlayerVilbo2::kickMaxSpeed)
        .Field("kickTime", &ZarnoPlayerVilbo2::kickTime)
        .Field("useImpulse", &ZarnoPlayerVilbo2::useImpulse)
        .Field("SWIPE_THRESOLD", &ZarnoPlayerVilbo2::SWIPE_THRESOLD)
        .Field("STOP_THRESOLD", &ZarnoPlayerVilbo2::STOP_THRESOLD)
        .Field("maxKickForce", &ZarnoPlayerVilbo2::maxKickForce)
        .Field("forceFactor", &ZarnoPlayerVilbo2::forceFactor)
        .Field("referenceScreenHeight", &ZarnoPlayerVilbo2::referenceScreenHeight)
        .Field("ballKickSound", &ZarnoPlayerVilbo2::ballKickSound)
        .Field("kickSoundInterval", &ZarnoPlayerVilbo2::kickSoundInterval)
        .Field("lastRevivePositionTime", &ZarnoPlayerVilbo2::lastRevivePositionTime)
        .RuntimeState()
        .Field("revivePositionInterval", &ZarnoPlayerVilbo2::revivePositionInterval)
        .Field("lastRevivePosition", &ZarnoPlayerVilbo2::lastRevivePosition)
        .RuntimeState()
        .Field("isRevivng", &ZarnoPlayerVilbo2::isRevivng)
        .RuntimeState()
        .Field("freezeObject", &ZarnoPlayerVilbo2::freezeObject)
        .RuntimeState()
        .Field("rollingTrailColor", &ZarnoPlayerVilbo2::rollingTrailColor)
        .Field("flyingTrailStartColor", &ZarnoPlayerVilbo2::flyingTrailStartColor)
        .Field("flyingTrailEndColor", &ZarnoPlayerVilbo2::flyingTrailEndColor)
        .Field("frostColor", &ZarnoPlayerVilbo2::frostColor)
        .Field("frostSecondaryColor", &ZarnoPlayerVilbo2::frostSecondaryColor)
        .Handler("StopBall", &ZarnoPlayerVilbo2::StopBall)
        .Handler("Revive", &ZarnoPlayerVilbo2::Revive);
}

}  // namespace Fendrik
