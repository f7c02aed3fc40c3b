#pragma once

#include "platform/core/Component.h"
#include "platform/ui/UiLayoutContext.h"
#include "platform/ui/UiVisual.h"

namespace Zarno {

class RectTransform;
class Graphic;

// Base of the UI components that take part in the layout and drawing passes. The passes visit the
// enabled UiBehaviours of each active object inside a canvas, in component order; each hook is
// optional.
class UiBehaviour : public Component {
public:
    // Before the object's rectangle is computed (a safe area sets its anchors here).
    virtual void PrepareLayout(RectTransform& /*self*/, const UiLayoutContext&) {}
    // After the object's rectangle is computed, before its children's (grids and sliders place their
    // children here).
    virtual void ArrangeChildren(RectTransform& /*self*/) {}
    // Adds this component's effect on how the object and its subtree are drawn.
    virtual void ModifyVisual(UiVisual& /*visual*/) const {}
    // Whether the subtree is clipped to this object's rectangle (and touches outside it miss).
    virtual bool ClipsChildren() const { return false; }
    // The drawable side of the component, if it has one.
    virtual Graphic* AsGraphic() { return nullptr; }
};

}  // namespace Zarno
