#pragma once

#include <cstdint>

#include "platform/core/Math.h"
#include "platform/ui/UiRect.h"

namespace Zarno {

// What the widgets hand the draw list: one axis-aligned quad and how to shade it. See UiVertex for
// the meaning of the shading values.
struct UiQuad {
    enum Mode { Shape = 0, Shadow = 1, Image = 2, Glyph = 3, TiledImage = 4 };

    UiRect rect;                    // screen pixels
    Vec2 uvMin{0.0f}, uvMax{1.0f};  // texture coordinates at rect.min and rect.max
    Color top, bottom;              // fill colours at the top and bottom edges of `shapeRect`
    Color outline{0.0f, 0.0f, 0.0f, 0.0f};
    UiRect shapeRect;  // the shape the signed distance describes (the rect when unset)
    float radius = 0.0f;
    float outlineWidth = 0.0f;
    float softness = 1.0f;
    float radialFill = -1.0f;
    float radialOrigin = 0.0f;
    int mode = Shape;
    std::uint32_t texture = 0;  // 0: no texture
    Vec2 regionMin{0.0f}, regionSize{1.0f};
};

}  // namespace Zarno
