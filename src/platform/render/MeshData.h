#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace Zarno {

// A mesh on the CPU side: triangle lists in the world's left-handed convention, front faces wound
// clockwise as seen from outside (normal = cross(b − a, c − a) points out). `part` picks which of a
// material's two colours a vertex takes: 0 the main colour, 1 the secondary one (the ball's pentagons).
struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<float> parts;
    std::vector<std::uint32_t> indices;

    std::size_t VertexCount() const { return positions.size(); }
    std::size_t TriangleCount() const { return indices.size() / 3; }
    bool Empty() const { return indices.empty(); }
};

}  // namespace Zarno
