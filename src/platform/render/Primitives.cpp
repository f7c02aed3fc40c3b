#include "platform/render/Primitives.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

namespace Zarno {
namespace {

constexpr float kPi = 3.14159265358979f;

// Appends one flat triangle, turned so that its front faces the side `outward` points to.
void AddTriangle(MeshData& m, Vec3 a, Vec3 b, Vec3 c, const Vec3& outward, float part = 0.0f,
                 Vec2 ua = Vec2(0.0f), Vec2 ub = Vec2(0.0f), Vec2 uc = Vec2(0.0f)) {
    Vec3 n = glm::cross(b - a, c - a);
    if (glm::dot(n, outward) < 0.0f) {
        std::swap(b, c);
        std::swap(ub, uc);
        n = -n;
    }
    const float len = glm::length(n);
    n = len > 0.0f ? n / len : Axis::Up;
    const auto base = static_cast<std::uint32_t>(m.positions.size());
    for (const auto& [p, uv] : {std::pair{a, ua}, std::pair{b, ub}, std::pair{c, uc}}) {
        m.positions.push_back(p);
        m.normals.push_back(n);
        m.uvs.push_back(uv);
        m.parts.push_back(part);
    }
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2});
}

void AddQuad(MeshData& m, const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec3& outward) {
    AddTriangle(m, a, b, c, outward, 0.0f, {0, 0}, {1, 0}, {1, 1});
    AddTriangle(m, a, c, d, outward, 0.0f, {0, 0}, {1, 1}, {0, 1});
}

// A flat convex polygon as a fan around its centre; the ring may run either way round.
void AddPolygon(MeshData& m, const std::vector<Vec3>& ring, float part) {
    Vec3 centre(0.0f);
    for (const Vec3& p : ring) centre += p;
    centre /= static_cast<float>(ring.size());
    for (std::size_t i = 0; i < ring.size(); ++i)
        AddTriangle(m, centre, ring[i], ring[(i + 1) % ring.size()], centre, part);
}

struct Icosa {
    std::array<Vec3, 12> vertices;
    std::vector<std::array<int, 3>> faces;
    std::vector<std::pair<int, int>> edges;
};

Icosa MakeIcosahedron() {
    const float phi = (1.0f + std::sqrt(5.0f)) * 0.5f;
    Icosa ico;
    int i = 0;
    for (float s1 : {-1.0f, 1.0f}) {
        for (float s2 : {-1.0f, 1.0f}) {
            ico.vertices[i++] = Vec3(s1, s2 * phi, 0.0f);
            ico.vertices[i++] = Vec3(0.0f, s1, s2 * phi);
            ico.vertices[i++] = Vec3(s2 * phi, 0.0f, s1);
        }
    }
    // Edges are exactly 2 long; faces are the triples of mutually adjacent vertices.
    auto adjacent = [&](int a, int b) {
        return std::abs(glm::length(ico.vertices[a] - ico.vertices[b]) - 2.0f) < 1e-3f;
    };
    for (int a = 0; a < 12; ++a) {
        for (int b = a + 1; b < 12; ++b) {
            if (!adjacent(a, b)) continue;
            ico.edges.emplace_back(a, b);
            for (int c = b + 1; c < 12; ++c) {
                if (adjacent(a, c) && adjacent(b, c)) ico.faces.push_back({a, b, c});
            }
        }
    }
    return ico;
}

void Scale(MeshData& m, float factor) {
    for (Vec3& p : m.positions) p *= factor;
}

}  // namespace

MeshData Primitives::Box() {
    MeshData m;
    for (const Vec3& n : {Axis::Right, -Axis::Right, Axis::Up, -Axis::Up, Axis::Forward, -Axis::Forward}) {
        const Vec3 u = std::abs(n.y) > 0.5f ? Axis::Right : Axis::Up;
        const Vec3 v = glm::cross(n, u);
        const Vec3 c = n * 0.5f;
        AddQuad(m, c - u * 0.5f - v * 0.5f, c + u * 0.5f - v * 0.5f, c + u * 0.5f + v * 0.5f,
                c - u * 0.5f + v * 0.5f, n);
    }
    return m;
}

