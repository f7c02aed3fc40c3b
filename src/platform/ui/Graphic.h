#pragma once

#include "platform/core/Math.h"
#include "platform/ui/UiBehaviour.h"

namespace Zarno {

class ComponentFactory;
class UiDrawList;
struct UiDrawContext;

// Base of everything drawn in the UI: a colour and whether touches hit it. Elements draw in tree
// order, so later siblings and children are on top and get touches first.
class Graphic : public UiBehaviour {
public:
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    bool raycastTarget = true;

    Graphic* AsGraphic() override { return this; }
    // Appends the element's quads.
    virtual void Populate(UiDrawList& out, const UiDrawContext& context) = 0;

    static void Register(ComponentFactory& factory);
};

}  // namespace Zarno
