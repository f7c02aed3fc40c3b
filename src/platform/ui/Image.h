#pragma once

#include "platform/core/References.h"
#include "platform/ui/Graphic.h"

namespace Zarno {

class ComponentFactory;

// A rectangle of colour or a picture. Without a sprite it is a rounded shape drawn by signed
// distance: corner radius, outline, a top-to-bottom gradient (the bottom edge darker by `gradient`,
// 0..1) and a soft drop shadow. With a sprite (an SVG or PNG file under the asset root) it draws the
// picture tinted by the colour, masked by the corner radius when one is set, shifted by uvOffset (the
// picture repeats). Fill: horizontal and vertical fills cut the element from the origin side (0 left
// or bottom, 1 right or top); radial fills sweep clockwise from the origin edge (0 top, 1 right,
// 2 bottom, 3 left). Sizes in canvas units.
class Image : public Graphic {
public:
    enum FillMethod { None = 0, Horizontal = 1, Vertical = 2, Radial = 3 };

    AssetRef sprite;
    bool preserveAspect = false;
    Vec2 uvOffset{0.0f};
    float cornerRadius = 0.0f;
    float outlineWidth = 0.0f;
    Color outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    float gradient = 0.0f;
    Color shadowColor{0.0f, 0.0f, 0.0f, 0.0f};
    Vec2 shadowOffset{0.0f, -8.0f};
    float shadowSoftness = 12.0f;
    int fillMethod = None;
    int fillOrigin = 0;
    float fillAmount = 1.0f;

    void SetFillAmount(float amount);
    void Populate(UiDrawList& out, const UiDrawContext& context) override;

    static void Register(ComponentFactory& factory);
};

}  // namespace Zarno