MeshData Primitives::Sphere(int subdivisions) {
    const Icosa ico = MakeIcosahedron();
    std::vector<std::array<Vec3, 3>> tris;
    for (const auto& f : ico.faces) {
        tris.push_back({glm::normalize(ico.vertices[f[0]]), glm::normalize(ico.vertices[f[1]]),
                        glm::normalize(ico.vertices[f[2]])});
    }
    for (int s = 0; s < std::clamp(subdivisions, 0, 5); ++s) {
        std::vector<std::array<Vec3, 3>> next;
        next.reserve(tris.size() * 4);
        for (const auto& t : tris) {
            const Vec3 ab = glm::normalize(t[0] + t[1]);
            const Vec3 bc = glm::normalize(t[1] + t[2]);
            const Vec3 ca = glm::normalize(t[2] + t[0]);
            next.push_back({t[0], ab, ca});
            next.push_back({ab, t[1], bc});
            next.push_back({ca, bc, t[2]});
            next.push_back({ab, bc, ca});
        }
        tris = std::move(next);
    }
    MeshData m;
    for (const auto& t : tris) {
        auto uv = [](const Vec3& p) {
            return Vec2(0.5f + std::atan2(p.x, p.z) / (2.0f * kPi),
                        0.5f + std::asin(std::clamp(p.y, -1.0f, 1.0f)) / kPi);
        };
        AddTriangle(m, t[0] * 0.5f, t[1] * 0.5f, t[2] * 0.5f, t[0] + t[1] + t[2], 0.0f, uv(t[0]), uv(t[1]),
                    uv(t[2]));
    }
    return m;
}

MeshData Primitives::Icosahedron() {
    return Sphere(0);
}

MeshData Primitives::Cylinder(int segments) {
    segments = std::max(segments, 3);
    MeshData m;
    auto ring = [&](int i, float y) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
        return Vec3(0.5f * std::sin(a), y, 0.5f * std::cos(a));
    };
    for (int i = 0; i < segments; ++i) {
        const Vec3 a0 = ring(i, -1.0f), a1 = ring(i + 1, -1.0f), b0 = ring(i, 1.0f), b1 = ring(i + 1, 1.0f);
        const Vec3 radial = (a0 + a1) * Vec3(1, 0, 1);
        AddQuad(m, a0, a1, b1, b0, radial);
        AddTriangle(m, Vec3(0, 1, 0), b0, b1, Axis::Up);
        AddTriangle(m, Vec3(0, -1, 0), a0, a1, -Axis::Up);
    }
    return m;
}

MeshData Primitives::Cone(int segments) {
    segments = std::max(segments, 3);
    MeshData m;
    auto ring = [&](int i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
        return Vec3(0.5f * std::sin(a), -0.5f, 0.5f * std::cos(a));
    };
    const Vec3 apex(0.0f, 0.5f, 0.0f);
    for (int i = 0; i < segments; ++i) {
        const Vec3 a = ring(i), b = ring(i + 1);
        AddTriangle(m, apex, a, b, (a + b) * Vec3(1, 0, 1) + Vec3(0, 0.5f, 0));
        AddTriangle(m, Vec3(0, -0.5f, 0), a, b, -Axis::Up);
    }
    return m;
}

