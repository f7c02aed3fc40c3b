#include "app/ComponentRegistry.h"

#include "platform/core/ComponentFactory.h"
#include "platform/navigation/NavigationRegistration.h"
#include "platform/physics/PhysicsComponents.h"
#include "progress/ZarnoDataManager.h"
#include "services/ServiceComponents.h"

namespace Zarno {

void RegisterAllComponents(ComponentFactory& factory) {
    RegisterPhysicsComponents(factory);
    RegisterNavigationComponents(factory);
    Fendrik::RegisterProgressComponents(factory);
    Fendrik::RegisterServiceComponents(factory);
}

}  // namespace Zarno
