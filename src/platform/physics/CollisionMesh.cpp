/*
 * Builds box and plane triangle lists whose winding gives outward normals for the box and an
 * upward one for the plane.
 */
#include "platform/physics/CollisionMesh.h"

namespace Zarno {

CollisionMesh CollisionMesh::Box(const Vec3& size) {
    const Vec3 h = 0.5f * size;
    CollisionMesh m;
    // Corner 5 has the x and z bits set, so it is (h.x, -h.y, h.z); the index list relies on this
    // numbering.
    for (int i = 0; i < 8; ++i)
        m.vertices.emplace_back((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
    // Two triangles per face, corners by bit pattern (x = 1, y = 2, z = 4).
    m.indices = {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                 2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5};
    return m;
}

CollisionMesh CollisionMesh::Plane(float width, float depth) {
    const float x = 0.5f * width;
    const float z = 0.5f * depth;
    CollisionMesh m;
    m.vertices = {{-x, 0.0f, -z}, {x, 0.0f, -z}, {x, 0.0f, z}, {-x, 0.0f, z}};
    m.indices = {0, 2, 1, 0, 3, 2};
    return m;
}

}  // namespace Zarno
