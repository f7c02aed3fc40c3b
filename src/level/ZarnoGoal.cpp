/*
 * Registers the goal component, its effect field and the handler that switches the effect on by
 * name.
 */
#include "level/ZarnoGoal.h"

#include "platform/core/ComponentFactory.h"

namespace Fendrik {

void ZarnoGoal::Register(Zarno::ComponentFactory& factory) {
    factory.Register<ZarnoGoal>("ZarnoGoal")
        .Field("goalParticle", &ZarnoGoal::goalParticle)
        .Handler("ShowGoalParticle", &ZarnoGoal::ShowGoalParticle);
}

}  // namespace Fendrik
