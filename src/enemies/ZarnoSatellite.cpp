#include "enemies/ZarnoSatellite.h"

#include "platform/core/ComponentFactory.h"

namespace Fendrik {

void ZarnoSatellite::Register(Zarno::ComponentFactory& factory) {
    factory.Register<ZarnoSatellite>("ZarnoSatellite")
        .Field("ball", &ZarnoSatellite::ball)
        .Field("rotateSpeed", &ZarnoSatellite::rotateSpeed)
        .Field("playerOffset", &ZarnoSatellite::playerOffset)
        .RuntimeState();
}

}  // namespace Fendrik
