#include "enemies/EnemyComponents.h"

#include "enemies/PropComponents.h"
#include "enemies/ZarnoEnemy.h"
#include "enemies/ZarnoFreezeObject.h"
#include "platform/core/ComponentFactory.h"

namespace Fendrik {

void RegisterEnemyComponents(Zarno::ComponentFactory& factory) {
    ZarnoEnemy::Register(factory);
    ZarnoFreezeObject::Register(factory);
    RegisterPropComponents(factory);
}

}  // namespace Fendrik
