#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace Zarno {

// Vertex and index lists of simple procedural meshes for MeshCollider, centred on the origin.
struct CollisionMesh {
    std::vector<Vec3> vertices;
    std::vector<int> indices;

    // A box of the given full extents (12 triangles).
    static CollisionMesh Box(const Vec3& size);
    // A horizontal rectangle in the x-z plane, width along x and depth along z (2 triangles).
    static CollisionMesh Plane(float width, float depth);
};

}  // namespace Zarno
