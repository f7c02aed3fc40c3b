/*
 * Registers the clipping component, which has no fields to set.
 */
#include "platform/ui/RectMask.h"

#include "platform/core/ComponentFactory.h"

namespace Zarno {

void RectMask::Register(ComponentFactory& factory) {
    factory.Register<RectMask>("RectMask");
}

}  // namespace Zarno
