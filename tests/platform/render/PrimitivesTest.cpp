#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/Primitives.h"

namespace Zarno {
namespace {

// Every primitive is closed or flat, convex, centred: each triangle's stored normal must be its face
// normal, point away from the centre, and agree with the clockwise winding the renderer culls by.
TEST(PrimitivesTest, EveryTriangleFacesOutwardWithItsFaceNormal) {
    for (const char* name :
         {"box", "sphere", "capsule", "cylinder", "cone", "ball", "icosahedron", "plane"}) {
        SCOPED_TRACE(name);
        const std::optional<MeshData> mesh = Primitives::ByName(name);
        ASSERT_TRUE(mesh.has_value());
        ASSERT_FALSE(mesh->Empty());
        ASSERT_EQ(mesh->normals.size(), mesh->positions.size());
        int wrong = 0;
        for (std::size_t t = 0; t < mesh->indices.size(); t += 3) {
            const Vec3& a = mesh->positions[mesh->indices[t]];
            const Vec3& b = mesh->positions[mesh->indices[t + 1]];
            const Vec3& c = mesh->positions[mesh->indices[t + 2]];
            const Vec3 winding = glm::normalize(glm::cross(b - a, c - a));
            const Vec3 stored = mesh->normals[mesh->indices[t]];
            const Vec3 centre = (a + b + c) / 3.0f;
            // The capsule's centre line is the y axis between its caps.
            const Vec3 axisPoint = std::string(name) == "capsule"
                                       ? Vec3(0.0f, std::clamp(centre.y, -0.5f, 0.5f), 0.0f)
                                       : (std::string(name) == "plane" ? centre - Axis::Up : Vec3(0.0f));
            if (glm::dot(winding, stored) < 0.999f || glm::dot(stored, centre - axisPoint) <= 0.0f) ++wrong;
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(PrimitivesTest, BallHasTwelvePentagonsAndTwentyHexagonsOnASphere) {
    const MeshData ball = Primitives::TruncatedIcosahedron();
    int pentagonTriangles = 0, hexagonTriangles = 0;
    for (std::size_t t = 0; t < ball.indices.size(); t += 3) {
        (ball.parts[ball.indices[t]] > 0.5f ? pentagonTriangles : hexagonTriangles)++;
    }
    // Each face is a fan from its centre: 5 triangles per pentagon, 6 per hexagon.
    EXPECT_EQ(pentagonTriangles, 12 * 5);
    EXPECT_EQ(hexagonTriangles, 20 * 6);
    // The 60 corners all lie on the sphere of diameter 1.
    int corners = 0;
    for (const Vec3& p : ball.positions) {
        const float r = glm::length(p);
        if (std::abs(r - 0.5f) < 1e-4f) ++corners;
        EXPECT_LE(r, 0.5f + 1e-4f);
    }
    EXPECT_EQ(corners, 12 * 5 * 2 + 20 * 6 * 2);  // two corners of each fan triangle are polygon corners
}

TEST(PrimitivesTest, UnknownNameHasNoMesh) {
    EXPECT_FALSE(Primitives::ByName("teapot").has_value());
}

}  // namespace
}  // namespace Zarno
