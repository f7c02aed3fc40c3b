#pragma once

#include <memory>
#include <vector>

#include "platform/physics/Collider.h"

class btTriangleMesh;

namespace Zarno {

// A static triangle mesh (ground, ramps, arena walls) in its object's local space, two-sided. It never
// moves with a simulated body: under one it keeps following its object as a static shape.
class MeshCollider : public Collider {
public:
    std::vector<Vec3> vertices;  // local, before scale, m
    std::vector<int> indices;    // three per triangle, into `vertices`

    MeshCollider();
    ~MeshCollider() override;

    // Replaces the mesh; a registered collider picks it up at once.
    void SetMesh(std::vector<Vec3> newVertices, std::vector<int> newIndices);

    static void Register(ComponentFactory& factory);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale) override;
    bool CanJoinBody() const override { return false; }

private:
    std::unique_ptr<btTriangleMesh> mesh_;
};

}  // namespace Zarno
