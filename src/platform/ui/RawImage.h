#pragma once

#include "platform/core/References.h"
#include "platform/ui/Graphic.h"

namespace Zarno {

class ComponentFactory;

// Any picture file (SVG or PNG under the asset root) stretched over the element, tinted by the
// colour; code swaps `texture` to show another (a reward icon, a theme title). uvOffset and uvScale
// pick the part shown (beyond 0..1 the picture repeats).
class RawImage : public Graphic {
public:
    AssetRef texture;
    Vec2 uvOffset{0.0f};
    Vec2 uvScale{1.0f};
    bool preserveAspect = false;

    void Populate(UiDrawList& out, const UiDrawContext& context) override;

    static void Register(ComponentFactory& factory);
};

}  // namespace Zarno
