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

Vec3 At(const Vec2& p, float z) {
    return Vec3(p.x, p.y, z);
}

// A flat quad of one part, turned to face `outward`.
void AddPartQuad(MeshData& m, const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec3& outward,
                 float part) {
    AddTriangle(m, a, b, c, outward, part);
    AddTriangle(m, a, c, d, outward, part);
}

// The wall between two copies of a closed ring of x-y points at depths z0 and z1, facing away from the
// ring's inside (or toward it when `inward`).
void AddWall(MeshData& m, const std::vector<Vec2>& ring, float z0, float z1, float part,
             bool inward = false) {
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Vec2& a = ring[i];
        const Vec2& b = ring[(i + 1) % ring.size()];
        const Vec2 edge = b - a;
        Vec2 normal(edge.y, -edge.x);
        if (glm::dot(normal, a + b) < 0.0f) normal = -normal;  // rings here are star-shaped round the origin
        if (inward) normal = -normal;
        AddPartQuad(m, At(a, z0), At(b, z0), At(b, z1), At(a, z1), Vec3(normal, 0.0f), part);
    }
}

// The outline of a polygon (star-shaped round the origin, corners in order) pushed out by `width`: per
// corner one point where the two pushed-out edges meet, or two where that point would lie farther than
// `miterLimit` × `width` from the corner (a sharp tip is cut square instead of drawn as a long spike).
std::vector<std::vector<Vec2>> OffsetOutline(const std::vector<Vec2>& ring, float width, float miterLimit) {
    const std::size_t n = ring.size();
    auto normalOf = [&](std::size_t i) {
        const Vec2 edge = ring[(i + 1) % n] - ring[i];
        Vec2 normal = glm::normalize(Vec2(edge.y, -edge.x));
        return glm::dot(normal, ring[i] + ring[(i + 1) % n]) < 0.0f ? -normal : normal;
    };
    std::vector<std::vector<Vec2>> out(n);
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t prev = (k + n - 1) % n;
        const Vec2 n0 = normalOf(prev), n1 = normalOf(k);
        const Vec2 p = ring[k];
        // The pushed-out edge lines: dot(x, n) = dot(p, n) + width for both normals.
        const float det = n0.x * n1.y - n0.y * n1.x;
        const float r0 = glm::dot(p, n0) + width, r1 = glm::dot(p, n1) + width;
        const Vec2 miter = std::abs(det) > 1e-6f
                               ? Vec2((r0 * n1.y - r1 * n0.y) / det, (n0.x * r1 - n1.x * r0) / det)
                               : p + n0 * width;
        const float reach = glm::length(miter - p);
        if (reach <= miterLimit * width) {
            out[k] = {miter};
            continue;
        }
        // Cut square across the bisector at miterLimit × width from the corner, on each pushed-out line.
        const Vec2 bisector = (miter - p) / reach;
        auto cut = [&](const Vec2& normal, const Vec2& along) {
            const float t =
                (miterLimit * width - width * glm::dot(normal, bisector)) / glm::dot(along, bisector);
            return p + normal * width + along * t;
        };
        const Vec2 toPrev = glm::normalize(ring[prev] - p), toNext = glm::normalize(ring[(k + 1) % n] - p);
        out[k] = {cut(n0, -toPrev), cut(n1, -toNext)};
    }
    return out;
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

MeshData Primitives::Star() {
    // In units of the body's outer radius; scaled to 1 across the outline at the end.
    constexpr float kInner = 0.5f;        // chunky points rather than a thin pentagram
    constexpr float kOutline = 0.12f;     // the band's width
    constexpr float kBandDepth = 0.14f;   // half-thickness at the band's faces
    constexpr float kEdgeDepth = 0.18f;   // half-thickness at the body's edge, proud of the band
    constexpr float kRidgeDepth = 0.36f;  // half-thickness at the centre, where the ridges meet
    std::vector<Vec2> body;
    for (int k = 0; k < 10; ++k) {
        const float a = 0.5f * kPi + static_cast<float>(k) * kPi / 5.0f;
        const float r = k % 2 == 0 ? 1.0f : kInner;
        body.emplace_back(r * std::cos(a), r * std::sin(a));
    }
    const std::vector<std::vector<Vec2>> outline = OffsetOutline(body, kOutline, 1.6f);
    std::vector<Vec2> outer;
    for (const auto& corner : outline) outer.insert(outer.end(), corner.begin(), corner.end());

    MeshData m;
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 facing(0.0f, 0.0f, side);
        // The ridged body: one triangle per edge up to the centre.
        for (std::size_t k = 0; k < body.size(); ++k)
            AddTriangle(m, Vec3(0.0f, 0.0f, side * kRidgeDepth), At(body[k], side * kEdgeDepth),
                        At(body[(k + 1) % body.size()], side * kEdgeDepth), facing, 0.0f);
        // The body's lip down to the band, then the band out to the outline.
        AddWall(m, body, side * kBandDepth, side * kEdgeDepth, 0.0f);
        for (std::size_t k = 0; k < body.size(); ++k) {
            const std::size_t next = (k + 1) % body.size();
            AddPartQuad(m, At(body[k], side * kBandDepth), At(body[next], side * kBandDepth),
                        At(outline[next].front(), side * kBandDepth),
                        At(outline[k].back(), side * kBandDepth), facing, 1.0f);
            if (outline[k].size() > 1)
                AddTriangle(m, At(body[k], side * kBandDepth), At(outline[k].front(), side * kBandDepth),
                            At(outline[k].back(), side * kBandDepth), facing, 1.0f);
        }
    }
    AddWall(m, outer, -kBandDepth, kBandDepth, 1.0f);
    float radius = 0.0f;
    for (const Vec2& p : outer) radius = std::max(radius, glm::length(p));
    Scale(m, 0.5f / radius);
    return m;
}

