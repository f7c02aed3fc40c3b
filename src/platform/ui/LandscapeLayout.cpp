/*
 * Switches an element between its own placement and a second one for screens wider than they are
 * high. PrepareLayout saves the original placement before first applying another, then writes to
 * the rectangle only when the orientation changes.
 */
#include "platform/ui/LandscapeLayout.h"

#include "platform/core/ComponentFactory.h"
#include "platform/ui/RectTransform.h"

namespace Zarno {

LandscapeLayout::Placement LandscapeLayout::Read(const RectTransform& rect) {
    return Placement{rect.anchorMin, rect.anchorMax, rect.pivot, rect.anchoredPosition, rect.sizeDelta};
}

void LandscapeLayout::Apply(const Placement& placement, RectTransform& rect) {
    rect.anchorMin = placement.anchorMin;
    rect.anchorMax = placement.anchorMax;
    rect.pivot = placement.pivot;
    rect.SetAnchoredPosition(placement.anchoredPosition);
    rect.sizeDelta = placement.sizeDelta;
}

void LandscapeLayout::PrepareLayout(RectTransform& self, const UiLayoutContext& context) {
    // No screen yet: nothing to decide.
    if (context.screenSize.x <= 0.0f || context.screenSize.y <= 0.0f) return;
    // A square screen counts as upright.
    const bool wide = context.screenSize.x > context.screenSize.y;
    // Saved once and before any Apply, so the landscape values cannot be mistaken for the original
    // placement.
    if (!upright_) {
        upright_ = Read(self);
        // With any move of the object's local position since it was made.
        upright_->anchoredPosition = self.AnchoredPosition();
    }
    // Leaves the rectangle alone while the orientation holds, so changes made to it by other code
    // are not overwritten at each layout.
    if (wide_ == wide) return;
    wide_ = wide;
    Apply(wide ? Placement{anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta} : *upright_, self);
}

void LandscapeLayout::Register(ComponentFactory& factory) {
    factory.Register<LandscapeLayout>("LandscapeLayout")
        .Field("anchorMin", &LandscapeLayout::anchorMin)
        .Field("anchorMax", &LandscapeLayout::anchorMax)
        .Field("pivot", &LandscapeLayout::pivot)
        .Field("anchoredPosition", &LandscapeLayout::anchoredPosition)
        .Field("sizeDelta", &LandscapeLayout::sizeDelta);
}

}  // namespace Zarno
