#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/References.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/ui/Slider.h"
#include "play/BallWatcher.h"
#include "play/ZarnoPlayer.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// A monster of a level. It waits at home facing the ball, runs at the ball once it comes within
// `runRange`, plays attack clips whose leg colliders the ball reads as kicks (the ball applies the kick
// with `attackForce`), walks home when the ball escapes its reach or is frozen, and dies `attackCount`
// finished attacks later. Flags make a keeper (guards the goal between two markers), a shooter (fires
// copies of `shootObject` from its shoot clip) and a distractible monster (stops for objects tagged
// `distractTag` entering its trigger volume). Before its first frame it rolls against the chosen
// difficulty and may remove itself from the level.
//
// Clip events call the hooks OnAttackFinished (end of every attack clip), OnShootObject (shoot clip),
// the sound hooks and RagdollOn by name. Distances are metres between object positions; times are
// seconds of game time.
class ZarnoEnemy : public Zarno::Component, public BallWatcher {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    // Stored as its integer value. A monster in DISTRACT or DIE never kicks the ball.
    enum class Status : int { STAY = 0, GOOUT = 1, GOBACK = 2, DISTRACT = 3, DIE = 4 };

    // Values of the animator's integer parameter "animation"; the monster's controller maps them to
    // clips. ANIMATION_DIE is there for the controller: the monster itself never asks for it.
    static constexpr int ANIMATION_IDLE = 1;
    static constexpr int ANIMATION_RUN = 2;
    static constexpr int ANIMATION_ATTACK_A = 3;
    static constexpr int ANIMATION_ATTACK_B = 4;
    static constexpr int ANIMATION_ATTACK_C = 5;
    static constexpr int ANIMATION_JUMP = 6;
    static constexpr int ANIMATION_SHOOT = 9;
    static constexpr int ANIMATION_DISTRACT = 10;
    static constexpr int ANIMATION_DIE = 11;

    // Found at set-up: the ball in play (its position and status only) and the monster's own parts.
    Zarno::ComponentRef<ZarnoPlayer> Player;
    Zarno::ComponentRef<Zarno::NavMeshAgent> agent;
    Zarno::ComponentRef<Zarno::AudioSource> audioSource;
    Zarno::ComponentRef<Zarno::Animator> animator;

    float attackRange = 5.0f;  // an attack starts closer than this; also "arrived" at home
    float runRange = 10.0f;    // chase closer than this; farthest from home; a keeper's goal danger zone
    float shootRange = 15.0f;  // a shooter fires closer than this
    // Strength of this monster's kick; 0 counts as 100 for the ball.
    float attackForce = 100.0f;
    int attackCount = 3;          // finished attacks until death; the health bar's full value
    float runSpeed = 15.0f;       // agent speed while running, m/s
    float attackSpeed = 30.0f;    // agent speed while an attack is asked for, m/s
    float attackInterval = 1.0f;  // seconds after a finished attack before the next may start

    bool isKeeper = false;
    Zarno::ObjectHandle GoalLeft;  // the goal's side markers (keeper only)
    Zarno::ObjectHandle GoalRight;

    bool isShoot = false;
    Zarno::TemplateRef shootObject;  // projectile, with a rigid body
    Zarno::ObjectHandle shootFrom;   // launch point: position and forward axis
    float shootForce = 0.0f;         // newtons, applied for one physics step
    float shootInterval = 0.0f;      // least seconds between two shots
    float lastShootTime = 0.0f;      // game time of the last shot (set-up staggers the first)

    bool isDistract = false;
    std::string distractTag;

    // One-shot sounds of the clip-event hooks; each may be empty.
    Zarno::AssetRef idleSound;
    Zarno::AssetRef runSound;
    Zarno::AssetRef attack3Sound;
    Zarno::AssetRef attack4Sound;
    Zarno::AssetRef attack5Sound;
    Zarno::AssetRef shootSound;
    Zarno::AssetRef distractSound;

