#include "enemies/ZarnoShootObjectArrow.h"

#include "platform/core/ComponentFactory.h"

namespace Fendrik {

void ZarnoShootObjectArrow::Register(Zarno::ComponentFactory& factory) {
    factory.Register<ZarnoShootObjectArrow, ZarnoShootObject>("ZarnoShootObjectArrow")
        .Field("isKinecticOnCollide", &ZarnoShootObjectArrow::isKinecticOnCollide);
}

}  // namespace Fendrik
