#include "enemies/ZarnoShootObject.h"

#include "platform/core/ComponentFactory.h"

namespace Fendrik {

void ZarnoShootObject::Register(Zarno::ComponentFactory& factory) {
    factory.Register<ZarnoShootObject>("ZarnoShootObject")
        .Field("cleanupDelay", &ZarnoShootObject::cleanupDelay);
}

}  // namespace Fendrik
