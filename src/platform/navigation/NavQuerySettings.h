#pragma once

#include "platform/core/Math.h"

namespace Zarno {

// Limits of the navigation system's queries and crowd. Plain creation settings of NavigationSystem.
struct NavQuerySettings {
    // Agents the crowd holds at once; agents beyond it stay off the mesh (logged).
    int maxAgents = 128;
    // Largest agent radius the crowd plans for (metres); larger agents are treated as this size.
    float maxAgentRadius = 2.0f;
    // Search nodes of one path query.
    int maxSearchNodes = 2048;
    // Polygons in one path (and corners in its straight path); longer paths are reported as too long.
    int maxPathPolygons = 256;
    // Half size of the box searched for the mesh around a point (destinations, warps, path ends), metres.
    Vec3 searchExtents{2.0f, 4.0f, 2.0f};
};

}  // namespace Zarno
