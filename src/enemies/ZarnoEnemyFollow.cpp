#include "enemies/ZarnoEnemyFollow.h"

#include "platform/core/ComponentFactory.h"

namespace Fendrik {

void ZarnoEnemyFollow::Register(Zarno::ComponentFactory& factory) {
    factory.Register<ZarnoEnemyFollow>("ZarnoEnemyFollow")
        .Field("following", &ZarnoEnemyFollow::following)
        .Field("animator", &ZarnoEnemyFollow::animator)
        .RuntimeState()
        .Field("agent", &ZarnoEnemyFollow::agent)
        .RuntimeState();
}

}  // namespace Fendrik