    // The animation ids an attack is chosen from; files must give at least one.
    std::vector<int> attackAnimations;

    float lastAttack = 0.0f;  // game time of the last finished attack
    int attackFinised = 0;    // attacks finished so far
    Zarno::Vec3 startPosition{0.0f};
    Status status = Status::STAY;
    Zarno::ComponentRef<Zarno::Slider> healthSlider;  // first slider at or under the monster; optional

    // Effects running (freeze, scale, float), one of each kind at a time.
    bool isScaled = false;
    bool isFloating = false;
    bool isFreezed = false;
    float originalAnimatorSpeed = 0.0f;  // the playback speed a freeze will restore
    float originalAccelration = 0.0f;    // the agent's acceleration as authored, before the difficulty

    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(const Zarno::TriggerContact& contact) override;
    // The monster stands where its agent is: clips never move it. While the agent is off (frozen,
    // floating), it stays where its own code puts it.
    void OnAnimationMotion() override;

    // Looks the scene's ball up again (the level swapped in a new one).
    void OnPlayerChanged() override;
    int BallWatcherOrder() const override { return 0; }

    // Back to the idle clip, waiting at home (also leaves DISTRACT).
    void SetIdle();
    // The animator's "animation" parameter as last written (0 without an animator): followers play
    // whatever the monster plays.
    int getCurrentAnimationId() const;
    bool readyForAttack() const;

    // Effects. Freeze stops the monster at once where it stands, in mid-pose (agent off, animation
    // held, so no clip event fires); a second Freeze keeps the speed saved by the first. UnFreeze
    // walks and animates again at that speed. The timed ones run as routines and ignore a hit of a
    // kind already running.
    void Freeze();
    void UnFreeze();
    void OnFreezed(float timeout);
    void OnScaled(float timeout, float scale);
    void onFloat(float timeout, float floatHeight, float floatSpeed);

    // Clip-event hooks.
    void OnAttackFinished();
    void OnShootObject();
    void OnAttackSound();
    void OnIdleSound();
    void OnRunSound();
    void OnShootSound();
    void OnDistractSound();
    // Named by clips of ragdoll-capable models; nothing to do.
    void RagdollOn() {}

    // Writes the animator's parameter; the agent runs at `speed`, and with `isStopped` brakes and leaves
    // the monster's turning and placing to this component.
    void RunAnimation(int animation_id, float speed, bool isStopped);
    // Sends the agent to `position`, or, for a keeper, to where it guards the goal.
    void setAgentDestination(const Zarno::Vec3& position);
    void UpdateHealthBar();
    // A uniformly chosen element from the engine's random source; ANIMATION_IDLE for an empty list.
    int randIntFromArray(const std::vector<int>& arr);

private:
    void FindOwnParts();
    // The difficulty roll of the set-up; false when the monster removed itself.
    bool RollDifficulty();

    void Stay(const Zarno::Vec3& ball, bool ballFrozen);
    void GoOut(const Zarno::Vec3& ball, bool ballFrozen);
    void GoBack(const Zarno::Vec3& ball, bool ballFrozen);
    void FaceBall(const Zarno::Vec3& ball);
    // The clip of the next attack, or none for a monster without attack ids.
    std::optional<int> AttackChoice(const Zarno::Vec3& ball);
    // Starts an attack at the ball; false (nothing done) without an attack clip to play.
    bool Attack(const Zarno::Vec3& ball);
    void RunTo(const Zarno::Vec3& position);
    double Now() const;
    void PlaySound(const Zarno::AssetRef& clip);

    // The agent walks while no freeze and no float holds it; every effect switches it through here.
    void SwitchAgent();

    Zarno::Routine WaitAndDestory(float delay);
    Zarno::Routine RunFreeze(float timeout);
    Zarno::Routine RunScale(float timeout, float scale);
    Zarno::Routine RunFloat(float timeout, float floatHeight, float floatSpeed);

    bool noAttackLogged_ = false;
    bool noShotLogged_ = false;
};

}  // namespace Fendrik
