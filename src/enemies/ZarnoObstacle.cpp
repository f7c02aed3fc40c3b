#include "enemies/ZarnoObstacle.h"

#include "platform/core/ComponentFactory.h"

namespace Fendrik {

void ZarnoObstacle::Register(Zarno::ComponentFactory& factory) {
    factory.Register<ZarnoObstacle>("ZarnoObstacle").Field("sound", &ZarnoObstacle::sound);
}

}  // namespace Fendrik
