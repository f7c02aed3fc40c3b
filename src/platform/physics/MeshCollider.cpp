/*
 * Builds a Bullet triangle mesh shape from a collider's vertex and index lists. CreateShape checks
 * the indices, copies the usable triangles with the scale applied and returns a shape, or null
 * when no triangle is left. SetMesh replaces both lists before it calls Refresh.
 */
#include "platform/physics/MeshCollider.h"

#include <btBulletCollisionCommon.h>

#include <cmath>

#include "platform/core/ComponentFactory.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BulletConvert.h"

namespace Zarno {

MeshCollider::MeshCollider() = default;
// The shape (owned by the base) never reads the mesh on destruction, so the order does not matter.
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetMesh(std::vector<Vec3> newVertices, std::vector<int> newIndices) {
    vertices = std::move(newVertices);
    indices = std::move(newIndices);
    Refresh();
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const Vec3& scale) {
    const std::string where = "MeshCollider on '" + object().Path() + "'";
    if (indices.size() % 3 != 0)
        Log::Error(where, ": ", indices.size(), " indices is not a whole number of triangles; the last ",
                   indices.size() % 3, " are ignored");
    auto mesh = std::make_unique<btTriangleMesh>();
    const auto n = static_cast<long long>(vertices.size());
    std::size_t bad = 0;
    // Testing i + 2 stops before an incomplete triangle: with 8 indices, i takes 0 and 3, and the
    // last 2 are not read.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int a = indices[i];
        const int b = indices[i + 1];
        const int c = indices[i + 2];
        // With 4 vertices, 0 to 3 are valid; a single index of -1 or 4 drops its whole triangle.
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) {
            ++bad;
            continue;
        }
        auto at = [&](int k) { return PhysicsDetail::ToBt(vertices[static_cast<std::size_t>(k)] * scale); };
        mesh->addTriangle(at(a), at(b), at(c));
    }
    if (bad > 0)
        Log::Error(where, ": ", bad, " triangles index past the ", vertices.size(),
                   " vertices; they are left out");
    if (mesh->getNumTriangles() == 0) {
        Log::Error(where, ": no triangles; it does not collide");
        return nullptr;
    }
    auto shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
    // The shape keeps a pointer to the mesh without owning it, so mesh_ must hold the mesh while
    // the shape is in use. Moving the unique_ptr does not change the address passed above.
    mesh_ = std::move(mesh);
    return shape;
}

void MeshCollider::Register(ComponentFactory& factory) {
    factory.Register<MeshCollider, Collider>("MeshCollider")
        .Field("vertices", &MeshCollider::vertices)
        .Field("indices", &MeshCollider::indices);
}

}  // namespace Zarno
