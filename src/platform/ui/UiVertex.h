#pragma once

#include <cstdint>

namespace Zarno {

// One vertex of the UI's single shader. Every quad carries what its mode needs:
//   position      screen pixels, origin bottom-left
//   uv            texture coordinates inside the quad's texture region (0..1, beyond 1 for tiling)
//   color         fill colour (straight alpha), per vertex so that gradients interpolate
//   outline       outline colour of shapes
//   local         position relative to the shape's centre, pixels (for the signed distance)
//   shape         half width, half height, corner radius, outline width (pixels)
//   params        mode, edge softness (pixels), radial fill (0..1, below 0 for none), radial origin
//                 (degrees clockwise from the top)
//   region        the texture region (u, v of its corner, its width and height in texture units)
// Modes: 0 rounded shape, 1 soft shadow, 2 image, 3 glyph, 4 tiled image.
struct UiVertex {
    float x, y;
    float u, v;
    std::uint8_t color[4];
    std::uint8_t outline[4];
    float localX, localY;
    float halfWidth, halfHeight, radius, outlineWidth;
    float mode, softness, radialFill, radialOrigin;
    float regionU, regionV, regionWidth, regionHeight;
};

}  // namespace Zarno
