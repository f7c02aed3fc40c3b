/*
 * Hands the given factory on to ZarnoDeathPuff::Register, so the puff's type becomes known to it.
 */
#include "enemies/MonsterEffectComponents.h"

#include "enemies/ZarnoDeathPuff.h"
#include "platform/core/ComponentFactory.h"

namespace Fendrik {

void RegisterMonsterEffectComponents(Zarno::ComponentFactory& factory) {
    ZarnoDeathPuff::Register(factory);
}

}  // namespace Fendrik
