#include "app/ComponentRegistry.h"

#include "platform/core/ComponentFactory.h"
#include "platform/render/RenderComponents.h"

namespace Zarno {

void RegisterAllComponents(ComponentFactory& factory) {
    RegisterRenderComponents(factory);
}

}  // namespace Zarno
