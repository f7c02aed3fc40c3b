#include "enemies/ZarnoBouncyBall.h"

#include "platform/core/ComponentFactory.h"

namespace Fendrik {

void ZarnoBouncyBall::Register(Zarno::ComponentFactory& factory) {
    factory.Register<ZarnoBouncyBall>("ZarnoBouncyBall")
        .Field("repluseForce", &ZarnoBouncyBall::repluseForce);
}

}  // namespace Fendrik
