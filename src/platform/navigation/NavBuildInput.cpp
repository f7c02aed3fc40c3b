#include "platform/navigation/NavBuildInput.h"

#include <algorithm>

namespace Zarno {
namespace {

struct Point2 {
    float x;
    float z;
};

float Cross(const Point2& o, const Point2& a, const Point2& b) {
    return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
}

// Andrew's monotone chain; counter-clockwise in the x-z plane, collinear points dropped.
std::vector<Point2> ConvexHull(std::vector<Point2> pts) {
    std::sort(pts.begin(), pts.end(),
              [](const Point2& a, const Point2& b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
    if (pts.size() < 3) return pts;
    std::vector<Point2> hull(2 * pts.size());
    std::size_t k = 0;
    for (const Point2& p : pts) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0.0f) --k;
        hull[k++] = p;
    }
    const std::size_t lower = k + 1;
    for (std::size_t i = pts.size() - 1; i-- > 0;) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], pts[i]) <= 0.0f) --k;
        hull[k++] = pts[i];
    }
    hull.resize(k - 1);
    return hull;
}

}  // namespace

bool NavBuildInput::HasGround() const {
    return std::find(ground.begin(), ground.end(), 1) != ground.end();
}

void NavBuildInput::AddBox(const Mat4& toWorld, const Vec3& center, const Vec3& size, bool isGround) {
    const std::size_t first = vertices.size() / 3;
    const Vec3 h = size * 0.5f;
    for (int i = 0; i < 8; ++i) {
        const Vec3 local = center + Vec3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
        const Vec3 w = Vec3(toWorld * Vec4(local, 1.0f));
        vertices.insert(vertices.end(), {w.x, w.y, w.z});
    }
    // Corner i has x from bit 0, y from bit 1, z from bit 2. Each face is two triangles wound so that
    // the normal cross(b - a, c - a) points out of the box: Recast's slope test reads the top face as
    // upward ground only with that winding. A mirroring transform reverses it, so it is undone.
    static constexpr int kFaces[6][4] = {
        {2, 6, 7, 3},  // top (+y)
        {0, 1, 5, 4},  // bottom (-y)
        {0, 4, 6, 2},  // -x
        {1, 3, 7, 5},  // +x
        {0, 2, 3, 1},  // -z
        {4, 5, 7, 6},  // +z
    };
    const bool mirrored = glm::determinant(Mat4(toWorld)) < 0.0f;
    for (const auto& f : kFaces) {
        const int a = static_cast<int>(first) + f[0];
        const int b = static_cast<int>(first) + f[1];
        const int c = static_cast<int>(first) + f[2];
        const int d = static_cast<int>(first) + f[3];
        if (mirrored)
            indices.insert(indices.end(), {a, c, b, a, d, c});
        else
            indices.insert(indices.end(), {a, b, c, a, c, d});
        ground.insert(ground.end(),
                      {static_cast<unsigned char>(isGround), static_cast<unsigned char>(isGround)});
    }
    if (!isGround) AddFootprint(first);
}

void NavBuildInput::AddTriangles(const Mat4& toWorld, const std::vector<Vec3>& points, bool isGround) {
    const std::size_t count = points.size() / 3 * 3;
    if (count == 0) return;
    const std::size_t first = vertices.size() / 3;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec3 w = Vec3(toWorld * Vec4(points[i], 1.0f));
        vertices.insert(vertices.end(), {w.x, w.y, w.z});
    }
    for (std::size_t t = 0; t < count; t += 3) {
        const int base = static_cast<int>(first + t);
        // Either winding is accepted: ground faces are turned to face up for the slope test.
        const float* v = &vertices[static_cast<std::size_t>(base) * 3];
        const Vec3 a(v[0], v[1], v[2]), b(v[3], v[4], v[5]), c(v[6], v[7], v[8]);
        if (glm::cross(b - a, c - a).y < 0.0f)
            indices.insert(indices.end(), {base, base + 2, base + 1});
        else
            indices.insert(indices.end(), {base, base + 1, base + 2});
        ground.push_back(static_cast<unsigned char>(isGround));
    }
    if (!isGround) AddFootprint(first);
}

void NavBuildInput::AddFootprint(std::size_t firstVertex) {
    std::vector<Point2> pts;
    Footprint fp;
    fp.minY = vertices[firstVertex * 3 + 1];
    fp.maxY = fp.minY;
    for (std::size_t v = firstVertex; v < vertices.size() / 3; ++v) {
        pts.push_back(Point2{vertices[v * 3], vertices[v * 3 + 2]});
        fp.minY = std::min(fp.minY, vertices[v * 3 + 1]);
        fp.maxY = std::max(fp.maxY, vertices[v * 3 + 1]);
    }
    const std::vector<Point2> hull = ConvexHull(std::move(pts));
    if (hull.size() < 3)
        return;  // flat from above (a wall of zero thickness): its triangles still block the voxels
    for (const Point2& p : hull) fp.hull.insert(fp.hull.end(), {p.x, fp.minY, p.z});
    footprints.push_back(std::move(fp));
}

bool NavBuildInput::SameGeometry(const NavBuildInput& other) const {
    return vertices == other.vertices && indices == other.indices && ground == other.ground &&
           footprints == other.footprints;
}

void NavBuildInput::Clear() {
    vertices.clear();
    indices.clear();
    ground.clear();
    footprints.clear();
    sources.clear();
}

}  // namespace Zarno
