/*
 * Hands the two tuning values to a monster that is hit, unless it is already marked scaled; the
 * resizing is left to OnScaled.
 */
#include "enemies/ZarnoScaleEnemy.h"

#include "platform/core/ComponentFactory.h"

namespace Fendrik {

void ZarnoScaleEnemy::Affect(ZarnoEnemy& enemy) {
    if (!enemy.isScaled) enemy.OnScaled(scaleTimeout, scale);
}

void ZarnoScaleEnemy::Register(Zarno::ComponentFactory& factory) {
    factory.Register<ZarnoScaleEnemy>("ZarnoScaleEnemy")
        .Field("scale", &ZarnoScaleEnemy::scale)
        .Field("scaleTimeout", &ZarnoScaleEnemy::scaleTimeout);
}

}  // namespace Fendrik
