#include "app/ComponentRegistry.h"

#include "platform/core/ComponentFactory.h"
#include "platform/navigation/NavigationRegistration.h"
#include "platform/ui/UiRegistration.h"
#include "progress/ZarnoDataManager.h"

namespace Zarno {

void RegisterAllComponents(ComponentFactory& factory) {
    RegisterUiComponents(factory);
    Fendrik::RegisterProgressComponents(factory);
}

}  // namespace Zarno
