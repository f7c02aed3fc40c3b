#pragma once

#include "enemies/ZarnoEnemy.h"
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

// Keeps a monster asleep until the ball first comes closer than `activateRange`: the scene has the
// monster's ZarnoEnemy and navigation agent switched off, and waking switches both on (the monster's
// own set-up, with its difficulty roll, then runs). It never falls asleep again.
class ZarnoSleepingAgent : public Zarno::Component, public BallWatcher {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    float activateRange = 0.0f;                      // metres; 0 never wakes
    Zarno::ComponentRef<ZarnoEnemy> enemy;           // own, found at set-up
    Zarno::ComponentRef<Zarno::NavMeshAgent> agent;  // own, found at set-up
    Zarno::ComponentRef<ZarnoPlayer> player;         // the scene's ball, found at set-up
    bool isActivated = false;

    // Looks the scene's ball up again (the level swapped in a new one).
    void OnPlayerChanged() override;
    // After the monsters, which also follow the ball.
    int BallWatcherOrder() const override { return 1; }

    void OnStart() override;
    void OnFrame() override;
};

}  // namespace Fendrik
