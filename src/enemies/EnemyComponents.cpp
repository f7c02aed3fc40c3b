/*
 * Hands one component factory to each monster and effect class in turn and then to the prop
 * registration, so a caller needs a single call to register the whole family.
 */
#include "enemies/EnemyComponents.h"

#include "enemies/PropComponents.h"
#include "enemies/ZarnoEnemy.h"
#include "enemies/ZarnoFloatEnemy.h"
#include "enemies/ZarnoFreezeEnemy.h"
#include "enemies/ZarnoFreezeObject.h"
#include "enemies/ZarnoScaleEnemy.h"
#include "platform/core/ComponentFactory.h"

namespace Fendrik {

void RegisterEnemyComponents(Zarno::ComponentFactory& factory) {
    ZarnoEnemy::Register(factory);
    ZarnoFreezeEnemy::Register(factory);
    ZarnoScaleEnemy::Register(factory);
    ZarnoFloatEnemy::Register(factory);
    ZarnoFreezeObject::Register(factory);
    RegisterPropComponents(factory);
}

}  // namespace Fendrik