MeshData Primitives::Coin() {
    constexpr int kSegments = 20;  // a multiple of the emblem's 5 corners
    constexpr float kRadius = 0.5f, kChamfer = 0.46f, kRim = 0.39f, kEmblem = 0.2f;
    constexpr float kSideDepth = 0.05f, kRimDepth = 0.08f, kFaceDepth = 0.045f, kEmblemDepth = 0.075f;
    auto circle = [](float r) {
        std::vector<Vec2> ring;
        for (int i = 0; i < kSegments; ++i) {
            const float a = 0.5f * kPi + 2.0f * kPi * static_cast<float>(i) / static_cast<float>(kSegments);
            ring.emplace_back(r * std::cos(a), r * std::sin(a));
        }
        return ring;
    };
    const std::vector<Vec2> edge = circle(kRadius), chamfer = circle(kChamfer), rim = circle(kRim);
    std::vector<Vec2> emblem;
    for (int j = 0; j < 5; ++j) {
        const float a = 0.5f * kPi + 2.0f * kPi * static_cast<float>(j) / 5.0f;
        emblem.emplace_back(kEmblem * std::cos(a), kEmblem * std::sin(a));
    }
    MeshData m;
    AddWall(m, edge, -kSideDepth, kSideDepth, 0.0f);
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 facing(0.0f, 0.0f, side);
        for (int i = 0; i < kSegments; ++i) {
            const int j = (i + 1) % kSegments;
            // The chamfer from the side up to the rim's face, then the rim's face in to its inner wall.
            const Vec3 a = At(edge[i], side * kSideDepth), b = At(edge[j], side * kSideDepth);
            const Vec3 c = At(chamfer[j], side * kRimDepth), d = At(chamfer[i], side * kRimDepth);
            AddPartQuad(m, a, b, c, d, Vec3((edge[i] + edge[j]) * 0.5f, side * 0.6f), 0.0f);
            AddPartQuad(m, d, c, At(rim[j], side * kRimDepth), At(rim[i], side * kRimDepth), facing, 0.0f);
        }
        AddWall(m, rim, side * kFaceDepth, side * kRimDepth, 0.0f, true);
        // The inset face between the rim and the emblem: each emblem edge faces four rim segments.
        for (int e = 0; e < 5; ++e) {
            const Vec3 q0 = At(emblem[e], side * kFaceDepth), q1 = At(emblem[(e + 1) % 5], side * kFaceDepth);
            auto r = [&](int i) { return At(rim[(4 * e + i) % kSegments], side * kFaceDepth); };
            AddTriangle(m, q0, r(0), r(1), facing, 1.0f);
            AddTriangle(m, q0, r(1), r(2), facing, 1.0f);
            AddTriangle(m, q0, r(2), q1, facing, 1.0f);
            AddTriangle(m, q1, r(2), r(3), facing, 1.0f);
            AddTriangle(m, q1, r(3), r(4), facing, 1.0f);
        }
        AddWall(m, emblem, side * kFaceDepth, side * kEmblemDepth, 0.0f);
        AddPolygon(
            m,
            [&] {
                std::vector<Vec3> top;
                for (const Vec2& p : emblem) top.push_back(At(p, side * kEmblemDepth));
                return top;
            }(),
            0.0f);
    }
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
    if (name == "star") return Star();
    if (name == "coin") return Coin();
    return std::nullopt;
}

}  // namespace Zarno
