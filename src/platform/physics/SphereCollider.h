#pragma once

#include "platform/physics/Collider.h"

namespace Zarno {

// A sphere; a non-uniform scale uses its largest axis.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;  // m, before scale

    static void Register(ComponentFactory& factory);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale) override;
};

}  // namespace Zarno
