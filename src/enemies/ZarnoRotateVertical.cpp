#include "enemies/ZarnoRotateVertical.h"

#include "platform/core/ComponentFactory.h"

namespace Fendrik {

void ZarnoRotateVertical::Register(Zarno::ComponentFactory& factory) {
    factory.Register<ZarnoRotateVertical>("ZarnoRotateVertical")
        .Field("degreePerSecond", &ZarnoRotateVertical::degreePerSecond);
}

}  // namespace Fendrik
