#include "enemies/ZarnoFloatingBall.h"

#include "platform/core/ComponentFactory.h"

namespace Fendrik {

void ZarnoFloatingBall::Register(Zarno::ComponentFactory& factory) {
    factory.Register<ZarnoFloatingBall>("ZarnoFloatingBall")
        .Field("repluseForce", &ZarnoFloatingBall::repluseForce);
}

}  // namespace Fendrik
