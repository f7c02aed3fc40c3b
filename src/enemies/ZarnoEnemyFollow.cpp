/*
 * Each frame the monster's current position goes to the minion's navigation agent and its current
 * animation id to the minion's animator; OnStart looks both up on the minion's own object. Either
 * may be absent, and the other still works.
 */
#include "enemies/ZarnoEnemyFollow.h"

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace Fendrik {

void ZarnoEnemyFollow::OnStart() {
    agent = object().GetComponent<Zarno::NavMeshAgent>();
    animator = object().GetComponent<Zarno::Animator>();
}

void ZarnoEnemyFollow::OnFrame() {
    const ZarnoEnemy* monster = following.Get();
    if (monster == nullptr) {
        // A monster destroyed is the normal end; one never given is a content mistake.
        if (following.handle.IsEmpty()) {
            Zarno::Log::Warning("ZarnoEnemyFollow on '", object().Path(),
                                "' follows no monster; it removes itself");
        }
        // The whole object goes, not just this component. The return matters because monster is
        // null and is read below.
        engine().Destroy(&object());
        return;
    }
    // Set again every frame, since the monster moves and an earlier destination would go stale.
    if (Zarno::NavMeshAgent* a = agent.Get()) a->SetDestination(monster->object().position());
    if (Zarno::Animator* anim = animator.Get())
        anim->SetInteger("animation", monster->getCurrentAnimationId());
}

void ZarnoEnemyFollow::Register(Zarno::ComponentFactory& factory) {
    factory.Register<ZarnoEnemyFollow>("ZarnoEnemyFollow")
        .Field("following", &ZarnoEnemyFollow::following)
        .Field("animator", &ZarnoEnemyFollow::animator)
        .RuntimeState()
        .Field("agent", &ZarnoEnemyFollow::agent)
        .RuntimeState();
}

}  // namespace Fendrik
