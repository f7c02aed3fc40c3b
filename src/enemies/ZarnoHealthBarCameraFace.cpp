#include "enemies/ZarnoHealthBarCameraFace.h"

#include "platform/core/ComponentFactory.h"

namespace Fendrik {

void ZarnoHealthBarCameraFace::Register(Zarno::ComponentFactory& factory) {
    factory.Register<ZarnoHealthBarCameraFace>("ZarnoHealthBarCameraFace");
}

}  // namespace Fendrik
