#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace Zarno {

// World-space geometry for one mesh build: a triangle soup tagged ground or obstacle, plus the
// footprint of every obstacle (the convex hull of its points seen from above, and its height span),
// which the build marks unwalkable before it keeps the agent radius away from it.
struct NavBuildInput {
    struct Footprint {
        std::vector<float> hull;  // x, y, z triples, counter-clockwise seen from above; y is unused
        float minY = 0.0f;
        float maxY = 0.0f;
        bool operator==(const Footprint&) const = default;
    };

    std::vector<float> vertices;        // x, y, z triples
    std::vector<int> indices;           // three vertex indices per triangle
    std::vector<unsigned char> ground;  // per triangle: 1 walkable ground, 0 obstacle
    std::vector<Footprint> footprints;
    // Object paths of the geometry, in order, for log messages.
    std::vector<std::string> sources;

    int VertexCount() const { return static_cast<int>(vertices.size() / 3); }
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    bool HasGround() const;
    // The same triangles, tags and footprints (the sources aside): a build from either gives the same mesh.
    bool SameGeometry(const NavBuildInput& other) const;

    // A box of `size` centred on `center`, both in the space that `toWorld` maps from.
    void AddBox(const Mat4& toWorld, const Vec3& center, const Vec3& size, bool isGround);
    // Triangles given as consecutive point triples (a trailing partial triple is ignored).
    void AddTriangles(const Mat4& toWorld, const std::vector<Vec3>& points, bool isGround);
    void Clear();

private:
    void AddFootprint(std::size_t firstVertex);
};

}  // namespace Zarno
