/*
 * Polls the distance to the ball each frame until it first drops below the range, then enables the
 * monster's two components and latches. Set-up resolves all the references, while a change of ball
 * refreshes only the one to the ball.
 */
#include "enemies/ZarnoSleepingAgent.h"

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace Fendrik {

void ZarnoSleepingAgent::OnStart() {
    enemy = object().GetComponent<ZarnoEnemy>();
    agent = object().GetComponent<Zarno::NavMeshAgent>();
    if (!enemy) {
        Zarno::Log::Warning("ZarnoSleepingAgent on '", object().Path(), "' has no ZarnoEnemy to wake");
    }
    OnPlayerChanged();
}

void ZarnoSleepingAgent::OnPlayerChanged() {
    player = engine().FindFirst<ZarnoPlayer>();
}

void ZarnoSleepingAgent::OnFrame() {
    // The latch makes waking a one-time act: components disabled later by other code are not
    // enabled again from here.
    if (isActivated) return;
    const ZarnoPlayer* ball = player.Get();
    // Without a ball the monster simply sleeps on, and the check is repeated next frame.
    if (ball == nullptr) return;
    // Strictly closer: a range of 0 never wakes the monster.
    if (glm::distance(ball->object().position(), object().position()) >= activateRange) return;
    isActivated = true;
    // The monster's own set-up runs before its first step, now that it is switched on.
    if (ZarnoEnemy* e = enemy.Get()) e->SetEnabled(true);
    if (Zarno::NavMeshAgent* a = agent.Get()) a->SetEnabled(true);
}

void ZarnoSleepingAgent::Register(Zarno::ComponentFactory& factory) {
    factory.Register<ZarnoSleepingAgent>("ZarnoSleepingAgent")
        .Field("activateRange", &ZarnoSleepingAgent::activateRange)
        .Field("enemy", &ZarnoSleepingAgent::enemy)
        .RuntimeState()
        .Field("agent", &ZarnoSleepingAgent::agent)
        .RuntimeState()
        .Field("player", &ZarnoSleepingAgent::player)
        .RuntimeState()
        .Field("isActivated", &ZarnoSleepingAgent::isActivated)
        .RuntimeState()
        .Handler("OnPlayerChanged", &ZarnoSleepingAgent::OnPlayerChanged);
}

}  // namespace Fendrik
