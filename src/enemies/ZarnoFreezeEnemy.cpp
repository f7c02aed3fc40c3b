/*
 * Hands freezeTimeout to the struck monster's OnFreezed; the waiting and thawing run on the
 * monster, not on this effect.
 */
#include "enemies/ZarnoFreezeEnemy.h"

#include "platform/core/ComponentFactory.h"

namespace Fendrik {

void ZarnoFreezeEnemy::Affect(ZarnoEnemy& enemy) {
    if (!enemy.isFreezed) enemy.OnFreezed(freezeTimeout);
}

void ZarnoFreezeEnemy::Register(Zarno::ComponentFactory& factory) {
    factory.Register<ZarnoFreezeEnemy>("ZarnoFreezeEnemy")
        .Field("freezeTimeout", &ZarnoFreezeEnemy::freezeTimeout);
}

}  // namespace Fendrik
