#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace Zarno {

// A line list for the developer overlay: points taken in pairs, each pair one segment, world space.
// Fillers append, so one list can gather several sources; Clear() keeps the storage for the next frame.
struct NavLines {
    std::vector<Vec3> points;

    void Add(const Vec3& a, const Vec3& b) {
        points.push_back(a);
        points.push_back(b);
    }
    std::size_t SegmentCount() const { return points.size() / 2; }
    void Clear() { points.clear(); }
};

}  // namespace Zarno
