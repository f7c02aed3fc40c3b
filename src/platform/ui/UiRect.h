#pragma once

#include <algorithm>

#include "platform/core/Math.h"

namespace Zarno {

// An axis-aligned rectangle by its corners, origin bottom-left, y up. Units depend on the use:
// canvas units for layout, pixels for the screen.
struct UiRect {
    Vec2 min{0.0f};
    Vec2 max{0.0f};

    static UiRect FromPositionSize(Vec2 position, Vec2 size) { return UiRect{position, position + size}; }
    Vec2 size() const { return max - min; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    Vec2 center() const { return (min + max) * 0.5f; }
    // Corners included, so that a touch on the edge of a button still counts.
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    UiRect Intersect(const UiRect& o) const {
        return UiRect{Vec2(std::max(min.x, o.min.x), std::max(min.y, o.min.y)),
                      Vec2(std::min(max.x, o.max.x), std::min(max.y, o.max.y))};
    }
    bool operator==(const UiRect&) const = default;
};

}  // namespace Zarno
