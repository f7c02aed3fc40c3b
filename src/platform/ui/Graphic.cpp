/*
 * Registers the colour and touch flag that drawn elements share with the component factory.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/ComponentFactory.h"

namespace Zarno {

void Graphic::Register(ComponentFactory& factory) {
    factory.Register<Graphic>("Graphic")
        .Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace Zarno
