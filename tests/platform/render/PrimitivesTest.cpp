#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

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

// Positions rounded to a tenth of a millimetre of a unit mesh, so that the copies of a corner that each
// flat triangle keeps compare equal.
std::tuple<long, long, long> Corner(const Vec3& p) {
    return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
}

// The pick-up meshes are not convex (the star's points, the coin's inset face), so they are held to
// what the renderer needs of any solid instead: closed, every edge met once each way by its two
// triangles (no gap, no face wound against its neighbours), the stored normals those of the winding,
// the enclosed volume positive (fronts face out, so back-face culling keeps them), one unit across.
TEST(PrimitivesTest, StarAndCoinAreClosedSolidsFacingOutward) {
    for (const char* name : {"star", "coin"}) {
        SCOPED_TRACE(name);
        const std::optional<MeshData> mesh = Primitives::ByName(name);
        ASSERT_TRUE(mesh.has_value());
        ASSERT_EQ(mesh->normals.size(), mesh->positions.size());
        std::map<std::pair<std::tuple<long, long, long>, std::tuple<long, long, long>>, int> edges;
        float volume = 0.0f, radius = 0.0f;
        int badNormals = 0;
        for (std::size_t t = 0; t < mesh->indices.size(); t += 3) {
            const Vec3 v[3] = {mesh->positions[mesh->indices[t]], mesh->positions[mesh->indices[t + 1]],
                               mesh->positions[mesh->indices[t + 2]]};
            const Vec3 winding = glm::cross(v[1] - v[0], v[2] - v[0]);
            ASSERT_GT(glm::length(winding), 1e-8f) << "a degenerate triangle";
            if (glm::dot(glm::normalize(winding), mesh->normals[mesh->indices[t]]) < 0.999f) ++badNormals;
            volume += glm::dot(v[0], glm::cross(v[1], v[2])) / 6.0f;
            for (int i = 0; i < 3; ++i) {
                ++edges[{Corner(v[i]), Corner(v[(i + 1) % 3])}];
                radius = std::max(radius, glm::length(Vec2(v[i])));
            }
        }
        EXPECT_EQ(badNormals, 0);
        int open = 0;
        for (const auto& [edge, count] : edges) {
            const auto back = edges.find({edge.second, edge.first});
            if (count != 1 || back == edges.end() || back->second != 1) ++open;
        }
        EXPECT_EQ(open, 0) << "edges not shared by exactly one triangle each way";
        EXPECT_GT(volume, 0.0f);
        EXPECT_NEAR(radius, 0.5f, 1e-4f);
    }
}

// The two colours land where a player sees them: the star's white outline (part 1) rings the yellow
// body (part 0) and reaches past it; the coin's inset face (part 1) lies below its rim and emblem.
TEST(PrimitivesTest, StarOutlineRingsItsBodyAndCoinFaceSitsBelowItsRim) {
    auto extent = [](const MeshData& m, float part, auto measure) {
        float most = 0.0f;
        for (std::size_t i = 0; i < m.positions.size(); ++i)
            if (std::abs(m.parts[i] - part) < 0.5f) most = std::max(most, measure(m.positions[i]));
        return most;
    };
    auto across = [](const Vec3& p) { return glm::length(Vec2(p)); };
    auto depth = [](const Vec3& p) { return std::abs(p.z); };
    const MeshData star = Primitives::Star();
    EXPECT_GT(extent(star, 1.0f, across), extent(star, 0.0f, across) * 1.1f);
    EXPECT_LT(extent(star, 1.0f, depth), extent(star, 0.0f, depth) * 0.9f) << "the ridges stand proud";
    EXPECT_GT(extent(star, 0.0f, depth), 0.1f) << "a chunky star, not a flat sticker";
    const MeshData coin = Primitives::Coin();
    EXPECT_LT(extent(coin, 1.0f, depth), extent(coin, 0.0f, depth) - 0.02f);
    EXPECT_LT(extent(coin, 1.0f, across), 0.45f) << "the face sits inside the rim";
}

TEST(PrimitivesTest, UnknownNameHasNoMesh) {
    EXPECT_FALSE(Primitives::ByName("teapot").has_value());
}

}  // namespace
}  // namespace Zarno
