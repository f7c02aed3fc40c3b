/*
 * Before each layout, anchors the element to the safe part of the screen as fractions of its size,
 * then insets top and bottom by the margins.
 */
#include "platform/ui/SafeArea.h"

#include <algorithm>

#include "platform/core/ComponentFactory.h"
#include "platform/ui/RectTransform.h"

namespace Zarno {

void SafeArea::PrepareLayout(RectTransform& self, const UiLayoutContext& context) {
    const Vec2 screen = context.screenSize;
    // Without a screen size the fractions would divide by zero, so the old placement stays.
    if (screen.x <= 0.0f || screen.y <= 0.0f) return;
    const PixelRect& area = context.safeArea;
    const auto fraction = [](float v, float total) { return std::clamp(v / total, 0.0f, 1.0f); };
    // On a 2000 pixel tall screen, an area from 100 to 1900 gives 0.05 and 0.95.
    self.anchorMin = Vec2(fraction(float(area.x), screen.x), fraction(float(area.y), screen.y));
    self.anchorMax =
        Vec2(fraction(float(area.x + area.width), screen.x), fraction(float(area.y + area.height), screen.y));
    if (self.anchorMax.y < self.anchorMin.y) self.anchorMax.y = self.anchorMin.y;
    // Set before the offsets, which are worked out from it.
    self.pivot = Vec2(0.5f);
    self.SetOffsetMin(Vec2(0.0f, marginBottom));
    self.SetOffsetMax(Vec2(0.0f, -marginTop));
}

void SafeArea::Register(ComponentFactory& factory) {
    factory.Register<SafeArea>("SafeArea")
        .Field("marginBottom", &SafeArea::marginBottom)
        .Field("marginTop", &SafeArea::marginTop);
}

}  // namespace Zarno
