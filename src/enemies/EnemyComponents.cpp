#include "enemies/EnemyComponents.h"

#include "enemies/ZarnoEnemy.h"
#include "enemies/ZarnoFreezeObject.h"
#include "platform/core/ComponentFactory.h"

namespace Fendrik {

void RegisterEnemyComponents(Zarno::ComponentFactory& factory) {
    factory.Register<ZarnoEnemy>("ZarnoEnemy")
        .Field("Player", &ZarnoEnemy::Player)
        .Field("agent", &ZarnoEnemy::agent)
        .Field("animator", &ZarnoEnemy::animator)
        .Field("attackForce", &ZarnoEnemy::attackForce)
        .Field("status", &ZarnoEnemy::status)
        .Field("isFreezed", &ZarnoEnemy::isFreezed)
        .RuntimeState()
        .Field("originalAnimatorSpeed", &ZarnoEnemy::originalAnimatorSpeed)
        .RuntimeState()
        .Handler("SetIdle", &ZarnoEnemy::SetIdle)
        .Handler("Freeze", &ZarnoEnemy::Freeze)
        .Handler("UnFreeze", &ZarnoEnemy::UnFreeze);
    factory.Register<ZarnoFreezeObject>("ZarnoFreezeObject")
        .Field("UNFREEZE_REQUIRE_TAPS", &ZarnoFreezeObject::UNFREEZE_REQUIRE_TAPS)
        .Field("unfreeze_count", &ZarnoFreezeObject::unfreeze_count)
        .RuntimeState()
        .Field("decomposeParticle", &ZarnoFreezeObject::decomposeParticle)
        .Field("unFreezeSound", &ZarnoFreezeObject::unFreezeSound)
        .Field("audioSource", &ZarnoFreezeObject::audioSource)
        .Field("cleanupDelay", &ZarnoFreezeObject::cleanupDelay)
        .Field("escapeScaleDown", &ZarnoFreezeObject::escapeScaleDown)
        .Field("willDestroyAfterEscape", &ZarnoFreezeObject::willDestroyAfterEscape)
        .Field("isDestoryed", &ZarnoFreezeObject::isDestoryed)
        .RuntimeState()
        .Field("isTouchingPlayer", &ZarnoFreezeObject::isTouchingPlayer)
        .RuntimeState()
        .Field("player", &ZarnoFreezeObject::player);
}

}  // namespace Fendrik
