#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/navigation/NavStatus.h"

namespace Zarno {

// A path over the navigation mesh: the straight-line corners from the start (first) to the end (last),
// both on the mesh. With a partial status the end is the closest reachable point, not the goal.
// Reuse one NavPath across queries to keep its storage.
struct NavPath {
    std::vector<Vec3> corners;
    NavStatus status;

    // Sum of the corner-to-corner distances, metres; 0 for fewer than two corners.
    float Length() const {
        float total = 0.0f;
        for (std::size_t i = 1; i < corners.size(); ++i) total += glm::distance(corners[i - 1], corners[i]);
        return total;
    }
    void Clear() {
        corners.clear();
        status = NavStatus();
    }
};

}  // namespace Zarno
