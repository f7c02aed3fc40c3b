#pragma once

#include "enemies/ZarnoEnemy.h"
#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/References.h"
#include "platform/navigation/NavMeshAgent.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// A minion that walks after its monster and plays whatever clip the monster plays; it removes itself
// once the monster is gone. Runs in and out of play.
class ZarnoEnemyFollow : public Zarno::Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    Zarno::ComponentRef<ZarnoEnemy> following;
    Zarno::ComponentRef<Zarno::Animator> animator;   // own, found at set-up
    Zarno::ComponentRef<Zarno::NavMeshAgent> agent;  // own, found at set-up

    void OnStart() override;
    // Removes the follower's object once `following` is gone; otherwise walks towards the monster and
    // mirrors its "animation" parameter.
    void OnFrame() override;
};

}  // namespace Fendrik
