#include "enemies/ZarnoShootingBall.h"

#include "platform/core/ComponentFactory.h"

namespace Fendrik {

void ZarnoShootingBall::Register(Zarno::ComponentFactory& factory) {
    factory.Register<ZarnoShootingBall>("ZarnoShootingBall")
        .Field("shootObject", &ZarnoShootingBall::shootObject)
        .Field("shootForce", &ZarnoShootingBall::shootForce)
        .Field("shootInterval", &ZarnoShootingBall::shootInterval)
        .Field("lastShootTime", &ZarnoShootingBall::lastShootTime)
        .RuntimeState()
        .Field("upAngle", &ZarnoShootingBall::upAngle);
}

}  // namespace Fendrik
