#pragma once

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/References.h"
#include "platform/navigation/NavMeshAgent.h"
#include "play/BallWatcher.h"
#include "play/ZarnoPlayer.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// A monster of a level. The ball reads its kick strength and its state when it touches one of the
// monster's legs; the level freezes every monster while the lose dialog is open and for the ball's
// grace period after a revive. The chase, the attacks, the variants (keeper, shooter, distractible)
// and the difficulty roll are the monster's behaviour on top of these.
class ZarnoEnemy : public Zarno::Component, public BallWatcher {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    // Stored as its integer value. A monster in DISTRACT or DIE never kicks the ball.
    enum class Status : int { STAY = 0, GOOUT = 1, GOBACK = 2, DISTRACT = 3, DIE = 4 };

    static constexpr int ANIMATION_IDLE = 1;
    static constexpr int ANIMATION_RUN = 2;
    static constexpr int ANIMATION_ATTACK_A = 3;
    static constexpr int ANIMATION_ATTACK_B = 4;
    static constexpr int ANIMATION_ATTACK_C = 5;
    static constexpr int ANIMATION_JUMP = 6;
    static constexpr int ANIMATION_SHOOT = 9;
    static constexpr int ANIMATION_DISTRACT = 10;
    static constexpr int ANIMATION_DIE = 11;

    Zarno::ComponentRef<ZarnoPlayer> Player;
    Zarno::ComponentRef<Zarno::NavMeshAgent> agent;
    Zarno::ComponentRef<Zarno::Animator> animator;
    // Strength of this monster's kick; 0 counts as 100 for the ball.
    float attackForce = 100.0f;
    Status status = Status::STAY;
    bool isFreezed = false;
    float originalAnimatorSpeed = 0.0f;

    void OnStart() override;

    // Looks the scene's ball up again (the level swapped in a new one).
    void OnPlayerChanged() override;
    int BallWatcherOrder() const override { return 0; }

    // Back to the idle clip, waiting at home.
    void SetIdle();
    // Stops at once where it stands, in mid-pose: the agent is switched off, the animation held.
    void Freeze();
    // Walks and animates again at the speed saved by the last freeze.
    void UnFreeze();

    // The animator's "animation" parameter as last written (0 without an animator): followers play
    // whatever the monster plays.
    int getCurrentAnimationId() const;

    // Writes the animator's parameter; the agent's speed and stop flag follow the request.
    void RunAnimation(int animationId, float speed, bool isStopped);
};

}  // namespace Fendrik
