#include "app/ComponentRegistry.h"

#include "platform/core/ComponentFactory.h"

namespace Zarno {

void RegisterAllComponents(ComponentFactory& factory) {
    (void)factory;
}

}  // namespace Zarno