MeshData Primitives::Capsule(int segments, int capRings) {
    segments = std::max(segments, 3);
    capRings = std::max(capRings, 1);
    // Rows of rings from the top pole to the bottom pole; the straight part lies between the two middle rows.
    std::vector<std::pair<float, float>> rows;  // (y, radius)
    for (int k = 0; k <= capRings; ++k) {
        const float phi = 0.5f * kPi * static_cast<float>(k) / static_cast<float>(capRings);
        rows.emplace_back(0.5f + 0.5f * std::cos(phi), 0.5f * std::sin(phi));
    }
    for (int k = 0; k <= capRings; ++k) {
        const float phi = 0.5f * kPi + 0.5f * kPi * static_cast<float>(k) / static_cast<float>(capRings);
        rows.emplace_back(-0.5f + 0.5f * std::cos(phi), 0.5f * std::sin(phi));
    }
    auto point = [&](std::size_t row, int i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
        return Vec3(rows[row].second * std::sin(a), rows[row].first, rows[row].second * std::cos(a));
    };
    MeshData m;
    for (std::size_t r = 0; r + 1 < rows.size(); ++r) {
        for (int i = 0; i < segments; ++i) {
            const Vec3 a0 = point(r, i), a1 = point(r, i + 1), b0 = point(r + 1, i), b1 = point(r + 1, i + 1);
            const Vec3 centre = (a0 + a1 + b0 + b1) * 0.25f;
            const Vec3 outward = centre - Vec3(0.0f, std::clamp(centre.y, -0.5f, 0.5f), 0.0f);
            // Rings of radius 0 (the poles) make the quad a triangle.
            if (rows[r].second > 1e-5f) AddTriangle(m, a0, a1, b1, outward);
            if (rows[r + 1].second > 1e-5f) AddTriangle(m, a0, b1, b0, outward);
        }
    }
    return m;
}

MeshData Primitives::Plane() {
    MeshData m;
    AddQuad(m, Vec3(-5, 0, -5), Vec3(5, 0, -5), Vec3(5, 0, 5), Vec3(-5, 0, 5), Axis::Up);
    return m;
}

MeshData Primitives::TruncatedIcosahedron() {
    const Icosa ico = MakeIcosahedron();
    auto at = [&](int a, int b, float t) {
        return ico.vertices[a] + (ico.vertices[b] - ico.vertices[a]) * t;
    };
    MeshData m;
    // Hexagons: each icosahedron face with its corners cut off at a third of each edge.
    for (const auto& f : ico.faces) {
        AddPolygon(m,
                   {at(f[0], f[1], 1.0f / 3), at(f[0], f[1], 2.0f / 3), at(f[1], f[2], 1.0f / 3),
                    at(f[1], f[2], 2.0f / 3), at(f[2], f[0], 1.0f / 3), at(f[2], f[0], 2.0f / 3)},
                   0.0f);
    }
    // Pentagons: the cut at each icosahedron vertex, its five points ordered by angle round the vertex.
    for (int v = 0; v < 12; ++v) {
        const Vec3 axis = glm::normalize(ico.vertices[v]);
        const Vec3 u = glm::normalize(glm::cross(axis, std::abs(axis.y) < 0.9f ? Axis::Up : Axis::Right));
        const Vec3 w = glm::cross(axis, u);
        std::vector<std::pair<float, Vec3>> ring;
        for (const auto& [a, b] : ico.edges) {
            if (a != v && b != v) continue;
            const Vec3 p = at(v, a == v ? b : a, 1.0f / 3);
            ring.emplace_back(std::atan2(glm::dot(p, w), glm::dot(p, u)), p);
        }
        std::sort(ring.begin(), ring.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
        std::vector<Vec3> points;
        for (const auto& [angle, p] : ring) points.push_back(p);
        AddPolygon(m, points, 1.0f);
    }
    float radius = 0.0f;
    for (const Vec3& p : m.positions) radius = std::max(radius, glm::length(p));
    Scale(m, 0.5f / radius);
    return m;
}

std::optional<MeshData> Primitives::ByName(std::string_view name) {
    if (name == "box" || name == "cube") return Box();
    if (name == "sphere") return Sphere();
    if (name == "capsule") return Capsule();
    if (name == "cylinder") return Cylinder();
    if (name == "cone") return Cone();
    if (name == "plane") return Plane();
    if (name == "ball") return TruncatedIcosahedron();
    if (name == "icosahedron") return Icosahedron();
    return std::nullopt;
}

}  // namespace Zarno
