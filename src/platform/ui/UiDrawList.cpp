/*
 * Converts shaded quads into the vertex, index and batch arrays of one frame. Add cuts a quad to
 * its clip, recomputes the attributes at the cut corners, appends four vertices and six indices,
 * and then either extends the last batch or opens a new one. Indices are absolute positions in the
 * shared vertex array, so quads can only be appended until Clear empties everything.
 */
#include "platform/ui/UiDrawList.h"

#include <algorithm>

namespace Zarno {
namespace {

// Clamps first, then rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128, and values above 1 become
// 255.
std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

void Store(std::uint8_t out[4], const Color& c) {
    out[0] = Byte(c.r);
    out[1] = Byte(c.g);
    out[2] = Byte(c.b);
    out[3] = Byte(c.a);
}

Color Lerp(const Color& a, const Color& b, float t) {
    return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

void UiDrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    breakBatch_ = false;
}

void UiDrawList::Add(const UiQuad& q, const UiRect* clip) {
    UiRect r = q.rect;
    if (clip != nullptr) r = r.Intersect(*clip);
    // A dropped quad leaves a pending BreakBatch in force for the next one that is really added.
    if (r.IsEmpty()) return;

    // Taken from the uncut rectangle, so clipping does not move rounded corners, outlines or
    // gradients.
    const UiRect shape = q.shapeRect.IsEmpty() ? q.rect : q.shapeRect;
    const Vec2 centre = shape.center();
    const Vec2 half = shape.size() * 0.5f;
    const Vec2 fullSize = q.rect.size();
    const float shapeHeight = std::max(shape.height(), 1e-6f);

    const std::uint32_t base = static_cast<std::uint32_t>(vertices_.size());
    const Vec2 corners[4] = {r.min, Vec2(r.max.x, r.min.y), r.max, Vec2(r.min.x, r.max.y)};
    for (const Vec2& p : corners) {
        UiVertex v;
        v.x = p.x;
        v.y = p.y;
        // Every attribute is affine in the position, so a clipped corner gets the value there.
        const Vec2 t = (p - q.rect.min) / glm::max(fullSize, Vec2(1e-6f));
        // If a quad spans x 100 to 200 and the clip starts at 150, t.x is 0.5 at the cut edge and
        // u lies halfway.
        v.u = q.uvMin.x + (q.uvMax.x - q.uvMin.x) * t.x;
        v.v = q.uvMin.y + (q.uvMax.y - q.uvMin.y) * t.y;
        // 0 at the shape's top and 1 at its bottom; the clamp holds the end colours where the quad
        // reaches beyond the shape.
        const float down = std::clamp((shape.max.y - p.y) / shapeHeight, 0.0f, 1.0f);
        Store(v.color, Lerp(q.top, q.bottom, down));
        Store(v.outline, q.outline);
        v.localX = p.x - centre.x;
        v.localY = p.y - centre.y;
        v.halfWidth = half.x;
        v.halfHeight = half.y;
        v.radius = q.radius;
        v.outlineWidth = q.outlineWidth;
        v.mode = static_cast<float>(q.mode);
        v.softness = q.softness;
        v.radialFill = q.radialFill;
        v.radialOrigin = q.radialOrigin;
        v.regionU = q.regionMin.x;
        v.regionV = q.regionMin.y;
        v.regionWidth = q.regionSize.x;
        v.regionHeight = q.regionSize.y;
        vertices_.push_back(v);
    }
    const std::uint32_t first = static_cast<std::uint32_t>(indices_.size());
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + i);

    const bool textured = q.texture != 0;
    if (!batches_.empty() && !breakBatch_) {
        Batch& last = batches_.back();
        // An untextured batch takes the texture of the first textured quad that joins it. Quads
        // with textures 0, 5, 0, 5 form one batch of 24 indices with texture 5; a following quad
        // with texture 6 opens another.
        if (!textured || last.texture == 0 || last.texture == q.texture) {
            if (textured) last.texture = q.texture;
            last.indexCount += 6;
            return;
        }
    }
    batches_.push_back(Batch{q.texture, first, 6});
    breakBatch_ = false;
}

}  // namespace Zarno
