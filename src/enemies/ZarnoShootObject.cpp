#include "enemies/ZarnoShootObject.h"

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"

namespace Fendrik {

void ZarnoShootObject::OnStart() {
    // A delay of 0 removes the projectile at the end of the frame of its set-up.
    engine().Destroy(&object(), cleanupDelay);
}

void ZarnoShootObject::Register(Zarno::ComponentFactory& factory) {
    factory.Register<ZarnoShootObject>("ZarnoShootObject")
        .Field("cleanupDelay", &ZarnoShootObject::cleanupDelay);
}

}  // namespace Fendrik
